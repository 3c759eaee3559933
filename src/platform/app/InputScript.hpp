#pragma once

#include "platform/app/InputEvent.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Input to replay at given frames (the --script file). One command a line:
//
//   <frame> tap X Y                   press at frame, release at frame + 1
//   <frame> down X Y | move X Y | up X Y
//   <frame> drag X1 Y1 X2 Y2 FRAMES   press at (X1,Y1), move on each of the next FRAMES frames,
//                                     release at (X2,Y2) on the last of them
//   <frame> key NAME                  key press and release (Back, Escape, E, Enter, A, 7, ...)
//   <frame> activate | deactivate     the app gains or loses the foreground
//   <frame> quit                      ends the run as closing the window does
//   <frame> tapname PATH              a tap (press, release a frame later) at the centre of the
//                                     visible object PATH names (see ScriptTarget)
//   <frame> texts PATH                logs the visible texts below that object
//   units window | units design       how later coordinates are read (window is the default):
//                                     window units are device pixels; design units are the
//                                     760 x 590 menu stage, scaled to the device size
//
// Frames count from 1 up to MAX_FRAME, so that no later frame of a command (a tap's release, a drag's
// steps) can overflow; a `#` at the start of a word starts a comment (inside a word, as in a PATH's
// `NAME#N`, it is part of the word); blank lines are skipped. Events of one frame keep the order of
// the file. A script holds at most MAX_EVENTS events in all (a drag of FRAMES steps makes
// FRAMES + 2); the line that would pass the cap is refused.
class InputScript final {
public:
    static constexpr float DESIGN_WIDTH = 760;
    static constexpr float DESIGN_HEIGHT = 590;
    static constexpr std::int64_t MAX_FRAME = 1'000'000'000'000;
    static constexpr std::int64_t MAX_EVENTS = 1'000'000;

    struct Entry {
        std::int64_t frame = 0;
        InputEvent event;
    };

    // Reads `text` for a device of width x height. On a bad line `error()` names it:
    // "<sourceName>:<line>: <what is wrong>".
    static InputScript parse(const std::string& text, const std::string& sourceName, int width,
                             int height);
    // Reads the file at `path`; anything but a regular file is refused without being opened for
    // reading ("<path>: is not a regular file").
    static InputScript load(const std::string& path, int width, int height);

    bool ok() const { return _error.empty(); }
    const std::string& error() const { return _error; }

    // Every event, ordered by frame.
    const std::vector<Entry>& entries() const { return _entries; }

    // The events due at `frame`, in order; frames must be asked for in increasing order.
    std::vector<InputEvent> takeFrame(std::int64_t frame);
    // Events not yet taken.
    std::size_t remaining() const { return _entries.size() - _next; }

private:
    std::vector<Entry> _entries;
    std::size_t _next = 0;
    std::string _error;
};

} // namespace platform
