#pragma once

#include "game/gamePlay/mvc/controller/core/IController.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>
#include <utility>

namespace game {

class MVCEvent;

// Base of the HUD controllers.
//
// A triad is made model, then controller, then view: the controller starts listening to the
// model's "updateEvt" when it is made (its `onUpdate` hook), so an update announced before the view
// exists still arrives, with `getView()` answering null. The view registers itself when it is made;
// controllers therefore take their view lazily, on the first update or mission event they handle.
//
// Controllers are held by shared_ptr and listen on behalf of a weak link to themselves, so they are
// made through `makeController<T>(...)`, which runs `init()` right after the constructor.
class AbstractController : public IController, public std::enable_shared_from_this<AbstractController> {
public:
    explicit AbstractController(std::shared_ptr<platform::EventDispatcher> model) { setModel(std::move(model)); }

    void setModel(std::shared_ptr<platform::EventDispatcher> model) override { _model = std::move(model); }
    std::shared_ptr<platform::EventDispatcher> getModel() const override { return _model; }
    void setView(std::weak_ptr<IView> view) override { _view = std::move(view); }
    std::shared_ptr<IView> getView() const override { return _view.lock(); }
    void displayView() override {}
    void hideView() override {}
    void setUpView() override {}
    bool isDisplayed() const override { return _isDisplayed; }
    void setIsDisplayed(bool flag) override { _isDisplayed = flag; }

    // Subscribes the update hook to the model. Subclasses that listen to more extend it and call
    // this first.
    virtual void init();

    bool _isDisplayed = false;

protected:
    virtual void onUpdate(MVCEvent&) {}

    template <typename T>
    std::weak_ptr<T> weakSelf() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

private:
    std::shared_ptr<platform::EventDispatcher> _model;
    std::weak_ptr<IView> _view;
    platform::Subscription _updateListener;
};

template <typename T, typename... Args>
std::shared_ptr<T> makeController(Args&&... args) {
    auto controller = std::make_shared<T>(std::forward<Args>(args)...);
    controller->init();
    return controller;
}

} // namespace game
