#pragma once

#include "platform/display/Sprite.hpp"

#include <memory>

namespace game {

// What an element's material knows of the element: its display container.
class IMaterial {
public:
    virtual ~IMaterial() = default;
    virtual std::shared_ptr<platform::Sprite> body() const = 0;
    virtual void setBody(std::shared_ptr<platform::Sprite> body) = 0;
};

} // namespace game
