/*
 * Keeps one node's place, look, mask and attachments, and derives matrices, bounds and hit tests
 * from them. Setters report a change through transformChanged() or contentChanged(), which raise
 * revision numbers up the parent chain so that a holder of a cached subtree can see it is stale.
 * The local matrix is rebuilt only when next asked for, and conversions between spaces multiply
 * such matrices along the parents. Tweens read and write by name through the same fields and
 * setters, so they follow the same limits.
 */
#include "platform/display/DisplayObject.hpp"

#include "platform/core/Census.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/GlowFilter.hpp"
#include "platform/display/Stage.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

namespace platform {

DisplayObject::DisplayObject() { Census::displayObjectMade(); }

// The mask outlives this object if others hold it, so its count of users has to go down. A slot of
// 0 or more means Stage still tracks this object and must let go of it before the memory is freed.
DisplayObject::~DisplayObject() {
    Census::displayObjectGone();
    if (_mask) --_mask->_maskedBy;
    if (_enterFrameSlot >= 0) Stage::trackEnterFrame(*this, false);
}

void DisplayObject::listenersChanged(const std::string& type) {
    // Only objects that listen for the frame event are tracked, so this is worked out again
    // whenever listeners of that type change.
    if (type == DisplayEvents::ENTER_FRAME) Stage::trackEnterFrame(*this, hasEventListener(type));
}

// Raises the ancestors' revisions but not this object's own: moving it changes the picture its
// parents show, not what it looks like in its own space.
void DisplayObject::transformChanged() {
    _matrixDirty = true;
    for (DisplayObject* p = _parent; p; p = p->_parent) ++p->_treeRevision;
}

// Unlike transformChanged(), this includes the object itself, as its own picture is different now.
void DisplayObject::contentChanged() {
    ++_treeRevision;
    for (DisplayObject* p = _parent; p; p = p->_parent) ++p->_treeRevision;
}

namespace {
std::atomic<uint64_t> g_globalRevision{0};
} // namespace

// Relaxed order is enough: the counter only has to differ from an earlier reading and publishes no
// other data.
void DisplayObject::everythingChanged() { g_globalRevision.fetch_add(1, std::memory_order_relaxed); }
uint64_t DisplayObject::globalRevision() { return g_globalRevision.load(std::memory_order_relaxed); }

// NaN compares unequal to everything, so without the finite test it would be stored and spoil
// every matrix built from it. The setters below follow the same pattern.
void DisplayObject::setX(float v) { if (std::isfinite(v) && v != _x) { _x = v; transformChanged(); } }
void DisplayObject::setY(float v) { if (std::isfinite(v) && v != _y) { _y = v; transformChanged(); } }
void DisplayObject::setPosition(float px, float py) {
    // One walk up the tree for both.
    bool changed = false;
    if (std::isfinite(px) && px != _x) { _x = px; changed = true; }
    if (std::isfinite(py) && py != _y) { _y = py; changed = true; }
    if (changed) transformChanged();
}
void DisplayObject::setScale(float v) {
    if (!std::isfinite(v) || (v == _scaleX && v == _scaleY)) return;
    _scaleX = _scaleY = v;
    transformChanged();
}
void DisplayObject::setScaleX(float v) { if (std::isfinite(v) && v != _scaleX) { _scaleX = v; transformChanged(); } }
void DisplayObject::setScaleY(float v) { if (std::isfinite(v) && v != _scaleY) { _scaleY = v; transformChanged(); } }
void DisplayObject::setPivotX(float v) { if (std::isfinite(v) && v != _pivotX) { _pivotX = v; transformChanged(); } }
void DisplayObject::setPivotY(float v) { if (std::isfinite(v) && v != _pivotY) { _pivotY = v; transformChanged(); } }

void DisplayObject::setRotation(float radians) {
    constexpr float PI = std::numbers::pi_v<float>;
    if (!std::isfinite(radians)) return;
    if (radians < -PI || radians > PI) {
        // Brings the angle into -PI to PI, both ends included: 3.5 becomes about -2.78, the same
        // direction. Angles already in range skip this and keep their exact value.
        radians = std::fmod(radians, 2 * PI);
        if (radians < -PI) radians += 2 * PI;
        if (radians > PI) radians -= 2 * PI;
    }
    if (radians != _rotation) { _rotation = radians; transformChanged(); }
}

void DisplayObject::alignPivotToCenter() {
    // Measured in the object's own space, so its present scale and rotation do not matter. Since x
    // and y place the pivot, moving the pivot shifts the picture.
    const Rectangle b = getBounds(this);
    setPivot(b.x + b.width / 2, b.y + b.height / 2);
}

float DisplayObject::width() const { return bounds().width; }
float DisplayObject::height() const { return bounds().height; }

void DisplayObject::setWidth(float v) {
    // Measure at scale 1 so that a zero scale can be set back to a size.
    const float old = _scaleX;
    // The flag is set by hand instead of calling transformChanged(), because this trial scale must
    // not count as a change for the ancestors.
    _scaleX = 1; _matrixDirty = true;
    const float w = width();
    // Dirty again, as width() has just rebuilt the matrix with the trial scale.
    _scaleX = old; _matrixDirty = true;
    // 50 wide at scale 1 and asked for 100 gives scale 2. An object without width keeps its scale,
    // as there is nothing to divide by.
    if (w != 0) setScaleX(v / w);
}

void DisplayObject::setHeight(float v) {
    const float old = _scaleY;
    _scaleY = 1; _matrixDirty = true;
    const float h = height();
    _scaleY = old; _matrixDirty = true;
    if (h != 0) setScaleY(v / h);
}

void DisplayObject::setAlpha(float v) {
    // Only NaN is turned away; the infinities are clamped to 0 or 1 like other values out of
    // range.
    if (std::isnan(v)) return;
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    if (v != _alpha) { _alpha = v; transformChanged(); }
}
// Visibility, like alpha and blend mode, affects how the parent combines this object, so the
// object's own revision stays.
void DisplayObject::setVisible(bool v) { if (v != _visible) { _visible = v; transformChanged(); } }
void DisplayObject::setBlendMode(BlendMode m) { if (m != _blendMode) { _blendMode = m; transformChanged(); } }

void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
    // An object masking itself would make hitTestMask() and hitTest() call each other without end.
    if (m.get() == this) return;
    // The old mask is counted down before the new one is counted up, which also comes out right
    // when the same mask is set again.
    if (_mask) --_mask->_maskedBy;
    _mask = std::move(m);
    if (_mask) ++_mask->_maskedBy;
    contentChanged();
}

void DisplayObject::setBrightness(float v) {
    if (!std::isfinite(v)) return;
    // Zero is the floor and there is no upper limit; the same goes for contrast.
    v = std::max(0.0f, v);
    if (v != _brightness) { _brightness = v; contentChanged(); }
}

void DisplayObject::setContrast(float v) {
    if (!std::isfinite(v)) return;
    v = std::max(0.0f, v);
    if (v != _contrast) { _contrast = v; contentChanged(); }
}

void DisplayObject::setColorMultiplier(uint32_t rgb) {
    // The top byte is dropped first, so 0xFF112233 and 0x112233 count as the same colour.
    rgb &= 0xFFFFFF;
    if (rgb != _colorMultiplier) { _colorMultiplier = rgb; contentChanged(); }
}

void DisplayObject::setClipRect(const Rectangle& r) {
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height)) return;
    if (_clipRect && _clipRect->x == r.x && _clipRect->y == r.y && _clipRect->width == r.width &&
        _clipRect->height == r.height)
        return;
    _clipRect = r;
    contentChanged();
}

void DisplayObject::clearClipRect() {
    if (!_clipRect) return;
    _clipRect.reset();
    contentChanged();
}

// Not compared with the old filter: setting the same one again still counts as a change.
void DisplayObject::setFilter(std::shared_ptr<GlowFilter> f) { _filter = std::move(f); contentChanged(); }
void DisplayObject::setCacheAsBitmap(bool v) { if (v != _cacheAsBitmap) { _cacheAsBitmap = v; contentChanged(); } }

// An object without a parent is its own base, so for a detached subtree this is its topmost node
// and stage() gives null.
DisplayObject* DisplayObject::base() {
    DisplayObject* o = this;
    while (o->_parent) o = o->_parent;
    return o;
}

Stage* DisplayObject::stage() {
    DisplayObject* b = base();
    return b->isStage() ? static_cast<Stage*>(b) : nullptr;
}

void DisplayObject::removeFromParent() {
    // The object must be owned by a shared_ptr. The temporary pointer keeps it alive during the
    // call even if the parent held the last reference.
    if (_parent) _parent->removeChild(shared_from_this());
}

// Releases listeners, attachments and the offscreen copy; the parent, mask and filter stay as they
// are.
void DisplayObject::dispose() {
    removeEventListeners();
    // Moved out first: a value's destructor may touch this object's attachments.
    const auto attachments = std::move(_attachments);
    _attachments.clear();
    _offscreen.reset();
}

// A null value removes the key, and nothing happens if it was not there. Keeping the address of
// `type` is fine because type_info objects last as long as the program.
void DisplayObject::setAttachmentOf(std::string_view key, std::shared_ptr<void> value, const std::type_info& type) {
    auto it = std::find_if(_attachments.begin(), _attachments.end(), [&](const Attachment& a) { return a.key == key; });
    std::shared_ptr<void> old;  // released after the list is consistent again
    if (it != _attachments.end()) {
        old = std::move(it->value);
        if (value) {
            it->type = &type;
            it->value = std::move(value);
        } else {
            _attachments.erase(it);
        }
    } else if (value) {
        _attachments.push_back({std::string(key), &type, std::move(value)});
    }
}

// The result points into the list, so it must not be kept across a call that adds or removes
// attachments.
const DisplayObject::Attachment* DisplayObject::findAttachment(std::string_view key) const {
    for (const Attachment& a : _attachments)
        if (a.key == key) return &a;
    return nullptr;
}

EventDispatcher* DisplayObject::eventParent() const { return _parent; }

void DisplayObject::broadcastEvent(Event& event) { dispatchEvent(event); }

const Matrix& DisplayObject::transformationMatrix() const {
    if (_matrixDirty) {
        // Unrotated objects get exactly 1 and 0, which spares the trigonometry.
        const float cs = _rotation == 0 ? 1.0f : std::cos(_rotation);
        const float sn = _rotation == 0 ? 0.0f : std::sin(_rotation);
        const float a = cs * _scaleX, b = sn * _scaleX, c = -sn * _scaleY, d = cs * _scaleY;
        // The offset is chosen so that the pivot lands on x, y: with x 100, pivotX 10 and scale 2
        // it is 80, and local 10 maps to 80 + 20 = 100.
        _matrix = Matrix(a, b, c, d, _x - _pivotX * a - _pivotY * c, _y - _pivotX * b - _pivotY * d);
        _matrixDirty = false;
    }
    return _matrix;
}

void DisplayObject::setTransformationMatrix(const Matrix& m) {
    // The matrix's offset already contains any pivot, so keeping the old one would count it twice.
    _pivotX = _pivotY = 0;
    _x = m.tx;
    _y = m.ty;
    // The scale taken from a and b is never negative, so a mirror ends up in scaleY by way of the
    // determinant: a = -1, d = 1 gives rotation PI, scaleX 1, scaleY -1, which builds the same
    // matrix. Skew has no field here and is lost.
    _scaleX = std::sqrt(m.a * m.a + m.b * m.b);
    _rotation = std::atan2(m.b, m.a);
    const float det = m.determinant();
    // With a zero scaleX the determinant says nothing and cannot be divided, so the length of the
    // second axis is used.
    _scaleY = _scaleX == 0 ? std::sqrt(m.c * m.c + m.d * m.d) : det / _scaleX;
    transformChanged();
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return Matrix();
    if (targetSpace && targetSpace == _parent) return transformationMatrix();
    // Up to the top, then down into the target's space.
    Matrix toBase;
    for (const DisplayObject* o = this; o; o = o->_parent) {
        // An ancestor as target ends the walk before its own matrix is added, since its space lies
        // inside that matrix. A null target goes on through the topmost object's matrix.
        if (o == targetSpace) return toBase;
        toBase.concat(o->transformationMatrix());
    }
    if (!targetSpace) return toBase;
    Matrix targetToBase;
    for (const DisplayObject* o = targetSpace; o; o = o->_parent) targetToBase.concat(o->transformationMatrix());
    // Two siblings at x 30 and x 10 give 30 - 10 = 20; the matrices of shared ancestors cancel
    // out.
    return toBase.then(targetToBase.inverted());
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    const Matrix m = getTransformationMatrix(targetSpace);
    // There is no content at this level, so the bounds are an empty rectangle where the object's
    // origin falls.
    return Rectangle(m.tx, m.ty, 0, 0);
}

Rectangle DisplayObject::bounds() const { return getBounds(_parent); }

Point DisplayObject::localToGlobal(const Point& local) const {
    return getTransformationMatrix(nullptr).transformPoint(local);
}

Point DisplayObject::globalToLocal(const Point& global) const {
    return getTransformationMatrix(nullptr).inverted().transformPoint(global);
}

bool DisplayObject::hitTestMask(const Point& local) const {
    // The clip rectangle is in this object's own coordinates, so the point is compared without
    // conversion.
    if (_clipRect && !_clipRect->contains(local)) return false;
    if (!_mask) return true;
    // A mask with a parent sits in its own place; one without lies in this object's space.
    Point inMask;
    if (_mask->parent()) {
        const Point global = localToGlobal(local);
        inMask = _mask->globalToLocal(global);
    } else {
        inMask = _mask->transformationMatrix().inverted().transformPoint(local);
    }
    // Tested as a non-touch hit, so a mask that is hidden or not touchable still lets points
    // through its shape.
    return _mask->hitTest(inMask, false) != nullptr;
}

std::shared_ptr<DisplayObject> DisplayObject::hitTest(const Point& local, bool forTouch) {
    if (forTouch && (!_visible || !_touchable)) return nullptr;
    if (!hitTestMask(local)) return nullptr;
    if (getBounds(this).contains(local)) return shared_from_this();
    return nullptr;
}

// One flag set on this object or on any ancestor is enough, so setting it on a container covers
// the whole subtree.
bool DisplayObject::pixelHitTestApplies() const {
    for (const DisplayObject* o = this; o; o = o->parent())
        if (o->_pixelHitTest) return true;
    return false;
}

bool DisplayObject::hitTestPoint(const Point& global, bool shape) {
    // Without `shape` only the upright box in the topmost space counts; mask and clip rectangle
    // are not consulted.
    if (!shape) return getBounds(nullptr).contains(global);
    return hitTest(globalToLocal(global), false) != nullptr;
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    const Rectangle a = getBounds(nullptr), b = other.getBounds(nullptr);
    // Boxes that only share an edge do not hit: 0 to 10 and 10 to 20 fail the strict comparison.
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

std::optional<double> DisplayObject::getTweenProperty(std::string_view p) const {
    if (p == "x") return _x;
    if (p == "y") return _y;
    // "scale" reads scaleX alone, though setting it writes both axes.
    if (p == "scaleX" || p == "scale") return _scaleX;
    if (p == "scaleY") return _scaleY;
    if (p == "rotation") return _rotation;
    if (p == "alpha") return _alpha;
    if (p == "pivotX") return _pivotX;
    if (p == "pivotY") return _pivotY;
    if (p == "width") return width();
    if (p == "height") return height();
    if (p == "brightness") return _brightness;
    if (p == "contrast") return _contrast;
    return std::nullopt;
}

// True means the name is known, not that the value was taken: a setter may still clamp or ignore
// it. A rotation set to 3.5 reads back as about -2.78.
bool DisplayObject::setTweenProperty(std::string_view p, double v) {
    const float f = float(v);
    if (p == "x") setX(f);
    else if (p == "y") setY(f);
    else if (p == "scaleX") setScaleX(f);
    else if (p == "scaleY") setScaleY(f);
    else if (p == "scale") setScale(f);
    else if (p == "rotation") setRotation(f);
    else if (p == "alpha") setAlpha(f);
    else if (p == "pivotX") setPivotX(f);
    else if (p == "pivotY") setPivotY(f);
    else if (p == "width") setWidth(f);
    else if (p == "height") setHeight(f);
    else if (p == "brightness") setBrightness(f);
    else if (p == "contrast") setContrast(f);
    else return false;
    return true;
}

} // namespace platform
