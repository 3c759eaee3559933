#pragma once

#include "platform/display/DisplayObject.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace platform {

// A display object that holds children, drawn in order (the last child on top).
//
// Adding sends "added" (bubbling) to the child and "addedToStage" to its subtree when the container
// is on the stage; removing sends "removed" and "removedFromStage" before the child leaves. Walks
// over children work on a snapshot, so listeners may change the tree freely.
class DisplayObjectContainer : public DisplayObject {
public:
    using Ptr = std::shared_ptr<DisplayObject>;

    ~DisplayObjectContainer() override;

    // Adding a child that has another parent moves it here; adding one of our own children moves
    // it to the top (or to the index). Null children are ignored. Returns the child.
    Ptr addChild(Ptr child);
    // index is clamped to 0..numChildren.
    Ptr addChildAt(Ptr child, int index);
    // Returns the removed child, or nullptr when it is not ours.
    Ptr removeChild(const Ptr& child);
    Ptr removeChildAt(int index);
    // Removes children from beginIndex to endIndex inclusive (-1: to the last).
    void removeChildren(int beginIndex = 0, int endIndex = -1);

    int numChildren() const { return int(_children.size()); }
    // nullptr when the index is out of range.
    Ptr getChildAt(int index) const;
    // The first child with this name, or nullptr.
    Ptr getChildByName(const std::string& name) const;
    // -1 when the child is not ours.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const Ptr& child, int index);
    void swapChildren(const Ptr& a, const Ptr& b);
    void swapChildrenAt(int a, int b);
    // A stable sort; the comparison answers "a draws below b".
    void sortChildren(const std::function<bool(const Ptr& a, const Ptr& b)>& less);
    // Whether the object is this container or lies anywhere inside it.
    bool contains(const DisplayObject* object) const;

    // The clip class this container was made from: "" for a plain container; an editor clip
    // answers its clip-document class.
    virtual const std::string& className() const;

    // Follows a path of steps joined by "/" ("body/scoreTxtContainer/txtMC/TXT"): each step is
    // the first child, in child order, of the object the previous step reached (this container for
    // the first) whose name is the step or that is a container of that class (className). Answers
    // the object the last step reaches as a T, or nullptr; then a warning names the missing step
    // (or the class found where a T was asked for) and the whole path. An empty path or step, or a
    // step below an object that holds no children, finds nothing.
    template <class T = DisplayObject>
    std::shared_ptr<T> getDescendant(std::string_view path) const {
        Ptr found = findDescendant(path);
        if (!found) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(found);
        if (!typed) logDescendantOfOtherType(path, *found, typeid(T));
        return typed;
    }
    // The lookup of getDescendant without the type (same steps, same warning when absent).
    Ptr findDescendant(std::string_view path) const;
    const std::vector<Ptr>& children() const { return _children; }

    // When set, a touch on any child hits this container itself.
    bool touchGroup() const { return _touchGroup; }
    void setTouchGroup(bool v) { _touchGroup = v; }

    void dispose() override;
    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    std::shared_ptr<DisplayObject> hitTest(const Point& local, bool forTouch = true) override;
    void render(RenderSupport& support, float parentAlpha) override;
    // Asked for a child added while this container is on the stage, too.
    void prefetchPictures() const override;
    bool isContainer() const override { return true; }
    void broadcastEvent(Event& event) override;

    // Every object of the subtree, this one first, depth first in drawing order.
    void collectSubtree(std::vector<Ptr>& out);

protected:
    DisplayObjectContainer() = default;

private:
    // Whether this container and every ancestor would be drawn (visible, not transparent, no mask).
    bool showsChildren() const;
    void logDescendantOfOtherType(std::string_view path, const DisplayObject& found,
                                  const std::type_info& wanted) const;

    std::vector<Ptr> _children;
    bool _touchGroup = false;
};

} // namespace platform
