#pragma once

#include "platform/vector/Graphics.hpp"

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A clip document that cannot be used: the message names the file, the line and the element.
class ClipDocumentError final : public std::runtime_error {
public:
    ClipDocumentError(std::string file, int line, const std::string& message);
    const std::string& file() const { return _file; }
    int line() const { return _line; }

private:
    std::string _file;
    int _line;
};

// Where a child sits in its clip. Rotation is in radians here (degrees in the document).
struct ClipPlacement {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, pivotX = 0, pivotY = 0, alpha = 1;
    bool visible = true;
    bool hasPivot = false; // the document gives a pivot (else an image keeps its atlas pivot)
    bool operator==(const ClipPlacement&) const = default;
};

enum class ClipChildKind { Image, Text, Shape, Clip };

struct ClipTextDef {
    std::string font;
    double size = 12;
    uint32_t color = 0xFFFFFF;
    std::string text;
    std::string align = "left"; // left, center, right
    std::string valign = "top"; // top, center, bottom
    bool wordWrap = false;
    double width = 100, height = 20;
    bool operator==(const ClipTextDef&) const = default;
};

// One child of a keyframe.
struct ClipChildDef {
    ClipChildKind kind = ClipChildKind::Image;
    std::string name;    // may be empty
    std::string source;  // texture name (image) or class name (clip)
    ClipPlacement placement;
    ClipTextDef text;   // text children
    Graphics shape;      // shape children
    std::string mask;    // name of a sibling that masks this child
    bool touchable = true;
    int startFrame = 1;  // nested clips: the frame they start on
    bool playing = true; // nested clips: whether they run on their own
    int line = 0;
    std::string key;     // identity across keyframes: the name, or a made-up key for unnamed children
};

enum class ClipEase { None, Linear, EaseIn, EaseOut, EaseInOut };

struct ClipKeyframe {
    int start = 1;    // first frame number (1-based)
    int duration = 1; // frames it covers
    std::string label;
    ClipEase tween = ClipEase::None; // motion toward the next keyframe's placements
    bool stop = false;               // the timeline stops when it reaches this keyframe
    std::vector<ClipChildDef> children;
    int line = 0;
};

// One library class: a timeline of keyframes.
struct ClipClassDef {
    std::string name;
    double fps = 30;
    bool loop = true;
    std::vector<ClipKeyframe> keyframes;
    int totalFrames = 0;
    std::map<std::string, int> labels; // label -> frame number
    std::string file;
    int line = 0;

    // The keyframe that covers frame (clamped to 1..totalFrames).
    int keyframeIndexAt(int frame) const;
    // The frame a label names, or 0 when there is no such label.
    int labelFrame(const std::string& label) const;

    struct FrameChild {
        const ClipChildDef* def;
        ClipPlacement placement; // tweened when the keyframe tweens
    };
    // The children shown on a frame, in paint order, with their placements on that frame.
    std::vector<FrameChild> frameChildren(int frame) const;
};

// A parsed clip document (the format is described in docs/clips.md).
class ClipDocument final {
public:
    // The longest timeline a class may have; a class whose durations add up to more is refused.
    static constexpr int MAX_CLASS_FRAMES = 1'000'000;

    // Throws ClipDocumentError naming fileName, the line and the element.
    static ClipDocument parse(std::string_view xml, const std::string& fileName);
    static ClipDocument load(const std::string& path);

    const std::string& file() const { return _file; }
    const std::vector<ClipClassDef>& classes() const { return _classes; }
    const ClipClassDef* find(const std::string& className) const;

private:
    std::string _file;
    std::vector<ClipClassDef> _classes;
};

} // namespace platform
