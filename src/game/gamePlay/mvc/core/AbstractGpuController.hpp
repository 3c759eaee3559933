#pragma once

#include "game/gamePlay/mvc/core/IGpuController.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>

namespace game {

class MVCGpuEvent;

// Base of the battle controllers. A triad is wired model, controller, view: the controller is made
// with the model and listens to its "updateEvt" at once (its `onUpdate` hook), and learns its view
// when the view is made. Nothing in a controller's construction may need the view.
//
// Controllers are held by shared_ptr: call `init()` right after construction (the `make` helpers
// of the subclasses do), since listeners hold the controller weakly.
class AbstractGpuController : public IGpuController, public std::enable_shared_from_this<AbstractGpuController> {
public:
    explicit AbstractGpuController(std::shared_ptr<platform::EventDispatcher> model) : _model(std::move(model)) {}

    void setModel(std::shared_ptr<platform::EventDispatcher> model) override { _model = std::move(model); }
    std::shared_ptr<platform::EventDispatcher> getModel() const override { return _model; }
    void setView(std::weak_ptr<IGpuView> view) override { _view = std::move(view); }
    std::shared_ptr<IGpuView> getView() const override { return _view.lock(); }

    // Registers the update hook on the model.
    virtual void init();

protected:
    virtual void onUpdate(MVCGpuEvent&) {}

    std::shared_ptr<platform::EventDispatcher> _model;
    std::weak_ptr<IGpuView> _view;
    platform::Subscription _updateListener;
};

} // namespace game
