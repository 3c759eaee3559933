#pragma once

#include "platform/core/Census.hpp"
#include "platform/core/Subscription.hpp"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

namespace detail {
inline ListenerId nextSignalListenerId() {
    static std::atomic<ListenerId> next{1};
    return next.fetch_add(1);
}
} // namespace detail

// A typed listener list. Listeners run in the order they were added; dispatch works on a copy of
// the list, so listeners added during a dispatch first run at the next one and listeners removed
// during a dispatch do not run later in it. The signal may be destroyed by one of its listeners.
template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    ~Signal() { removeAll(); }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Keep the Subscription (or detach() it): dropping it removes the listener.
    Subscription add(Listener listener) {
        auto entry = std::make_shared<Entry>();
        entry->id = detail::nextSignalListenerId();
        entry->listener = std::move(listener);
        _entries->push_back(entry);
        std::weak_ptr<Entries> weak = _entries;
        return Subscription(entry->id, [weak](ListenerId id) {
            if (auto entries = weak.lock()) removeFrom(*entries, id);
        });
    }

    bool remove(ListenerId id) { return removeFrom(*_entries, id); }

    void removeAll() {
        for (auto& e : *_entries) e->removed = true;
        _entries->clear();
    }

    void dispatch(Args... args) {
        const auto entries = _entries; // survives the signal's destruction during the dispatch
        const auto snapshot = *entries;
        for (const auto& e : snapshot) {
            if (e->removed) continue;
            auto listener = e->listener;
            listener(args...);
        }
    }

    std::size_t listenerCount() const { return _entries->size(); }

private:
    struct Entry {
        ListenerId id = 0;
        bool removed = false;
        Listener listener;
        Census::ListenerMark counted;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    static bool removeFrom(Entries& entries, ListenerId id) {
        auto it = std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e->id == id; });
        if (it == entries.end()) return false;
        (*it)->removed = true;
        entries.erase(it);
        return true;
    }

    std::shared_ptr<Entries> _entries = std::make_shared<Entries>();
};

} // namespace platform
