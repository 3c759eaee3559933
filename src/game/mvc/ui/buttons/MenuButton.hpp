#pragma once

#include "game/mvc/utils/ScreenLifetime.hpp"
#include "platform/core/Event.hpp"
#include "platform/display/Point.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace game {

// Makes any drawn object a menu button: under the pointer it comes to the front of its container
// and grows to 1.05 x its rest scale in 0.1 s with the hover sound; a press clicks (with press
// feedback) and, with a press offset, slides by it in 0.2 s; release and pointer-out slide it back.
// The tap runs the caller's handler. Rest scale and position are read once, when wired. The
// reactions live as long as this object; they hold the wrapped object weakly.
class MenuButton {
public:
    using Handler = std::function<void(platform::Event&)>;

    MenuButton(std::shared_ptr<platform::DisplayObject> object, Handler onTap,
               std::optional<platform::Point> mouseDownOffset = std::nullopt, bool pressFeedback = true);
    virtual ~MenuButton() = default;
    MenuButton(const MenuButton&) = delete;
    MenuButton& operator=(const MenuButton&) = delete;

    std::shared_ptr<platform::DisplayObject> container() const { return _container.lock(); }
    float restScale() const { return _oryginalScale; }

private:
    void tweenScale(double scale);
    void tweenPosition(float x, float y);

    std::weak_ptr<platform::DisplayObject> _container;
    float _oryginalScale = 1;
    platform::Point _oryginalPosition{};
    std::optional<platform::Point> _mouseDownOffset;
    ScreenLifetime _calls;
};

} // namespace game
