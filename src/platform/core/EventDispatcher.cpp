/*
 * Keeps listeners by type and carries an event down and back up the chain of dispatchers. The
 * listener list lives in a shared State, apart from the dispatcher, so a running dispatch can hold
 * it after the dispatcher is gone, while a Subscription refers to it only weakly. dispatchEvent()
 * fixes the chain and then calls invoke() once for each dispatcher and phase. Two flags make
 * changes during a dispatch take effect at once: removed on an entry and alive on a State.
 */
#include "platform/core/EventDispatcher.hpp"

#include "platform/core/Census.hpp"

#include <algorithm>
#include <atomic>

namespace platform {

namespace {
// Shared by all dispatchers, so an id from one never matches a listener of another. Starts at 1,
// which leaves 0 as the unset value in Entry.
std::atomic<ListenerId> g_nextListenerId{1};
}

struct EventDispatcher::Entry {
    ListenerId id = 0;
    std::string type;
    bool capture = false;
    // Needed because a running dispatch may still hold the entry after it has left the list;
    // invoke() skips it by this flag.
    bool removed = false;
    Listener listener;
    Census::ListenerMark counted;
};

struct EventDispatcher::State {
    std::vector<std::shared_ptr<Entry>> entries;
    bool alive = true;
    // Plain back pointer, to be used only while alive is true.
    EventDispatcher* owner = nullptr;

    bool remove(ListenerId id) {
        auto it = std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e->id == id; });
        if (it == entries.end()) return false;
        (*it)->removed = true;
        // Copied because the erase may destroy the entry, and the hook must run after it so that
        // an override sees the list without this listener.
        const std::string type = (*it)->type;
        entries.erase(it);
        if (alive && owner) owner->listenersChanged(type);
        return true;
    }
};

EventDispatcher::EventDispatcher() : _state(std::make_shared<State>()) { _state->owner = this; }

EventDispatcher::~EventDispatcher() {
    // Cleared first: a dispatch in progress may keep this State, and must neither call its
    // listeners nor reach the owner again.
    _state->alive = false;
    for (auto& e : _state->entries) e->removed = true;
    _state->entries.clear();
}

EventDispatcher::EventDispatcher(const EventDispatcher&) : _state(std::make_shared<State>()) { _state->owner = this; }

// The assigned-to dispatcher keeps its own listeners and takes none from the source.
EventDispatcher& EventDispatcher::operator=(const EventDispatcher&) { return *this; }

Subscription EventDispatcher::addEventListener(const std::string& type, Listener listener, bool useCapture) {
    auto entry = std::make_shared<Entry>();
    entry->id = g_nextListenerId.fetch_add(1);
    entry->type = type;
    entry->capture = useCapture;
    entry->listener = std::move(listener);
    _state->entries.push_back(entry);
    listenersChanged(type);
    // A strong pointer here would let a kept Subscription prolong the State; with a weak one,
    // removal after the dispatcher's end does nothing.
    std::weak_ptr<State> weak = _state;
    return Subscription(entry->id, [weak](ListenerId id) {
        if (auto state = weak.lock()) state->remove(id);
    });
}

bool EventDispatcher::removeEventListener(ListenerId id) { return _state->remove(id); }

void EventDispatcher::removeEventListeners(const std::string& type) {
    auto& entries = _state->entries;
    // Collects each affected type once, so the hook runs per type and not per listener: removing
    // two "a" and one "b" calls it twice, after the list is final.
    std::vector<std::string> types;
    for (auto& e : entries)
        if (type.empty() || e->type == type) {
            e->removed = true;
            if (std::find(types.begin(), types.end(), e->type) == types.end()) types.push_back(e->type);
        }
    std::erase_if(entries, [](const auto& e) { return e->removed; });
    for (const std::string& t : types) listenersChanged(t);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(_state->entries.begin(), _state->entries.end(),
                       [&](const auto& e) { return e->type == type; });
}

// Looks at neither capture nor bubbling, so true does not promise a call: an ancestor's bubbling
// listener counts even if the event will not bubble.
bool EventDispatcher::willTrigger(const std::string& type) const {
    for (const EventDispatcher* d = this; d != nullptr; d = d->eventParent())
        if (d->hasEventListener(type)) return true;
    return false;
}

void EventDispatcher::invoke(State& state, EventDispatcher* current, Event& event, bool capture) {
    if (!state.alive) return;
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (const auto& e : state.entries)
        if (e->capture == capture && e->type == event._type) snapshot.push_back(e);
    event._currentTarget = current;
    for (const auto& e : snapshot) {
        // Checked before each call because the previous listener may have destroyed the dispatcher
        // or stopped the event. A plain stopPropagation() is left to the caller's loops, so the
        // remaining listeners here still run.
        if (!state.alive || event._stoppedImmediately) return;
        if (e->removed) continue;
        // The snapshot holds the entry, and so the callable, while it runs, even when it removes
        // itself: nothing but the entry's end lets go of the callable.
        e->listener(event);
    }
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // A nested dispatch of an event already under way keeps the outer dispatch's state and puts it
    // back when it ends (also when a listener throws).
    struct Restore {
        Event& event;
        bool nested;
        EventDispatcher* target;
        EventDispatcher* currentTarget;
        Event::Phase phase;
        bool stopped, stoppedImmediately, defaultPrevented;
        ~Restore() {
            if (nested) {
                event._target = target;
                event._currentTarget = currentTarget;
                event._phase = phase;
                event._stopped = stopped;
                event._stoppedImmediately = stoppedImmediately;
                event._defaultPrevented = defaultPrevented;
            } else {
                // After an outermost dispatch the target and the stop and prevent flags stay
                // readable for the sender.
                event._phase = Event::NONE;
                event._currentTarget = nullptr;
                event._dispatching.on = false;
            }
        }
    } restore{event, event._dispatching.on, event._target, event._currentTarget, event._phase,
              event._stopped, event._stoppedImmediately, event._defaultPrevented};
    // Must follow the construction of restore, which reads the old value to tell a nested dispatch
    // from an outermost one.
    event._dispatching.on = true;
    event._target = this;
    event._stopped = false;
    event._stoppedImmediately = false;
    event._defaultPrevented = false;

    // Where no one on the chain listens for the type there is nothing to call (nor a chain to fix).
    const auto listens = [&event](const EventDispatcher& d) {
        return std::any_of(d._state->entries.begin(), d._state->entries.end(),
                           [&](const auto& e) { return e->type == event._type; });
    };
    bool heard = listens(*this);
    for (const EventDispatcher* p = eventParent(); p != nullptr && !heard; p = p->eventParent()) heard = listens(*p);
    if (!heard) return true;

    // The chain (and the shared state of each member) is fixed when the dispatch starts.
    struct Node {
        // May dangle if a listener destroys this ancestor; invoke() tests the State's alive flag
        // before using it.
        EventDispatcher* dispatcher;
        std::shared_ptr<State> state;
    };
    std::vector<Node> ancestors;
    for (EventDispatcher* p = eventParent(); p != nullptr; p = p->eventParent()) ancestors.push_back({p, p->_state});
    // Keeps the State valid for invoke() if a listener destroys this dispatcher.
    std::shared_ptr<State> own = _state;

    event._phase = Event::CAPTURING_PHASE;
    // Ancestors are stored nearest first, so the reverse walk starts at the root. For a target
    // with parent P and root R the order is R, P, target, then P, R when bubbling.
    for (auto it = ancestors.rbegin(); it != ancestors.rend() && !event._stopped; ++it)
        invoke(*it->state, it->dispatcher, event, true);

    if (!event._stopped) {
        event._phase = Event::AT_TARGET;
        invoke(*own, this, event, false);
    }

    if (event._bubbles) {
        event._phase = Event::BUBBLING_PHASE;
        for (auto it = ancestors.begin(); it != ancestors.end() && !event._stopped; ++it)
            invoke(*it->state, it->dispatcher, event, false);
    }
    // Evaluated before restore puts the outer flags back, so a nested dispatch answers for its own
    // listeners.
    return !event._defaultPrevented;
}

bool EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, std::any data) {
    Event event(type, bubbles, std::move(data));
    return dispatchEvent(event);
}

} // namespace platform
