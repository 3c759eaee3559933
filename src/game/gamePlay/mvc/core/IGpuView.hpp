#pragma once

#include <memory>

namespace platform {
class EventDispatcher;
class Event;
} // namespace platform

namespace game {

class IGpuController;

// The view side of a battle triad (model, controller, view on the battle layer).
class IGpuView {
public:
    virtual ~IGpuView() = default;
    virtual void setModel(std::shared_ptr<platform::EventDispatcher> model) = 0;
    virtual std::shared_ptr<platform::EventDispatcher> getModel() const = 0;
    virtual void setController(std::shared_ptr<IGpuController> controller) = 0;
    virtual std::shared_ptr<IGpuController> getController() = 0;
    virtual std::shared_ptr<IGpuController> defaultController(const std::shared_ptr<platform::EventDispatcher>& model) = 0;
    virtual void update(platform::Event& event) = 0;
};

} // namespace game
