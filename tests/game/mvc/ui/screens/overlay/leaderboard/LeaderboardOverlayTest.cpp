/*
 * Drives the leaderboard overlay inside a started game and checks what its rows, controls and busy
 * indicator show from frame to frame. The fixture first starts the game once to save a profile for
 * player "Zed"; each test then starts its own rig from that profile. Input goes in as pointer
 * events or script lines, and results are read from the overlay's fields, the log, the recorded
 * sounds and the state machine. The helpers reach the running game through singletons, so a rig
 * must be in the menu before the board is opened.
 */
#include "StartupRig.hpp"

#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "game/mvc/ui/screens/overlay/leaderboard/LeaderboardOverlay.hpp"
#include "platform/app/InputEvent.hpp"
#include "platform/app/ScriptTarget.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/sound/RecordingMixer.hpp"
#include "platform/store/LocalStore.hpp"
#include "platform/text/TextField.hpp"
#include "stateMachine/StateMachine.hpp"

#include <gtest/gtest.h>

namespace {

using game::LeaderboardOverlay;
using game::LeaderboardRecord;
using game::OverlaySystem;
using game::ScreensManager;
using platform::InputEvent;

// Dereferences the overlay system unchecked, so call it only once a rig has brought the game to
// the menu.
OverlaySystem& overlays() { return *ScreensManager::instance().overlay(); }

// Gives null when no leaderboard is open, which is how ControlsOfTheBoard sees that the board has
// gone.
std::shared_ptr<LeaderboardOverlay> board() {
    return std::dynamic_pointer_cast<LeaderboardOverlay>(overlays().leaderboardOverlay);
}

std::string machineState() {
    const auto& s = ScreensManager::instance().stateMachine().state();
    return s ? *s : "null";
}

// A profile whose player is "Zed" of Ontario with a best score of 1,234,567, 42 zombies and XP
// level 7.
std::filesystem::path zedProfile(const std::filesystem::path& where) {
    StartupRig first("leaderboard-seed");
    EXPECT_TRUE(first.runUntil([&] { return first.inMenu(); }, 700));
    auto user = game::StorageServiceProvider::getUserData();
    (*user)["nickname"] = "Zed";
    (*user)["country"] = "Ontario";
    auto stats = game::StorageServiceProvider::getGameStats();
    (*stats)["zombieCount"] = 42;
    (*stats)["playerLevel"] = 7;
    auto levels = game::StorageServiceProvider::getLevels();
    (*levels)["F1"]["M1"]["L1"]["score"] = 1234567;
    // The save comes after all the edits and drainAll before the copy, so that pending writes are
    // on disk when the profile directory is copied.
    game::StorageServiceProvider::saveFile();
    platform::LocalStore::drainAll();
    // The copy has no overwrite option, so files left in the target by an earlier run would make
    // it fail.
    std::filesystem::remove_all(where);
    std::filesystem::copy(first.dir / "profile", where, std::filesystem::copy_options::recursive);
    return where;
}

struct BoardRig : StartupRig {
    BoardRig(const std::string& name, const Options& options) : StartupRig(name, options) {}
    void frames(int n) { runTo(app->frameCount() + n); }
    void waitForMenu() {
        EXPECT_TRUE(runUntil([&] { return inMenu(); }, 700));
        frames(40);
    }
    // A tap at the middle of an object, as a finger gives it.
    void tap(const std::shared_ptr<platform::DisplayObject>& object) {
        // ASSERT leaves only this method, not the calling test, which carries on after the
        // recorded failure.
        ASSERT_TRUE(object);
        const auto p = platform::ScriptTarget::tapPoint(*object, *app->stage());
        // The move puts the pointer on the object before the press, so a tap on a button plays the
        // hover sound ahead of the click.
        app->handleInput(InputEvent::pointer(InputEvent::Kind::PointerMove, p.x, p.y));
        app->handleInput(InputEvent::pointer(InputEvent::Kind::PointerDown, p.x, p.y));
        // One frame runs between press and release and one after it, so a frame has already passed
        // since the release when tap returns. The timed checks count it.
        frames(1);
        app->handleInput(InputEvent::pointer(InputEvent::Kind::PointerUp, p.x, p.y));
        frames(1);
    }
    void hover(const std::shared_ptr<platform::DisplayObject>& object) {
        const auto p = platform::ScriptTarget::tapPoint(*object, *app->stage());
        app->handleInput(InputEvent::pointer(InputEvent::Kind::PointerMove, p.x, p.y));
        frames(1);
    }
    // Lists the sounds played since the last clearPlays, in order and with repeats. It is also
    // empty when the mixer is not a RecordingMixer.
    std::vector<std::string> plays() const {
        std::vector<std::string> names;
        if (auto mixer = std::dynamic_pointer_cast<platform::RecordingMixer>(app->mixer()))
            for (const auto& call : mixer->calls())
                if (call.op == "play") names.push_back(call.sound);
        return names;
    }
    void clearPlays() {
        if (auto mixer = std::dynamic_pointer_cast<platform::RecordingMixer>(app->mixer())) mixer->clearCalls();
    }
    // Counts lines equal to the whole text, not lines that merely contain it.
    int count(const std::string& line) const {
        int n = 0;
        for (const auto& l : log.lines()) n += l == line;
        return n;
    }
    void shoot(const std::string& file) {
        if (auto* renderer = platform::Renderer::current()) renderer->writePng(std::string(BRUM_BUILD_DIR) + "/" + file);
    }
    bool loaderShown() const {
        auto loader = game::Game::instance().loader;
        return loader && loader->parent();
    }
    std::shared_ptr<platform::EditorClip> control(const std::string& name) { return board()->leaderboardView->getClipByName(name); }
};

// The search resumes one character after the last hit, so overlapping hits count too: "aa" is
// found twice in "aaa".
int countOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class LeaderboardOverlayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes that run at the same time from sharing, or deleting,
        // one another's profile.
        profile = std::filesystem::temp_directory_path() / ("brum-leaderboard-zed-" + std::to_string(getpid()));
        zedProfile(profile);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(profile); }
    static StartupRig::Options zed(const std::string& script = "") {
        StartupRig::Options options;
        options.profileFrom = profile;
        options.script = script;
        return options;
    }
    static inline std::filesystem::path profile;
};

} // namespace

// The scripted road: open from the top bar, read the list, fold it on the player's row, read the
// panel, then two Backs lead to the start screen.
TEST_F(LeaderboardOverlayTest, ScriptedRoadThroughTheList) {
    // Each script line begins with the frame at which it runs. The texts are read at 800 and 900,
    // one frame before the tap that changes the view.
    BoardRig rig("leaderboard-script", zed("700 tapname leaderboardBtn\n"
                                            "800 texts LeaderboardView\n"
                                            "801 tapname LeaderboardObject#1\n"
                                            "900 texts tankView\n"
                                            "901 tapname btnBack\n"
                                            "960 tapname btnBack\n"));
    // The limit is 699 because the script taps leaderboardBtn at 700; the menu must be there by
    // then.
    ASSERT_TRUE(rig.runUntil([&] { return rig.inMenu(); }, 699));
    rig.runTo(800);
    rig.shoot("leaderboard_unfolded.png");
    rig.runTo(801);
    std::string list;
    for (const auto& line : rig.log.lines())
        if (line.rfind("script texts LeaderboardView: ", 0) == 0) list = line;
    // The list has 15 rows, and with one record in the profile 15 - 1 = 14 of them have an empty
    // position.
    EXPECT_EQ(countOf(list, "lblPosition="), 15) << list;
    EXPECT_NE(list.find(R"(lblPosition="1" lblName="Zed" lblScore="1,234,567" lblZombiesKilled="42" lblLevel="7")"),
              std::string::npos) << list;
    EXPECT_EQ(countOf(list, R"(lblPosition="")"), 14);
    rig.runTo(900);
    rig.shoot("leaderboard_folded.png");
    rig.runTo(901);
    EXPECT_GE(rig.lineIndex(R"(script texts tankView: tank_name="Cromwell")"), 0);
    // Stops with the tap of frame 901 done and that of frame 960 still to come, so the board must
    // be unfolded but open.
    rig.runTo(960);
    EXPECT_EQ(machineState(), "Leaderboard") << "the first Back unfolds";
    const int before = rig.count("StartScreen beginStartScreen");
    rig.runTo(1040);
    EXPECT_EQ(machineState(), "Post");
    EXPECT_EQ(rig.count("StartScreen beginStartScreen"), before + 1);
    EXPECT_FALSE(rig.app->quitRequested());
}

// The busy indicator from the drop-in to 2 s after the fill, also for a board closed during the
// drop-in; the fold one row after the other and the quick unfold.
TEST_F(LeaderboardOverlayTest, ClockedIndicatorFoldAndUnfold) {
    BoardRig rig("leaderboard-clocks", zed());
    rig.waitForMenu();
    overlays().leaderboard();
    EXPECT_TRUE(rig.loaderShown());
    rig.frames(18);  // the 0.3 s drop-in: the list is filled at its end
    auto b = board();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->leaderboardRecords[0]->viewItem->currentFrame(), 3) << "the player's own look";
    // At 60 frames a second 2 s are 120 frames, so with the fill at frame 18 the indicator goes at
    // about frame 138. Frame 18 + 115 = 133 still shows it, and frame 143 no longer does.
    rig.frames(115);
    EXPECT_TRUE(rig.loaderShown());
    rig.frames(10);
    EXPECT_FALSE(rig.loaderShown());

    // Empty rows ignore the pointer and taps.
    rig.clearPlays();
    auto& empty = b->leaderboardRecords[5]->viewItem;
    rig.hover(empty);
    EXPECT_EQ(empty->currentFrame(), 1);
    rig.tap(empty);
    EXPECT_FALSE(b->listIsHidden);
    EXPECT_TRUE(rig.plays().empty());

    // The fold: row 0 arrives after 0.1 s, row 14 after 1.5 s.
    const auto start = b->leaderboardRecords[0]->startPosition;
    const float ownY14 = b->leaderboardRecords[14]->viewItem->y();
    rig.tap(b->leaderboardRecords[0]->viewItem);
    EXPECT_TRUE(b->listIsHidden);
    EXPECT_TRUE(b->leaderboardRecords[0]->viewItem->parent() == b->leaderboardView.get());
    // Row 0 needs 0.1 s, or 6 frames. The tap has already run one since the release, so 5 more
    // bring it into place while row 14 is still on its way.
    rig.frames(5);
    EXPECT_FLOAT_EQ(b->leaderboardRecords[0]->viewItem->y(), start.y);
    EXPECT_GT(b->leaderboardRecords[14]->viewItem->y(), start.y);
    rig.frames(82);  // 1.5 s after the tap's release
    EXPECT_GT(b->leaderboardRecords[14]->viewItem->y(), start.y);
    // At the check above 1 + 5 + 82 = 88 frames have passed since the release; these two complete
    // the 90 that make 1.5 s.
    rig.frames(2);
    EXPECT_FLOAT_EQ(b->leaderboardRecords[14]->viewItem->y(), start.y);
    EXPECT_TRUE(rig.control("tankView")->visible());

    // Back unfolds in 0.15 s and hides the panel.
    rig.tap(rig.control("btnBack"));
    EXPECT_FALSE(b->listIsHidden);
    // With the tap's own last frame these 8 make 9 frames, or 0.15 s.
    rig.frames(8);
    EXPECT_FLOAT_EQ(b->leaderboardRecords[14]->viewItem->y(), ownY14);
    EXPECT_FALSE(rig.control("tankView")->visible());
    EXPECT_EQ(machineState(), "Leaderboard");

    // Closed during the drop-in: the indicator still goes 2 s later.
    overlays().none();
    rig.frames(40);
    overlays().leaderboard();
    rig.frames(5);
    overlays().none();
    EXPECT_TRUE(rig.loaderShown());
    // The board closed 5 frames after opening. From the close, 100 frames are short of the 120
    // that make 2 s, and 130 are past them. Were the 2 s counted from the planned fill at frame
    // 18, the indicator would last until 133 frames after the close and the last check would fail.
    rig.frames(100);
    EXPECT_TRUE(rig.loaderShown());
    rig.frames(30);
    EXPECT_FALSE(rig.loaderShown());
}

// The tabs and Garage.
TEST_F(LeaderboardOverlayTest, ControlsOfTheBoard) {
    BoardRig rig("leaderboard-controls", zed());
    rig.waitForMenu();
    overlays().leaderboard();
    rig.frames(30);
    auto b = board();
    ASSERT_TRUE(b);

    // A filled row answers the pointer: the hover sound and look, then its own look again.
    rig.clearPlays();
    auto own = b->leaderboardRecords[0]->viewItem;
    rig.hover(own);
    EXPECT_EQ(own->currentFrame(), 2);
    EXPECT_EQ(rig.plays(), (std::vector<std::string>{"Sfx_Menu_Hover_01"}));
    rig.hover(b->leaderboardRecords[9]->viewItem);
    EXPECT_EQ(own->currentFrame(), 3);

    // Top players only clicks.
    rig.clearPlays();
    rig.tap(rig.control("btnTopPlayers"));
    EXPECT_EQ(rig.plays(), (std::vector<std::string>{"Sfx_Menu_Hover_01", "Sfx_Menu_Click_01"}));
    EXPECT_TRUE(b->personalView);
    EXPECT_FALSE(b->listIsHidden);
    EXPECT_EQ(machineState(), "Leaderboard");

    // My position while folded unfolds and fills the list from the record as it is now.
    rig.tap(b->leaderboardRecords[0]->viewItem);
    ASSERT_TRUE(b->listIsHidden);
    (*game::StorageServiceProvider::getUserData())["nickname"] = "Yan";
    // The 100 frames outlast the 90-frame fold. The nickname was changed after the list was
    // filled, so "Yan" can appear only if the rows are filled again.
    rig.frames(100);
    rig.tap(rig.control("btnPosition"));
    EXPECT_FALSE(b->listIsHidden);
    auto name = std::dynamic_pointer_cast<platform::TextField>(b->leaderboardRecords[0]->viewItem->getChildByName("lblName"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "Yan");
    for (const char* arrow : {"btnScrollLeft", "btnScrollRight", "btnScrollLeftTanks", "btnScrollRightTanks"})
        EXPECT_FALSE(rig.control(arrow)->visible()) << arrow;

    // Garage: the board leaves and the garage comes without the start screen between.
    const int starts = rig.count("StartScreen beginStartScreen");
    rig.tap(rig.control("btnGarage"));
    rig.frames(40);
    EXPECT_EQ(machineState(), "Garage");
    EXPECT_TRUE(overlays().garageOverlay);
    EXPECT_EQ(board(), nullptr);
    // An unchanged count shows that the start screen was not begun on the way, which the final
    // state alone could not tell.
    EXPECT_EQ(rig.count("StartScreen beginStartScreen"), starts);
}

// Scores as a row shows them, and the fallbacks of a row.
TEST_F(LeaderboardOverlayTest, RowsGroupScoresAndFallBack) {
    BoardRig rig("leaderboard-rows", zed());
    rig.waitForMenu();
    overlays().leaderboard();
    rig.frames(30);
    auto b = board();
    ASSERT_TRUE(b);
    auto& row = *b->leaderboardRecords[3];
    auto label = [&](const char* name) {
        return std::dynamic_pointer_cast<platform::TextField>(row.viewItem->getChildByName(name))->text();
    };
    const struct Case {
        std::int64_t score;
        const char* shown;
    } cases[] = {{0, "0"}, {1000, "1,000"}, {1234567, "1,234,567"}, {2000000000, "2,000,000,000"}, {999, "999"}};
    for (const Case& c : cases) {
        row.update(3, 4, game::ScoreRecord{"", "", c.score, 1, 2, "someone"});
        EXPECT_EQ(label("lblScore"), c.shown);
    }
    // The row still holds the last case, whose nickname and country are empty. The name takes its
    // number from update's second argument, 4, not from the first, 3.
    EXPECT_EQ(label("lblName"), "Player 4") << "no nickname";
    EXPECT_FALSE(row.country->visible()) << "no country, no flag";
    EXPECT_EQ(row.viewItem->currentFrame(), 1) << "another player's row";
    row.update(3, 4, game::ScoreRecord{"Ann", "World", 5, 1, 2, "someone"});
    EXPECT_TRUE(row.country->visible()) << "a place without a flag shows the unknown one";
    row.update(3, 4, std::nullopt);
    EXPECT_EQ(label("lblPosition"), "");
    EXPECT_FALSE(row.showsRank());

    // Only the digits before the point are grouped, and a minus sign is not counted as a digit.
    EXPECT_EQ(LeaderboardRecord::groupDigits("1234567.891"), "1,234,567.891");
    EXPECT_EQ(LeaderboardRecord::groupDigits("-1234"), "-1,234");
}
