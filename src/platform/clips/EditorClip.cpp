#include "platform/clips/EditorClip.hpp"

#include "platform/clips/ClipLibraryState.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Image.hpp"
#include "platform/vector/Shape.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

EditorClip::EditorClip(std::shared_ptr<ClipLibraryState> library, const ClipClassDef* def, int depth)
    : _library(std::move(library)), _def(def), _depth(depth), _fps(def->fps) {}

EditorClip::~EditorClip() = default;

const std::string& EditorClip::className() const { return _def->name; }
int EditorClip::totalFrames() const { return _def->totalFrames; }

std::string EditorClip::currentLabel() const {
    std::string label;
    for (const auto& k : _def->keyframes) {
        if (k.start > _frame) break;
        if (!k.label.empty()) label = k.label;
    }
    return label;
}

void EditorClip::setFrameRate(double fps) {
    if (fps > 0 && std::isfinite(fps)) _fps = fps;
}

void EditorClip::play() {
    _playing = true;
    wake();
}
void EditorClip::stop() { _playing = false; }

bool EditorClip::resolveLabel(const std::string& label, int& frame) const {
    frame = _def->labelFrame(label);
    if (frame == 0) {
        Log::error("[EditorClip] class \"" + _def->name + "\" has no frame label \"" + label + "\"");
        return false;
    }
    return true;
}

void EditorClip::gotoAndStop(int frame) {
    _playing = false;
    _elapsed = 0;
    enterFrame(frame, true);
}

void EditorClip::gotoAndStop(const std::string& label) {
    int frame;
    if (resolveLabel(label, frame)) gotoAndStop(frame);
}

void EditorClip::gotoAndPlay(int frame) {
    _playing = true;
    wake();
    _elapsed = 0;
    enterFrame(frame, true);
}

void EditorClip::gotoAndPlay(const std::string& label) {
    int frame;
    if (resolveLabel(label, frame)) gotoAndPlay(frame);
}

void EditorClip::nextFrame() {
    _playing = false;
    enterFrame(_frame + 1, true);
}

void EditorClip::prevFrame() {
    _playing = false;
    enterFrame(_frame - 1, true);
}

void EditorClip::addFrameScript(int frame, FrameScript fn) {
    if (fn) _scripts[frame].push_back(std::move(fn));
}

void EditorClip::clearFrameScripts() { _scripts.clear(); }

std::shared_ptr<EditorClip> EditorClip::getClipByName(const std::string& name) const {
    return std::dynamic_pointer_cast<EditorClip>(getChildByName(name));
}

void EditorClip::enterFrame(int frame, bool scripts) {
    frame = std::clamp(frame, 1, std::max(1, _def->totalFrames));
    const bool arrived = frame != _frame;
    _frame = frame;
    showFrame(frame);
    // A keyframe with a stop action halts the timeline when it is reached.
    const auto& k = _def->keyframes[size_t(_def->keyframeIndexAt(frame))];
    if (k.stop && k.start == frame) _playing = false;
    if (scripts && arrived) runScripts(frame);
}

void EditorClip::runScripts(int frame) {
    // Scripts that keep sending the clip between frames would never end: stop such a chain.
    if (_scriptDepth >= MAX_SCRIPT_DEPTH) {
        Log::error("[EditorClip] class \"" + _def->name + "\": frame scripts keep changing frames; frame " +
                   std::to_string(frame) + " skipped its scripts");
        return;
    }
    struct Depth {
        int& d;
        explicit Depth(int& v) : d(v) { ++d; }
        ~Depth() { --d; }
    } depth(_scriptDepth);
    // Copy first: a script may add scripts, go elsewhere or drop the clip's last owner.
    auto self = std::static_pointer_cast<EditorClip>(shared_from_this());
    std::vector<FrameScript> run;
    if (auto it = _scripts.find(frame); it != _scripts.end()) run = it->second;
    if (auto h = _library->hooks.find(_def->name); h != _library->hooks.end())
        if (auto it = h->second.find(frame); it != h->second.end()) run.insert(run.end(), it->second.begin(), it->second.end());
    for (auto& fn : run) {
        fn(*self);
        if (_frame != frame) break; // the script went elsewhere; that frame ran its own scripts
    }
}

bool EditorClip::isIdle() const {
    if (_playing && _def->totalFrames > 1) return false;
    if (_nested)
        for (const auto& c : *_nested)
            if (!c->isIdle()) return false;
    return true;
}

void EditorClip::advanceTime(double seconds) {
    if (!(seconds > 0)) return;
    // A still clip whose nested clips stand still too has nothing to move.
    if (isIdle()) return;
    // Nested clips the timeline made run on with their parent (those of the frame shown now: the
    // timeline may show another below).
    const auto nested = _nested;

    // Frame scripts and "complete" listeners may drop the last outside owner.
    auto self = shared_from_this();
    bool completed = false;
    if (_playing && _def->totalFrames > 1) {
        const double period = 1.0 / _fps;
        _elapsed += seconds;
        // A small tolerance keeps 30 steps of 1/30 s at 30 fps from losing a frame to rounding.
        while (_playing && _elapsed + 1e-9 >= period) {
            _elapsed -= period;
            int next = _frame + 1;
            if (next > _def->totalFrames) {
                if (!_def->loop) {
                    // Started on the last frame: the timeline runs out here.
                    _playing = false;
                    completed = true;
                    break;
                }
                next = 1;
                completed = true;
            }
            enterFrame(next, true);
            if (_frame == _def->totalFrames && (!_def->loop || !_playing)) {
                // Stopped on the last frame, by its own stop action or as a clip that does not loop.
                _playing = false;
                completed = true;
            }
        }
        if (!_playing) _elapsed = 0;
    }
    if (nested)
        for (const auto& c : *nested)
            if (c->parent() == this && !c->isIdle()) c->advanceTime(seconds);
    if (completed) dispatchEventWith(DisplayEvents::COMPLETE);
}

std::shared_ptr<DisplayObject> EditorClip::makeChild(const ClipChildDef& def) {
    std::shared_ptr<DisplayObject> object;
    switch (def.kind) {
    case ClipChildKind::Image: {
        if (auto tex = _library->texture(def.source)) object = Image::make(tex);
        else {
            Log::error("[EditorClip] class \"" + _def->name + "\": no texture \"" + def.source + "\" for child \"" +
                       def.name + "\"");
            object = Sprite::make();
        }
        break;
    }
    case ClipChildKind::Text: object = _library->makeText(def.text); break;
    case ClipChildKind::Shape: {
        auto shape = Shape::make();
        shape->graphics() = def.shape;
        object = shape;
        break;
    }
    case ClipChildKind::Clip: {
        if (_depth + 1 >= ClipLibraryState::MAX_NESTING) {
            Log::error("[EditorClip] class \"" + _def->name + "\": clips nested too deeply at \"" + def.source + "\"");
            object = Sprite::make();
            break;
        }
        auto clip = _library->make(def.source, _depth + 1);
        if (!clip) {
            object = Sprite::make();
            break;
        }
        if (def.startFrame != 1 || !def.playing) {
            if (def.playing) clip->gotoAndPlay(def.startFrame);
            else clip->gotoAndStop(def.startFrame);
        }
        object = clip;
        break;
    }
    }
    if (!object) object = Sprite::make();
    object->setName(def.name.empty() ? "instance" + std::to_string(_nextInstance++) : def.name);
    return object;
}

void EditorClip::apply(DisplayObject& o, const ClipChildDef& def, const ClipPlacement& p, bool first) {
    if (p.hasPivot || first) {
        if (p.hasPivot) o.setPivot(float(p.pivotX), float(p.pivotY));
    }
    o.setX(float(p.x));
    o.setY(float(p.y));
    o.setScaleX(float(p.scaleX));
    o.setScaleY(float(p.scaleY));
    o.setRotation(float(p.rotation));
    o.setAlpha(float(p.alpha));
    o.setVisible(p.visible);
    if (first) o.setTouchable(def.touchable);
}

namespace {

bool sameContent(const ClipChildDef& a, const ClipChildDef& b) {
    if (&a == &b) return true;
    if (a.kind != b.kind || a.source != b.source) return false;
    switch (a.kind) {
    case ClipChildKind::Text: return a.text == b.text;
    case ClipChildKind::Shape: return a.shape == b.shape;
    case ClipChildKind::Clip: return a.startFrame == b.startFrame && a.playing == b.playing;
    case ClipChildKind::Image: return true;
    }
    return true;
}

} // namespace

void EditorClip::showFrame(int frame) {
    if (frame == _shownFrame) return;
    _shownFrame = frame;
    const auto children = _def->frameChildren(frame);

    // Drop children the new frame does not hold (or holds with other content).
    std::map<std::string, Slot> kept;
    for (auto& fc : children) {
        auto it = _slots.find(fc.def->key);
        // A child that code took out of the clip is left where it is; the timeline makes a new one.
        if (it != _slots.end() && sameContent(*it->second.def, *fc.def) && it->second.object->parent() == this) {
            kept.emplace(it->first, std::move(it->second));
            _slots.erase(it);
        }
    }
    for (auto& [key, slot] : _slots) {
        if (slot.object->parent() == this) removeChild(slot.object);
    }
    _slots = std::move(kept);

    // Place them in paint order; code-added children keep their places above.
    int index = 0;
    for (auto& fc : children) {
        auto it = _slots.find(fc.def->key);
        if (it == _slots.end()) {
            Slot slot;
            slot.object = makeChild(*fc.def);
            slot.def = fc.def;
            slot.applied = fc.placement;
            apply(*slot.object, *fc.def, fc.placement, true);
            addChildAt(slot.object, index);
            it = _slots.emplace(fc.def->key, std::move(slot)).first;
        } else {
            Slot& slot = it->second;
            if (!(slot.applied == fc.placement)) {
                apply(*slot.object, *fc.def, fc.placement, false);
                slot.applied = fc.placement;
            }
            slot.def = fc.def;
            if (getChildIndex(slot.object.get()) != index) setChildIndex(slot.object, index);
        }
        ++index;
    }
    std::vector<std::shared_ptr<EditorClip>> nested;
    for (const auto& [key, slot] : _slots)
        if (slot.def->kind == ClipChildKind::Clip)
            if (auto c = std::dynamic_pointer_cast<EditorClip>(slot.object)) nested.push_back(std::move(c));
    _nested = nested.empty() ? nullptr
                             : std::make_shared<const std::vector<std::shared_ptr<EditorClip>>>(std::move(nested));
    wake();
    // Masks name siblings of the same frame.
    for (auto& fc : children) {
        auto& slot = _slots[fc.def->key];
        if (fc.def->mask.empty()) {
            continue;
        }
        auto m = _slots.find(fc.def->mask);
        if (m != _slots.end() && slot.object->mask() != m->second.object) slot.object->setMask(m->second.object);
    }
}

} // namespace platform
