#pragma once

#include "platform/core/CallHandle.hpp"
#include "platform/core/Easing.hpp"
#include "platform/core/TweenTarget.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The engine's record of one tween or delayed call; reached from outside through TweenHandle.
struct TweenState {
    struct Property {
        std::string name;
        double start = 0;
        double end = 0;
    };

    TweenTarget target;
    bool hasTarget = false;
    std::vector<Property> properties;
    bool startsGiven = false; // from/fromTo: start values known at creation

    std::int64_t delayTicks = 0;
    std::int64_t durationTicks = 0;
    std::int64_t repeatDelayTicks = 0;
    int repeat = 0;
    bool yoyo = false;
    EaseFunction ease = Easing::DEFAULT;
    std::function<void()> onStart, onUpdate, onRepeat, onComplete;
    CallGroup group = 0;

    std::int64_t elapsedTicks = 0;
    std::int64_t run = 0;
    bool started = false;
    bool paused = false;
    bool killed = false;
    bool finished = false;

    bool done() const { return killed || finished; }
};

} // namespace platform
