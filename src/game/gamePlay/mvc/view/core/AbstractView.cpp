/*
 * Ties a view to its controller in both directions and makes a default controller when none is
 * alive.
 */
#include "game/gamePlay/mvc/view/core/AbstractView.hpp"

#include <stdexcept>

namespace game {

void AbstractView::setController(std::shared_ptr<IController> controller) {
    _controller = controller;
    // shared_from_this needs the view to be owned by a shared_ptr, so this cannot run from its
    // constructor.
    if (controller) controller->setView(std::static_pointer_cast<AbstractView>(shared_from_this()));
}

std::shared_ptr<IController> AbstractView::getController() {
    if (auto controller = _controller.lock()) return controller;
    if (auto made = defaultController(getModel())) {
        _ownController = made;
        setController(made);
        return made;
    }
    throw std::logic_error("AbstractView::getController: view '" + name() + "' has no controller");
}

} // namespace game
