/*
 * Turns the text of an input script into a list of InputEvents sorted by frame and hands them out
 * as the run advances. load reads the file and passes its text to parse, which takes the lines in
 * order, checks a line in full before adding its events, and stops at the first bad one. A script
 * that fails keeps its error and no events. takeFrame then moves a cursor forward through the
 * sorted list.
 */
#include "platform/app/InputScript.hpp"

#include "platform/app/Keyboard.hpp"
#include "platform/app/ScriptTarget.hpp"
#include "platform/core/TextFile.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

// Splits at whitespace, so runs of blanks, tabs and the '\r' of a CRLF line end leave no trace in
// the words; a blank line gives an empty list.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// Reads a frame number, and also the FRAMES count of a drag. The digit check is needed because
// from_chars would accept a leading '-'.
bool parseFrame(const std::string& text, std::int64_t& out) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // A number too large for 64 bits is reported through `ec`; 0 fails the last test, though `out`
    // has been written by then.
    return ec == std::errc() && end == text.data() + text.size() && out >= 1;
}

bool parseNumber(const std::string& text, float& out) {
    double d = 0;
    const char* first = text.data();
    // from_chars does not take a leading '+', so it is stepped over: "+12.5" reads as 12.5.
    if (!text.empty() && text[0] == '+') ++first;
    const auto [end, ec] = std::from_chars(first, text.data() + text.size(), d);
    // from_chars reads "inf" and "nan" as numbers, hence isfinite; the test of `end` refuses
    // trailing characters, as in "12px".
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(d)) return false;
    if (std::fabs(d) > 1e7) return false;
    out = static_cast<float>(d);
    return true;
}

} // namespace

InputScript InputScript::load(const std::string& path, int width, int height) {
    // Never waits on what it is given: a FIFO or a folder is refused, not read.
    std::string text;
    const TextFile::Result read = TextFile::read(path, text);
    if (read != TextFile::Result::Read) {
        InputScript s;
        s._error = path + (read == TextFile::Result::NotRegular ? ": is not a regular file" : ": cannot be read");
        return s;
    }
    // The path doubles as the source name, so an error in a line reads "<path>:<line>: ...".
    return parse(text, path, width, height);
}

InputScript InputScript::parse(const std::string& text, const std::string& sourceName, int width,
                               int height) {
    InputScript script;
    // Holds from one `units` line to the next, so a script can switch between the two units.
    bool design = false;
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    int tapNames = 0;
    using Kind = InputEvent::Kind;

    // Records the message and nothing more: the caller must leave the line loop itself.
    auto fail = [&](const std::string& what) {
        script._error = sourceName + ":" + std::to_string(lineNumber) + ": " + what;
    };
    auto add = [&](std::int64_t frame, InputEvent e) { script._entries.push_back({frame, std::move(e)}); };
    // The whole script holds at most MAX_EVENTS events; the line that would pass the cap is named.
    auto room = [&](std::int64_t events) {
        // Asked before a command adds its events, so a long drag is refused as a whole. With
        // 999,999 events held, a `move` (1 event) still fits but a `tap` (2) does not.
        if (static_cast<std::int64_t>(script._entries.size()) + events <= MAX_EVENTS) return true;
        fail("the script would hold more than " + std::to_string(MAX_EVENTS) + " events");
        return false;
    };

    while (std::getline(in, line)) {
        // Counted before blank lines are skipped, so that errors give the line's real place in the
        // text.
        ++lineNumber;
        // A comment starts with a '#' at the start of a word; inside one (NAME#N) it is kept.
        for (std::size_t at = line.find('#'); at != std::string::npos; at = line.find('#', at + 1)) {
            // The cut is made before the command is known, so it applies to typed text too: `5
            // text a #b` types "a", `5 text a#b` types "a#b".
            if (at == 0 || std::isspace(static_cast<unsigned char>(line[at - 1]))) {
                line.erase(at);
                break;
            }
        }
        const std::vector<std::string> w = words(line);
        if (w.empty()) continue;

        if (w[0] == "units") {
            if (w.size() == 2 && (w[1] == "window" || w[1] == "design")) {
                design = w[1] == "design";
                continue;
            }
            fail("expected 'units window' or 'units design'");
            break;
        }

        std::int64_t frame = 0;
        if (!parseFrame(w[0], frame)) {
            fail("expected a frame number (1 or more) first, got '" + w[0] + "'");
            break;
        }
        if (frame > MAX_FRAME) {
            fail("frame " + w[0] + " is past the last frame a script can name (" + std::to_string(MAX_FRAME) + ")");
            break;
        }
        if (w.size() < 2) {
            fail("expected a command after the frame number");
            break;
        }
        const std::string& cmd = w[1];

        // Reads the coordinates w[first..first+count) as alternating x and y.
        auto point = [&](std::size_t at, float& x, float& y) {
            // Callers check the word count with arity first, so both words exist.
            if (!parseNumber(w[at], x) || !parseNumber(w[at + 1], y)) {
                fail("expected numbers for X Y, got '" + w[at] + " " + w[at + 1] + "'");
                return false;
            }
            if (design) {
                // On a 1280 x 720 device, design point (380, 295) becomes 380 * 1280 / 760 = 640
                // and 295 * 720 / 590 = 360.
                x = x * static_cast<float>(width) / DESIGN_WIDTH;
                y = y * static_cast<float>(height) / DESIGN_HEIGHT;
            }
            return true;
        };
        auto arity = [&](std::size_t args, const char* form) {
            // The two extra words are the frame and the command: a drag has 5 arguments, so 7
            // words.
            if (w.size() != args + 2) {
                fail(std::string("expected '<frame> ") + form + "'");
                return false;
            }
            return true;
        };

        if (cmd == "tap" || cmd == "down" || cmd == "move" || cmd == "up") {
            const std::string form = cmd + " X Y";
            if (!arity(2, form.c_str())) break;
            float x = 0, y = 0;
            if (!point(2, x, y)) break;
            if (!room(cmd == "tap" ? 2 : 1)) break;
            if (cmd == "tap") {
                add(frame, InputEvent::pointer(Kind::PointerDown, x, y));
                add(frame + 1, InputEvent::pointer(Kind::PointerUp, x, y));
            } else {
                const Kind k = cmd == "down" ? Kind::PointerDown
                               : cmd == "move" ? Kind::PointerMove
                                               : Kind::PointerUp;
                add(frame, InputEvent::pointer(k, x, y));
            }
        } else if (cmd == "drag") {
            if (!arity(5, "drag X1 Y1 X2 Y2 FRAMES")) break;
            float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (!point(2, x1, y1) || !point(4, x2, y2)) break;
            std::int64_t steps = 0;
            // parseFrame lets through nothing below 1, so the division by `steps` below cannot be
            // by zero.
            if (!parseFrame(w[6], steps) || steps > 100000) {
                fail("expected FRAMES from 1 to 100000, got '" + w[6] + "'");
                break;
            }
            if (!room(steps + 2)) break;
            add(frame, InputEvent::pointer(Kind::PointerDown, x1, y1));
            // `10 drag 0 0 100 50 4` presses at frame 10, moves to x = 25, 50, 75, 100 at frames
            // 11 to 14 and releases at frame 14: 6 events, the steps + 2 asked of room.
            for (std::int64_t k = 1; k <= steps; ++k) {
                const float t = static_cast<float>(k) / static_cast<float>(steps);
                add(frame + k, InputEvent::pointer(Kind::PointerMove, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t));
            }
            add(frame + steps, InputEvent::pointer(Kind::PointerUp, x2, y2));
        } else if (cmd == "key") {
            if (!arity(1, "key NAME")) break;
            const auto code = Keyboard::codeForName(w[2]);
            if (!code) {
                fail("unknown key '" + w[2] + "'");
                break;
            }
            // The name comes from the code, not from the script, so `key escape` and `key Back`
            // make the same events, both named "Back".
            const std::string name = Keyboard::nameForCode(*code);
            if (!room(2)) break;
            add(frame, InputEvent::key(Kind::KeyDown, *code, name));
            add(frame, InputEvent::key(Kind::KeyUp, *code, name));
        } else if (cmd == "text") {
            // The rest of the line as typed, blanks inside it kept.
            const std::size_t at = line.find(cmd, line.find(w[0]) + w[0].size()) + cmd.size();
            std::string typed = line.substr(at);
            // With nothing but blanks, find_first_not_of gives npos and the whole string goes;
            // npos + 1 on the next line then wraps to 0, which is valid on an empty string.
            typed.erase(0, typed.find_first_not_of(" \t"));
            typed.erase(typed.find_last_not_of(" \t\r") + 1);
            if (typed.empty()) {
                fail("expected '<frame> text STRING'");
                break;
            }
            if (!room(1)) break;
            add(frame, InputEvent::typed(typed));
        } else if (cmd == "tapname" || cmd == "texts") {
            const std::string form = cmd + " PATH";
            if (!arity(1, form.c_str())) break;
            // The parsed steps are dropped; the event carries the path as text. Checking it here
            // reports a malformed path with its line when the script is read.
            if (!ScriptTarget::parsePath(w[2])) {
                fail("expected PATH as names joined by '/', each NAME or NAME#N with N from 1, got '" + w[2] + "'");
                break;
            }
            const std::string origin = sourceName + ":" + std::to_string(lineNumber);
            if (!room(cmd == "tapname" ? 2 : 1)) break;
            if (cmd == "tapname") {
                // Ids start at 1, as 0 is what an InputEvent holds when no id is given.
                const int id = ++tapNames;
                add(frame, InputEvent::named(Kind::TapNameDown, w[2], origin, id));
                add(frame + 1, InputEvent::named(Kind::TapNameUp, w[2], origin, id));
            } else {
                add(frame, InputEvent::named(Kind::Texts, w[2], origin));
            }
        } else if (cmd == "activate" || cmd == "deactivate" || cmd == "quit") {
            if (!arity(0, cmd.c_str())) break;
            if (!room(1)) break;
            add(frame, InputEvent::of(cmd == "activate" ? Kind::Activate
                                      : cmd == "deactivate" ? Kind::Deactivate
                                                            : Kind::Quit));
        } else {
            fail("unknown command '" + cmd + "'");
            break;
        }
    }
    if (!script._error.empty()) {
        // Lines before the bad one have already added events; dropping them keeps a failed script
        // from being replayed in part.
        script._entries.clear();
        return script;
    }
    // Releases and drag steps are added ahead of later lines, so the list is not yet in frame
    // order. The sort must be stable: with `5 tap` then `6 tap`, the first release and the second
    // press share frame 6, and the release has to stay first.
    std::stable_sort(script._entries.begin(), script._entries.end(),
                     [](const Entry& a, const Entry& b) { return a.frame < b.frame; });
    return script;
}

std::vector<InputEvent> InputScript::takeFrame(std::int64_t frame) {
    std::vector<InputEvent> due;
    // The <= also delivers events of frames that were skipped: asking for 3 and then 7 returns
    // those of 4 to 7 in the second call.
    while (_next < _entries.size() && _entries[_next].frame <= frame) {
        due.push_back(_entries[_next++].event);
    }
    return due;
}

} // namespace platform
