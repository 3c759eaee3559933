#pragma once

#include <any>
#include <string>
#include <utility>

namespace platform {

class EventDispatcher;

// An event travelling through a tree of dispatchers.
//
// Phases follow the usual display-list model: CAPTURING_PHASE walks from the root down to the
// target's parent, AT_TARGET runs the target's own (non-capture) listeners, BUBBLING_PHASE walks
// back up to the root when `bubbles` is set. Game events derive from this class and add fields;
// small payloads can ride in `data`.
//
// `target()` and `currentTarget()` are plain pointers valid while the event is being dispatched;
// keep neither after the listener returns. A listener may send the event it is handling on to
// another dispatcher: that inner dispatch runs as if on a copy, and when it returns the event's
// target, phase and flags are those of the outer dispatch again.
class Event {
public:
    enum Phase { NONE = 0, CAPTURING_PHASE = 1, AT_TARGET = 2, BUBBLING_PHASE = 3 };

    explicit Event(std::string type, bool bubbles = false, std::any data = {})
        : _type(std::move(type)), _bubbles(bubbles), _data(std::move(data)) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }
    Phase eventPhase() const { return _phase; }

    const std::any& data() const { return _data; }
    void setData(std::any data) { _data = std::move(data); }
    // The payload as T, or nullptr when there is none or it holds another type.
    template <typename T>
    const T* dataAs() const { return std::any_cast<T>(&_data); }

    // Listeners of the current dispatcher still run; no further dispatcher is visited.
    void stopPropagation() { _stopped = true; }
    // No further listener runs at all, not even the rest of the current dispatcher's.
    void stopImmediatePropagation() {
        _stopped = true;
        _stoppedImmediately = true;
    }
    bool isPropagationStopped() const { return _stopped; }
    bool isImmediatePropagationStopped() const { return _stoppedImmediately; }

    // Asks the sender to skip its default action (for example a key's default handling).
    void preventDefault() { _defaultPrevented = true; }
    bool isDefaultPrevented() const { return _defaultPrevented; }

private:
    friend class EventDispatcher;

    std::string _type;
    bool _bubbles = false;
    std::any _data;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    Phase _phase = NONE;
    bool _stopped = false;
    bool _stoppedImmediately = false;
    bool _defaultPrevented = false;
    // Whether a dispatch of this very object is under way; a copy starts outside any dispatch.
    struct DispatchFlag {
        bool on = false;
        DispatchFlag() = default;
        DispatchFlag(const DispatchFlag&) {}
        DispatchFlag& operator=(const DispatchFlag&) { return *this; }
    } _dispatching;
};

} // namespace platform
