/*
 * Gives the menu code one way to listen for a click and one way to make a clip by class name.
 */
#include "game/mvc/ui/screens/major/menu/MenuClips.hpp"

#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/TouchEvent.hpp"

namespace game {

platform::Subscription onTap(const std::shared_ptr<platform::DisplayObject>& object, std::function<void()> handler) {
    // `object` is used at once and must not be null; the handler is moved into the listener, which
    // drops the event.
    return object->addEventListener(platform::TouchEvent::CLICK, [handler = std::move(handler)](platform::Event&) { handler(); });
}

std::shared_ptr<platform::EditorClip> selectionClip(const std::string& className) {
    const auto& library = platform::ClipLibrary::shared();
    // The null test comes first, so `hasClass` is never called without a library.
    if (!library || !library->hasClass(className)) {
        platform::Log::warn("[Menu] no clip class " + className);
        return nullptr;
    }
    return library->create(className);
}

} // namespace game
