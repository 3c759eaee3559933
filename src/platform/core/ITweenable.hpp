#pragma once

#include <optional>
#include <string_view>

namespace platform {

// An object whose numeric properties the tween engine can animate by name. Display objects
// implement it with at least "x", "y", "scaleX", "scaleY", "rotation" (radians) and "alpha";
// any other object may add names of its own ("value", "blurX", ...).
//
// The engine reads a property once, when a tween of it starts, and then writes it on every
// update; it never caches values between tweens, so other code may change the property freely.
class ITweenable {
public:
    virtual ~ITweenable() = default;
    // The current value, or nullopt when the object has no such property.
    virtual std::optional<double> getTweenProperty(std::string_view name) const = 0;
    // Writes the value; false when the object has no such property.
    virtual bool setTweenProperty(std::string_view name, double value) = 0;
};

} // namespace platform
