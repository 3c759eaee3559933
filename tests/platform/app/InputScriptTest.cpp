/*
 * Parses small input scripts from strings and compares the resulting events with expected text,
 * then checks the key tables the scripts rely on. A script line names a frame and a command, and
 * parse expands it into one or more entries sorted by frame. Tests of good input turn the entries
 * into text with describe(), so order, frames and payload are compared in one go. Tests of bad
 * input compare the error, which starts with the script name and line number. takeFrame() is the
 * consuming side: it hands events out as frames advance, so it needs a script that is not const.
 */
#include "platform/app/InputScript.hpp"

#include "platform/app/Keyboard.hpp"

#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include <sstream>

using platform::InputEvent;
using platform::InputScript;
using platform::Keyboard;
using Kind = InputEvent::Kind;

namespace {

// One line per event: "<frame> <kind> x y [id]" or "<frame> key <code> <name>".
std::string describe(const std::vector<InputScript::Entry>& entries) {
    // Coordinates go through the default stream format, which prints 30 as "30" and 1.5 as "1.5"
    // but keeps six significant digits, so finer differences would not show in a comparison.
    std::ostringstream out;
    for (const auto& e : entries) {
        out << e.frame << ' ';
        // There is no default case: a new Kind needs its own line here, or its entries print as a
        // bare frame number.
        switch (e.event.kind) {
        case Kind::PointerDown: out << "down " << e.event.x << ' ' << e.event.y; break;
        case Kind::PointerMove: out << "move " << e.event.x << ' ' << e.event.y; break;
        case Kind::PointerUp: out << "up " << e.event.x << ' ' << e.event.y; break;
        case Kind::KeyDown: out << "keydown " << e.event.keyCode << ' ' << e.event.keyName; break;
        case Kind::KeyUp: out << "keyup " << e.event.keyCode << ' ' << e.event.keyName; break;
        case Kind::Activate: out << "activate"; break;
        case Kind::Deactivate: out << "deactivate"; break;
        case Kind::Quit: out << "quit"; break;
        case Kind::PointerLeave: out << "leave"; break;
        case Kind::TapNameDown: out << "tapname " << e.event.path << " #" << e.event.tapId << " " << e.event.origin; break;
        // The release carries no path; the tap id alone ties it to its press.
        case Kind::TapNameUp: out << "tapname-up #" << e.event.tapId; break;
        case Kind::Texts: out << "texts " << e.event.path << " " << e.event.origin; break;
        case Kind::Text: out << "text [" << e.event.text << "]"; break;
        }
        out << '\n';
    }
    return out.str();
}
std::string describe(const InputScript& script) { return describe(script.entries()); }

} // namespace

TEST(InputScript, CommandsBecomeEventsOrderedByFrameKeepingFileOrderWithinAFrame) {
    // The drag at frame 4 over 3 frames presses at 0 0, then moves a third of the way on each of
    // frames 5, 6 and 7, and releases on frame 7 together with the last move. A tap releases one
    // frame after its press, while a key goes down and up within one frame. At frame 5 the drag's
    // move comes before the keys because its line stands earlier in the script, even though the
    // move was derived from a command at frame 4.
    const InputScript s = InputScript::parse(
        "# a comment line\n"
        "\n"
        "10 tap 100 200   # trailing comment\n"
        "4 drag 0 0 30 -60 3\n"
        "5 key escape\n"
        "5 key E\n"
        "  6   deactivate\n"
        "7 activate\n"
        "11 move 1.5 +2.25\n"
        "12 quit\n",
        "s.txt", 1280, 720);
    ASSERT_TRUE(s.ok()) << s.error();
    // "escape" in the script is an alias that comes back under the name Back, so the expected text
    // takes its code from the constant.
    const std::string back = std::to_string(Keyboard::BACK);
    EXPECT_EQ(describe(s),
              "4 down 0 0\n"
              "5 move 10 -20\n"
              "5 keydown " + back + " Back\n"
              "5 keyup " + back + " Back\n"
              "5 keydown 69 E\n"
              "5 keyup 69 E\n"
              "6 move 20 -40\n"
              "6 deactivate\n"
              "7 move 30 -60\n"
              "7 up 30 -60\n"
              "7 activate\n"
              "10 down 100 200\n"
              "11 up 100 200\n"
              "11 move 1.5 2.25\n"
              "12 quit\n");
}

// Named commands keep their path and script line for the App, which finds the object at their frame.
TEST(InputScript, NamedTapsAndTextsKeepTheirPathAndLine) {
    const InputScript s = InputScript::parse(
        "3 tapname menu/play   # the play button\n"
        "3 texts menu\n"
        "4 tapname list/item#2\n"
        "4 tap 1 2\n",
        "s.txt", 1280, 720);
    ASSERT_TRUE(s.ok()) << s.error();
    EXPECT_EQ(describe(s),
              "3 tapname menu/play #1 s.txt:1\n"
              "3 texts menu s.txt:2\n"
              "4 tapname-up #1\n"
              "4 tapname list/item#2 #2 s.txt:3\n"
              "4 down 1 2\n"
              "5 tapname-up #2\n"
              "5 up 1 2\n");
}

// A '#' starts a comment only at the start of a word, so NAME#N stays whole; units change no PATH;
// a tap by name at the last frame releases a frame later; a tapname counts 2 events against the
// cap and a texts 1.
TEST(InputScript, NamedCommandsFollowTheCommentRuleAndTheLimits) {
    // A drag of N frames makes N + 2 events: the press, N moves and the release. Nine of 100,002
    // plus one of 99,981 give 999,999, leaving room for exactly one more. The texts row fills that
    // place; the tapname row needs two and is refused. Both use frame 200000, beyond the drags'
    // last frame 100005, so the added event sorts to the end.
    std::string full;  // 999,999 events: nine drags of 100,000 frames and one of 99,979
    for (int i = 0; i < 9; ++i) full += "5 drag 0 0 100 100 100000\n";
    full += "5 drag 0 0 100 100 99979\n";
    const struct {
        std::string text;
        std::string events;  // the last event's line of describe(), or the error
    } cases[] = {
        {"3 texts menu/item#2 # not part of it\n", "3 texts menu/item#2 s.txt:1\n"},
        {"#3 texts a\n3 texts a#1#comment\n",
         "s.txt:2: expected PATH as names joined by '/', each NAME or NAME#N with N from 1, got 'a#1#comment'"},
        {"3 texts #menu\n", "s.txt:1: expected '<frame> texts PATH'"},
        // typed text: the rest of the line, blanks inside kept, up to a comment
        {"3 text  Ann  Lee  \n", "3 text [Ann  Lee]\n"},
        {"3 text Ann#2 # a comment\n", "3 text [Ann#2]\n"},
        {"3   text   x\n", "3 text [x]\n"},
        {"3 text\n", "s.txt:1: expected '<frame> text STRING'"},
        {"3 text # only a comment\n", "s.txt:1: expected '<frame> text STRING'"},
        {"units design\n3 tapname a/b\n", "4 tapname-up #1\n"},
        {"1000000000000 tapname a\n", "1000000000001 tapname-up #1\n"},
        {"1000000000001 tapname a\n",
         "s.txt:1: frame 1000000000001 is past the last frame a script can name (1000000000000)"},
        {full + "200000 texts a\n", "200000 texts a s.txt:11\n"},
        {full + "200000 tapname a\n", "s.txt:11: the script would hold more than 1000000 events"},
    };
    for (const auto& c : cases) {
        const InputScript s = InputScript::parse(c.text, "s.txt", 1280, 720);
        // One column serves both outcomes: a row that fails to parse is compared by its error, a
        // row that reads by its last event, so a row with the wrong outcome cannot match.
        if (!s.ok()) {
            EXPECT_EQ(s.error(), c.events) << c.text.substr(0, 40);
            continue;
        }
        // The braces make a one-entry list of the last event. back() needs at least one entry, so
        // a row expected to read must hold a command that makes an event.
        EXPECT_EQ(describe({s.entries().back()}), c.events) << c.text.substr(0, 40);
    }
}

TEST(InputScript, DesignUnitsScaleToTheDeviceLikeTheMenus) {
    // The design space of 760 by 590 is stretched to the 1280 by 720 given to parse, each axis on
    // its own: x 380 becomes 380 * 1280 / 760 = 640. A units line affects the lines after it until
    // the next one, so the first and last commands stay in window pixels.
    const InputScript s = InputScript::parse(
        "1 down 760 590\n"
        "units design\n"
        "2 down 760 590\n"
        "3 down 380 0\n"
        "units window\n"
        "4 down 380 0\n",
        "s.txt", 1280, 720);
    ASSERT_TRUE(s.ok()) << s.error();
    EXPECT_EQ(describe(s), "1 down 760 590\n2 down 1280 720\n3 down 640 0\n4 down 380 0\n");
}

TEST(InputScript, TakeFrameHandsOutEachEventOnceAtItsFrame) {
    // The tap and the key make two events each and quit makes one, five in all; the tap's release
    // falls on frame 3.
    InputScript s = InputScript::parse("2 tap 1 1\n2 key A\n5 quit\n", "s.txt", 100, 100);
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s.remaining(), 5u);
    EXPECT_TRUE(s.takeFrame(1).empty());
    EXPECT_EQ(s.takeFrame(2).size(), 3u);  // down, key down, key up
    const auto third = s.takeFrame(3);
    // ASSERT stops the test here if the list is empty, before third[0] is read.
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0].kind, Kind::PointerUp);
    // Asking for the same frame again gives nothing, because its events have already been handed
    // out.
    EXPECT_TRUE(s.takeFrame(3).empty());
    EXPECT_EQ(s.takeFrame(9).size(), 1u);  // a skipped frame's events still come, late
    EXPECT_TRUE(s.takeFrame(10).empty());
    EXPECT_EQ(s.remaining(), 0u);
}

TEST(InputScript, BadLinesAreNamedAndNothingIsKept) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"1 tap 1 1\njump\n", "s.txt:2: expected a frame number (1 or more) first, got 'jump'"},
        {"0 tap 1 1\n", "s.txt:1: expected a frame number (1 or more) first, got '0'"},
        {"-3 tap 1 1\n", "s.txt:1: expected a frame number (1 or more) first, got '-3'"},
        {"1.5 tap 1 1\n", "s.txt:1: expected a frame number (1 or more) first, got '1.5'"},
        {"99999999999999999999 quit\n",
         "s.txt:1: expected a frame number (1 or more) first, got '99999999999999999999'"},
        {"3\n", "s.txt:1: expected a command after the frame number"},
        {"3 jump 1 1\n", "s.txt:1: unknown command 'jump'"},
        {"3 tap 1\n", "s.txt:1: expected '<frame> tap X Y'"},
        {"3 tap 1 2 3\n", "s.txt:1: expected '<frame> tap X Y'"},
        {"3 down x 2\n", "s.txt:1: expected numbers for X Y, got 'x 2'"},
        {"3 move 1 nan\n", "s.txt:1: expected numbers for X Y, got '1 nan'"},
        {"3 up 1 inf\n", "s.txt:1: expected numbers for X Y, got '1 inf'"},
        {"3 up 1e30 1\n", "s.txt:1: expected numbers for X Y, got '1e30 1'"},
        {"3 drag 0 0 1 1\n", "s.txt:1: expected '<frame> drag X1 Y1 X2 Y2 FRAMES'"},
        {"3 drag 0 0 1 1 0\n", "s.txt:1: expected FRAMES from 1 to 100000, got '0'"},
        {"3 drag 0 0 1 1 999999999\n", "s.txt:1: expected FRAMES from 1 to 100000, got '999999999'"},
        {"3 key\n", "s.txt:1: expected '<frame> key NAME'"},
        {"3 key Hyper\n", "s.txt:1: unknown key 'Hyper'"},
        {"3 quit now\n", "s.txt:1: expected '<frame> quit'"},
        {"units metres\n", "s.txt:1: expected 'units window' or 'units design'"},
        {"3 tapname\n", "s.txt:1: expected '<frame> tapname PATH'"},
        {"3 texts a b\n", "s.txt:1: expected '<frame> texts PATH'"},
        {"3 tapname a//b\n",
         "s.txt:1: expected PATH as names joined by '/', each NAME or NAME#N with N from 1, got 'a//b'"},
        {"3 texts item#0\n",
         "s.txt:1: expected PATH as names joined by '/', each NAME or NAME#N with N from 1, got 'item#0'"},
        {"3 tap 1 1#2\n", "s.txt:1: expected numbers for X Y, got '1 1#2'"},
    };
    for (const auto& c : cases) {
        const InputScript s = InputScript::parse(c.text, "s.txt", 1280, 720);
        EXPECT_FALSE(s.ok()) << c.text;
        EXPECT_EQ(s.error(), c.error) << c.text;
        EXPECT_TRUE(s.entries().empty()) << c.text;
    }
}

// Frames and event counts from the file are bounded where they are read: no later frame of a
// command can overflow, and no script can fill the memory.
TEST(InputScript, FramesAndEventCountsAreBounded) {
    std::string drags;
    for (int i = 0; i < 200; ++i) drags += "5 drag 0 0 100 100 100000\n";
    // 9223372036854775807 is the largest signed 64-bit value, so even the release of a tap, one
    // frame later, would overflow it. The limit of 1000000000000 applies to the frame written in
    // the script; the events a command derives from it may lie beyond.
    const struct {
        std::string text;
        std::string error;  // empty: the script reads
    } cases[] = {
        {"9223372036854775807 tap 1 1\n", "s.txt:1: frame 9223372036854775807 is past the last frame a script can name (1000000000000)"},
        {"1 quit\n9223372036854775807 drag 0 0 1 1 100000\n", "s.txt:2: frame 9223372036854775807 is past the last frame a script can name (1000000000000)"},
        {"9223372036854775807 key Back\n", "s.txt:1: frame 9223372036854775807 is past the last frame a script can name (1000000000000)"},
        {"1000000000001 quit\n", "s.txt:1: frame 1000000000001 is past the last frame a script can name (1000000000000)"},
        {"1000000000000 tap 1 1\n1000000000000 drag 0 0 1 1 100000\n", ""},
        {drags, "s.txt:10: the script would hold more than 1000000 events"},
        {drags.substr(0, drags.size() / 200 * 9), ""},  // nine drags: 900,018 events
    };
    for (const auto& c : cases) {
        const InputScript s = InputScript::parse(c.text, "s.txt", 1280, 720);
        EXPECT_EQ(s.error(), c.error) << c.text.substr(0, 40);
        if (!c.error.empty()) {
            EXPECT_TRUE(s.entries().empty());
        } else {
            // Entries are sorted by frame, so the last one has the highest. A drag of the longest
            // allowed 100000 frames starting at MAX_FRAME ends exactly on this bound.
            EXPECT_LE(s.entries().back().frame, InputScript::MAX_FRAME + 100000);
        }
    }
}

TEST(InputScript, UnreadableFileIsAnError) {
    // load() puts the path where parse puts the script name, and the message has no line number
    // since no line was read.
    const InputScript s = InputScript::load("/nonexistent-dir/input.script", 1280, 720);
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(s.error(), "/nonexistent-dir/input.script: cannot be read");
}

TEST(Keyboard, NamesAndScancodesMapToTheGameCodes) {
    // Names match in any letter case. Letters and digits use the ASCII code of the capital letter
    // or digit, so "e" gives 69, and a name that is not known gives an empty optional.
    EXPECT_EQ(Keyboard::codeForName("Back"), Keyboard::BACK);
    EXPECT_EQ(Keyboard::codeForName("ESCAPE"), Keyboard::BACK);
    EXPECT_EQ(Keyboard::codeForName("e"), 69u);
    EXPECT_EQ(Keyboard::codeForName("7"), static_cast<std::uint32_t>('7'));
    EXPECT_EQ(Keyboard::codeForName("enter"), Keyboard::ENTER);
    EXPECT_FALSE(Keyboard::codeForName("").has_value());
    EXPECT_FALSE(Keyboard::codeForName("?").has_value());
    EXPECT_EQ(Keyboard::nameForCode(Keyboard::BACK), "Back");
    EXPECT_EQ(Keyboard::nameForCode(69), "E");
    // A code without a name still gets a printable one built from its number.
    EXPECT_EQ(Keyboard::nameForCode(1234), "Key1234");
    EXPECT_EQ(Keyboard::codeForScancode(SDL_SCANCODE_ESCAPE), Keyboard::BACK);
    // AC_BACK is what SDL reports for the Android back button; it shares one code with Escape.
    EXPECT_EQ(Keyboard::codeForScancode(SDL_SCANCODE_AC_BACK), Keyboard::BACK);
    EXPECT_EQ(Keyboard::codeForScancode(SDL_SCANCODE_E), Keyboard::E);
    // SDL places the scancode of 0 after that of 9, while in ASCII '0' comes before '1'. One fixed
    // offset cannot serve all ten digits, so both ends are checked.
    EXPECT_EQ(Keyboard::codeForScancode(SDL_SCANCODE_0), static_cast<std::uint32_t>('0'));
    EXPECT_EQ(Keyboard::codeForScancode(SDL_SCANCODE_9), static_cast<std::uint32_t>('9'));
    // Here a key without a game code is reported as 0, not as an empty optional as with names.
    EXPECT_EQ(Keyboard::codeForScancode(SDL_SCANCODE_F1), 0u);
}
