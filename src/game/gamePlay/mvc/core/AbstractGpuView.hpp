#pragma once

#include "game/gamePlay/mvc/core/IGpuController.hpp"
#include "game/gamePlay/mvc/core/IGpuView.hpp"
#include "platform/display/Sprite.hpp"

#include <memory>

namespace game {

// Base of the battle views: a sprite of the battle layer. `setController` is the one place where a
// controller learns its view. Views are held by shared_ptr; call `init(controller)` right after
// construction to wire the controller (the `make` helpers of the subclasses do).
class AbstractGpuView : public platform::Sprite, public IGpuView {
public:
    explicit AbstractGpuView(std::shared_ptr<platform::EventDispatcher> model) : _model(std::move(model)) {}

    void setModel(std::shared_ptr<platform::EventDispatcher> model) override { _model = std::move(model); }
    std::shared_ptr<platform::EventDispatcher> getModel() const override { return _model; }
    void setController(std::shared_ptr<IGpuController> controller) override;
    std::shared_ptr<IGpuController> getController() override;
    std::shared_ptr<IGpuController> defaultController(const std::shared_ptr<platform::EventDispatcher>&) override {
        return nullptr;
    }
    void update(platform::Event&) override {}

    // Stores the controller when one is given.
    void init(std::shared_ptr<IGpuController> controller);

protected:
    std::shared_ptr<platform::EventDispatcher> _model;
    // The battle root owns the controller; the view keeps a weak link to it.
    std::weak_ptr<IGpuController> _controller;
    std::shared_ptr<IGpuController> _ownDefault;
};

} // namespace game
