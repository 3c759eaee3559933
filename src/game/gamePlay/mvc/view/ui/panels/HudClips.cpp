#include "game/gamePlay/mvc/view/ui/panels/HudClips.hpp"

#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"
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

std::shared_ptr<platform::TextField> text(const std::shared_ptr<platform::EditorClip>& parent, const std::string& name) {
    return parent ? std::dynamic_pointer_cast<platform::TextField>(parent->getChildByName(name)) : nullptr;
}

std::shared_ptr<platform::EditorClip> child(const std::shared_ptr<platform::EditorClip>& parent, const std::string& name) {
    return parent ? parent->getClipByName(name) : nullptr;
}

} // namespace game::hud
