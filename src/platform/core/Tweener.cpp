/*
 * Moves named properties of target objects between values over time and runs delayed functions
 * from the same list. make() and delayedCall() append a shared state; advanceTime() steps the
 * entries in order, and step() waits out the delay, fixes the start values, takes properties away
 * from older tweens and writes the eased values. Killing and pausing only set flags on that state,
 * so handles and callbacks can do both in the middle of an advance. Marked entries leave the list
 * once the outermost advance is over, because running loops rely on the places in it.
 */
#include "platform/core/Tweener.hpp"

#include "platform/core/AdvanceDepth.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/TimeSource.hpp"
#include "platform/core/TweenState.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Negative times count as zero, so elapsed time never runs backwards and a cycle is never shorter
// than nothing.
std::int64_t ticksOf(double seconds) { return std::max<std::int64_t>(0, TimeSource::ticksFromSeconds(seconds)); }

// Expands "scale" and keeps the last value given for a name.
TweenProps normalised(const TweenProps& props) {
    TweenProps out;
    // A repeated name keeps its first place but takes the newer value: scale 2 followed by scaleX
    // 3 gives scaleX 3, scaleY 2. takeOver() compares plain names, so "scale" must not survive
    // here or it would miss a running scaleX.
    auto put = [&out](const std::string& name, double value) {
        auto it = std::find_if(out.begin(), out.end(), [&](const auto& p) { return p.first == name; });
        if (it != out.end()) it->second = value;
        else out.emplace_back(name, value);
    };
    for (const auto& [name, value] : props) {
        if (name == "scale") {
            put("scaleX", value);
            put("scaleY", value);
        } else {
            put(name, value);
        }
    }
    return out;
}

// The pointer leads into `props` and is good only while that list lives unchanged; null means the
// name was not given, which differs from a given 0.
const double* valueOf(const TweenProps& props, const std::string& name) {
    for (const auto& p : props)
        if (p.first == name) return &p.second;
    return nullptr;
}

// Runs a callback of a tween. The advance holds the tween, and so the callback, while it runs,
// even when it kills its own tween: a tween's callbacks are set once, when it is made.
void call(const std::function<void()>& f) {
    if (f) f();
}

} // namespace

// ---- TweenHandle ----

void TweenHandle::kill() {
    // The handle holds the tween weakly, so once the engine has dropped it this does nothing.
    // Killing runs no callback.
    if (auto t = _tween.lock()) t->killed = true;
}
void TweenHandle::pause() {
    if (auto t = _tween.lock()) t->paused = true;
}
void TweenHandle::resume() {
    if (auto t = _tween.lock()) t->paused = false;
}
bool TweenHandle::paused() const {
    auto t = _tween.lock();
    return t && t->paused;
}
// A paused tween still counts as active; an empty handle, or one whose tween was dropped, does
// not.
bool TweenHandle::active() const {
    auto t = _tween.lock();
    return t && !t->done();
}

// ---- Tweener ----

Tweener::Tweener() = default;

// An advance further up the stack holds its own copy of the `_alive` pointer and learns from it
// that the engine is gone. The states are killed too, since the tween being stepped outlives the
// list.
Tweener::~Tweener() {
    *_alive = false;
    killAll();
}

Tweener& Tweener::instance() {
    static Tweener tweener;
    return tweener;
}

void Tweener::resetInstance() {
    auto& t = instance();
    t.killAll();
    // During an advance the killed tweens go at its end.
    if (t._advancing == 0) t._tweens.clear();
}

TweenHandle Tweener::to(const TweenTarget& target, double duration, const TweenProps& props,
                        const TweenOptions& options) {
    return make(Kind::To, target, duration, {}, props, options);
}

TweenHandle Tweener::from(const TweenTarget& target, double duration, const TweenProps& props,
                          const TweenOptions& options) {
    return make(Kind::From, target, duration, props, {}, options);
}

TweenHandle Tweener::fromTo(const TweenTarget& target, double duration, const TweenProps& fromProps,
                            const TweenProps& toProps, const TweenOptions& options) {
    return make(Kind::FromTo, target, duration, fromProps, toProps, options);
}

TweenHandle Tweener::make(Kind kind, const TweenTarget& target, double duration, const TweenProps& fromProps,
                          const TweenProps& toProps, const TweenOptions& options) {
    if (!target.valid()) {
        Log::warn("[Tweener] tween without a target ignored");
        return {};
    }
    // Held until the return, so the target cannot vanish between reading its values and writing
    // the starts.
    auto owner = target.owner().lock();
    if (!owner) return {};

    auto tween = std::make_shared<TweenState>();
    tween->target = target;
    tween->hasTarget = true;
    tween->delayTicks = ticksOf(options._delay);
    tween->durationTicks = ticksOf(duration);
    tween->repeatDelayTicks = ticksOf(options._repeatDelay);
    // -1 repeats without end, 0 plays once, and lower numbers are taken as -1.
    tween->repeat = std::max(-1, options._repeat);
    tween->yoyo = options._yoyo;
    tween->ease = options._ease ? options._ease : Easing::DEFAULT;
    tween->onStart = options._onStart;
    tween->onUpdate = options._onUpdate;
    tween->onRepeat = options._onRepeat;
    tween->onComplete = options._onComplete;
    tween->group = options._group;
    tween->paused = options._paused;

    const TweenProps from = normalised(fromProps);
    const TweenProps to = normalised(toProps);
    // These names decide what is animated. In fromTo() a name found only in the from list is
    // ignored, and one found only in the to list starts at the target's current value.
    const TweenProps& names = kind == Kind::From ? from : to;
    for (const auto& [name, value] : names) {
        TweenState::Property p;
        p.name = name;
        if (kind == Kind::To) {
            // The start stays open until step() reads it after the delay, so an unknown name is
            // not noticed before then.
            p.end = value;
        } else {
            const double* given = valueOf(from, name);
            auto current = target.get(name);
            if (!current) {
                Log::warn("[Tweener] unknown property '" + name + "' left out");
                continue;
            }
            p.start = given ? *given : *current;
            // For from(), the current value becomes the end: alpha 0 given on a target at alpha 1
            // runs from 0 to 1.
            p.end = kind == Kind::From ? *current : value;
        }
        tween->properties.push_back(std::move(p));
    }
    if (kind != Kind::To) {
        tween->startsGiven = true;
        // Written only after the loop has read all current values, as one property may depend on
        // another (a width on scaleX). This happens at once, even for a delayed or paused tween.
        for (const auto& p : tween->properties) target.set(p.name, p.start);
    }
    _tweens.push_back(tween);
    return TweenHandle(tween);
}

TweenHandle Tweener::delayedCall(double seconds, std::function<void()> f, CallOptions options) {
    auto tween = std::make_shared<TweenState>();
    tween->hasTarget = hasCallTarget(options.target);
    if (tween->hasTarget) tween->target = TweenTarget::custom(options.target, {}, {});
    // The wait is the duration of a tween without properties, so the function runs as its
    // onComplete. Even zero seconds waits for an advance; the function is never run from here.
    tween->durationTicks = ticksOf(seconds);
    tween->onComplete = std::move(f);
    tween->group = options.group;
    // With the starts marked as given and no properties, step() never reaches the empty getter and
    // setter of the target above.
    tween->startsGiven = true;
    _tweens.push_back(tween);
    return TweenHandle(tween);
}

// `f` must not add tweens, as that could move the list under this loop. An empty target matches
// nothing.
template <typename F>
void Tweener::forTarget(const std::weak_ptr<void>& target, F f) {
    if (!hasCallTarget(target)) return;
    for (auto& t : _tweens)
        if (t->hasTarget && !t->done() && t->target.sameOwner(target)) f(*t);
}

void Tweener::killTweensOf(const std::weak_ptr<void>& target) {
    forTarget(target, [](TweenState& t) { t.killed = true; });
}

void Tweener::pauseTweensOf(const std::weak_ptr<void>& target) {
    forTarget(target, [](TweenState& t) { t.paused = true; });
}

void Tweener::resumeTweensOf(const std::weak_ptr<void>& target) {
    forTarget(target, [](TweenState& t) { t.paused = false; });
}

// Paused and delayed tweens count, and so do delayed calls with this target. The owner is tested
// as well because a tween is marked killed for a lost target only when it is next stepped.
bool Tweener::isTweening(const std::weak_ptr<void>& target) const {
    if (!hasCallTarget(target)) return false;
    return std::any_of(_tweens.begin(), _tweens.end(), [&](const auto& t) {
        return t->hasTarget && !t->done() && !t->target.owner().expired() && t->target.sameOwner(target);
    });
}

void Tweener::killAll() {
    for (auto& t : _tweens) t->killed = true;
}

void Tweener::pauseAll() {
    for (auto& t : _tweens) t->paused = true;
}

// Pausing is a single flag, not a count, so this also resumes tweens that were paused one by one.
void Tweener::resumeAll() {
    for (auto& t : _tweens) t->paused = false;
}

void Tweener::cancelGroup(CallGroup group) {
    // Group 0 stands for no group; without this test, cancelling it would kill the ungrouped
    // tweens.
    if (group == 0) return;
    for (auto& t : _tweens)
        if (t->group == group) t->killed = true;
}

std::size_t Tweener::activeCount() const {
    return static_cast<std::size_t>(std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) {
        return !t->done() && !(t->hasTarget && t->target.owner().expired());
    }));
}

void Tweener::takeOver(const TweenState& newcomer) {
    if (newcomer.properties.empty()) return;
    for (auto& other : _tweens) {
        // step() sets `started` before calling here, so of two tweens starting in the same advance
        // the later one in the list wins the shared names.
        if (other.get() == &newcomer || other->done() || !other->started || other->properties.empty()) continue;
        if (!other->target.sameOwner(newcomer.target.owner())) continue;
        std::erase_if(other->properties, [&](const TweenState::Property& p) {
            return std::any_of(newcomer.properties.begin(), newcomer.properties.end(),
                               [&](const auto& q) { return q.name == p.name; });
        });
        if (other->properties.empty()) other->killed = true;
    }
}

void Tweener::step(TweenState& tween, std::int64_t ticks) {
    // Keeps the target alive for the whole step, even if a callback drops the last other reference
    // to it.
    std::shared_ptr<void> keep;
    if (tween.hasTarget) {
        keep = tween.target.owner().lock();
        if (!keep) {
            tween.killed = true;
            return;
        }
    }
    tween.elapsedTicks += ticks;
    // Time beyond the delay is not lost: with a delay of 100 ticks, a first advance of 150 starts
    // the tween 50 ticks in.
    if (tween.elapsedTicks < tween.delayTicks) return;

    if (!tween.started) {
        tween.started = true;
        if (!tween.startsGiven) {
            std::erase_if(tween.properties, [&](TweenState::Property& p) {
                auto current = tween.target.get(p.name);
                if (!current) {
                    Log::warn("[Tweener] unknown property '" + p.name + "' left out");
                    return true;
                }
                p.start = *current;
                return false;
            });
        }
        // Done before onStart, so the older tweens have already given up these properties when the
        // callback runs.
        takeOver(tween);
        call(tween.onStart);
        if (tween.done()) return;
    }

    auto render = [&](double eased) {
        // lerp gives the exact end at 1.0, and an ease that leaves 0 to 1 overshoots the values.
        for (const auto& p : tween.properties) tween.target.set(p.name, std::lerp(p.start, p.end, eased));
    };
    // Calls onRepeat once for each run entered, even when one long advance skips several. The
    // count goes up before the call, and false tells step() to stop because the callback ended the
    // tween.
    auto repeatUpTo = [&](std::int64_t run) {
        while (tween.run < run) {
            ++tween.run;
            call(tween.onRepeat);
            if (tween.done()) return false;
        }
        return true;
    };

    const std::int64_t t = tween.elapsedTicks - tween.delayTicks;
    const std::int64_t cycle = tween.durationTicks + tween.repeatDelayTicks;
    // A cycle of zero ticks ends at once even when set to repeat forever; it would otherwise
    // divide by zero below.
    const bool ends = cycle == 0 || tween.repeat >= 0;
    const std::int64_t lastRun = cycle == 0 ? 0 : std::max(0, tween.repeat);
    // No repeat delay follows the last run: duration 100, delay 20 and repeat 2 give 3 * 100 + 2 *
    // 20 = 340. 128 bits keep large repeat counts from overflowing.
    const auto total = static_cast<__int128>(lastRun + 1) * tween.durationTicks +
                       static_cast<__int128>(lastRun) * tween.repeatDelayTicks;
    if (ends && (cycle == 0 || t >= total)) {
        if (!repeatUpTo(lastRun)) return;
        const bool backwards = tween.yoyo && lastRun % 2 == 1;
        // The ease is bypassed so the last value is exact. With yoyo and repeat 1 the last run is
        // odd, so the tween ends on its start values.
        render(backwards ? 0.0 : 1.0);
        // Marked before the callbacks, so an advance made from inside one does not step this tween
        // again.
        tween.finished = true;
        call(tween.onUpdate);
        call(tween.onComplete);
        return;
    }

    // With duration 100 and repeat delay 20, t = 250 is run 2 with 10 ticks within it, a progress
    // of 0.1.
    const std::int64_t run = t / cycle;
    const std::int64_t within = t - run * cycle;
    if (!repeatUpTo(run)) return;
    // During the repeat delay the run holds its end. The test also avoids dividing by a zero
    // duration.
    const double progress =
        within >= tween.durationTicks ? 1.0 : static_cast<double>(within) / static_cast<double>(tween.durationTicks);
    const bool backwards = tween.yoyo && run % 2 == 1;
    // A backward run feeds mirrored progress to the ease, so it retraces the forward curve.
    render(backwards ? tween.ease(1.0 - progress) : tween.ease(progress));
    call(tween.onUpdate);
}

void Tweener::advanceTime(double seconds) {
    const std::int64_t ticks = ticksOf(seconds);
    const auto alive = _alive;
    // The tweens there now, by place: during an advance the list only grows (what ends is marked,
    // and dropped at the end of the outermost advance), so a place keeps its tween and what is made
    // lies past `count`.
    const std::size_t count = _tweens.size();
    {
        const AdvanceDepth advancing(_advancing, alive);
        // Indexed rather than iterated, because a callback that makes a tween may reallocate the
        // list.
        for (std::size_t i = 0; i < count; ++i) {
            if (_tweens[i]->done() || _tweens[i]->paused) continue;
            // Held while it steps: a callback may end this engine and its list.
            const auto tween = _tweens[i];
            step(*tween, ticks);
            // No member may be touched after this: the engine itself is gone.
            if (!*alive) return;
        }
    }
    // A nested advance leaves the list whole, since dropping entries would shift the places the
    // outer loop still counts on.
    if (_advancing > 0) return;
    std::erase_if(_tweens, [](const auto& t) { return t->done(); });
}

} // namespace platform
