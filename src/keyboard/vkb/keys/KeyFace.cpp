#include "keyboard/vkb/keys/KeyFace.hpp"

#include "platform/core/Tweener.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/text/TextField.hpp"
#include "platform/vector/Shape.hpp"

namespace game {

namespace {
// The command keys show their meaning rather than their text when no icon is at hand.
std::string captionOf(const std::string& text) {
    if (text == "{del}") return "DEL";
    if (text == "{shift}") return "SHIFT";
    if (text == "{space}") return "SPACE";
    if (text == "{tab}") return "TAB";
    return text;
}
} // namespace

void KeyFace::build(const std::string& text, int width, int height, uint32_t top, uint32_t bottom,
                    std::shared_ptr<platform::Texture> icon) {
    letter = text;
    setName(text);
    setUseHandCursor(true);
    bg = platform::Shape::make();
    bg->setName("bg");
    bg->graphics().beginGradientFill(platform::GradientFill::Direction::Vertical, top, bottom);
    // A 5 x 5 ellipse at the corners: a radius of 2.5.
    bg->graphics().drawRoundRect(0, 0, width, height, 2.5);
    bg->graphics().endFill();
    addChild(bg);
    label = platform::Sprite::make();
    label->setName("char");
    label->setTouchable(false);
    if (icon) {
        auto image = platform::Image::make(icon);
        image->setPosition(std::round((width - image->width()) / 2), std::round((height - image->height()) / 2));
        label->addChild(image);
    } else {
        // The inner shadow: the black letter under the white one, which stands 1 px down and right,
        // so that a black line stays along the upper left edges of each stroke.
        const std::string caption = captionOf(text);
        auto shadow = platform::TextField::make(float(width - 1), float(height - 1), caption, LABEL_FONT, LABEL_SIZE, 0x000000);
        // One pixel smaller, so that the label stays inside the key.
        auto face = platform::TextField::make(float(width - 1), float(height - 1), caption, LABEL_FONT, LABEL_SIZE, 0xFFFFFF);
        for (const auto& field : {shadow, face}) {
            field->setHAlign(platform::HAlign::Center);
            field->setVAlign(platform::VAlign::Center);
            field->setAutoScale(true);
        }
        shadow->setName("shadow");
        face->setName("label");
        face->setPosition(1, 1);
        label->addChild(shadow);
        label->addChild(face);
    }
    addChild(label);

    std::weak_ptr<platform::DisplayObject> weak = shared_from_this();
    const platform::CallGroup group = _calls.group();
    auto light = [weak, group](double contrast, double brightness) {
        if (auto self = weak.lock())
            platform::Tweener::instance().to(self, 0.1, {{"contrast", contrast}, {"brightness", brightness}},
                                             platform::TweenOptions().group(group));
    };
    _listeners.push_back(addEventListener(platform::TouchEvent::ROLL_OVER, [light](platform::Event&) { light(1.1, 1.3); }));
    _listeners.push_back(addEventListener(platform::TouchEvent::ROLL_OUT, [light](platform::Event&) { light(1, 1); }));
}

} // namespace game
