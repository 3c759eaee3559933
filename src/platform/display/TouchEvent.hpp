#pragma once

#include "platform/core/Event.hpp"
#include "platform/display/Point.hpp"

#include <memory>

namespace platform {

class DisplayObject;

enum class TouchPhase { Hover, Began, Moved, Ended };

// A pointer (mouse or the one tracked finger) event on the display tree.
//
// Types:
// - "touch" (bubbles): Began goes to the object under the pointer; Moved and Ended go to the
//   object the press began on (so drags keep their target); Hover goes to the object under the
//   pointer while no button is held.
// - "click" (bubbles): after Ended, to the deepest object that holds both the press target and
//   the object under the release point. So a listener on X hears a click exactly when press and
//   release both landed inside X.
// - "rollOver" / "rollOut" (do not bubble): the pointer entered or left an object or one of its
//   children; buttonDown tells whether a button is held meanwhile.
// - "stagePress": sent on the stage for every press, before the "touch" Began, wherever it lands.
class TouchEvent final : public Event {
public:
    static constexpr const char* TOUCH = "touch";
    static constexpr const char* CLICK = "click";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    static constexpr const char* STAGE_PRESS = "stagePress";

    TouchEvent(const std::string& type, TouchPhase phase, Point global, Point previousGlobal, bool buttonDown,
               std::shared_ptr<DisplayObject> touchTarget, bool bubbles)
        : Event(type, bubbles), _phase(phase), _global(global), _previous(previousGlobal), _buttonDown(buttonDown),
          _touchTarget(std::move(touchTarget)) {}

    TouchPhase phase() const { return _phase; }
    float globalX() const { return _global.x; }
    float globalY() const { return _global.y; }
    Point global() const { return _global; }
    Point previousGlobal() const { return _previous; }
    bool buttonDown() const { return _buttonDown; }
    // The display object the touch belongs to (for Moved/Ended: where the press began).
    const std::shared_ptr<DisplayObject>& touchTarget() const { return _touchTarget; }

    // The position in the object's coordinates (stage coordinates for nullptr).
    Point getLocation(const DisplayObject* space) const;
    Point getPreviousLocation(const DisplayObject* space) const;
    // Whether the touch belongs to the object or one of its children (and has the phase, if given).
    bool isTouching(const DisplayObject* object) const;
    bool isTouching(const DisplayObject* object, TouchPhase phase) const {
        return _phase == phase && isTouching(object);
    }
    // The object under the pointer when the event was sent (for Ended: under the release point).
    const std::shared_ptr<DisplayObject>& overTarget() const { return _over; }
    void setOverTarget(std::shared_ptr<DisplayObject> o) { _over = std::move(o); }
    // Whether the pointer is over the object or one of its children.
    bool isOver(const DisplayObject* object) const;

private:
    TouchPhase _phase;
    Point _global;
    Point _previous;
    bool _buttonDown;
    std::shared_ptr<DisplayObject> _touchTarget;
    std::shared_ptr<DisplayObject> _over;
};

} // namespace platform
