/*
 * Links a view with its controller in both directions, and falls back on defaultController when
 * none is alive.
 */
#include "game/gamePlay/mvc/core/AbstractGpuView.hpp"

namespace game {

void AbstractGpuView::init(std::shared_ptr<IGpuController> controller) {
    if (controller) setController(std::move(controller));
}

void AbstractGpuView::setController(std::shared_ptr<IGpuController> controller) {
    // Held weakly, so passing null clears the link.
    _controller = controller;
    if (controller) {
        auto self = std::dynamic_pointer_cast<IGpuView>(shared_from_this());
        controller->setView(self);
    }
}

std::shared_ptr<IGpuController> AbstractGpuView::getController() {
    auto controller = _controller.lock();
    if (!controller) {
        controller = defaultController(_model);
        // A default controller has no other owner: the view keeps it.
        if (controller) {
            // Stored before linking, since `_controller` alone would let it expire on return.
            _ownDefault = controller;
            setController(controller);
        }
    }
    return controller;
}

} // namespace game
