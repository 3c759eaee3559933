#pragma once

#include "platform/core/Event.hpp"
#include "platform/core/Subscription.hpp"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Sends events to listeners registered by type.
//
// - Listeners of one dispatcher run in the order in which they were registered.
// - A dispatch works on a copy of the listener list: a listener added during a dispatch first runs
//   at the next dispatch; a listener removed during a dispatch does not run later in that dispatch.
// - A dispatcher destroyed during a dispatch (even from one of its own listeners) ends its part of
//   the dispatch quietly; the listener state is shared so nothing dangles.
// - Capture and bubbling walk the chain given by eventParent(), which display objects override.
//   The chain is taken when the dispatch starts. Capture listeners run on the ancestors only (root
//   first); the target runs its non-capture listeners; bubbling events then visit the ancestors'
//   non-capture listeners, nearest first.
// - listenersChanged(type) runs after a listener of that type was added or removed (by any path,
//   including a dropped Subscription), while the dispatcher is alive; never from its destructor.
class EventDispatcher {
public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher();
    virtual ~EventDispatcher();
    // A copy starts with no listeners of its own.
    EventDispatcher(const EventDispatcher&);
    EventDispatcher& operator=(const EventDispatcher&);

    // Registers a listener; keep the Subscription (or detach() it) - dropping it removes the listener.
    Subscription addEventListener(const std::string& type, Listener listener, bool useCapture = false);
    // Removes the listener with this id; false when there is none (already removed).
    bool removeEventListener(ListenerId id);
    // Removes every listener of this type, or every listener at all when type is empty.
    void removeEventListeners(const std::string& type = {});
    bool hasEventListener(const std::string& type) const;
    // True when this dispatcher or one of its ancestors listens for the type.
    bool willTrigger(const std::string& type) const;

    // Sends the event; answers false when a listener called preventDefault().
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }
    // Convenience: builds a plain Event and sends it.
    bool dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {});

    // The next dispatcher up the chain for capture and bubbling; none by default.
    virtual EventDispatcher* eventParent() const { return nullptr; }

protected:
    // See the contract above; nothing by default.
    virtual void listenersChanged(const std::string& type) {}

private:
    struct Entry;
    struct State;

    static void invoke(State& state, EventDispatcher* current, Event& event, bool capture);

    std::shared_ptr<State> _state;
};

} // namespace platform
