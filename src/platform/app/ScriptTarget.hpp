#pragma once

#include "platform/display/Point.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class DisplayObject;

// What the named commands of an input script (`tapname PATH`, `texts PATH`) act on, found on the
// display tree as it stands when the command's frame comes.
//
// A PATH is names joined by "/". A name matches an object whose name is that name, or a container
// made from a clip class of that name (an editor clip's class). The first name is sought in the
// whole tree below the root (the stage), each next one below the object the previous one matched.
// Only visible objects count: an invisible object hides its subtree, and an object serving as a
// mask is not drawn by itself. Among the matches a name takes the first in hit-test order (the
// object drawn last, the one on top, first); `NAME#N` takes the N-th (from 1) in drawing order
// instead (parents before their children, children in child order). Paths are read once, when the
// script is read; the tree is walked anew for every command and never changed by it.
class ScriptTarget final {
public:
    struct Step {
        std::string name;
        int nth = 0;  // 0: the first match in hit-test order; N: the N-th in drawing order
    };

    // The steps of PATH, or nothing when it is malformed: an empty path or name, or a `#N` that is
    // not a whole number from 1 to 1000000.
    static std::optional<std::vector<Step>> parsePath(const std::string& path);

    // The object the steps reach below root, or nullptr when some step matches nothing visible.
    static std::shared_ptr<DisplayObject> find(DisplayObject& root, const std::vector<Step>& steps);

    // Where a tap on the object lands: the centre of its bounds in the space of root (the stage).
    static Point tapPoint(const DisplayObject& object, const DisplayObject& root);

    // The log line of `texts PATH` for the object: `script texts PATH: NAME="TEXT" ...`, one entry
    // for every visible text field at or below it, in drawing order, each text a JSON string. PATH
    // and the names come from outside (the script, the clip files) and are written escaped (see
    // Log::escape), so the line is never escaped as a whole and its JSON stays as it is.
    static std::string textsLine(const std::string& path, DisplayObject& object);
};

} // namespace platform
