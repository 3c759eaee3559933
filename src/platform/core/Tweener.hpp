#pragma once

#include "platform/core/CallHandle.hpp"
#include "platform/core/IAnimatable.hpp"
#include "platform/core/TweenHandle.hpp"
#include "platform/core/TweenOptions.hpp"
#include "platform/core/TweenTarget.hpp"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct TweenState;

// Property name -> value, in the order given: {{"x", 120}, {"alpha", 0}}. "scale" stands for both
// "scaleX" and "scaleY".
using TweenProps = std::vector<std::pair<std::string, double>>;

// The tween engine. It runs on its own clock (advanced by the frame loop after the animation
// clock), which keeps going while the renderer is stopped and during a mission pause.
//
// - to(): from the values the target has when the tween starts (after its delay) to `props`.
// - from(): sets `props` at once and tweens back to the values the target had before.
// - fromTo(): sets `from` at once and tweens to `to`.
// - delayedCall(): runs a function after a delay on this clock; it can be paused, resumed and
//   killed like a tween (killTweensOf() of its target kills it too).
// - Tweens update in the order they were made; one made during an update starts counting at the
//   next advance. Times are counted in whole ticks of TimeSource.
// - Overwrite rule: when a tween starts, every other running tween of the same target gives up the
//   properties the new one animates (the newest tween wins); one left with no property ends without
//   calling onComplete. Tweens still waiting out their delay are not touched (they take over in their
//   turn when they start), and delayed calls are never overwritten.
// - Unknown property names are reported in the debug log and left out.
// - A target that is gone ends its tweens quietly.
class Tweener final : public IAnimatable {
public:
    Tweener();
    ~Tweener() override;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // The engine of the program, advanced by the frame loop; resetInstance() for tests.
    static Tweener& instance();
    static void resetInstance();

    TweenHandle to(const TweenTarget& target, double duration, const TweenProps& props,
                   const TweenOptions& options = TweenOptions());
    TweenHandle from(const TweenTarget& target, double duration, const TweenProps& props,
                     const TweenOptions& options = TweenOptions());
    TweenHandle fromTo(const TweenTarget& target, double duration, const TweenProps& fromProps,
                       const TweenProps& toProps, const TweenOptions& options = TweenOptions());
    TweenHandle delayedCall(double seconds, std::function<void()> call, CallOptions options = {});

    void killTweensOf(const std::weak_ptr<void>& target);
    void pauseTweensOf(const std::weak_ptr<void>& target);
    void resumeTweensOf(const std::weak_ptr<void>& target);
    bool isTweening(const std::weak_ptr<void>& target) const;

    void killAll();
    void pauseAll();
    void resumeAll();
    void cancelGroup(CallGroup group);

    // Tweens and delayed calls that have not ended.
    std::size_t activeCount() const;

    void advanceTime(double seconds) override;

private:
    enum class Kind { To, From, FromTo };
    TweenHandle make(Kind kind, const TweenTarget& target, double duration, const TweenProps& fromProps,
                     const TweenProps& toProps, const TweenOptions& options);
    void step(TweenState& tween, std::int64_t ticks);
    void takeOver(const TweenState& newcomer);
    template <typename F>
    void forTarget(const std::weak_ptr<void>& target, F f);

    std::vector<std::shared_ptr<TweenState>> _tweens;
    int _advancing = 0; // advances under way (a callback may advance this engine again)
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace platform
