/*
 * Converts a pointer event's stored stage positions into an object's coordinates when asked, and
 * tests whether an object contains the event's target by climbing the parent links.
 */
#include "platform/display/TouchEvent.hpp"

#include "platform/display/DisplayObjectContainer.hpp"

namespace platform {

Point TouchEvent::getLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal(_global) : _global;
}

Point TouchEvent::getPreviousLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal(_previous) : _previous;
}

// The object itself counts as well as its ancestors; without a stored target the answer is false.
bool TouchEvent::isTouching(const DisplayObject* object) const {
    for (const DisplayObject* o = _touchTarget.get(); o; o = o->parent())
        if (o == object) return true;
    return false;
}

bool TouchEvent::isOver(const DisplayObject* object) const {
    for (const DisplayObject* o = _over.get(); o; o = o->parent())
        if (o == object) return true;
    return false;
}

} // namespace platform
