/*
 * Ties the update hook to the model through a weak self link; without a model `init` subscribes to
 * nothing and `onUpdate` stays silent.
 */
#include "game/gamePlay/mvc/controller/core/AbstractController.hpp"

#include "game/mvc/events/MVCEvent.hpp"
#include "platform/core/Listen.hpp"

namespace game {

void AbstractController::init() {
    if (!_model) return;
    _updateListener = platform::listen<MVCEvent>(*_model, MVCEvent::UPDATE, weakSelf<AbstractController>(),
                                                 [](AbstractController& self, MVCEvent& e) { self.onUpdate(e); });
}

} // namespace game
