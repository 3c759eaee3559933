/*
 * Drives the Game hub through its public calls and checks the effects on the stored profile, the
 * mixer, the frame loop and the recorded states. Most tests boot a whole application with
 * StartupRig and wait for the menu, because the hub ignores focus changes until its data has
 * loaded. The renderer poll test builds the hub by hand and moves only the runtime clock, so it
 * resets the process before and after itself.
 */
#include "StartupRig.hpp"

#include "game/GpuRenderer.hpp"
#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "platform/display/Stage.hpp"
#include "platform/store/LocalStore.hpp"

#include <gtest/gtest.h>

using game::Game;

namespace {

// Opens the profile through a new store, so the answer comes from what was saved and not from the
// hub's memory. A value that is not a boolean counts as unmuted, and checking its type first keeps
// get<bool>() from throwing.
bool storedMute(const StartupRig& rig) {
    // What the device holds, read afresh.
    auto store = platform::LocalStore::make(rig.dir / "profile");
    const auto& record = store->open("playerObject")["playerObject"];
    return record["config"]["mute"].is_boolean() && record["config"]["mute"].get<bool>();
}

} // namespace

// mute(): stores the setting, sets the master volume and announces it.
TEST(Game, MuteStoresSetsVolumeAndAnnounces) {
    StartupRig rig("mute");
    ASSERT_TRUE(rig.runUntil([&] { return rig.inMenu(); }, 600));
    std::vector<bool> announced;
    // any_cast throws unless the event carries exactly a bool, so the payload's type is checked
    // too.
    auto sub = Game::instance().addEventListener(game::GameEvent::MUTE, [&](platform::Event& e) {
        announced.push_back(std::any_cast<bool>(e.data()));
    });
    for (bool muted : {true, false, true}) {
        // No frame runs between the call and the checks, so the store and the volume must both
        // change before mute() returns.
        Game::instance().mute(muted);
        EXPECT_EQ(storedMute(rig), muted);
        EXPECT_DOUBLE_EQ(platform::Mixer::shared()->masterVolume(), muted ? 0 : 1);
    }
    EXPECT_EQ(announced, (std::vector<bool>{true, false, true}));
}

// Focus: deactivation silences and stops the renderer; activation brings back the saved mute.
TEST(Game, FocusFollowsTheSavedMute) {
    struct Row {
        bool muted;
        double volumeAfterActivate;
    };
    for (const Row& row : {Row{false, 1}, Row{true, 0}}) {
        StartupRig rig(row.muted ? "focus-muted" : "focus");
        ASSERT_TRUE(rig.runUntil([&] { return rig.inMenu(); }, 600));
        Game::instance().mute(row.muted);
        int mutes = 0;
        // Subscribed after the mute() call above, whose own announcement would otherwise be
        // counted.
        auto sub = Game::instance().addEventListener(game::GameEvent::MUTE, [&](platform::Event&) { ++mutes; });
        rig.app->handleInput(platform::InputEvent::of(platform::InputEvent::Kind::Deactivate));
        EXPECT_DOUBLE_EQ(platform::Mixer::shared()->masterVolume(), 0);
        EXPECT_TRUE(rig.app->frameLoop().renderingStopped());
        EXPECT_FALSE(Game::instance().gpuInstance->isStarted());
        rig.app->handleInput(platform::InputEvent::of(platform::InputEvent::Kind::Activate));
        EXPECT_DOUBLE_EQ(platform::Mixer::shared()->masterVolume(), row.volumeAfterActivate);
        EXPECT_FALSE(rig.app->frameLoop().renderingStopped());
        // The silence of the deactivation must not reach the store, or an unmuted player would
        // come back muted.
        EXPECT_EQ(storedMute(rig), row.muted);
        EXPECT_EQ(mutes, 0) << "activation announces nothing";
        EXPECT_GE(rig.lineIndex(std::string("handleActivate config.mute ") + (row.muted ? "true" : "false")), 0);
    }
}

// Before the data has loaded the hub does not follow the focus.
TEST(Game, DeactivationBeforeTheDataIsIgnored) {
    StartupRig rig("early-focus");
    rig.runTo(100);  // the logo
    rig.app->handleInput(platform::InputEvent::of(platform::InputEvent::Kind::Deactivate));
    EXPECT_DOUBLE_EQ(platform::Mixer::shared()->masterVolume(), 1);
    EXPECT_FALSE(rig.app->frameLoop().renderingStopped());
    rig.app->handleInput(platform::InputEvent::of(platform::InputEvent::Kind::Activate));
    EXPECT_TRUE(rig.runUntil([&] { return rig.inMenu(); }, 600));
    // A negative index means the line was never logged: the early activation was ignored as well,
    // while the boot still reached the menu.
    EXPECT_LT(rig.lineIndex("handleActivate config.mute false"), 0);
}

// startGamePlay: the level index must be on the list; state writes are announced every time.
TEST(Game, StartGamePlayTakesOnlyLevelsOfTheList) {
    StartupRig rig("levels");
    ASSERT_TRUE(rig.runUntil([&] { return rig.inMenu(); }, 600));
    auto& levels = *Game::instance().gpuGamePlay->levelsModel;
    // Three levels make 0 to 2 the valid indexes, so the table tries -1 and 3 just outside them.
    levels.levelsData(std::vector<vo::LevelVO>(3));
    // Drops the states recorded during the boot, so the total at the end counts only this test's.
    rig.states.clear();
    struct Row {
        int index;
        bool starts;
    };
    for (const Row& row : {Row{-1, false}, Row{3, false}, Row{2, true}, Row{0, true}, Row{2, true}}) {
        const std::size_t before = rig.states.size();
        const int current = levels.currentLevel();
        Game::instance().startGamePlay(row.index);
        EXPECT_EQ(rig.states.size(), before + (row.starts ? 1 : 0)) << row.index;
        // A refused index must leave the current level as it was, not only skip the state change.
        EXPECT_EQ(levels.currentLevel(), row.starts ? row.index : current) << row.index;
    }
    EXPECT_EQ(rig.states.back(), std::optional<std::string>("GamePlay"));
    // Going to "GamePlay" drops the start screen.
    EXPECT_EQ(game::ScreensManager::instance().underlayContainer()->numChildren(), 0);
    Game::instance().startGamePlay();  // no argument: level 0
    EXPECT_EQ(levels.currentLevel(), 0);
    Game::instance().setState(std::string("Menu"));
    Game::instance().setState(std::string("Menu"));
    // Three starts from the table, one without an argument and two writes of "Menu" make 6. The
    // second "Menu" counts although the state is the same.
    EXPECT_EQ(rig.states.size(), 6u);
}

// A renderer that never runs: the poll gives up after its timeout with a fatal error.
TEST(Game, RendererThatNeverRunsEndsThePoll) {
    resetGameProcess();
    platform::Log::Capture log;
    auto stage = platform::Stage::make(1280, 720);
    for (bool available : {true, false}) {
        // Each pass needs a new hub and a new clock, or timeouts still pending from the first
        // would run in the second.
        Game::resetInstance();
        platform::RuntimeClock::resetInstance();
        game::GameVals::ASSET_ROOT = BRUM_ASSETS_OUT;
        Game& hub = Game::instance();
        hub.gpuInstance = std::make_shared<game::GpuRenderer>(stage, platform::FrameLoop::instance(),
                                                              [] { return game::GpuGamePlay::make(); },
                                                              game::GpuRenderer::Options{}, "test");
        hub.gpuInstance->setContextAvailable(available);
        std::vector<std::string> fatal;
        // Set before init(), so that an error from the poll is collected here.
        hub.setFatalHandler([&](const std::string& m) { fatal.push_back(m); });
        hub.init(stage);
        // 120 steps of 100 ms make 12 seconds on the clock, which must be longer than the poll's
        // timeout.
        for (int i = 0; i < 120; ++i) platform::RuntimeClock::instance().advanceMilliseconds(100);
        if (available) {
            EXPECT_TRUE(fatal.empty());
            EXPECT_TRUE(hub.gpuGamePlay);
            EXPECT_LE(hub.rendererPolls(), 1);
        } else {
            ASSERT_EQ(fatal.size(), 1u);
            EXPECT_NE(fatal[0].find("renderer did not start"), std::string::npos);
            EXPECT_FALSE(hub.gpuGamePlay);
            // After giving up, the poll must not leave another timeout armed.
            EXPECT_EQ(platform::RuntimeClock::instance().pendingTimeoutCount(), 0u);
        }
        // Both passes share the stage, so what the first one put on the battle layer is taken off
        // before the next.
        stage->battleLayer()->removeChildren();
    }
    resetGameProcess();
}

// The busy indicator: shown on top of the stage, hidden on the animation clock.
TEST(Game, BusyIndicatorHidesOnTheAnimationClock) {
    StartupRig rig("busy");
    ASSERT_TRUE(rig.runUntil([&] { return rig.inMenu(); }, 600));
    Game& hub = Game::instance();
    ASSERT_TRUE(hub.loader);
    hub.displayLoader();
    EXPECT_EQ(hub.loader->parent(), rig.app->stage()->menuLayer().get());
    EXPECT_TRUE(hub.loader->isPlaying());
    hub.hideLoader(1);
    rig.app->frameLoop().setRenderingStopped(true);  // a stopped renderer holds the hide back
    // These 90 frames must not count toward the delay; the 61 drawn after rendering resumes are
    // enough to complete it.
    for (int i = 0; i < 90; ++i) rig.app->runFrame();
    EXPECT_TRUE(hub.loader->parent());
    rig.app->frameLoop().setRenderingStopped(false);
    for (int i = 0; i < 61; ++i) rig.app->runFrame();
    EXPECT_FALSE(hub.loader->parent());
    EXPECT_FALSE(hub.loader->isPlaying());
    // The loader is already off the stage, so this call must cope with having no parent to remove
    // it from.
    hub.hideLoader(0);  // not shown: only stops
    rig.app->runFrame();
    rig.app->runFrame();
    EXPECT_FALSE(hub.loader->parent());
}
