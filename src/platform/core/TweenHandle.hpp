#pragma once

#include <memory>

namespace platform {

struct TweenState;

// A copyable handle to one tween or delayed call of the tween engine. Every operation is safe on
// an empty handle and after the tween has ended.
class TweenHandle final {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> tween) : _tween(std::move(tween)) {}

    // Ends the tween where it is; no further callback runs.
    void kill();
    void pause();
    void resume();
    bool paused() const;
    // True until the tween completes or is killed (paused tweens are active).
    bool active() const;
    explicit operator bool() const { return active(); }

private:
    std::weak_ptr<TweenState> _tween;
};

} // namespace platform
