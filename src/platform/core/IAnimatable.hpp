#pragma once

namespace platform {

// Anything the animation clock moves on: frame clips, physics worlds, cameras, nested clocks.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

} // namespace platform
