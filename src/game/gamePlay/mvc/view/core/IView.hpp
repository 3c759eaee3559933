/*
 * Declares the contract that links a HUD view to its model and controller; the platform and
 * controller types are only forward declared, which suffices because they appear here just as
 * references or inside shared_ptr.
 */
#pragma once

#include <memory>

namespace platform {
class Event;
class EventDispatcher;
} // namespace platform

namespace game {

class IController;

// The view side of a HUD triad.
class IView {
public:
    virtual ~IView() = default;
    virtual void setModel(std::shared_ptr<platform::EventDispatcher> model) = 0;
    virtual std::shared_ptr<platform::EventDispatcher> getModel() const = 0;
    virtual void setController(std::shared_ptr<IController> controller) = 0;
    virtual std::shared_ptr<IController> getController() = 0;
    virtual std::shared_ptr<IController> defaultController(const std::shared_ptr<platform::EventDispatcher>& model) = 0;
    virtual void update(platform::Event& event) = 0;
};

} // namespace game
