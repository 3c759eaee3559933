#pragma once

#include "game/gamePlay/mvc/controller/core/IController.hpp"
#include "game/gamePlay/mvc/view/core/IView.hpp"
#include "platform/display/Sprite.hpp"

#include <memory>
#include <utility>

namespace game {

// Base of the HUD views: a sprite of the classic tree.
//
// Made through `makeView<T>(model, controller, ...)`: the C++ constructor only stores the model;
// then the controller is set (which tells the controller its view at that moment), and only then
// does `build()` run, the view's own construction (handing its text fields and clips to the
// controller, placing itself). So a controller already knows its view while the view builds, and
// no base step relies on a virtual of a view that is not yet whole.
//
// The HUD holds the controllers; a view keeps a weak link to its own. `getController()` on a view
// that has none and gets none from `defaultController` is a programming error and throws.
class AbstractView : public platform::Sprite, public IView {
public:
    explicit AbstractView(std::shared_ptr<platform::EventDispatcher> model) : _model(std::move(model)) {}

    void setModel(std::shared_ptr<platform::EventDispatcher> model) override { _model = std::move(model); }
    std::shared_ptr<platform::EventDispatcher> getModel() const override { return _model; }
    void setController(std::shared_ptr<IController> controller) override;
    std::shared_ptr<IController> getController() override;
    std::shared_ptr<IController> defaultController(const std::shared_ptr<platform::EventDispatcher>&) override {
        return nullptr;
    }
    void update(platform::Event&) override {}

    // The rest of the construction, run by makeView once the controller is set.
    virtual void build() {}

private:
    std::shared_ptr<platform::EventDispatcher> _model;
    std::weak_ptr<IController> _controller;
    // A controller the view made for itself (defaultController) lives as long as the view.
    std::shared_ptr<IController> _ownController;
};

template <typename T, typename... Args>
std::shared_ptr<T> makeView(std::shared_ptr<platform::EventDispatcher> model, std::shared_ptr<IController> controller,
                            Args&&... args) {
    auto view = std::make_shared<T>(std::move(model), std::forward<Args>(args)...);
    if (controller) view->setController(std::move(controller));
    view->build();
    return view;
}

} // namespace game
