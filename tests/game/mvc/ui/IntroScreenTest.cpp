// The intro film in the booted game: its frame rate, soundtrack and music, the poster, the skip,
// the analytics lines, the one close a showing allows, and a second showing.
#include "StartupRig.hpp"

#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/data/persistence/PersistentLevels.hpp"
#include "game/mvc/ui/screens/major/intro/IntroScreen.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/ScreenSystem.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/FrameLoop.hpp"
#include "platform/sound/RecordingMixer.hpp"

namespace {

using game::IntroScreen;

// Boots the game to its menu and counts what it logs and what it sends to the recording mixer, so
// a test can ask how often something happened and not just whether it did.
struct IntroRig : StartupRig {
    std::shared_ptr<platform::RecordingMixer> mixer;

    // A fatal gtest assertion cannot be used in a constructor, so the checks here are EXPECT: a
    // failed boot is recorded and the test body still runs.
    explicit IntroRig(const std::string& name) : StartupRig(name) {
        EXPECT_TRUE(runUntil([&] { return inMenu(); }, 600));
        frames(60);
        // The cast gives null when the shared mixer is of another kind. plays and stops read their
        // calls from this pointer, so they need it to succeed.
        mixer = std::dynamic_pointer_cast<platform::RecordingMixer>(platform::Mixer::shared());
        EXPECT_TRUE(mixer);
    }
    // runTo takes an absolute frame number, so a relative wait adds n to the current count. The
    // limits given to runUntil are absolute in the same way.
    void frames(int n) { runTo(app->frameCount() + n); }
    IntroScreen& intro() { return *game::ScreensManager::instance().screen()->_intro; }
    // The intro shown as the menu shows it; runs until the film plays.
    void show() {
        // Clearing here makes later line counts cover this showing alone; the second showing in
        // the first test relies on that to expect one createVideo line.
        log.clear();
        game::ScreensManager::instance().screen()->gotoIntro();
        // introMovie is empty until the film is made and again after the screen closes, so it is
        // tested before isPlaying.
        EXPECT_TRUE(runUntil([&] { return intro().introMovie && intro().introMovie->isPlaying(); }, app->frameCount() + 60));
    }
    // Compares whole lines, so a line with extra text after the wanted words is not counted.
    int count(const std::string& line) const {
        int n = 0;
        for (const auto& l : log.lines()) n += l == line;
        return n;
    }
    // Counts since the last clearCalls on the mixer; clearing the log does not reset it.
    int plays(const std::string& sound) const {
        int n = 0;
        for (const auto& call : mixer->calls()) n += call.op == "play" && call.sound == sound;
        return n;
    }
    int stops(const std::string& sound) const {
        int n = 0;
        for (const auto& call : mixer->calls()) n += call.op == "stop" && call.sound == sound;
        return n;
    }
    // currentLevel is an index into the level list, not a level number, so the name is read from
    // the entry it points at.
    std::string levelPlaying() {
        auto& levels = *game::Game::instance().gpuGamePlay->levelsModel;
        return levels.levels()[std::size_t(levels.currentLevel())].levelName;
    }
    bool inGamePlay() const {
        const auto& s = game::Game::instance().state();
        return s && *s == "GamePlay";
    }
};

const std::string SKIP_EVENT = "IntroScreen select_content item_id=true content_type=skip button pressed";

} // namespace

TEST(IntroScreen, FilmPlaysAt24WithItsSoundsThenThePosterLeadsToTheFirstLevel) {
    IntroRig rig("intro-film");
    // The menu has been running for at least 60 frames, so its own sound calls are dropped before
    // the film's are counted.
    rig.mixer->clearCalls();
    rig.show();
    auto& intro = rig.intro();
    // Only the presence of these lines is checked, not their order; a negative index means the
    // line was never logged.
    for (const char* line : {"IntroScreen loadVideo", "IntroScreen startVideo", "IntroScreen is not loaded. Loading...",
                             "IntroScreen createBackground", "IntroScreen createVideo", "IntroScreen createSkipBtn",
                             "IntroScreen tutorial_begin"})
        EXPECT_GE(rig.lineIndex(line), 0) << line;
    EXPECT_EQ(platform::FrameLoop::instance().frameRate(), 24);
    EXPECT_TRUE(intro.loaded());
    EXPECT_FALSE(game::PersistenceManager::persistentLevels()->new_user);
    ASSERT_TRUE(intro.skipButton);
    EXPECT_FLOAT_EQ(intro.skipButton->x(), 708);
    EXPECT_FLOAT_EQ(intro.skipButton->y(), 25);
    rig.frames(2);
    EXPECT_EQ(rig.plays(IntroScreen::FILM_SOUND), 1) << "the soundtrack from frame 1";
    EXPECT_EQ(rig.plays("Msc_Intro_01"), 0);

    // The music from frame 15, once.
    ASSERT_TRUE(rig.runUntil([&] { return intro.introMovie->currentFrame() >= 16; }, rig.app->frameCount() + 60));
    rig.frames(2);
    EXPECT_EQ(rig.plays("Msc_Intro_01"), 1);

    // The last frame: the film and its sound stop, the skip button fades, the poster comes.
    const int total = intro.introMovie->totalFrames();
    // 110 frames at 24 fps last about 4.6 s, so the bound leaves a little room below five seconds.
    EXPECT_GE(total, 110) << "about 5 s at 24 fps";
    ASSERT_TRUE(rig.runUntil([&] { return rig.lineIndex("IntroScreen showPoster") >= 0; }, rig.app->frameCount() + 200));
    EXPECT_FALSE(intro.introMovie->isPlaying());
    EXPECT_EQ(rig.stops(IntroScreen::FILM_SOUND), 1);
    ASSERT_TRUE(intro.enlistScreen);
    // Thirty frames let both fades finish, since the checks that follow want the end values 1 and
    // 0 and not something in between.
    rig.frames(30);
    EXPECT_FLOAT_EQ(intro.enlistScreen->alpha(), 1);
    EXPECT_FLOAT_EQ(intro.skipButton->alpha(), 0);
    EXPECT_EQ(intro.skipButton->parent(), &intro) << "still in place";
    const float posterX = intro.enlistScreen->x(), posterY = intro.enlistScreen->y();
    EXPECT_FLOAT_EQ(posterX, 380);
    EXPECT_FLOAT_EQ(posterY, 295);

    // A poster tap: tutorial_complete, no select_content; the first level at 60 fps.
    game::LevelsDataProvider::setCurMissionNum(3);
    intro.posterTapped();
    EXPECT_EQ(rig.count("IntroScreen tutorial_complete"), 1);
    EXPECT_EQ(rig.count(SKIP_EVENT), 0);
    // Checked before another frame runs: the tap takes the poster off the display at once, while
    // the level may take up to 60 frames to start.
    EXPECT_EQ(intro.enlistScreen->parent(), nullptr);
    ASSERT_TRUE(rig.runUntil([&] { return rig.inGamePlay(); }, rig.app->frameCount() + 60));
    EXPECT_EQ(rig.levelPlaying(), "F1M1L1");
    EXPECT_EQ(game::LevelsDataProvider::curFactionNum(), 1);
    EXPECT_EQ(game::LevelsDataProvider::curMissionNum(), 1);
    EXPECT_EQ(game::LevelsDataProvider::curLevelNum(), 1);
    EXPECT_EQ(rig.count("IntroScreen startFirstLevel"), 1);
    // Closing drops the film and the skip button but not the screen, so the reference taken above
    // stays usable for the second showing.
    EXPECT_FALSE(intro.introMovie);
    EXPECT_FALSE(intro.skipButton);
    EXPECT_FALSE(intro.loaded());
    rig.frames(30);
    EXPECT_FALSE(intro.background) << "faded out and dropped";

    // A second showing makes a new film and skip button and shows the poster at the same place.
    rig.show();
    EXPECT_EQ(rig.count("IntroScreen createVideo"), 1);
    EXPECT_EQ(rig.count("IntroScreen tutorial_begin"), 1);
    // Ending the film by hand brings the poster without playing every frame again.
    intro.endVideo();
    rig.frames(30);
    EXPECT_FLOAT_EQ(intro.enlistScreen->x(), posterX);
    EXPECT_FLOAT_EQ(intro.enlistScreen->y(), posterY);
}

TEST(IntroScreen, ASkipClosesOnceAndEarlySkipsPlayNoMusic) {
    struct Case {
        const char* name;
        // Not read when afterTheEnd is set, hence the 0 there. Frame 10 lies before the music cue
        // at frame 15.
        int atFrame;      // the film's frame at the first tap
        bool afterTheEnd; // the tap comes once the poster shows
    };
    for (const Case& c : {Case{"skip at frame 10", 10, false}, Case{"skip after the film ended", 0, true}}) {
        SCOPED_TRACE(c.name);
        // Each case boots its own game, so the guard against a second close starts unset both
        // times.
        IntroRig rig("intro-skip");
        rig.mixer->clearCalls();
        rig.show();
        auto& intro = rig.intro();
        if (c.afterTheEnd) {
            ASSERT_TRUE(rig.runUntil([&] { return rig.lineIndex("IntroScreen showPoster") >= 0; }, rig.app->frameCount() + 200));
            rig.frames(10);
        } else {
            ASSERT_TRUE(rig.runUntil([&] { return intro.introMovie->currentFrame() >= c.atFrame; }, rig.app->frameCount() + 60));
        }
        // Two taps in a row: the second is ignored, the level starts once.
        intro.skip();
        intro.skip();
        rig.frames(2);
        // Two frames later the guard must still hold, not just within the frame of the first tap.
        intro.skip();
        EXPECT_EQ(rig.count(SKIP_EVENT), 1);
        EXPECT_EQ(rig.count("IntroScreen tutorial_complete"), 0);
        ASSERT_TRUE(rig.runUntil([&] { return rig.inGamePlay(); }, rig.app->frameCount() + 60));
        rig.frames(30);
        EXPECT_EQ(rig.count("IntroScreen startFirstLevel"), 1);
        int starts = 0;
        // rfind with position 0 tests for a prefix, because the log line may go on after the level
        // name.
        for (const auto& line : rig.log.lines()) starts += line.rfind("[Game] startGamePlay F1M1L1", 0) == 0;
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(platform::FrameLoop::instance().frameRate(), 30) << "the mission's rate once the level runs";
        // After a full film the music has already played at its cue, so only the early skip can
        // expect none.
        if (!c.afterTheEnd) {
            EXPECT_EQ(rig.plays("Msc_Intro_01"), 0);
        }
        // At least one, because in the second case the end of the film has already stopped the
        // soundtrack before the skip.
        EXPECT_GE(rig.stops(IntroScreen::FILM_SOUND), 1) << "the soundtrack stops with the film";
    }
}
