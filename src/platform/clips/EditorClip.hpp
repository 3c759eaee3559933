#pragma once

#include "platform/clips/ClipDocument.hpp"
#include "platform/core/IAnimatable.hpp"
#include "platform/display/Sprite.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct ClipLibraryState;

// An instance of a clip-document class: a sprite whose children follow the class's timeline.
// Made by ClipLibrary::create. Frames count from 1. Children are reached by name
// (getChildByName, or down a path with getDescendant); code may change them, and a change lasts
// until a keyframe places the child anew. Bounds in the clip's own coordinates include invisible
// and transparent children.
//
// "complete" is sent at the end of the timeline, once per advanceTime that reaches it and after
// the frame scripts of the frames it went through: when playing arrives on the last frame and
// stops there (a clip with loop="false", or a stop action on the last frame), when a clip that does
// not loop is played on from its last frame, and each time a looping clip wraps to frame 1. Gotos
// never send it.
class EditorClip final : public Sprite, public IAnimatable {
public:
    using FrameScript = std::function<void(EditorClip&)>;
    static constexpr int MAX_SCRIPT_DEPTH = 16;

    ~EditorClip() override;

    const std::string& className() const override;
    int currentFrame() const { return _frame; }
    int totalFrames() const;
    // The label of the current frame or of the nearest labelled frame before it ("" when none).
    std::string currentLabel() const;
    bool isPlaying() const { return _playing; }
    double frameRate() const { return _fps; }
    void setFrameRate(double fps);

    void play();
    void stop();
    // Frame numbers are clamped to 1..totalFrames; an unknown label is logged and changes nothing.
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void nextFrame();
    void prevFrame();

    // Runs fn each time this clip arrives on the frame (by playing or by a goto).
    void addFrameScript(int frame, FrameScript fn);
    void clearFrameScripts();

    // A named child that is itself an editor clip, or nullptr.
    std::shared_ptr<EditorClip> getClipByName(const std::string& name) const;

    // Moves the timeline on by the time at its frame rate; timeline-made nested clips move too.
    void advanceTime(double seconds) override;
    // Stopped (or a single frame), and so are its timeline-made nested clips (those code took out
    // too: the answer errs towards moving).
    bool isIdle() const override;

private:
    friend class ClipLibrary;
    friend struct ClipLibraryState;
    EditorClip(std::shared_ptr<ClipLibraryState> library, const ClipClassDef* def, int depth);

    struct Slot {
        std::shared_ptr<DisplayObject> object;
        const ClipChildDef* def = nullptr;
        ClipPlacement applied;
    };

    bool resolveLabel(const std::string& label, int& frame) const;
    void enterFrame(int frame, bool runScripts);
    void showFrame(int frame);
    std::shared_ptr<DisplayObject> makeChild(const ClipChildDef& def);
    void apply(DisplayObject& object, const ClipChildDef& def, const ClipPlacement& p, bool first);
    void runScripts(int frame);

    std::shared_ptr<ClipLibraryState> _library;
    const ClipClassDef* _def;
    int _depth;
    int _frame = 0;
    int _shownFrame = 0;
    bool _playing = true;
    double _fps;
    double _elapsed = 0;
    std::map<std::string, Slot> _slots; // timeline children by key
    // The timeline-made clips among them, in key order (none: null). A new frame makes a new list,
    // so an advance keeps going through the one it started with.
    std::shared_ptr<const std::vector<std::shared_ptr<EditorClip>>> _nested;
    std::map<int, std::vector<FrameScript>> _scripts;
    int _nextInstance = 1;
    int _scriptDepth = 0;
};

} // namespace platform
