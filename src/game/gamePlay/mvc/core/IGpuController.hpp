#pragma once

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace game {

class IGpuView;

// The controller side of a battle triad. It learns its view only through the view's
// setController; it holds the view weakly (the battle root owns all three parts).
class IGpuController {
public:
    virtual ~IGpuController() = default;
    virtual void setModel(std::shared_ptr<platform::EventDispatcher> model) = 0;
    virtual std::shared_ptr<platform::EventDispatcher> getModel() const = 0;
    virtual void setView(std::weak_ptr<IGpuView> view) = 0;
    virtual std::shared_ptr<IGpuView> getView() const = 0;
};

} // namespace game
