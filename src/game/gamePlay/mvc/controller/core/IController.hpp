#pragma once

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace game {

class IView;

// The controller side of a HUD triad (model, controller, view on the classic tree).
class IController {
public:
    virtual ~IController() = default;
    virtual void setModel(std::shared_ptr<platform::EventDispatcher> model) = 0;
    virtual std::shared_ptr<platform::EventDispatcher> getModel() const = 0;
    virtual void setView(std::weak_ptr<IView> view) = 0;
    virtual std::shared_ptr<IView> getView() const = 0;
    virtual void displayView() = 0;
    virtual void hideView() = 0;
    virtual void setUpView() = 0;
    virtual bool isDisplayed() const = 0;
    virtual void setIsDisplayed(bool flag) = 0;
};

} // namespace game
