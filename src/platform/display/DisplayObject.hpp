#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/ITweenable.hpp"
#include "platform/display/BlendMode.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace platform {

class DisplayObjectContainer;
class GlowFilter;
class RenderSupport;
class Stage;

// A node of the display tree. Created through a `make` helper and held by std::shared_ptr; the
// parent holds its children strongly, a child knows its parent through a plain back pointer.
//
// The transform is: move by -pivot, scale, rotate (radians, clockwise on screen since y points
// down), then move to (x, y).
class DisplayObject : public EventDispatcher,
                      public ITweenable,
                      public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    // -- placement (not-a-number and infinite values are ignored by the setters)
    float x() const { return _x; }
    float y() const { return _y; }
    float scaleX() const { return _scaleX; }
    float scaleY() const { return _scaleY; }
    float rotation() const { return _rotation; }
    float pivotX() const { return _pivotX; }
    float pivotY() const { return _pivotY; }
    void setX(float v);
    void setY(float v);
    void setPosition(float px, float py);
    void setScaleX(float v);
    void setScaleY(float v);
    void setScale(float v);
    // Any angle is accepted and kept normalised to -pi..pi.
    void setRotation(float radians);
    void setPivotX(float v);
    void setPivotY(float v);
    void setPivot(float px, float py) { setPivotX(px); setPivotY(py); }
    void alignPivotToCenter();

    // Width and height of the bounds in the parent's space; setting one scales the object.
    float width() const;
    float height() const;
    void setWidth(float v);
    void setHeight(float v);

    // -- appearance
    float alpha() const { return _alpha; }
    void setAlpha(float v);
    bool visible() const { return _visible; }
    void setVisible(bool v);
    bool touchable() const { return _touchable; }
    void setTouchable(bool v) { _touchable = v; }
    bool useHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool v) { _useHandCursor = v; }
    const std::string& name() const { return _name; }
    void setName(std::string n) { _name = std::move(n); }
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode m);

    // A display object used as a soft mask: only where the mask has coverage does this object
    // show, faded by the mask's alpha. A mask with a parent is placed by its own place in the tree
    // and is not drawn by itself; a mask without a parent lies in this object's coordinates.
    const std::shared_ptr<DisplayObject>& mask() const { return _mask; }
    void setMask(std::shared_ptr<DisplayObject> m);
    // A glow drawn around the object's opaque pixels.
    const std::shared_ptr<GlowFilter>& filter() const { return _filter; }
    void setFilter(std::shared_ptr<GlowFilter> f);
    // Drawn once into a bitmap and reused until something inside changes.
    bool cacheAsBitmap() const { return _cacheAsBitmap; }
    void setCacheAsBitmap(bool v);
    // A colour adjustment of everything the object draws, applied to each pixel (straight alpha,
    // channels 0..1) in this order: times the colour multiplier (0xRRGGBB, white leaves colours
    // as they are), times the brightness, then (c - 0.5) * contrast + 0.5, clamped. Brightness and
    // contrast are 1 when normal and tween as "brightness" and "contrast". An adjusted object is
    // drawn offscreen like a masked one.
    float brightness() const { return _brightness; }
    void setBrightness(float v);
    float contrast() const { return _contrast; }
    void setContrast(float v);
    uint32_t colorMultiplier() const { return _colorMultiplier; }
    void setColorMultiplier(uint32_t rgb);
    bool hasColorAdjustment() const { return _brightness != 1 || _contrast != 1 || _colorMultiplier != 0xFFFFFF; }

    // A rectangle in this object's coordinates outside which nothing of it shows (nor is hit).
    // Where the object lies upright on the target it is the renderer's clip rectangle; turned or
    // skewed, it is drawn as a mask; the pixels are the same either way.
    const std::optional<Rectangle>& clipRect() const { return _clipRect; }
    void setClipRect(const Rectangle& r);
    void clearClipRect();
    // True while this object serves as another object's mask.
    bool isMask() const { return _maskedBy > 0; }

    // -- tree
    DisplayObjectContainer* parent() const { return _parent; }
    // The topmost ancestor (this object when it has no parent).
    DisplayObject* base();
    // The stage this object is on, or nullptr.
    Stage* stage();
    void removeFromParent();
    // Removes every listener (and, for containers, disposes the children). The object stays usable.
    virtual void dispose();

    // -- attachments
    // Values other code keeps with this object for as long as it lives, one per key (UIMaker keeps
    // a button's listeners here, so that making the object a button again replaces them). Setting
    // a key again replaces its value, nullptr removes it; attachment<T> answers nullptr for a key
    // that holds no T. dispose() drops them all. Keep the object itself out of them (a value
    // holding its own object strongly keeps it alive for ever).
    template <class T>
    void setAttachment(std::string_view key, std::shared_ptr<T> value) {
        setAttachmentOf(key, std::move(value), typeid(T));
    }
    template <class T>
    std::shared_ptr<T> attachment(std::string_view key) const {
        const Attachment* a = findAttachment(key);
        return a && *a->type == typeid(T) ? std::static_pointer_cast<T>(a->value) : nullptr;
    }

    // -- geometry
    // The transform from this object's space to its parent's.
    const Matrix& transformationMatrix() const;
    // Sets position, scale, rotation from a matrix without skew; pivot becomes 0.
    void setTransformationMatrix(const Matrix& m);
    // The transform from this space to targetSpace (nullptr: to the topmost ancestor / the stage).
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    // The bounds in targetSpace (nullptr: the topmost ancestor's space).
    virtual Rectangle getBounds(const DisplayObject* targetSpace) const;
    // The bounds in the parent's space.
    Rectangle bounds() const;
    Point localToGlobal(const Point& local) const;
    Point globalToLocal(const Point& global) const;

    // The object under a point in local coordinates, or nullptr. For touch tests, invisible and
    // untouchable objects (and their children) are never hit.
    virtual std::shared_ptr<DisplayObject> hitTest(const Point& local, bool forTouch = true);
    bool hitTestMask(const Point& local) const;
    // Opt-in: pictures at or below this object are hit only where their pixel is not fully
    // transparent (touch tests and shape tests alike). Off by default: bounds decide.
    void setPixelHitTest(bool v) { _pixelHitTest = v; }
    bool pixelHitTest() const { return _pixelHitTest; }
    // Whether this object or one of its ancestors asks for the pixel test.
    bool pixelHitTestApplies() const;
    // A stage point against the bounds, or with `shape` against what the object actually covers.
    bool hitTestPoint(const Point& global, bool shape = false);
    // Whether the bounds of both objects overlap (in the topmost ancestor's space).
    bool hitTestObject(const DisplayObject& other) const;

    // -- rendering
    // Draws the object; the support's matrix already holds this object's transform.
    virtual void render(RenderSupport& support, float parentAlpha) {}
    // Asks ahead for the picture files this object draws and, in a container, those of its
    // children that render() would draw (Texture::prefetch). The renderer calls it on the stage
    // before it draws a frame, so that the pictures a frame shows for the first time are decoded
    // side by side on worker threads while the frame uploads them one by one.
    virtual void prefetchPictures() const {}

    // Counts every change in this object's subtree that changes how it looks (cached bitmaps
    // compare it). Subclasses with their own content call contentChanged() when it changes.
    uint64_t treeRevision() const { return _treeRevision; }
    void contentChanged();
    // For changes that may alter how any object looks without touching one (a font registered
    // under a name texts already use): bumps a process-wide count the renderer compares.
    static void everythingChanged();
    static uint64_t globalRevision();

    EventDispatcher* eventParent() const override;

    // Tweened properties: "x", "y", "scaleX", "scaleY", "scale" (both), "rotation" (radians),
    // "alpha", "pivotX", "pivotY", "width", "height", "brightness", "contrast". Subclasses may add
    // their own.
    std::optional<double> getTweenProperty(std::string_view name) const override;
    bool setTweenProperty(std::string_view name, double value) override;

    // Internal to the display tree.
    void setParentInternal(DisplayObjectContainer* p) { _parent = p; }
    virtual bool isStage() const { return false; }
    virtual bool isContainer() const { return false; }
    // Sends an event to this object and, for containers, to its whole subtree (taken first).
    virtual void broadcastEvent(Event& event);

    // Cache of an offscreen composite (mask, filter or cached bitmap), managed by the renderer.
    struct OffscreenCache;
    std::shared_ptr<OffscreenCache>& offscreenCache() { return _offscreen; }

protected:
    // Called by setters that change placement: parent-side caches become stale.
    void transformChanged();
    // Keeps the stage's register of enter-frame listeners up to date.
    void listenersChanged(const std::string& type) override;

private:
    friend class RenderSupport;
    friend class Stage;

    struct Attachment {
        std::string key;
        const std::type_info* type;
        std::shared_ptr<void> value;
    };
    void setAttachmentOf(std::string_view key, std::shared_ptr<void> value, const std::type_info& type);
    const Attachment* findAttachment(std::string_view key) const;

    float _x = 0, _y = 0, _scaleX = 1, _scaleY = 1, _rotation = 0, _pivotX = 0, _pivotY = 0;
    float _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    bool _useHandCursor = false;
    bool _pixelHitTest = false;
    bool _cacheAsBitmap = false;
    BlendMode _blendMode = BlendMode::Auto;
    std::string _name;
    std::vector<Attachment> _attachments;
    DisplayObjectContainer* _parent = nullptr;
    std::shared_ptr<DisplayObject> _mask;
    std::shared_ptr<GlowFilter> _filter;
    std::optional<Rectangle> _clipRect;
    float _brightness = 1, _contrast = 1;
    uint32_t _colorMultiplier = 0xFFFFFF;
    int _maskedBy = 0;
    mutable Matrix _matrix;
    mutable bool _matrixDirty = true;
    uint64_t _treeRevision = 0;
    std::shared_ptr<OffscreenCache> _offscreen;
    int _enterFrameSlot = -1;  // place in Stage's register of enter-frame listeners; -1: not in it
};

} // namespace platform
