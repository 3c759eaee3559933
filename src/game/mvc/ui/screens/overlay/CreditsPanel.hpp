#pragma once

#include <memory>

namespace platform {
class DisplayObjectContainer;
} // namespace platform

namespace game {

// The credits: not an overlay, but shown and hidden by the overlay system the same way.
class CreditsPanel {
public:
    virtual ~CreditsPanel() = default;
    virtual void show(const std::shared_ptr<platform::DisplayObjectContainer>& parent) = 0;
    virtual void hide() = 0;
};

} // namespace game
