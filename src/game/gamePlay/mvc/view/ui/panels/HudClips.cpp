/*
 * Gives the HUD panels and mission screens their shared way to fetch clips, look up children and
 * prepare a dim. Failure is passed on as nullptr: `clip` returns it for an absent class, and
 * `text` and `child` accept it as a parent and return it again, so lookups can be nested with a
 * single check at the end.
 */
#include "game/gamePlay/mvc/view/ui/panels/HudClips.hpp"

#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "platform/text/TextField.hpp"

namespace game::hud {

std::shared_ptr<platform::EditorClip> clip(const std::string& className) {
    const auto& library = platform::ClipLibrary::shared();
    if (!library || !library->hasClass(className)) {
        platform::Log::warn("[HUD] no clip class " + className + ": that panel draws nothing");
        return nullptr;
    }
    return library->create(className);
}

// The cast also gives nullptr when a child has the right name but is not a text field.
std::shared_ptr<platform::TextField> text(const std::shared_ptr<platform::EditorClip>& parent, const std::string& name) {
    return parent ? std::dynamic_pointer_cast<platform::TextField>(parent->getChildByName(name)) : nullptr;
}

std::shared_ptr<platform::EditorClip> child(const std::shared_ptr<platform::EditorClip>& parent, const std::string& name) {
    return parent ? parent->getClipByName(name) : nullptr;
}

// Call this before adding the body: the dim then lies beneath it. `alpha` belongs to the quad
// alone, while the hiding applies to the whole screen, so fading the screen to 1 still leaves the
// dim at `alpha`.
std::shared_ptr<platform::Quad> screenDim(platform::Sprite& screen, float alpha) {
    auto dim = platform::Quad::make(float(GameplayVals::DEVICE_WIDTH), float(GameplayVals::DEVICE_HEIGHT), 0x000000);
    dim->setAlpha(alpha);
    screen.addChild(dim);
    screen.setVisible(false);
    screen.setAlpha(0);
    return dim;
}

void showMuteFace(const std::shared_ptr<platform::EditorClip>& body, bool muted) {
    if (!body) return;
    if (auto mute = child(body, "muteBtn")) mute->setVisible(!muted);
    if (auto soundOn = child(body, "btnSoundOn")) soundOn->setVisible(muted);
}

} // namespace game::hud
