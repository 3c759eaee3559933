#pragma once

#include <functional>
#include <memory>

namespace platform {
class DisplayObjectContainer;
} // namespace platform

namespace game {

// The profile dialog: opened over the start screen without a state of its own.
class ProfileDialog {
public:
    virtual ~ProfileDialog() = default;
    virtual void attachTo(const std::shared_ptr<platform::DisplayObjectContainer>& parent) = 0;
    virtual void setWhenFinished(std::function<void()> onFinished) = 0;
    virtual void defaultIntroTransition() = 0;
    virtual void defaultOutroTransition() = 0;
    // Closes without storing anything, as its close button does (the device's Back key).
    virtual void onClose() = 0;
};

} // namespace game
