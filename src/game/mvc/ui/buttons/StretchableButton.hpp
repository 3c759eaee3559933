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

// A second menu-button wrapper: under the pointer it comes to the front and grows to scale 1.05
// in 0.1 s with the hover sound; a press clicks and darkens it to brightness 0.4 in 0.4 s; release
// and pointer-out bring the brightness back to 1 in 0.1 s (pointer-out also the scale to 1).
class StretchableButton final {
public:
    using Handler = std::function<void(platform::Event&)>;

    StretchableButton(std::shared_ptr<platform::DisplayObject> sprite, Handler onTap,
                      std::optional<platform::Point> unused = std::nullopt, bool pressFeedback = true);
    StretchableButton(const StretchableButton&) = delete;
    StretchableButton& operator=(const StretchableButton&) = delete;

    std::shared_ptr<platform::DisplayObject> img() const { return _img.lock(); }

private:
    void tween(double duration, const char* property, double value);

    std::weak_ptr<platform::DisplayObject> _img;
    ScreenLifetime _calls;
};

} // namespace game
