/*
 * Subscribes a controller to its model's update event and passes each event to the virtual
 * onUpdate; without a model nothing is registered.
 */
#include "game/gamePlay/mvc/core/AbstractGpuController.hpp"

#include "game/mvc/events/MVCGpuEvent.hpp"
#include "platform/core/Listen.hpp"

namespace game {

void AbstractGpuController::init() {
    if (!_model) return;
    _updateListener = platform::listen<MVCGpuEvent>(*_model, MVCGpuEvent::UPDATE, weak_from_this(),
                                                    [](AbstractGpuController& self, MVCGpuEvent& e) { self.onUpdate(e); });
}

} // namespace game
