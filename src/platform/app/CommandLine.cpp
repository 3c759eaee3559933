/*
 * Turns the program's arguments into a CommandLine, reading words from left to right and stopping
 * at the first one it can't accept. Failures are not thrown: the error text is stored in the
 * result, and its being non-empty is what ends the loop. Values are checked before they are
 * stored, so a refused one leaves its field as it was. An option given twice keeps the later
 * value. The check that involves two options runs after the loop, so their order doesn't matter.
 */
#include "platform/app/CommandLine.hpp"

#include <charconv>
#include <functional>
#include <string_view>

namespace platform {
namespace {

std::string quoted(std::string_view v) {
    std::string out;
    out.reserve(v.size() + 2);
    out.push_back('\'');
    out.append(v);
    out.push_back('\'');
    return out;
}

// Whole decimal number made of digits only (no sign, no spaces, no suffix).
template <typename T>
bool parseWhole(std::string_view text, T& out) {
    if (text.empty()) return false;
    // from_chars would accept a minus sign for signed types, so the digits are checked first. A
    // number too large for T passes this loop but fails below through ec.
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first lowercase x, and both halves must be whole numbers: "1280x720x2" leaves
// "720x2" for the height and is refused. On false, w may already be set, so callers must not use
// the sizes.
bool parseSize(std::string_view text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    return parseWhole(text.substr(0, x), w) && parseWhole(text.substr(x + 1), h);
}

} // namespace

CommandLine CommandLine::parse(int argc, char** argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program's own name.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parse(args);
}

CommandLine CommandLine::parse(const std::vector<std::string>& args) {
    CommandLine cl;
    std::size_t i = 0;

    auto fail = [&](const std::string& option, const std::string& what) {
        cl._error = "brumvale: " + option + ": " + what;
    };

    // Takes the next value of `option` (from "--opt=value" or the following word). A following
    // word that is itself an option counts as a missing value.
    std::optional<std::string> inlineValue;
    // An inline value is taken as it stands, even when empty or starting with "--"; only a
    // following word is tested for that. A single dash does not count as an option here, so
    // "--seed -5" takes "-5" and then fails as a number.
    auto take = [&](const std::string& option, const std::string& expected) -> std::optional<std::string> {
        if (inlineValue) {
            std::string v = *inlineValue;
            inlineValue.reset();
            return v;
        }
        if (i < args.size() && args[i].rfind("--", 0) != 0) return args[i++];
        fail(option, "expected " + expected + ", got nothing");
        return std::nullopt;
    };
    // Refuses an empty value such as the one from "--log=", leaving the field unchanged.
    auto nonEmpty = [&](const std::string& option, const std::string& expected,
                        std::string& field) {
        auto v = take(option, expected);
        if (!v) return;
        if (v->empty()) {
            fail(option, "expected " + expected + ", got ''");
            return;
        }
        field = *v;
    };

    while (i < args.size() && cl._error.empty()) {
        std::string option = args[i++];
        inlineValue.reset();
        if (option.rfind("--", 0) == 0) {
            // Only the first equals sign separates, so "--log=a=b" gives the option "--log" and
            // the value "a=b".
            const auto eq = option.find('=');
            if (eq != std::string::npos) {
                inlineValue = option.substr(eq + 1);
                option = option.substr(0, eq);
            }
        } else if (option == "-h") {
            // Parsing goes on after a help option, so a bad argument later in the line still sets
            // the error.
            cl.help = true;
            continue;
        } else {
            cl._error = "brumvale: unexpected argument " + quoted(option) + " (see --help)";
            break;
        }

        const bool flag = option == "--help" || option == "--headless" ||
                          option == "--fullscreen" || option == "--draw-on-demand";
        // Flags never call take(), so without this check a value as in "--headless=no" would be
        // dropped and the flag switched on.
        if (flag && inlineValue) {
            fail(option, "takes no value, got " + quoted(*inlineValue));
            break;
        }

        if (option == "--help") {
            cl.help = true;
        } else if (option == "--headless") {
            cl.headless = true;
        } else if (option == "--fullscreen") {
            cl.fullscreen = true;
        } else if (option == "--draw-on-demand") {
            cl.drawOnDemand = true;
        } else if (option == "--size") {
            auto v = take(option, "WxH");
            if (!v) break;
            int w = 0, h = 0;
            if (!parseSize(*v, w, h) || w < 1 || h < 1) {
                fail(option, "expected WxH, got " + quoted(*v));
            } else if (w > MAX_SIDE || h > MAX_SIDE) {
                fail(option, "expected sides of at most " + std::to_string(MAX_SIDE) + ", got " +
                                 quoted(*v));
            } else if (w < h) {
                // Equal sides pass: 720x720 is accepted, 720x1280 is not.
                fail(option, "expected a landscape size (width at least height), got " + quoted(*v));
            } else {
                cl.width = w;
                cl.height = h;
            }
        } else if (option == "--profile") {
            nonEmpty(option, "a folder", cl.profileDir);
        } else if (option == "--frames") {
            auto v = take(option, "a number of frames");
            if (!v) break;
            std::int64_t n = 0;
            if (!parseWhole(*v, n) || n < 1) {
                fail(option, "expected a number of frames (1 or more), got " + quoted(*v));
            } else {
                cl.frames = n;
            }
        } else if (option == "--script") {
            nonEmpty(option, "a script file", cl.scriptFile);
        } else if (option == "--screenshot") {
            nonEmpty(option, "a PNG file", cl.screenshotFile);
        } else if (option == "--screenshot-every") {
            // The one option with two values. N may be inline or the next word, but the folder is
            // always a separate word: "--screenshot-every=10 shots" works. Neither field is set
            // until both values have passed.
            auto v = take(option, "N DIR");
            if (!v) break;
            int n = 0;
            if (!parseWhole(*v, n) || n < 1) {
                fail(option, "expected a frame interval (1 or more), got " + quoted(*v));
                break;
            }
            if (i >= args.size() || args[i].rfind("--", 0) == 0) {
                fail(option, "expected N DIR, got no folder");
                break;
            }
            if (args[i].empty()) {
                fail(option, "expected N DIR, got folder ''");
                break;
            }
            cl.screenshotEvery = n;
            cl.screenshotDir = args[i++];
        } else if (option == "--seed") {
            auto v = take(option, "a whole number");
            if (!v) break;
            std::uint64_t s = 0;
            // Zero is a valid seed, so only the parse is tested; a value above the 64-bit limit
            // fails there by overflow.
            if (!parseWhole(*v, s)) {
                fail(option, "expected a whole number from 0 to 18446744073709551615, got " +
                                 quoted(*v));
            } else {
                cl.seed = s;
            }
        } else if (option == "--log") {
            nonEmpty(option, "a file", cl.logFile);
        } else if (option == "--assets") {
            nonEmpty(option, "a folder", cl.assetsDir);
        } else if (option == "--level") {
            auto v = take(option, "a level name");
            if (!v) break;
            if (!isLevelName(*v)) fail(option, "expected a level name like F1M1L1, got " + quoted(*v));
            else cl.level = *v;
        } else {
            cl._error = "brumvale: unknown option " + quoted(option) + " (see --help)";
        }
    }
    // A window shows every frame it presents; only frames in memory can wait until they are read.
    if (cl._error.empty() && cl.drawOnDemand && !cl.headless) fail("--draw-on-demand", "needs --headless");
    // After an error the result still holds whatever was set before it, so the error has to be
    // looked at before the other fields.
    return cl;
}

bool CommandLine::isLevelName(const std::string& name) {
    // F<1-3>M<1-6>L<1-21>
    if (name.size() < 6 || name.size() > 7 || name[0] != 'F' || name[2] != 'M' || name[4] != 'L') return false;
    // The length check above makes these positions valid and leaves one or two characters for the
    // level.
    if (name[1] < '1' || name[1] > '3' || name[3] < '1' || name[3] > '6') return false;
    const std::string level = name.substr(5);
    // A leading zero is refused, so each level has one spelling: F1M1L5 passes, F1M1L05 does not.
    if (level.empty() || level[0] < '1' || level[0] > '9') return false;
    for (char c : level)
        if (c < '0' || c > '9') return false;
    // At most two digits get here, so stoi can neither throw nor overflow. F3M6L21 gives 21 and
    // passes; F3M6L22 fails the range.
    const int l = std::stoi(level);
    return l >= 1 && l <= 21;
}

// The default size and level range are written out as text here, so a change to either, or a new
// option in parse(), needs a matching edit.
std::string CommandLine::usage() {
    return "usage: brumvale [options]\n"
           "  --headless               no window and no audio device; frames are drawn to memory\n"
           "  --draw-on-demand         with --headless: draw a frame only when a screenshot takes it\n"
           "  --fullscreen             a full-screen window\n"
           "  --size WxH               the device size, landscape (default 1280x720)\n"
           "  --profile DIR            where the saved stores and settings.json live\n"
           "  --frames N               run N frames, then exit with status 0\n"
           "  --script FILE            input events to inject at given frames\n"
           "  --screenshot FILE        a PNG of the last frame before exit\n"
           "  --screenshot-every N DIR a PNG of every Nth frame into DIR\n"
           "  --seed N                 the random seed\n"
           "  --log FILE               also write the debug log to FILE\n"
           "  --assets DIR             the packaged assets (default: assets/ beside the executable)\n"
           "  --level NAME             play this level (F1M1L1 to F3M6L21) once the start screen shows\n"
           "  --help                   this text\n";
}

} // namespace platform
