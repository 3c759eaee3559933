/*
 * Drives the levels model through a fully started game: unlocking and starting the next level,
 * starting one by name from the command line, and the order in which the battle's parts hear
 * mission events. The usual path is to run a StartupRig to the menu, call play() to choose and
 * start a level, then call the model and compare recorded events, state changes and log lines. The
 * current faction, mission and level live in LevelsDataProvider as global state, and
 * unlockNextlevel() works from them. The helpers look the battle up through the game singleton on
 * each call, so they need a running rig.
 */
#include "StartupRig.hpp"

#include <cstdio>

#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "game/mvc/data/levels/FactionVO.hpp"
#include "game/mvc/data/levels/LevelsData.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/levels/MissionVO.hpp"
#include "game/mvc/services/firebase/LocalFirebase.hpp"
#include "platform/app/CommandLine.hpp"
#include "platform/settings/Settings.hpp"
#include "platform/store/LocalStore.hpp"

#include <stdexcept>

namespace {

using game::LevelsDataProvider;

game::GpuGamePlay& battle() { return *game::Game::instance().gpuGamePlay; }
game::LevelsModel& levels() { return *battle().levelsModel; }
game::GamePlayModel& mission() { return *battle().gamePlayModel; }

// A faction, mission or level that does not exist counts as not unlocked, so false does not prove
// that the level is there.
bool unlocked(int f, int m, int l) {
    auto faction = LevelsDataProvider::levelsData()->getFaction(f);
    auto missionVO = faction ? faction->getMission(m) : nullptr;
    auto level = missionVO ? missionVO->getLevel(l) : nullptr;
    return level && !level->locked;
}

// Plays `name` from the menus' state, as the level map does.
void play(StartupRig& rig, int f, int m, int l) {
    // The three numbers must be set as well as the index: the index picks the level to start,
    // while the numbers decide which level comes next.
    LevelsDataProvider::setCurFactionNum(f);
    LevelsDataProvider::setCurMissionNum(m);
    LevelsDataProvider::setCurLevelNum(l);
    const auto index = LevelsDataProvider::retrieveIndexOfLevel(f, m, l, levels().levels());
    // ASSERT_TRUE needs a function returning void and leaves only this one when it fails.
    ASSERT_TRUE(index);
    game::Game::instance().startGamePlay(*index);
    // The mission starts on one frame and its level is built on the next.
    rig.runTo(rig.app->frameCount() + 2);
}

// Subscribes to the live mission, so it is created after play() when the first start should not be
// recorded. The listeners capture this, so the object must stay where it was built. Restarts are a
// separate event, "gameReset", and are not recorded.
struct Recorder {
    std::vector<std::string> events;
    std::vector<platform::Subscription> subs;
    Recorder() {
        for (const std::string* type : {&game::GamePlayEvent::GAME_PLAY_START, &game::GamePlayEvent::GAME_PLAY_END})
            subs.push_back(mission().addEventListener(*type, [this, type](platform::Event&) { events.push_back(*type); }));
    }
};

// A failing analytics service: the report throws.
struct FailingAnalytics : game::LocalFirebase {
    FailingAnalytics() : LocalFirebase(platform::Settings()) {}
    bool logEvent(const std::string&, const Payload&) override { throw std::runtime_error("no network"); }
};

TEST(LevelsModel, TheLastLevelOfAMissionOpensTheNextOnTheMissionMap) {
    std::filesystem::path profile;
    {
        StartupRig rig("levels-next-mission");
        ASSERT_TRUE(rig.runUntil([&] { return rig.inMenu(); }, 600));
        levels().analytics = std::make_shared<FailingAnalytics>();
        // Level 21 is the last of a mission, so the next level is the first of mission 2.
        play(rig, 1, 1, 21);
        ASSERT_FALSE(unlocked(1, 2, 1));
        levels().unlockNextlevel();  // the report fails; the unlock does not
        EXPECT_TRUE(unlocked(1, 2, 1));
        EXPECT_TRUE(rig.log.contains("the level-up report failed"));
        Recorder recorder;
        // Drops the states passed through on the way into the level, so back() below comes from
        // nextLevel().
        rig.states.clear();
        // The mission map takes the unlocked mission when it shows (its padlock opens once), so it
        // is read as the hub turns to "Menu", before the map appears.
        int unlockedAtMenu = -1;
        auto menuListener = game::Game::instance().addEventListener(game::GameEvent::GAME_STATE_CHANGED, [&](platform::Event&) {
            // Only the first state change is read; -1 marks that none has come yet.
            if (unlockedAtMenu < 0) unlockedAtMenu = LevelsDataProvider::unlockedMission();
        });
        levels().nextLevel();
        // A lone "gameEnd" means the mission was left for the map; no level of mission 2 starts by
        // itself.
        EXPECT_EQ(recorder.events, std::vector<std::string>{"gameEnd"});
        EXPECT_EQ(unlockedAtMenu, 2);
        EXPECT_EQ(LevelsDataProvider::unlockedMission(), 0) << "the map has shown the unlock";
        ASSERT_FALSE(rig.states.empty());
        EXPECT_EQ(rig.states.back(), std::optional<std::string>("Menu"));
        // The process id keeps test processes running at the same time out of each other's folder.
        profile = std::filesystem::temp_directory_path() / ("brum-levels-saved-" + std::to_string(getpid()));
        std::filesystem::remove_all(profile);
        // The player's profile as a quit would leave it: every save on the device.
        platform::LocalStore::drainAll();
        std::filesystem::copy(rig.dir / "profile", profile);
    }
    // The first rig has been destroyed at the end of its block, since both use the same game
    // singleton. The second boots from the copied profile, so an unlock seen there can only come
    // from storage.
    StartupRig::Options fromProfile;
    fromProfile.profileFrom = profile;
    StartupRig again("levels-next-mission-again", fromProfile);
    ASSERT_TRUE(again.runUntil([&] { return again.inMenu(); }, 600));
    EXPECT_TRUE(unlocked(1, 2, 1)) << "the unlock was stored";
    std::filesystem::remove_all(profile);
}

TEST(LevelsModel, NextLevelWithinAMissionIsANewStartAndTheMaximumScoreRepeats) {
    StartupRig rig("levels-next");
    ASSERT_TRUE(rig.runUntil([&] { return rig.inMenu(); }, 600));
    play(rig, 1, 3, 5);
    // Baseline for two checks: a restart leaves the count as it is, the next level adds one.
    const int played = mission().games_played;
    const auto maxAtStart = levels().maxScore;
    EXPECT_GT(maxAtStart, 0);
    mission().restartGamePlay();
    rig.runTo(rig.app->frameCount() + 2);
    EXPECT_EQ(levels().maxScore, maxAtStart);
    EXPECT_EQ(mission().games_played, played) << "a restart is no new game";

    // Moving from level 5 to 6 inside one mission gives only "gameStart", without a "gameEnd"
    // between them.
    levels().unlockNextlevel();
    Recorder recorder;
    levels().nextLevel();
    rig.runTo(rig.app->frameCount() + 2);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"gameStart"});
    ASSERT_TRUE(mission().currentLevelVO());
    EXPECT_EQ(mission().currentLevelVO()->levelName, "F1M3L6");
    EXPECT_EQ(mission().games_played, played + 1);

    // After the very last level nothing is unlocked or stored.
    const auto before = LevelsDataProvider::levelsData()->getFaction(3)->locked;
    // Faction 3, mission 6, level 21 ends the list. Only the current numbers are set, no level is
    // played, because unlockNextlevel() reads them.
    LevelsDataProvider::setCurFactionNum(3);
    LevelsDataProvider::setCurMissionNum(6);
    LevelsDataProvider::setCurLevelNum(21);
    levels().unlockNextlevel();
    EXPECT_EQ(LevelsDataProvider::levelsData()->getFaction(3)->locked, before);
    EXPECT_FALSE(unlocked(1, 1, 22));
}

TEST(LevelsModel, ALevelFromTheCommandLine) {
    // In turn: mission above 6, faction below 1, level above 21, leading zero, lower case, missing
    // level number.
    for (const char* bad : {"F1M7L1", "F0M1L1", "F1M1L22", "F1M1L01", "f1m1l1", "F1M1L"}) {
        const auto line = platform::CommandLine::parse(std::vector<std::string>{"--level", bad});
        EXPECT_EQ(line.error(), std::string("brumvale: --level: expected a level name like F1M1L1, got '") + bad + "'");
    }
    StartupRig::Options withLevel;
    withLevel.level = "F1M1L2";
    StartupRig rig("levels-command-line", withLevel);
    ASSERT_TRUE(rig.runUntil([&] { return rig.log.contains("[mission] levelCreated"); }, 600));
    // The frame the level starts on follows the size of the packaged assets; the menu, the state
    // "GamePlay" and the start share it, and the level is built on the next one.
    std::string startLine;
    for (const auto& l : rig.log.lines())
        if (startLine.empty() && l.rfind("[mission] gameStart F1M1L2 at ", 0) == 0) startLine = l;
    // Cuts clock and frame out of the line: from "at 1.250 s frame 75" come "1.250" and 75. The
    // offsets 4 and 9 are the lengths of " at " and " s frame ".
    const auto at = startLine.find(" at "), frameWord = startLine.find(" s frame ");
    ASSERT_TRUE(at != std::string::npos && frameWord != std::string::npos) << startLine;
    const std::string clock = startLine.substr(at + 4, frameWord - at - 4);
    const long frame = std::stol(startLine.substr(frameWord + 9));
    // Searching with the same clock text proves that menu, battle state and start share one
    // moment.
    const int menu = rig.lineIndex("[Game] state \"Menu\" at " + clock + " s");
    const int play = rig.lineIndex("[Game] state \"GamePlay\" at " + clock + " s");
    const int start = rig.lineIndex(startLine);
    const int rate = rig.lineIndex("[GamePlayController] frame rate 30");
    // The build is logged on the next frame, its clock 2/60 s after the start's (both printed to the
    // millisecond, so the sum may round either way).
    int created = -1;
    const std::string createdTail = " s frame " + std::to_string(frame + 1);
    const auto lines = rig.log.lines();
    for (int i = 0; i < int(lines.size()); ++i) {
        const std::string& l = lines[std::size_t(i)];
        const std::string head = "[mission] levelCreated at ";
        // The length is compared first, because subtracting the tail's size from a shorter line
        // would wrap around and make compare() throw.
        if (l.rfind(head, 0) != 0 || l.size() < createdTail.size() ||
            l.compare(l.size() - createdTail.size(), createdTail.size(), createdTail) != 0)
            continue;
        const double when = std::stod(l.substr(head.size()));
        // Each printed time may be off by half a millisecond, together 0.001 s; the tolerance adds
        // a little slack.
        EXPECT_NEAR(when, std::stod(clock) + 2.0 / 60.0, 0.0011) << l;
        created = i;
        break;
    }
    // A line not found has index -1, which would pass the first comparison, so this one is checked
    // by itself. The chain of strict comparisons then proves that the others were found.
    EXPECT_GE(menu, 0);
    EXPECT_LT(menu, play);
    EXPECT_LT(play, start);
    EXPECT_LT(start, rate);
    EXPECT_LT(rate, created);
    // Another second of play, in which a repeated start would show up in the count.
    rig.runTo(rig.app->frameCount() + 30);
    int starts = 0;
    for (const auto& l : rig.log.lines()) starts += l.rfind("[mission] gameStart", 0) == 0;
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(unlocked(1, 1, 2)) << "a locked level plays and stays locked";
}

} // namespace

#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/events/GamePlayUIEvent.hpp"
#include "game/gamePlay/mvc/foreground/ForegroundController.hpp"
#include "game/gamePlay/mvc/model/ui/panels/AmmoPanelModel.hpp"
#include "game/gamePlay/mvc/view/GamePlayView.hpp"
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "platform/core/FrameLoop.hpp"
#include "platform/display/DisplayEvents.hpp"

namespace {

// The listeners of the mission events run in the battle's construction order: the mission
// controller, the HUD, the levels model, the ground, the world. Each probe runs inside the HUD's
// handler and sees what has run before it.
TEST(LevelsModel, MissionListenersRunInTheBattlesOrder) {
    StartupRig rig("levels-order");
    ASSERT_TRUE(rig.runUntil([&] { return rig.inMenu(); }, 600));
    auto& hud = *battle().gamePlayView->gamePlayUIView;
    struct Seen {
        int frameRate;
        std::int32_t maxScore;
        bool groundDrawn;
        bool teardownPending;
    };
    std::vector<Seen> seen;
    // The ammunition model announces its change while the HUD handles the mission event, which
    // makes this listener a view into the middle of the dispatch.
    auto probe = hud.ammoPanelModel->addEventListener(game::GamePlayUIEvent::AMMO_CHANGE, [&](platform::Event&) {
        seen.push_back({platform::FrameLoop::instance().frameRate(), levels().maxScore,
                        battle().foregroundController->foregroundBMD != nullptr,
                        mission().gameWorld()->teardownPending()});
    });
    // A marker no level produces: while it is still there, the levels model has not yet handled
    // the event.
    levels().maxScore = -7;
    play(rig, 1, 1, 3);  // "gameStart"
    // Only the first entry is used, as the ammunition may change more than once.
    ASSERT_GE(seen.size(), 1u);
    EXPECT_EQ(seen[0].frameRate, 30) << "the controller before the HUD";
    EXPECT_EQ(seen[0].maxScore, -7) << "the HUD before the levels model";
    EXPECT_FALSE(seen[0].groundDrawn) << "the HUD before the ground";
    EXPECT_FALSE(seen[0].teardownPending) << "the HUD before the world";
    EXPECT_NE(levels().maxScore, -7);

    seen.clear();
    levels().maxScore = -7;
    // The frame rate is not checked this time: it is 30 already, so it would say nothing about the
    // order.
    mission().restartGamePlay();  // "gameReset"
    ASSERT_GE(seen.size(), 1u);
    EXPECT_EQ(seen[0].maxScore, -7);
    EXPECT_FALSE(seen[0].teardownPending);
    EXPECT_NE(levels().maxScore, -7);
    rig.runTo(rig.app->frameCount() + 2);

    // "fire" of the last shell: the HUD's "noAmmo" comes before the world starts for the shot.
    std::vector<bool> worldRunning;
    auto noAmmo = mission().addEventListener(game::GamePlayEvent::NO_AMMO, [&](platform::Event&) {
        worldRunning.push_back(mission().gameWorld()->running());
    });
    // With a single shell left in slot 0, the shot below is the last one and must raise "noAmmo"
    // within fire() itself.
    for (auto& n : *hud.ammoPanelModel->ammoArr()) n = 0;
    (*hud.ammoPanelModel->ammoArr())[0] = 1;
    mission().fire(0);
    ASSERT_EQ(worldRunning.size(), 1u);
    EXPECT_FALSE(worldRunning[0]);
    EXPECT_TRUE(mission().gameWorld()->running());

    // "gameEnd": the controller's frame rate of the menus comes first.
    std::vector<int> ratesAtEnd;
    auto marker = platform::Sprite::make();
    // The HUD empties this container when the mission ends, so the marker's removal happens inside
    // the HUD's handler. Reading 60 there shows that the controller had already changed the rate
    // from 30.
    hud.ammoLeftContainer->addChild(marker);
    auto removed = marker->addEventListener(platform::DisplayEvents::REMOVED, [&](platform::Event&) {
        ratesAtEnd.push_back(platform::FrameLoop::instance().frameRate());
    });
    game::Game::instance().setState(std::string("Menu"));
    ASSERT_EQ(ratesAtEnd.size(), 1u);
    EXPECT_EQ(ratesAtEnd[0], 60);
}

TEST(LevelsModel, ANextLevelMissingFromTheListLeadsToTheLevelMap) {
    StartupRig rig("levels-missing-next");
    ASSERT_TRUE(rig.runUntil([&] { return rig.inMenu(); }, 600));
    play(rig, 1, 2, 4);
    // auto makes a copy, so erasing the level does not touch the model until levelsData() hands
    // the shorter list over.
    auto list = levels().levels();
    std::erase_if(list, [](const vo::LevelVO& l) { return l.levelName == "F1M2L5"; });
    // Copied as a string before the list is replaced, so it does not depend on the old list's
    // elements.
    const std::string playing = mission().currentLevelVO()->levelName;
    levels().levelsData(list);
    Recorder recorder;
    rig.states.clear();
    levels().nextLevel();
    EXPECT_TRUE(rig.log.contains("next level F1M2L5 is not in the level list"));
    // Only starts are counted, since leaving the mission may record a "gameEnd".
    EXPECT_EQ(std::count(recorder.events.begin(), recorder.events.end(), "gameStart"), 0);
    ASSERT_FALSE(rig.states.empty());
    EXPECT_EQ(rig.states.back(), std::optional<std::string>("Menu"));
    EXPECT_EQ(playing, "F1M2L4");
}

} // namespace
