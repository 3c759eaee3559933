/*
 * Passes a model's change to its single update handler or, without one, to its event listeners.
 */
#include "game/gamePlay/mvc/model/core/AbstractModel.hpp"

#include "game/mvc/events/MVCEvent.hpp"

namespace game {

void AbstractModel::onUpdate(const std::any& payload) {
    if (_updateHandler) {
        _updateHandler(payload);
        return;
    }
    MVCEvent event(MVCEvent::UPDATE, payload);
    dispatchEvent(event);
}

} // namespace game
