/*
 * Turns raw pointer positions and frame ticks into events on the display tree. Every pointer entry
 * point but pointerLeft() first shifts the old position into _previous, then hit-tests the new one
 * and passes the result to updateHover() and dispatchTouch(). One press is tracked at a time:
 * _pressed and a weak _pressTarget last from touchBegan() to touchEnded(), which may add a click.
 * Frame ticks use a listener list shared by all stages, from which each stage picks its own
 * objects.
 */
#include "platform/display/Stage.hpp"

#include "platform/display/DisplayEvents.hpp"

#include <algorithm>

namespace platform {

Stage::Stage(float width, float height) : _width(width), _height(height) {}

std::shared_ptr<Stage> Stage::make(float width, float height) {
    std::shared_ptr<Stage> s(new Stage(width, height));
    s->_battle = Sprite::make();
    s->_battle->setName("battleLayer");
    s->_menu = Sprite::make();
    s->_menu->setName("menuLayer");
    // The battle layer becomes child 0 and the menu layer child 1, so enter-frame events reach the
    // battle subtree first.
    s->addChild(s->_battle);
    s->addChild(s->_menu);
    return s;
}

void Stage::setSize(float width, float height) {
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    // Sent after both fields are stored, so listeners read the new size; an unchanged size sends
    // nothing.
    dispatchEventWith(DisplayEvents::RESIZE);
}

namespace {
// Objects that listen for "enterFrame", in no order. Never destroyed, so that objects that outlive
// static destruction can still leave it.
std::vector<DisplayObject*>& enterFrameListeners() {
    static auto* listeners = new std::vector<DisplayObject*>();
    return *listeners;
}
} // namespace

// Each object stores its own index in the list, with -1 for absent, so joining and leaving take
// constant time and repeated calls change nothing.
void Stage::trackEnterFrame(DisplayObject& object, bool listens) {
    auto& all = enterFrameListeners();
    if (listens && object._enterFrameSlot < 0) {
        object._enterFrameSlot = int(all.size());
        all.push_back(&object);
    } else if (!listens && object._enterFrameSlot >= 0) {
        // The last entry fills the gap: with A, B, C in slots 0, 1, 2, removing B moves C to slot
        // 1. When the object is itself last this is a self-assignment, so its slot must be set to
        // -1 afterwards.
        DisplayObject* last = all.back();
        all[size_t(object._enterFrameSlot)] = last;
        last->_enterFrameSlot = object._enterFrameSlot;
        all.pop_back();
        object._enterFrameSlot = -1;
    }
}

void Stage::advanceFrame(double passedTime) {
    // Tree order is the order of the child-index paths from the stage down.
    struct Listening {
        std::vector<int> path;
        Ptr object;
    };
    // A snapshot with owning pointers, since handlers may change the listener list or drop objects
    // during the pass. Objects that start listening meanwhile wait for the next call.
    std::vector<Listening> order;
    for (DisplayObject* o : enterFrameListeners()) {
        if (o->stage() != this) continue;
        Listening l;
        for (DisplayObject* n = o; n->parent(); n = n->parent()) l.path.push_back(n->parent()->getChildIndex(n));
        std::reverse(l.path.begin(), l.path.end());
        l.object = o->shared_from_this();
        order.push_back(std::move(l));
    }
    // Lexicographic order puts a parent before its descendants: {0,2} comes before {0,2,1}, and
    // that before {1}.
    std::sort(order.begin(), order.end(), [](const Listening& a, const Listening& b) { return a.path < b.path; });
    for (auto& l : order) {
        // An earlier handler may have removed this listener or taken the object off the stage.
        if (!l.object->hasEventListener(DisplayEvents::ENTER_FRAME) || l.object->stage() != this) continue;
        EnterFrameEvent e(passedTime);
        l.object->dispatchEvent(e);
    }
}

// Never returns null: where nothing is hit, the stage itself is the target.
std::shared_ptr<DisplayObject> Stage::hitTestStage(const Point& global) {
    if (auto hit = hitTest(global, true)) return hit;
    return shared_from_this();
}

std::shared_ptr<DisplayObject> Stage::hoverTarget() const {
    return _hoverChain.empty() ? nullptr : _hoverChain.front().lock();
}

bool Stage::wantsHandCursor() const {
    for (const auto& w : _hoverChain)
        if (auto o = w.lock(); o && o->useHandCursor()) return true;
    return false;
}

void Stage::dispatchTouch(const std::shared_ptr<DisplayObject>& target, TouchPhase phase,
                          const std::shared_ptr<DisplayObject>& under) {
    if (!target) return;
    // touchEnded() clears _pressed before it dispatches, so the Ended phase is tested separately
    // to keep this flag true.
    TouchEvent e(TouchEvent::TOUCH, phase, _pointer, _previous, _pressed || phase == TouchPhase::Ended, target, true);
    e.setOverTarget(under);
    target->dispatchEvent(e);
}

// Compares the old and new chains from the hit object up to its root and notifies only the
// difference. Moving from a/b to a/c rolls out b and rolls over c, while a hears nothing. A null
// target rolls out the whole chain.
void Stage::updateHover(const std::shared_ptr<DisplayObject>& under, bool buttonDown) {
    std::vector<std::shared_ptr<DisplayObject>> now;
    for (DisplayObject* o = under.get(); o; o = o->parent()) now.push_back(o->shared_from_this());
    std::vector<std::shared_ptr<DisplayObject>> before;
    for (auto& w : _hoverChain)
        if (auto o = w.lock()) before.push_back(o);
    // Replaced before any event goes out, so handlers that ask for hoverTarget() get the new one.
    _hoverChain.clear();
    for (auto& o : now) _hoverChain.push_back(o);

    auto holds = [](const std::vector<std::shared_ptr<DisplayObject>>& v, const DisplayObject* o) {
        return std::any_of(v.begin(), v.end(), [o](const auto& p) { return p.get() == o; });
    };
    for (auto& o : before) {  // innermost first
        if (holds(now, o.get())) continue;
        TouchEvent e(TouchEvent::ROLL_OUT, TouchPhase::Hover, _pointer, _previous, buttonDown, under, false);
        e.setOverTarget(under);
        o->dispatchEvent(e);
    }
    for (auto it = now.rbegin(); it != now.rend(); ++it) {  // outermost first
        if (holds(before, it->get())) continue;
        TouchEvent e(TouchEvent::ROLL_OVER, TouchPhase::Hover, _pointer, _previous, buttonDown, under, false);
        e.setOverTarget(under);
        (*it)->dispatchEvent(e);
    }
}

void Stage::touchBegan(float x, float y) {
    if (_pressed) {  // one touch at a time: a second press counts as a move of the first
        touchMoved(x, y);
        return;
    }
    _previous = _pointer;
    _pointer = Point(x, y);
    _pressed = true;
    const auto target = hitTestStage(_pointer);
    _pressTarget = target;
    updateHover(target, true);
    TouchEvent press(TouchEvent::STAGE_PRESS, TouchPhase::Began, _pointer, _previous, true, target, false);
    press.setOverTarget(target);
    dispatchEvent(press);
    dispatchTouch(target, TouchPhase::Began, target);
}

void Stage::touchMoved(float x, float y) {
    if (!_pressed) {
        hover(x, y);
        return;
    }
    _previous = _pointer;
    _pointer = Point(x, y);
    const auto under = hitTestStage(_pointer);
    updateHover(under, true);
    // Moves go to the object pressed first, even when the pointer is over another one; if it is
    // gone, nothing is sent.
    dispatchTouch(_pressTarget.lock(), TouchPhase::Moved, under);
}

void Stage::touchEnded(float x, float y) {
    if (!_pressed) return;
    _previous = _pointer;
    _pointer = Point(x, y);
    _pressed = false;
    const auto pressTarget = _pressTarget.lock();
    _pressTarget.reset();
    const auto under = hitTestStage(_pointer);
    dispatchTouch(pressTarget, TouchPhase::Ended, under);
    // The click goes to the deepest object holding both ends of the gesture.
    if (pressTarget && under && pressTarget->stage() == this) {
        // Pressing one child of a button and releasing on its sibling clicks the button, their
        // nearest common ancestor.
        for (DisplayObject* o = pressTarget.get(); o; o = o->parent()) {
            const bool holdsRelease = o == under.get() ||
                                      (o->isContainer() && static_cast<DisplayObjectContainer*>(o)->contains(under.get()));
            if (!holdsRelease) continue;
            auto clicked = o->shared_from_this();
            TouchEvent click(TouchEvent::CLICK, TouchPhase::Ended, _pointer, _previous, false, pressTarget, true);
            click.setOverTarget(under);
            clicked->dispatchEvent(click);
            break;
        }
    }
    // Tested again because the Ended and click handlers may have changed what lies under the
    // pointer.
    updateHover(hitTestStage(_pointer), false);
}

void Stage::hover(float x, float y) {
    _previous = _pointer;
    _pointer = Point(x, y);
    const auto under = hitTestStage(_pointer);
    updateHover(under, _pressed);
    dispatchTouch(under, TouchPhase::Hover, under);
}

// Leaves _pressed and _pressTarget alone, so a drag that leaves the window can still be moved and
// ended.
void Stage::pointerLeft() {
    updateHover(nullptr, _pressed);
}

} // namespace platform
