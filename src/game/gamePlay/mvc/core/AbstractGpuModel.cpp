/*
 * Answers onUpdate by dispatching an update event; the payload is ignored here.
 */
#include "game/gamePlay/mvc/core/AbstractGpuModel.hpp"

#include "game/mvc/events/MVCGpuEvent.hpp"

namespace game {

void AbstractGpuModel::onUpdate(const std::any&) { dispatchEvent(MVCGpuEvent(MVCGpuEvent::UPDATE)); }

} // namespace game
