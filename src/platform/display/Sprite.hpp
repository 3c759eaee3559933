/*
 * Adds only a factory to DisplayObjectContainer: the protected constructor sends outside callers
 * through make(), which returns shared ownership.
 */
#pragma once

#include "platform/display/DisplayObjectContainer.hpp"

#include <memory>

namespace platform {

// A plain container.
class Sprite : public DisplayObjectContainer {
public:
    static std::shared_ptr<Sprite> make() { return std::shared_ptr<Sprite>(new Sprite()); }

protected:
    Sprite() = default;
};

} // namespace platform
