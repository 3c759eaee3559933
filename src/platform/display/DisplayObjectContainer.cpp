/*
 * Keeps the ordered, strongly held child list of a tree node and runs the walks over it: drawing,
 * hit testing, bounds, events and lookups. Each structural change keeps the list and the child's
 * back pointer in step, then calls contentChanged() so that cached pictures are redrawn. Add
 * events go out once the child is in the list, removal events while it is still there. Listeners
 * may rearrange the tree during either, so the code looks up parent or index again afterwards
 * instead of relying on earlier values.
 */
#include "platform/display/DisplayObjectContainer.hpp"

#include "platform/display/DisplayEvents.hpp"
#include "platform/display/RenderSupport.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Stage.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace platform {

// Others may still hold a child after the container is gone, so its plain back pointer is cleared
// here; no removal events are sent.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& c : _children) c->setParentInternal(nullptr);
}

DisplayObjectContainer::Ptr DisplayObjectContainer::addChild(Ptr child) {
    return addChildAt(std::move(child), numChildren());
}

DisplayObjectContainer::Ptr DisplayObjectContainer::addChildAt(Ptr child, int index) {
    if (!child || child.get() == this) return child;
    // Taking in one of our own ancestors would close a loop of strong pointers, and walks up the
    // parents would never end.
    if (child->isContainer() && static_cast<DisplayObjectContainer*>(child.get())->contains(this)) return child;
    if (child->parent() == this) {
        // A child already here is only reordered, without events. With 3 children addChild passes
        // index 3, which becomes 2, the last place.
        setChildIndex(child, std::min(index, numChildren() - 1));
        return child;
    }
    // Leaving the old parent can run listeners that change this list too, so the index is clamped
    // only afterwards.
    child->removeFromParent();
    index = std::clamp(index, 0, numChildren());
    _children.insert(_children.begin() + index, child);
    child->setParentInternal(this);
    contentChanged();
    child->dispatchEvent(Event(DisplayEvents::ADDED, true));
    // An "added" listener may have taken the child away again; it must then not be told that it
    // reached the stage through us.
    if (stage() && child->parent() == this) {
        Event e(DisplayEvents::ADDED_TO_STAGE);
        child->broadcastEvent(e);
        // Shown from the next frame on: its pictures decode while the rest of this frame runs.
        if (child->parent() == this && showsChildren()) child->prefetchPictures();
    }
    return child;
}

DisplayObjectContainer::Ptr DisplayObjectContainer::removeChild(const Ptr& child) {
    const int i = getChildIndex(child.get());
    return i < 0 ? nullptr : removeChildAt(i);
}

DisplayObjectContainer::Ptr DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    // This copy keeps the child alive through its listeners and the erase below.
    Ptr child = _children[size_t(index)];
    child->dispatchEvent(Event(DisplayEvents::REMOVED, true));
    if (stage()) {
        Event e(DisplayEvents::REMOVED_FROM_STAGE);
        child->broadcastEvent(e);
    }
    // Listeners may have moved things around: take the child out wherever it is now.
    const int now = getChildIndex(child.get());
    // A listener that already removed the child leaves -1 here, and the second erase is skipped.
    // The child is returned either way.
    if (now >= 0) {
        _children.erase(_children.begin() + now);
        child->setParentInternal(nullptr);
        contentChanged();
    }
    return child;
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex) {
    if (endIndex < 0 || endIndex >= numChildren()) endIndex = numChildren() - 1;
    if (beginIndex < 0) beginIndex = 0;
    // Indexes shift with each removal, so the children are collected first and then removed by
    // identity; one that a listener already took out is passed over.
    std::vector<Ptr> doomed;
    for (int i = beginIndex; i <= endIndex; ++i) doomed.push_back(_children[size_t(i)]);
    for (auto& c : doomed) removeChild(c);
}

DisplayObjectContainer::Ptr DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return _children[size_t(index)];
}

DisplayObjectContainer::Ptr DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (const auto& c : _children)
        if (c->name() == name) return c;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < _children.size(); ++i)
        if (_children[i].get() == child) return int(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(const Ptr& child, int index) {
    // The index is the place after the move: in A B C D, moving A to 2 gives B C A D.
    const int old = getChildIndex(child.get());
    if (old < 0) return;
    index = std::clamp(index, 0, numChildren() - 1);
    if (old == index) return;
    // The argument may refer to the list's own element, which the erase would overwrite or
    // destroy.
    Ptr keep = child;
    _children.erase(_children.begin() + old);
    _children.insert(_children.begin() + index, keep);
    contentChanged();
}

void DisplayObjectContainer::swapChildren(const Ptr& a, const Ptr& b) {
    swapChildrenAt(getChildIndex(a.get()), getChildIndex(b.get()));
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren() || a == b) return;
    std::swap(_children[size_t(a)], _children[size_t(b)]);
    contentChanged();
}

void DisplayObjectContainer::sortChildren(const std::function<bool(const Ptr&, const Ptr&)>& less) {
    std::stable_sort(_children.begin(), _children.end(), less);
    contentChanged();
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == this) return true;
    return false;
}

namespace {

// A readable class name ("platform::TextField") for a log line.
std::string readableTypeName(const std::type_info& type) {
    int status = 0;
    // The returned buffer is malloc'ed, hence the free below; if demangling fails, the raw type
    // name is used.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    std::free(name);
    return out;
}

} // namespace

const std::string& DisplayObjectContainer::className() const {
    static const std::string none;
    return none;
}

DisplayObjectContainer::Ptr DisplayObjectContainer::findDescendant(std::string_view path) const {
    const DisplayObjectContainer* at = this;
    Ptr found;
    std::size_t begin = 0;
    while (true) {
        // Without a further "/" the step runs to the end. "a/b" gives "a" (0 to 1), then "b" (2 to
        // 3); "a/" ends in an empty step, which finds nothing.
        const std::size_t end = std::min(path.find('/', begin), path.size());
        const std::string_view step = path.substr(begin, end - begin);
        found = nullptr;
        if (at && !step.empty()) {
            for (const Ptr& child : at->_children) {
                if (child->name() == step ||
                    (child->isContainer() && static_cast<const DisplayObjectContainer&>(*child).className() == step)) {
                    // The first match is final: if a later step fails below it, siblings of the
                    // same name are not tried.
                    found = child;
                    break;
                }
            }
        }
        if (!found) {
            Log::warn("getDescendant: no '" + std::string(step) + "' in path '" + std::string(path) + "'" +
                      (at ? std::string() : " (the step before holds no children)"));
            return nullptr;
        }
        if (end == path.size()) return found;
        // A found object without children leaves this null, so the next step fails with the extra
        // hint in the warning.
        at = found->isContainer() ? static_cast<const DisplayObjectContainer*>(found.get()) : nullptr;
        begin = end + 1;
    }
}

void DisplayObjectContainer::logDescendantOfOtherType(std::string_view path, const DisplayObject& found,
                                                      const std::type_info& wanted) const {
    Log::warn("getDescendant: '" + std::string(path) + "' is a " + readableTypeName(typeid(found)) + ", not a " +
              readableTypeName(wanted));
}

void DisplayObjectContainer::dispose() {
    const auto snapshot = _children;
    for (auto& c : snapshot) c->dispose();
    DisplayObject::dispose();
}

Rectangle DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    if (_children.empty()) return DisplayObject::getBounds(targetSpace);
    // Every child counts, also invisible and transparent ones.
    Rectangle r = _children.front()->getBounds(targetSpace);
    // The union starts from the first child's bounds, so no empty rectangle is mixed in.
    for (size_t i = 1; i < _children.size(); ++i) r = r.unionWith(_children[i]->getBounds(targetSpace));
    return r;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::hitTest(const Point& local, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    if (!hitTestMask(local)) return nullptr;
    const auto snapshot = _children;
    // Last child first, since it is drawn on top.
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const auto& child = *it;
        if (child->isMask()) continue;
        // The matrix leads from child to parent, so its inverse takes the point down: for an
        // unscaled, unrotated child at x 100 without pivot, 130 becomes 30.
        const Point p = child->transformationMatrix().inverted().transformPoint(local);
        if (auto hit = child->hitTest(p, forTouch)) return _touchGroup && forTouch ? shared_from_this() : hit;
    }
    return nullptr;
}

void DisplayObjectContainer::render(RenderSupport& support, float parentAlpha) {
    // Alpha multiplies down the tree: 0.5 inside 0.5 draws children at 0.25.
    const float alphaHere = parentAlpha * alpha();
    const auto snapshot = _children;
    for (const auto& child : snapshot) support.renderChild(*child, alphaHere);
}

bool DisplayObjectContainer::showsChildren() const {
    for (const DisplayObject* o = this; o; o = o->parent())
        if (!o->visible() || o->alpha() <= 0.0f || o->isMask()) return false;
    return true;
}

void DisplayObjectContainer::prefetchPictures() const {
    for (const auto& child : _children)
        if (child->visible() && child->alpha() > 0.0f && !child->isMask()) child->prefetchPictures();
}

void DisplayObjectContainer::broadcastEvent(Event& event) {
    std::vector<Ptr> all;
    collectSubtree(all);
    for (auto& o : all) {
        // Each receiver gets a fresh copy, so nothing one dispatch changes in the event itself
        // reaches the next receiver or the caller.
        Event copy = event;
        o->dispatchEvent(copy);
    }
}

void DisplayObjectContainer::collectSubtree(std::vector<Ptr>& out) {
    // Needs this object to be owned by a shared_ptr; otherwise shared_from_this() throws.
    out.push_back(shared_from_this());
    for (auto& c : _children) {
        if (c->isContainer()) static_cast<DisplayObjectContainer*>(c.get())->collectSubtree(out);
        else out.push_back(c);
    }
}

} // namespace platform
