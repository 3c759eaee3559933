#include "platform/core/Juggler.hpp"

#include "platform/core/AdvanceDepth.hpp"
#include "platform/core/TimeSource.hpp"

#include <algorithm>

namespace platform {

struct Juggler::Entry {
    // An animatable entry.
    std::weak_ptr<IAnimatable> animatable;
    const IAnimatable* key = nullptr;
    // A call entry.
    std::shared_ptr<ScheduledCallState> state;
    std::function<void()> call;
    std::weak_ptr<void> target;
    bool hasTarget = false;
    CallGroup group = 0;
    bool repeating = false;
    int repeatCount = 0;
    int fired = 0;
    std::int64_t intervalTicks = 0;
    std::int64_t elapsedTicks = 0;
    // The wake count at which the animatable was last found idle (0: not found so since).
    std::uint64_t idleAt = 0;

    bool removed = false;

    bool isCall() const { return state != nullptr; }
    bool done() const { return removed || (state && (state->cancelled || state->finished)); }
};

Juggler::Juggler() = default;

Juggler::~Juggler() {
    *_alive = false;
    purge();
}

Juggler& Juggler::main() {
    static Juggler juggler;
    return juggler;
}

void Juggler::resetMain() {
    main().purge();
    // During an advance the purged entries go at its end.
    if (main()._advancing == 0) main()._entries.clear();
    main()._elapsedTicks = 0;
}

void Juggler::add(const std::shared_ptr<IAnimatable>& animatable) {
    if (!animatable || animatable.get() == this || contains(animatable.get())) return;
    auto entry = std::make_shared<Entry>();
    entry->animatable = animatable;
    entry->key = animatable.get();
    _entries.push_back(std::move(entry));
}

void Juggler::remove(const IAnimatable* animatable) {
    for (auto& e : _entries)
        if (!e->isCall() && e->key == animatable) e->removed = true;
}

bool Juggler::contains(const IAnimatable* animatable) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const auto& e) {
        return !e->isCall() && !e->removed && e->key == animatable && !e->animatable.expired();
    });
}

CallHandle Juggler::delayCall(std::function<void()> call, double seconds, CallOptions options) {
    return schedule(std::move(call), seconds, false, 1, std::move(options));
}

CallHandle Juggler::repeatCall(std::function<void()> call, double interval, int repeatCount, CallOptions options) {
    return schedule(std::move(call), interval, true, std::max(0, repeatCount), std::move(options));
}

CallHandle Juggler::schedule(std::function<void()> call, double seconds, bool repeating, int repeatCount,
                             CallOptions options) {
    auto entry = std::make_shared<Entry>();
    entry->state = std::make_shared<ScheduledCallState>();
    entry->call = std::move(call);
    entry->hasTarget = hasCallTarget(options.target);
    entry->target = std::move(options.target);
    entry->group = options.group;
    entry->repeating = repeating;
    entry->repeatCount = repeatCount;
    entry->intervalTicks = std::max<std::int64_t>(0, TimeSource::ticksFromSeconds(seconds));
    CallHandle handle(entry->state);
    if (!entry->call) entry->state->finished = true;
    _entries.push_back(std::move(entry));
    return handle;
}

void Juggler::cancelGroup(CallGroup group) {
    if (group == 0) return;
    for (auto& e : _entries)
        if (e->isCall() && e->group == group) e->state->cancelled = true;
}

void Juggler::purge() {
    for (auto& e : _entries) {
        e->removed = true;
        if (e->state) e->state->cancelled = true;
    }
}

void Juggler::runCall(const std::shared_ptr<Entry>& held, std::int64_t ticks) {
    // The list may move or this clock go while the call runs: the entry is kept here.
    std::shared_ptr<Entry> kept;
    Entry& entry = *held;
    entry.elapsedTicks += ticks;
    while (!entry.done()) {
        if (entry.hasTarget && entry.target.expired()) {
            entry.state->cancelled = true;
            return;
        }
        const bool due = entry.elapsedTicks >= entry.intervalTicks;
        if (!due) return;
        entry.elapsedTicks -= entry.intervalTicks;
        ++entry.fired;
        const bool last = !entry.repeating || (entry.repeatCount > 0 && entry.fired >= entry.repeatCount);
        if (last) entry.state->finished = true;
        // Keep the entry, and so its callable, alive while it runs, whatever the call does to this
        // clock: nothing but the entry's end ever lets go of the callable.
        if (!kept) kept = held;
        auto keepTarget = entry.target.lock();
        entry.call();
        if (entry.intervalTicks == 0) return; // at most once per advance
    }
}

void Juggler::advanceTime(double seconds) {
    const std::int64_t ticks = std::max<std::int64_t>(0, TimeSource::ticksFromSeconds(seconds));
    _elapsedTicks += ticks;
    // The entries there now, by place: during an advance the list only grows (what is removed or
    // cancelled is marked, and dropped at the end of the outermost advance), so a place keeps its
    // entry and what is added lies past `count`.
    const std::size_t count = _entries.size();
    const auto alive = _alive;
    {
        const AdvanceDepth advancing(_advancing, alive);
        for (std::size_t i = 0; i < count; ++i) {
            // A reference into the list, which a call may move: not used once the entry has run.
            const auto& e = _entries[i];
            if (e->done()) continue;
            if (e->isCall()) {
                runCall(e, ticks);
            } else if (e->idleAt == IAnimatable::wakeCount()) {
                // Found idle, and nothing has woken since.
            } else if (e->animatable.expired()) {
                e->removed = true;
            } else if (e->key->isIdle()) {
                // Alive (its owner holds it) and standing still: nothing to move.
                e->idleAt = IAnimatable::wakeCount();
            } else if (auto animatable = e->animatable.lock()) {
                animatable->advanceTime(seconds);
            } else {
                e->removed = true;
            }
            if (!*alive) return;
        }
    }
    if (_advancing > 0) return;
    std::erase_if(_entries, [](const auto& e) {
        return e->done() || (!e->isCall() && e->animatable.expired());
    });
}

double Juggler::elapsedTime() const { return TimeSource::secondsFromTicks(_elapsedTicks); }

std::size_t Juggler::entryCount() const {
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [](const auto& e) {
        return !e->done() && (e->isCall() || !e->animatable.expired());
    }));
}

std::size_t Juggler::pendingCallCount() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const auto& e) { return e->isCall() && !e->done(); }));
}

} // namespace platform
