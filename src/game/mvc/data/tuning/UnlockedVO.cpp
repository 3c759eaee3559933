/*
 * Builds and sizes the preview of an unlock and derives its name parts from the kind flags.
 * setTank leaves a scale of exactly 0.25, by which scaleMC later recognises a tank preview, so it
 * has to run first.
 */
#include "game/mvc/data/tuning/UnlockedVO.hpp"

#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"

namespace game {

void UnlockedVO::scaleMC(double maxWidth, double maxHeight) {
    if (!mc) return;
    double s = 1;
    // Bounds are taken in the preview's own space, so its present scale doesn't count. A tank
    // preview 400 wide and 200 high in a box 100 wide gets 100 / 400 = 0.25, then 0.2 after the
    // deduction.
    const platform::Rectangle b = mc->getBounds(mc.get());
    if (b.width > b.height) {
        if (b.width > maxWidth) s = maxWidth / b.width;
    } else if (b.height > maxHeight) {
        s = maxHeight / b.height;
    }
    if (mc->scaleX() == 0.25f) s -= 0.05;
    mc->setScale(float(s));
}

void UnlockedVO::setTank(const TankSpritesheetVO& sheet, const std::shared_ptr<TankVO>&) {
    if (!mc) mc = platform::Sprite::make();
    auto picture = [](const std::shared_ptr<platform::BitmapData>& bmp) {
        auto image = platform::Image::make(platform::Texture::fromBitmapData(bmp ? bmp : platform::BitmapData::make(1, 1)));
        image->setSmoothing(platform::TextureSmoothing::Bilinear);
        return image;
    };
    auto cannon = picture(sheet.cannon);
    cannon->setPosition(sheet.cannonPos.x, sheet.cannonPos.y);
    // The barrel is added before the body so that the body covers its base.
    mc->addChild(cannon);
    mc->addChild(picture(sheet.body));
    mc->setScale(0.25f);
}

std::string UnlockedVO::prefix() const {
    if (isPart) return partSlot;
    if (isPaintjob) return "paintjob";
    return "tank";
}

std::string UnlockedVO::suffix() const {
    if (isPart || isPaintjob) return partName;
    if (isTank) return "tank" + tankName;
    return "Vidozuro";
}

} // namespace game
