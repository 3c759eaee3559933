/*
 * Runs a whole App without a window and checks what comes out of it: recorded events, log lines,
 * files on disk, pixels and the exit status. A test fills a CommandLine, makes an App on the
 * fixture's frame loop, calls start(), and then adds its listeners and hooks before it runs
 * frames. Input mostly comes from a script file whose lines begin with a frame number, so results
 * can be expected at exact frames. Many tests collect strings ending in "@" and the frame count in
 * one vector, so that a single comparison checks content, order and timing together.
 */
#include "platform/app/App.hpp"

#include "platform/app/Keyboard.hpp"
#include "platform/app/KeyboardEvent.hpp"
#include "platform/core/FrameLoop.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/RuntimeClock.hpp"
#include "platform/core/TimeSource.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/net/LoopbackHttpServer.hpp"
#include "platform/sound/Mixer.hpp"
#include "platform/sound/RecordingMixer.hpp"
#include "platform/sound/Sound.hpp"
#include "platform/sound/SoundChannel.hpp"
#include "platform/text/TextField.hpp"
#include "platform/store/LocalStore.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

using platform::App;
using platform::CommandLine;
using platform::InputEvent;
using platform::Keyboard;
using platform::KeyboardEvent;
using platform::Log;
namespace fs = std::filesystem;

namespace {

// GoogleTest makes a new fixture object for each test, so the clocks and the frame loop start
// afresh. An App is a local of the test body and refers to _loop, so it has to be gone before the
// fixture is.
class HeadlessApp : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and the process id keep test processes running side by side out of each
        // other's files. A folder left by an earlier process with the same id is cleared before
        // use.
        _dir = fs::temp_directory_path() /
               ("brum_app_" + std::string(info->name()) + "_" + std::to_string(getpid()));
        fs::remove_all(_dir);
        // Makes _dir as well. The profile folder has to exist before start(), because several
        // tests put a settings.json or store files there first.
        fs::create_directories(_dir / "profile");
    }
    // Runs after the test body, also when an ASSERT cut it short, so an App held by the body no
    // longer uses the folder when it is deleted.
    void TearDown() override { fs::remove_all(_dir); }

    // Gives the least a headless run needs; tests change the returned copy. The script is passed
    // as text but reaches the App as a file, and an empty script leaves scriptFile as CommandLine
    // sets it. Each call with a script replaces the same input.script.
    CommandLine options(const std::string& script = "", std::int64_t frames = 20) {
        CommandLine cl;
        cl.headless = true;
        cl.profileDir = (_dir / "profile").string();
        cl.frames = frames;
        if (!script.empty()) {
            cl.scriptFile = (_dir / "input.script").string();
            // The temporary stream is closed at the end of this statement, so the whole script is
            // in the file before an App opens it.
            std::ofstream(cl.scriptFile) << script;
        }
        return cl;
    }
    // The App runs on the fixture's loop, which lets a test hook the frame work through _loop and
    // read _time while the App drives both.
    std::shared_ptr<App> make(const CommandLine& cl) { return App::make(cl, _loop); }

    // Returns the bytes unchanged, which the before-and-after comparisons and the PNG check rely
    // on. A file that cannot be opened reads as an empty string.
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path _dir;
    platform::TimeSource _time;
    platform::RuntimeClock _timers;
    platform::Juggler _animation;
    // Has to stay below the three members it is built from: members are constructed in the order
    // of their declaration and destroyed in reverse, so the loop never outlives its clocks.
    platform::FrameLoop _loop{_time, _timers, _animation, nullptr};
};

} // namespace

TEST_F(HeadlessApp, RunsTheGivenNumberOfFramesAndExitsZero) {
    auto app = make(options("", 300));
    ASSERT_TRUE(app->start()) << app->startError();
    EXPECT_TRUE(app->headless());
    EXPECT_EQ(app->window(), nullptr);
    // start() has made this App the current one. The reset at the end of the test drops the last
    // reference, and current() must then be null, not a pointer to a dead App.
    EXPECT_EQ(App::current(), app.get());
    EXPECT_EQ(app->profileDir(), (_dir / "profile").string());
    // options() sets no size, so these are the width and height an App has when the command line
    // gives none.
    EXPECT_EQ(app->deviceWidth(), 1280);
    EXPECT_EQ(app->deviceHeight(), 720);
    int work = 0;
    _loop.setEnterFrameHook([&] { ++work; });
    platform::Log::Capture log;
    EXPECT_EQ(app->run(), 0);
    EXPECT_EQ(work, 300);
    // The end of the run tells how long its frames took, then names what is still alive.
    ASSERT_GE(log.lines().size(), 2u);
    // The timing line is the last but one, before the census. The size check above has to come
    // first: with fewer than two lines the unsigned subtraction would wrap round. Below,
    // rfind(prefix, 0) == 0 means "starts with".
    const std::string times = log.lines()[log.lines().size() - 2];
    EXPECT_EQ(times.rfind("frames: 300, median ", 0), 0u) << times;
    EXPECT_NE(times.find(" ms (over 33 ms: "), std::string::npos) << times;
    EXPECT_EQ(app->pacer().frameTimes().size(), 300u);
    EXPECT_NE(log.lines().back().find("census: "), std::string::npos) << log.lines().back();
    EXPECT_NE(log.lines().back().find(" display objects, "), std::string::npos) << log.lines().back();
    EXPECT_EQ(app->frameCount(), 300);
    EXPECT_EQ(_time.frameCount(), 300u);
    EXPECT_DOUBLE_EQ(_time.elapsedSeconds(), 5.0);  // 300 frames of 1/60 s, whatever the wall clock did
    app.reset();
    EXPECT_EQ(App::current(), nullptr);
}

TEST_F(HeadlessApp, ScriptedInputArrivesAtItsFramesBeforeTheFrameWork) {
    // A tap is two events: pressed in frame 2, released in frame 3. The release comes before the
    // move that the next script line puts in frame 3, so within a frame the order of the script's
    // events is kept.
    auto app = make(options("2 tap 10 20\n3 move 5 6\n4 key E\n", 6));
    ASSERT_TRUE(app->start()) << app->startError();
    std::vector<std::string> seen;
    app->setPointerHandler([&](const InputEvent& e) {
        seen.push_back("pointer " + std::to_string(static_cast<int>(e.kind)) + " " +
                       std::to_string(static_cast<int>(e.x)) + "," + std::to_string(static_cast<int>(e.y)) +
                       " @" + std::to_string(app->frameCount()));
    });
    auto keys = app->addEventListener(KeyboardEvent::KEY_DOWN, [&](platform::Event& e) {
        auto& k = static_cast<KeyboardEvent&>(e);
        seen.push_back("key " + std::to_string(k.keyCode) + " " + k.keyName + " @" +
                       std::to_string(app->frameCount()));
    });
    // The hook writes one entry per frame after that frame's input, so each "work @n" closes frame
    // n. An event delivered after the frame work would show up behind it.
    _loop.setEnterFrameHook([&] { seen.push_back("work @" + std::to_string(app->frameCount())); });
    EXPECT_EQ(app->run(), 0);
    const int down = static_cast<int>(InputEvent::Kind::PointerDown);
    const int move = static_cast<int>(InputEvent::Kind::PointerMove);
    const int up = static_cast<int>(InputEvent::Kind::PointerUp);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "work @1",
                        "pointer " + std::to_string(down) + " 10,20 @2", "work @2",
                        "pointer " + std::to_string(up) + " 10,20 @3",
                        "pointer " + std::to_string(move) + " 5,6 @3", "work @3",
                        "key 69 E @4", "work @4", "work @5", "work @6"}));
}

TEST_F(HeadlessApp, BackClosesTheAppUnlessItsDefaultIsPrevented) {
    // Script: Back at frame 4, Escape at frame 6, at most 10 frames. Unprevented, the first press
    // ends the run at frame 4 and one press is counted. Prevented, the run goes on to frame 10 and
    // two are counted, because Escape arrives with the key code BACK too.
    const struct {
        bool prevent;
        std::int64_t lastFrame;
    } cases[] = {{false, 4}, {true, 10}};
    for (const auto& c : cases) {
        auto app = make(options("4 key Back\n6 key Escape\n", 10));
        ASSERT_TRUE(app->start());
        int backs = 0;
        auto sub = app->addEventListener(KeyboardEvent::KEY_DOWN, [&](platform::Event& e) {
            if (static_cast<KeyboardEvent&>(e).keyCode != Keyboard::BACK) return;
            ++backs;
            if (c.prevent) e.preventDefault();
        });
        Log::Capture log;
        EXPECT_EQ(app->run(), 0);
        EXPECT_EQ(app->frameCount(), c.lastFrame) << c.prevent;
        EXPECT_EQ(backs, c.prevent ? 2 : 1);
    // Closed at frame 4, the Escape press of frame 6 never came.
    EXPECT_EQ(log.contains("script: 2 events were due after the last frame"), !c.prevent);
        EXPECT_EQ(log.contains("Back pressed and not handled: closing"), !c.prevent);
    }
}

TEST_F(HeadlessApp, FocusChangesBecomeActivateAndDeactivateOnlyOnAChange) {
    // The App starts out active, so the activate of frame 2 changes nothing and sends no event.
    // The repeats in frames 4 and 6 are dropped for the same reason, which leaves one event at
    // frame 3 and one at frame 5.
    auto app = make(options("2 activate\n3 deactivate\n4 deactivate\n5 activate\n6 activate\n7 quit\n"));
    ASSERT_TRUE(app->start());
    std::vector<std::string> seen;
    auto a = app->addEventListener(App::ACTIVATE, [&](platform::Event&) {
        seen.push_back("activate @" + std::to_string(app->frameCount()));
    });
    auto d = app->addEventListener(App::DEACTIVATE, [&](platform::Event&) {
        seen.push_back("deactivate @" + std::to_string(app->frameCount()));
        // The state is switched before the event goes out: a listener that asks active() during
        // DEACTIVATE already gets false.
        EXPECT_FALSE(app->active());
    });
    EXPECT_EQ(app->run(), 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"deactivate @3", "activate @5"}));
    EXPECT_EQ(app->frameCount(), 7);  // quit ends the run at the end of its frame
}

TEST_F(HeadlessApp, OnlyHttpAndHttpsPagesAreOpened) {
    auto app = make(options());
    ASSERT_TRUE(app->start());
    std::vector<std::string> opened;
    // Takes the place of the real opener, so no browser starts. Its true is what openURL() hands
    // back for an accepted address.
    app->setURLOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.org/brumvale", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"ftp://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:a@example.org", false},
        {"example.org", false},
        {"http://", false},
        {"https:///etc/passwd", false},
        {"http://example.org/a b", false},
        {"http://example.org/\nforged log line", false},
        {" https://example.org", false},
        {"", false},
    };
    for (const auto& c : cases) {
        Log::Capture log;
        EXPECT_EQ(app->openURL(c.url), c.opens) << c.url;
        EXPECT_EQ(log.contains("openURL refused"), !c.opens) << c.url;
        // A refused address may itself hold a line break, as the "forged log line" case does. The
        // refusal must still be one log line, or the text after the break would look like an entry
        // of its own.
        for (const std::string& line : log.lines()) EXPECT_EQ(line.find('\n'), std::string::npos);
    }
    // Refused addresses never reach the opener, and accepted ones reach it as given: the
    // upper-case address is not rewritten.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/brumvale", "http://example.org",
                                                "HTTPS://EXAMPLE.ORG"}));
}

TEST_F(HeadlessApp, SettingsComeFromTheProfileAndNoValueIsEverLogged) {
    // Each value contains the word SECRET, so one search covers the known keys, the list entry and
    // the unknown key. Of the unknown key the log may give the name but not the value.
    const std::string text = R"({"share": {"link": "https://share.example/SECRET-1"},
        "analytics": {"apiKey": "SECRET-2"}, "adverts": {"testDevices": ["SECRET-3"]},
        "unknownThing": "SECRET-4"})";
    std::ofstream(_dir / "profile" / "settings.json") << text;
    CommandLine cl = options();
    cl.logFile = (_dir / "run.log").string();
    // Capturing begins before the App is made, so the lines written while the settings are loaded
    // are searched too.
    Log::Capture log;
    auto app = make(cl);
    ASSERT_TRUE(app->start()) << app->startError();
    EXPECT_EQ(app->settings().getString(platform::Settings::ANALYTICS_API_KEY), "SECRET-2");
    EXPECT_EQ(app->run(), 0);
    // The log file is closed before it is read back, so the search below sees everything the run
    // wrote to it.
    Log::closeFile();
    EXPECT_TRUE(log.contains("unknown key 'unknownThing'"));
    EXPECT_FALSE(log.contains("SECRET"));
    EXPECT_EQ(read(_dir / "run.log").find("SECRET"), std::string::npos);
    // The App only reads the settings: the file must be the same byte for byte after the run, with
    // its layout and its unknown key.
    EXPECT_EQ(read(_dir / "profile" / "settings.json"), text);
}

TEST_F(HeadlessApp, MalformedSettingsAreReportedAndTheGameRunsWithout) {
    // Broken twice: the value has no quotes and the last brace is missing. The error may say that
    // the text is not valid JSON, but must not quote the place where parsing stopped, since that
    // would put SECRET in the log.
    const std::string text = "{\"share\": {\"link\": SECRET}";
    std::ofstream(_dir / "profile" / "settings.json") << text;
    Log::Capture log;
    auto app = make(options());
    ASSERT_TRUE(app->start()) << app->startError();
    EXPECT_TRUE(app->settings().empty());
    EXPECT_TRUE(log.contains("error: settings: "));
    EXPECT_TRUE(log.contains("is not valid JSON"));
    EXPECT_FALSE(log.contains("SECRET"));
    EXPECT_EQ(app->run(), 0);
    EXPECT_EQ(read(_dir / "profile" / "settings.json"), text);
}

// Every damaged settings file ends in one named error or warning and a game that starts and runs;
// the file is left as it was and no line of the log can be forged from it.
TEST_F(HeadlessApp, DamagedSettingsAreReportedAndTheGameStartsAnyway) {
    const fs::path settings = _dir / "profile" / "settings.json";
    // The two number limits differ. 1e400 is beyond the largest double, about 1.8e308, and fails
    // as a number. 18446744073709551616 is 2 to the 64th: it fits a double but no 64-bit integer,
    // so it is reported later, under its key, as not a whole number. The nesting cases use 100000
    // and 300 levels against the limit of 256.
    const struct {
        const char* what;
        std::function<void()> make;  // puts the damaged settings in place
        std::string line;            // the log line's fragment naming what is wrong
    } cases[] = {
        {"number out of range", [&] { std::ofstream(settings) << R"({"share":{"fakeProfileId":1e400}})"; },
         "holds a number out of range"},
        {"negative number out of range", [&] { std::ofstream(settings) << R"({"x":-1e999})"; },
         "holds a number out of range"},
        {"deep nesting", [&] { std::ofstream(settings) << std::string(100000, '[') + std::string(100000, ']'); },
         "nests deeper than 256 levels"},
        {"deep nesting inside a known folder",
         [&] { std::ofstream(settings) << R"({"share":)" + std::string(300, '[') + std::string(300, ']') + "}"; },
         "nests deeper than 256 levels"},
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(settings.c_str(), 0600), 0); }, "is not a regular file"},
        {"folder", [&] { fs::create_directories(settings); }, "is not a regular file"},
        {"key holding a newline", [&] { std::ofstream(settings) << "{\"a\\nerror: forged\": 1}"; },
         "unknown key 'a\\nerror: forged' is ignored"},
        {"key holding an escape sequence", [&] { std::ofstream(settings) << "{\"\\u001b[2J\": 1}"; },
         "unknown key '\\x1b[2J' is ignored"},
        {"huge whole number", [&] { std::ofstream(settings) << R"({"share":{"fakeProfileId":18446744073709551616}})"; },
         "'share.fakeProfileId' must be a whole number"},
    };
    for (const auto& c : cases) {
        // The case before may have left a FIFO or a folder under this name. Opening such a FIFO
        // for writing would wait for a reader, and a folder cannot be opened for writing at all.
        fs::remove_all(settings);
        c.make();
        Log::Capture log;
        auto app = make(options("", 3));
        // In the FIFO case a plain blocking open would wait for a writer that never comes. The
        // file's type therefore has to be found out without such an open, or the test would hang
        // here.
        ASSERT_TRUE(app->start()) << c.what << ": " << app->startError();
        EXPECT_TRUE(log.contains(c.line)) << c.what;
        EXPECT_EQ(app->run(), 0) << c.what;
        // Looks for the raw control bytes. The escaped forms the table expects, a backslash
        // followed by n or x1b, are ordinary characters and pass.
        for (const std::string& line : log.lines()) EXPECT_EQ(line.find_first_of("\n\x1b"), std::string::npos) << c.what;
        EXPECT_TRUE(fs::exists(fs::symlink_status(settings))) << c.what << ": the file is left where it is";
    }
}

// The profile folder's name comes from the command line: it reaches the log escaped.
TEST_F(HeadlessApp, ProfileAndAssetPathsAreLoggedEscaped) {
    CommandLine cl = options("", 2);
    // A line break is a legal character in a POSIX file name. The folder does not exist yet, so
    // this also shows that start() accepts a profile folder that is still to be made.
    cl.profileDir = (_dir / "pro\nerror: forged").string();
    Log::Capture log;
    auto app = make(cl);
    ASSERT_TRUE(app->start()) << app->startError();
    EXPECT_TRUE(log.contains("profile " + (_dir / "pro\\nerror: forged").string()));
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(app->run(), 0);
}

TEST_F(HeadlessApp, UnusableOptionValuesFailTheStartWithStatusTwo) {
    // A regular file used where a folder is needed. Nothing can be created beneath it, whatever
    // rights the user has, so the profile, screenshot and log cases fail the same way for root.
    std::ofstream(_dir / "a-file") << "x";
    const std::string file = (_dir / "a-file").string();
    const struct {
        const char* what;
        // Edits the options and also creates the files its case needs, so it has to run before
        // start().
        std::function<void(CommandLine&)> change;
        std::string error;
    } cases[] = {
        {"script line", [&](CommandLine& cl) { cl.scriptFile = (_dir / "s").string(); std::ofstream(cl.scriptFile) << "1 tap 1 1\n2 hop\n"; },
         "brumvale: --script: " + (_dir / "s").string() + ":2: unknown command 'hop'"},
        {"script file", [&](CommandLine& cl) { cl.scriptFile = (_dir / "none").string(); },
         "brumvale: --script: " + (_dir / "none").string() + ": cannot be read"},
        {"script folder", [&](CommandLine& cl) { cl.scriptFile = _dir.string(); },
         "brumvale: --script: " + _dir.string() + ": is not a regular file"},
        {"script FIFO", [&](CommandLine& cl) { cl.scriptFile = (_dir / "fifo").string(); ASSERT_EQ(::mkfifo(cl.scriptFile.c_str(), 0600), 0); },
         "brumvale: --script: " + (_dir / "fifo").string() + ": is not a regular file"},
        {"script too large", [&](CommandLine& cl) {
             cl.scriptFile = (_dir / "big").string();
             std::ofstream out(cl.scriptFile);
             for (int i = 0; i < 200; ++i) out << "1 drag 0 0 100 100 100000\n";
         },
         "brumvale: --script: " + (_dir / "big").string() + ":10: the script would hold more than 1000000 events"},
        {"assets", [&](CommandLine& cl) { cl.assetsDir = (_dir / "no-assets").string(); },
         "brumvale: --assets: no such folder '" + (_dir / "no-assets").string() + "'"},
        {"profile", [&](CommandLine& cl) { cl.profileDir = file; },
         "brumvale: --profile: cannot use folder '" + file + "'"},
        {"screenshots", [&](CommandLine& cl) { cl.screenshotEvery = 3; cl.screenshotDir = file + "/shots"; },
         "brumvale: --screenshot-every: cannot use folder '" + file + "/shots'"},
        {"log", [&](CommandLine& cl) { cl.logFile = file + "/run.log"; },
         "brumvale: --log: cannot open '" + file + "/run.log' for writing"},
    };
    for (const auto& c : cases) {
        // Each case begins with fresh, usable options, so the one changed option is the sole cause
        // of the failure.
        CommandLine cl = options();
        c.change(cl);
        auto app = make(cl);
        Log::Capture quiet;
        EXPECT_FALSE(app->start()) << c.what;
        // Status 2 means that the start was refused because of an option. A run that starts and
        // then fails returns 1 from run(), as the tests of the failed last screenshot and of the
        // tap by name show.
        EXPECT_EQ(app->startStatus(), 2) << c.what;
        // Compares only the beginning, so the message may go on with further detail after the
        // expected text.
        EXPECT_EQ(app->startError().rfind(c.error, 0), 0u) << c.what << ": " << app->startError();
    }
}

// A log or screenshot aimed at a file the profile's stores keep is refused before anything is
// written: the file keeps its bytes, and the start fails as any bad option does.
TEST_F(HeadlessApp, LogAndScreenshotNeverOverwriteAStoreFile) {
    const fs::path profile = _dir / "profile";
    fs::create_directories(_dir / "elsewhere");
    // Points at a store file that does not exist yet; the loop below writes it. The name link.json
    // is no store's name, so the App must follow the link to see what would be overwritten.
    fs::create_symlink(profile / "playerObject.json", _dir / "elsewhere" / "link.json");
    std::ofstream(profile / "localBackEnd.json") << "{\"games\":{}}";
    // A hard link is a second name for the same file, and resolving the path does not lead back to
    // the store's name. Only comparing the files themselves shows that the two are one. The file
    // must exist before it can be linked.
    fs::create_hard_link(profile / "localBackEnd.json", _dir / "elsewhere" / "hard");
    struct Case {
        const char* option;
        std::string file;  // what the option is given
        std::string kept;  // the store file that must keep its bytes
    };
    // Besides the plain names, the cases cover a path with a "." in it, the ".bak" and ".kept-2"
    // files beside a store, and the two links made above.
    const Case cases[] = {
        {"--log", (profile / "playerObject.json").string(), "playerObject.json"},
        {"--log", (profile / "." / "Cromwell.json").string(), "Cromwell.json"},
        {"--screenshot", (profile / "settings.json").string(), "settings.json"},
        {"--screenshot", (profile / "playerObject.json.bak").string(), "playerObject.json.bak"},
        {"--log", (profile / "playerObject.json.kept-2").string(), "playerObject.json.kept-2"},
        {"--log", (_dir / "elsewhere" / "link.json").string(), "playerObject.json"},
        {"--screenshot", (_dir / "elsewhere" / "hard").string(), "localBackEnd.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.file);
        // The files are written anew in each round, so a round does not depend on what the one
        // before left. Each file's content holds its own name.
        for (const char* name : {"playerObject.json", "Cromwell.json", "settings.json", "playerObject.json.bak",
                                 "playerObject.json.kept-2"})
            std::ofstream(profile / name) << "{\"stored\":\"" << name << "\"}";
        const std::string before = read(profile / c.kept);
        // The conditional in the next statement picks one of two fields and assigns to it, so each
        // round sets the log or the screenshot file and leaves the other alone.
        CommandLine cl = options();
        (std::string(c.option) == "--log" ? cl.logFile : cl.screenshotFile) = c.file;
        auto app = make(cl);
        Log::Capture quiet;
        EXPECT_FALSE(app->start());
        EXPECT_EQ(app->startStatus(), 2);
        // The message shows the path as it was given, not the store file it leads to: for
        // link.json it names link.json.
        EXPECT_EQ(app->startError(), std::string("brumvale: ") + c.option + ": '" + c.file +
                                         "' is a saved file of the profile; give another file");
        EXPECT_EQ(read(profile / c.kept), before);
    }
    // A file of the profile folder that no store keeps is a log like any other.
    CommandLine cl = options();
    // The counter-example: the refusal depends on the file being a store's, not on its lying in
    // the profile folder.
    cl.logFile = (profile / "run.log").string();
    auto app = make(cl);
    EXPECT_TRUE(app->start()) << app->startError();
}

TEST_F(HeadlessApp, ScreenshotsEveryNthFrameAndOfTheLastFrame) {
    CommandLine cl = options("", 7);
    cl.screenshotEvery = 3;
    cl.screenshotDir = (_dir / "shots").string();
    cl.screenshotFile = (_dir / "last.png").string();
    auto app = make(cl);
    ASSERT_TRUE(app->start()) << app->startError();
    // start() makes the folder, before any frame has run.
    EXPECT_TRUE(fs::is_directory(_dir / "shots"));
    std::vector<std::string> written;
    // Replaces the writing of the picture, so only the path and the frame are noted. The path is
    // taken relative to _dir to keep the temporary folder's name out of the expected text.
    app->setScreenshotWriter([&](const std::string& path) {
        written.push_back(fs::path(path).lexically_relative(_dir).string() + " @" +
                          std::to_string(app->frameCount()));
        return true;
    });
    EXPECT_EQ(app->run(), 0);
    // With 7 frames and every 3rd wanted, pictures are due at 3 and 6; the last one is written
    // while the count still stands at 7. Frame numbers are padded to six digits, so the names sort
    // in frame order.
    EXPECT_EQ(written, (std::vector<std::string>{"shots/frame_000003.png @3", "shots/frame_000006.png @6",
                                                 "last.png @7"}));
}

TEST_F(HeadlessApp, AFailedLastScreenshotFailsTheRun) {
    CommandLine cl = options("", 2);
    cl.screenshotFile = (_dir / "last.png").string();
    auto app = make(cl);
    ASSERT_TRUE(app->start());
    app->setScreenshotWriter([](const std::string&) { return false; });
    Log::Capture log;
    // Both frames ran, but the picture that was asked for is missing, and the exit status has to
    // tell the caller so.
    EXPECT_EQ(app->run(), 1);
    EXPECT_TRUE(log.contains("could not be written"));
}

TEST_F(HeadlessApp, PointerInputReachesTheStageOnePointerAtATime) {
    auto app = make(options("2 tap 150 150\n4 tap 10 10\n6 drag 120 120 500 500 4\n", 12));
    ASSERT_TRUE(app->start());
    // With the position set below, the quad covers x from 100 to 300 and y from 100 to 200. The
    // tap at 150,150 hits it and the one at 10,10 misses, so frame 4 leaves no entry.
    auto quad = platform::Quad::make(200, 100);
    quad->setX(100);
    quad->setY(100);
    app->stage()->menuLayer()->addChild(quad);
    std::vector<std::string> seen;
    auto touches = quad->addEventListener(platform::TouchEvent::TOUCH, [&](platform::Event& e) {
        auto& t = static_cast<platform::TouchEvent&>(e);
        // Hover events come from a pointer that is not pressed. They are left out so that the list
        // holds presses only.
        if (t.phase() == platform::TouchPhase::Hover) return;
        const char* phase = t.phase() == platform::TouchPhase::Began ? "began"
                            : t.phase() == platform::TouchPhase::Moved ? "moved"
                                                                        : "ended";
        seen.push_back(std::string(phase) + " " + std::to_string(static_cast<int>(t.globalX())) + "," +
                       std::to_string(static_cast<int>(t.globalY())) + " @" + std::to_string(app->frameCount()));
    });
    auto clicks = quad->addEventListener(platform::TouchEvent::CLICK, [&](platform::Event&) {
        seen.push_back("click @" + std::to_string(app->frameCount()));
    });
    EXPECT_EQ(app->run(), 0);
    // The drag moves (500 - 120) / 4 = 95 a step: 215, 310, 405, 500. Its moves begin a frame
    // after the press, and the release shares frame 10 with the last one. The quad pressed at the
    // start goes on receiving them outside its area, but a release out there is no click.
    EXPECT_EQ(seen, (std::vector<std::string>{"began 150,150 @2", "ended 150,150 @3", "click @3",
                                              "began 120,120 @6", "moved 215,215 @7", "moved 310,310 @8",
                                              "moved 405,405 @9", "moved 500,500 @10", "ended 500,500 @10"}));

    // A second finger is ignored while the first is held, and its release does not end the press.
    seen.clear();
    using Kind = InputEvent::Kind;
    // The last argument is the pointer's id. The events are handed in directly, without running a
    // frame, so all the entries carry the same frame number. Pointer 1 moves by 10 and is released
    // on the quad, which still counts as a click.
    app->handleInput(InputEvent::pointer(Kind::PointerDown, 150, 150, 1));
    app->handleInput(InputEvent::pointer(Kind::PointerDown, 20, 20, 2));
    app->handleInput(InputEvent::pointer(Kind::PointerMove, 30, 30, 2));
    app->handleInput(InputEvent::pointer(Kind::PointerUp, 30, 30, 2));
    app->handleInput(InputEvent::pointer(Kind::PointerMove, 160, 160, 1));
    app->handleInput(InputEvent::pointer(Kind::PointerUp, 160, 160, 1));
    const std::string at = " @" + std::to_string(app->frameCount());
    EXPECT_EQ(seen, (std::vector<std::string>{"began 150,150" + at, "moved 160,160" + at, "ended 160,160" + at,
                                              "click" + at}));
}

TEST_F(HeadlessApp, TheLastFrameIsWrittenAsAPngOfTheDeviceSize) {
    CommandLine cl = options("", 3);
    cl.width = 640;
    cl.height = 400;
    cl.screenshotFile = (_dir / "last.png").string();
    auto app = make(cl);
    ASSERT_TRUE(app->start());
    // The colour is given without alpha, and the pixel is read back opaque, as 0xFF336699. Nothing
    // is on the stage, so its middle at 320,200 shows the stage colour.
    app->stage()->setColor(0x336699);
    EXPECT_EQ(app->run(), 0);
    EXPECT_EQ(app->renderer()->framesRendered(), 3u);
    EXPECT_EQ(app->renderer()->readPixel(320, 200), 0xFF336699u);
    const std::string png = read(_dir / "last.png");
    ASSERT_GT(png.size(), 24u);
    // The first byte of a PNG is not a letter, so the name starts at index 1. The size check above
    // keeps this and the reads up to byte 23 inside the string.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // PNG stores numbers with the highest byte first. A width of 640 is the bytes 0, 0, 2, 128,
    // and 2 * 256 + 128 = 640. The casts to unsigned char keep bytes above 127 from turning
    // negative before the shift.
    auto be32 = [&](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(be32(16), 640u);  // IHDR width
    EXPECT_EQ(be32(20), 400u);  // IHDR height
}

TEST_F(HeadlessApp, NothingIsDrawnWhileRenderingIsStopped) {
    auto app = make(options("2 deactivate\n4 activate\n", 5));
    ASSERT_TRUE(app->start());
    // The listeners stop and restart the drawing. Both events come in the input phase, ahead of
    // the frame's drawing, so frame 2 is already skipped and frame 4 is drawn again.
    auto stop = app->addEventListener(App::DEACTIVATE, [&](platform::Event&) { _loop.setRenderingStopped(true); });
    auto go = app->addEventListener(App::ACTIVATE, [&](platform::Event&) { _loop.setRenderingStopped(false); });
    EXPECT_EQ(app->run(), 0);
    EXPECT_EQ(app->renderer()->framesRendered(), 3u);  // frames 1, 4 and 5
}

TEST_F(HeadlessApp, TheSeedOptionSeedsTheGlobalGenerator) {
    // Seed 0 is a real seed and must not be taken for "none given"; only the empty optional leads
    // to the default.
    const struct {
        std::optional<std::uint64_t> seed;
        std::uint64_t expected;
    } cases[] = {{42u, 42u}, {0u, 0u}, {std::nullopt, platform::Random::DEFAULT_SEED}};
    for (const auto& c : cases) {
        // Puts a different seed in place first, so that what an earlier case or test left in the
        // global generator cannot pass for the App's own seeding.
        platform::Random::global().reset(777);
        CommandLine cl = options();
        cl.seed = c.seed;
        auto app = make(cl);
        Log::Capture log;
        ASSERT_TRUE(app->start());
        EXPECT_EQ(platform::Random::global().seed(), c.expected);
        EXPECT_TRUE(log.contains("random seed " + std::to_string(c.expected)));
        // The first number must equal that of a new generator with the same seed, so start() has
        // to leave the sequence untouched after seeding it.
        EXPECT_EQ(platform::Random::global().next(), platform::Random(c.expected).next());
    }
}

TEST_F(HeadlessApp, SoundTimePassesWithTheFramesAndEndsArriveInTheInputPhase) {
    auto app = make(options("", 12));
    ASSERT_TRUE(app->start()) << app->startError();
    // Headless: the recording mixer, shared with everyone who plays a sound.
    auto recording = std::dynamic_pointer_cast<platform::RecordingMixer>(app->mixer());
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(platform::Mixer::shared(), app->mixer());

    // 90 ms of sound started in frame 1's frame work: 1/60 s passes in each later frame's input
    // phase, so the sixth one (frame 7) plays it out and delivers the end before that frame's work.
    platform::WavFile pcm;
    pcm.sampleRate = 1000;
    pcm.channels = 1;
    // 90 samples at 1000 a second last 90 ms. Five input phases after frame 1 give 83.3 ms, too
    // little; the sixth, in frame 7, gives 100 ms.
    pcm.samples.assign(90, 0);
    auto sound = platform::Sound::make("Sfx_Test_01", std::move(pcm));
    std::vector<std::string> seen;
    std::shared_ptr<platform::SoundChannel> channel;
    _loop.setEnterFrameHook([&] {
        if (app->frameCount() == 1) {
            channel = sound->play();
            // An ASSERT inside a lambda leaves only the lambda: the run would go on, and the
            // comparison after it would fail too.
            ASSERT_NE(channel, nullptr);
            channel->setOnComplete([&](platform::SoundChannel&) {
                seen.push_back("end @" + std::to_string(app->frameCount()));
            });
        }
        // Notes just the frames around the expected end, enough to show that the end falls between
        // the work of frame 6 and that of frame 7.
        if (app->frameCount() >= 6 && app->frameCount() <= 8)
            seen.push_back("work @" + std::to_string(app->frameCount()));
    });
    EXPECT_EQ(app->run(), 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"work @6", "end @7", "work @7", "work @8"}));
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_EQ(recording->activeChannelCount(), 0);

    // The App lets go of its mixer when it ends; the next user of the shared mixer gets a new one.
    app.reset();
    // The test still holds the old mixer here, so its address cannot be reused and different
    // pointers really mean different mixers.
    EXPECT_NE(platform::Mixer::shared(), recording);
}

// A tap by name presses at the centre of the object through the ordinary pointer path and releases
// there a frame later; texts logs the visible texts; a path that matches nothing visible ends the
// run after that frame with status 1 and the line named, delivering nothing more.
TEST_F(HeadlessApp, ScriptedTapsAndTextsByNameFindTheirObjectsOnTheStage) {
    // The failing path is on the script's third line, hence ":3:" in the message. The key press is
    // due in the same frame 6 but stands after it, and the tap at frame 8 lies beyond the end of
    // the run; neither may be delivered.
    auto app = make(options("2 tapname box/target\n4 texts box\n6 tapname box/nothing\n6 key E\n8 tap 1 1\n", 12));
    ASSERT_TRUE(app->start());
    auto box = platform::Sprite::make();
    box->setName("box");
    auto target = platform::Quad::make(200, 100);
    target->setName("target");
    // The quad is 200 by 100 with its corner at 100,100, so a tap by name has to land at 100 + 200
    // / 2 = 200 and 100 + 100 / 2 = 150.
    target->setPosition(100, 100);
    auto label = platform::TextField::make(100, 20, "Go");
    label->setName("label");
    box->addChild(target);
    box->addChild(label);
    // The script's paths start at "box" and do not mention the layer it lies in.
    app->stage()->menuLayer()->addChild(box);
    std::vector<std::string> seen;
    app->setPointerHandler([&](const InputEvent& e) {
        seen.push_back("pointer " + std::to_string(static_cast<int>(e.kind)) + " " +
                       std::to_string(static_cast<int>(e.x)) + "," + std::to_string(static_cast<int>(e.y)) +
                       " @" + std::to_string(app->frameCount()));
    });
    auto clicks = target->addEventListener(platform::TouchEvent::CLICK, [&](platform::Event&) {
        seen.push_back("click @" + std::to_string(app->frameCount()));
    });
    // Records a bare "key" that the expected list does not contain, so a key press delivered after
    // the failed line would break the comparison.
    auto keys = app->addEventListener(KeyboardEvent::KEY_DOWN, [&](platform::Event&) { seen.push_back("key"); });
    Log::Capture log;
    EXPECT_EQ(app->run(), 1);
    EXPECT_EQ(app->frameCount(), 6);
    const int down = static_cast<int>(InputEvent::Kind::PointerDown);
    const int up = static_cast<int>(InputEvent::Kind::PointerUp);
    EXPECT_EQ(seen, (std::vector<std::string>{"pointer " + std::to_string(down) + " 200,150 @2",
                                              "pointer " + std::to_string(up) + " 200,150 @3", "click @3"}));
    EXPECT_FALSE(log.contains("events were due")) << "a failed script is not reported as undelivered events";
    EXPECT_TRUE(log.contains("script texts box: label=\"Go\""));
    EXPECT_TRUE(log.contains("brumvale: --script: " + (_dir / "input.script").string() +
                             ":3: nothing visible at 'box/nothing'"));
}

// What was saved before the game went to the background, and what its "deactivate" listeners save,
// is on the device once the event is through; the same holds when a run ends.
TEST_F(HeadlessApp, DeactivateAndTheEndOfARunPutEverySaveOnTheDevice) {
    auto app = make(options("2 deactivate\n3 activate\n", 4));
    ASSERT_TRUE(app->start()) << app->startError();
    // The test's own store, separate from anything the App holds. The App must therefore wait for
    // the writes of stores it did not open itself.
    platform::LocalStore store(_dir / "profile");
    // Large stores, so that the writer is still busy with them when the event comes.
    auto fill = [&](const std::string& name, int version) {
        platform::StoreValue& data = store.open(name);
        // Version 1 gives the values 100000 to 104999 and version 2 gives 200000 to 204999. The
        // ranges do not meet, so an old file cannot be taken for the new one.
        for (int i = 0; i < 5000; ++i) data["k" + std::to_string(i)] = version * 100000 + i;
        ASSERT_TRUE(store.flush(name));
    };
    // Reads the file itself and not the store, whose data in memory would be right even with
    // nothing written yet.
    auto onDisk = [&](const std::string& name) {
        return platform::StoreValue::parse(read(_dir / "profile" / (name + ".json")), nullptr, false);
    };
    std::vector<std::string> checks;
    // This save is made while the event is being delivered. Waiting for the writer before the
    // listeners run would miss it; the wait has to come after them.
    auto listener = app->addEventListener(App::DEACTIVATE, [&](platform::Event&) { fill("late", 1); });
    _loop.setEnterFrameHook([&] {
        if (app->frameCount() == 1) {
            for (const char* name : {"a", "b", "c"}) fill(name, 1);
        }
        if (app->frameCount() == 2) {
            // The deactivate of this frame's input phase has been through: first the counts, quickly,
            // then the contents.
            for (const char* name : {"late", "c", "b", "a"}) {
                // Parsing thousands of entries takes time in which a late writer could catch up
                // and hide the delay. So the counts of all four stores are taken first, beginning
                // with the one saved last. A count of 1 also means that a single save was not
                // written twice.
                if (store.fileWrites(name) != 1) checks.push_back(name);
            }
            for (const char* name : {"late", "c", "b", "a"}) {
                if (onDisk(name) != store.open(name)) checks.push_back(name);
            }
        }
        // Saved in the work of the last frame, with no deactivate after it, so only the end of
        // run() can see to it that the file is complete.
        if (app->frameCount() == 4) fill("a", 2);
    });
    EXPECT_EQ(app->run(), 0);
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // called on an empty vector.
    EXPECT_TRUE(checks.empty()) << "not on the device at the deactivate: " << checks.front();
    EXPECT_EQ(onDisk("a"), store.open("a")) << "the save of the last frame is on the device when the run ends";
}

// Web requests complete on the main thread in the input phase of a frame, before its frame work;
// an App that goes cancels what it still has in flight, without completions.
TEST_F(HeadlessApp, WebRequestsCompleteInTheInputPhase) {
    // Declared before the App, so the server outlives it even when an ASSERT ends the test early.
    brumtest::LoopbackHttpServer server;
    ASSERT_TRUE(server.ok());
    // The test calls runFrame() itself and not run(), so it can tell whether a completion comes
    // inside a frame or between two.
    auto app = make(options("", 0));
    ASSERT_TRUE(app->start()) << app->startError();
    ASSERT_NE(app->http(), nullptr);
    EXPECT_EQ(platform::HttpClient::shared(), app->http());

    std::vector<std::string> seen;
    // True only while runFrame() is running. The completion checks it, so an answer delivered
    // during the sleep between frames would fail the test.
    bool inFrame = false;
    platform::HttpRequest ok;
    ok.url = server.url("/ok");
    platform::HttpClient::shared()->send(ok, [&](const platform::HttpResponse& r) {
        EXPECT_TRUE(inFrame);
        EXPECT_EQ(r.body, "hello from the loopback");
        seen.push_back("answer @" + std::to_string(app->frameCount()));
    });
    platform::HttpRequest silent;
    silent.url = server.url("/silent");
    bool silentCompleted = false;
    app->http()->send(silent, [&](const platform::HttpResponse&) { silentCompleted = true; });
    _loop.setEnterFrameHook([&] {
        // Adds an entry only when the answer is the sole one so far, which notes the first frame
        // work after it and nothing later.
        if (!seen.empty() && seen.size() == 1) seen.push_back("work @" + std::to_string(app->frameCount()));
    });
    // An answer needs real time, so the loop sleeps between frames, but it gives up after 3000
    // rounds, at least 6 seconds, if none comes.
    for (int i = 0; i < 3000 && seen.size() < 2; ++i) {
        inFrame = true;
        app->runFrame();
        inFrame = false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(seen.size(), 2u);
    // Compares the "@n" ends. Had the answer come after the frame's work, the next work entry
    // would belong to the following frame and the numbers would differ.
    EXPECT_EQ(seen[0].substr(seen[0].find('@')), seen[1].substr(seen[1].find('@'))) << "the same frame";

    // The "/silent" request is still open here. Letting the App go must drop it without calling
    // its completion, even though the test's locals that the completion refers to still exist.
    app.reset();
    EXPECT_FALSE(silentCompleted);
    EXPECT_NE(platform::HttpClient::shared(), nullptr);
    // The server learns of the closed connection a little later, so the test waits up to about 5
    // seconds for it. The count must then be exactly 1: the answered request is not among the
    // abandoned.
    for (int i = 0; i < 1000 && server.abandoned() < 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(server.abandoned(), 1) << "the unanswered request's connection was closed";
}
