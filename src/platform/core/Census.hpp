#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace platform {

// Counts of the live objects that an owner who forgets to let go leaves behind: display objects,
// and listeners. A listener that captures its own node strongly keeps both alive for ever, so a
// test that builds and tears down a scene compares the counts before and after.
//
// - displayObjects(): DisplayObjects made and not yet destroyed (every kind of node).
// - subscriptions(): listeners registered on an EventDispatcher or a Signal and not yet removed;
//   a listener removed during a dispatch is counted until that dispatch lets go of it.
// - line(): "census: N display objects, M subscriptions"; the App logs it when its run ends.
// - The counts are process-wide, safe from any thread, and never reset (zeroing them would hide
//   exactly what they are for).
class Census final {
public:
    static std::int64_t displayObjects() { return _displayObjects.load(std::memory_order_relaxed); }
    static std::int64_t subscriptions() { return _subscriptions.load(std::memory_order_relaxed); }
    static std::string line();

    // Kept by the counted classes.
    static void displayObjectMade() { _displayObjects.fetch_add(1, std::memory_order_relaxed); }
    static void displayObjectGone() { _displayObjects.fetch_sub(1, std::memory_order_relaxed); }

    // A member of a listener entry: counts the entry for as long as it exists.
    struct ListenerMark {
        ListenerMark() { _subscriptions.fetch_add(1, std::memory_order_relaxed); }
        ListenerMark(const ListenerMark&) : ListenerMark() {}
        ListenerMark& operator=(const ListenerMark&) { return *this; }
        ~ListenerMark() { _subscriptions.fetch_sub(1, std::memory_order_relaxed); }
    };

private:
    static inline std::atomic<std::int64_t> _displayObjects{0};
    static inline std::atomic<std::int64_t> _subscriptions{0};
};

} // namespace platform
