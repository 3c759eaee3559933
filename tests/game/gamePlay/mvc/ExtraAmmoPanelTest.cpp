// The supply countdown in a battle on the test clock: T-05 to T-00 a second apart and "ammoSupply"
// at the sixth tick; the panel's opening and closing with the pause button and the ticking; a pause
// that holds it; a restart or an exit that drops it; a second countdown that opens it again.
#include "../BattleTestKit.hpp"

#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/events/GamePlayUIEvent.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/ExtraAmmoPanelController.hpp"
#include "game/gamePlay/mvc/model/ui/panels/ExtraAmmoPanelModel.hpp"
#include "game/gamePlay/mvc/view/GamePlayView.hpp"
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "game/gamePlay/mvc/view/ui/panels/ExtraAmmoPanelView.hpp"
#include "platform/core/Log.hpp"
#include "platform/sound/RecordingMixer.hpp"
#include "platform/sound/WavFile.hpp"
#include "sound/SoundManager.hpp"

#include <algorithm>

using namespace battle_test;

namespace {

const std::string TICKING = "Sfx_Supply_Drop_Counter_01";

struct CountdownBattle : Battle {
    std::shared_ptr<platform::RecordingMixer> mixer = platform::RecordingMixer::make();
    platform::Log::Capture log;
    std::vector<std::uint64_t> supplies;  // frames of "ammoSupply"
    platform::Subscription supplyListener;

    CountdownBattle() {
        sound::sound().setMixer(mixer);
        sound::sound().setSoundSource([](const std::string& name) {
            platform::WavFile pcm;
            pcm.sampleRate = 1000;
            pcm.channels = 1;
            pcm.samples.assign(100, 0);
            return platform::Sound::make(name, pcm);
        });
        supplyListener = hud().extraAmmoModel->addEventListener(game::GamePlayUIEvent::AMMO_SUPPLY,
                                                                 [this](platform::Event&) { supplies.push_back(sim.frame()); });
        auto level = flatLevel({record(1000, 0, 2400, 1170)});
        EXPECT_TRUE(startLevel(level));
        sim.runFrames(120);  // the tank has entered and the pause button shows
    }
    game::GamePlayUIView& hud() { return *sim.battle().gamePlayView->gamePlayUIView; }
    game::ExtraAmmoPanelView& panel() { return *hud().extraAmmoView; }
    game::ExtraAmmoPanelController& controller() { return *hud().extraAmmoController; }
    void frames(int n) { sim.runFrames(std::uint64_t(n)); }
    bool ticking() const {
        const auto names = mixer->soundingNames();
        return std::find(names.begin(), names.end(), TICKING) != names.end();
    }
    int lines(const std::string& text) const {
        const auto all = log.lines();
        return int(std::count(all.begin(), all.end(), text));
    }
    bool open() { return panel().visible() && !hud().pauseButton->visible() && ticking(); }
};

} // namespace

// From `start` with nothing holding it: T-05 at once and one text a second down to T-00, the panel
// open (faded in over 0.5 s, pause button hidden, ticking), "ammoSupply" 6 s after the start, then
// the panel gone with the ticking, the pause button back; the texts are logged once each.
TEST(ExtraAmmoPanel, CountsDownAndHandsOverToThePlane) {
    CountdownBattle b;
    ASSERT_TRUE(b.hud().pauseButton->visible());
    EXPECT_FALSE(b.panel().visible());
    const std::uint64_t started = b.sim.frame();
    b.hud().extraAmmoModel->start();
    EXPECT_EQ(b.controller().shownText(), "T-05");
    EXPECT_EQ(b.controller().timeStr(), "0005");
    b.frames(1);
    EXPECT_TRUE(b.open());
    b.frames(14);
    EXPECT_FLOAT_EQ(b.panel().alpha(), 1);
    std::vector<std::string> shown;
    for (int second = 1; second <= 5; ++second) {
        b.frames(second == 1 ? 14 : 29);
        EXPECT_EQ(b.controller().shownText(), "T-0" + std::to_string(6 - second)) << "just before second " << second;
        b.frames(1);
        shown.push_back(b.controller().shownText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"T-04", "T-03", "T-02", "T-01", "T-00"}));
    for (const char* t : {"T-04", "T-03", "T-02", "T-01", "T-00"}) EXPECT_EQ(b.lines(std::string("ExtraAmmoPanel: ") + t), 1);
    EXPECT_TRUE(b.open());
    EXPECT_TRUE(b.supplies.empty());
    b.frames(30);
    ASSERT_EQ(b.supplies.size(), 1u);
    EXPECT_EQ(b.supplies[0] - started, 180u);
    EXPECT_EQ(b.lines("ExtraAmmoPanelModel: ammoSupply"), 1);
    EXPECT_FALSE(b.panel().visible());
    EXPECT_TRUE(b.hud().pauseButton->visible());
    EXPECT_EQ(b.controller().shownText(), "T-05");  // rewritten on the closed panel
    b.frames(2);
    EXPECT_FALSE(b.ticking());
    EXPECT_FALSE(b.hud().extraAmmoModel->running());
}

// A pause at T-03 held 10 s: the panel stays and ticks, the count holds; T-02 comes a full second
// after the resume, and "ammoSupply" 3 s after that.
TEST(ExtraAmmoPanel, PauseHoldsTheCount) {
    CountdownBattle b;
    b.hud().extraAmmoModel->start();
    b.frames(60);
    ASSERT_EQ(b.controller().shownText(), "T-03");
    b.frames(10);  // a third of the second has passed
    b.model().pauseGamePlay();
    b.frames(300);
    EXPECT_EQ(b.controller().shownText(), "T-03");
    EXPECT_TRUE(b.panel().visible());
    EXPECT_TRUE(b.ticking());
    EXPECT_TRUE(b.hud().extraAmmoModel->running());
    b.model().resumeGamePlay();
    b.frames(29);
    EXPECT_EQ(b.controller().shownText(), "T-03");
    b.frames(1);
    EXPECT_EQ(b.controller().shownText(), "T-02");
    const std::uint64_t t02 = b.sim.frame();
    b.frames(100);
    ASSERT_EQ(b.supplies.size(), 1u);
    EXPECT_EQ(b.supplies[0] - t02, 90u);
}

// A restart or an exit while the countdown runs (also held by a pause): no "ammoSupply", the
// ticking stops, the panel is shut at alpha 0 even mid-fade, and a later pause and resume does not
// bring the count back. A countdown right after the restart opens the panel again from T-05; after
// an exit the next level starts with the countdown idle.
TEST(ExtraAmmoPanel, RestartOrExitDropsTheCount) {
    struct Case {
        const char* what;
        int after;     // frames after start
        bool paused;
        bool exit;
    };
    for (const Case& c : {Case{"restart during the fade in", 5, false, false},
                          Case{"restart at T-02", 95, false, false},
                          Case{"restart while paused", 40, true, false},
                          Case{"exit while paused", 40, true, true}}) {
        SCOPED_TRACE(c.what);
        CountdownBattle b;
        b.hud().extraAmmoModel->start();
        b.frames(c.after);
        if (c.paused) b.model().pauseGamePlay();
        if (c.exit) b.model().exitGamePlay();
        else b.sim.restart();
        b.frames(2);
        EXPECT_FALSE(b.hud().extraAmmoModel->running());
        if (c.exit) {
            // The mission's stop of every sound ends the ticking; the next level starts idle.
            ASSERT_TRUE(b.startLevel(flatLevel({record(1000, 0, 2400, 1170)})));
            b.frames(2);
            EXPECT_FALSE(b.hud().extraAmmoModel->running());
            EXPECT_FALSE(b.ticking());
            EXPECT_FALSE(b.panel().visible());
            b.frames(300);
            EXPECT_TRUE(b.supplies.empty());
            continue;
        }
        EXPECT_FALSE(b.ticking());
        EXPECT_FALSE(b.panel().visible());
        EXPECT_FLOAT_EQ(b.panel().alpha(), 0);
        b.frames(120);
        b.model().pauseGamePlay();
        b.model().resumeGamePlay();
        b.frames(300);
        EXPECT_TRUE(b.supplies.empty());
        EXPECT_FLOAT_EQ(b.panel().alpha(), 0);

        b.hud().extraAmmoModel->start();
        b.frames(1);
        EXPECT_EQ(b.controller().shownText(), "T-05");
        EXPECT_TRUE(b.open());
        b.frames(200);
        EXPECT_EQ(b.supplies.size(), 1u);
    }
}

// After a drop, a second countdown in the same level opens the panel again and counts from T-05.
TEST(ExtraAmmoPanel, SecondCountdownOpensAgain) {
    CountdownBattle b;
    b.hud().extraAmmoModel->start();
    b.frames(181);
    ASSERT_EQ(b.supplies.size(), 1u);
    b.frames(60);
    EXPECT_FLOAT_EQ(b.panel().alpha(), 0);
    b.hud().extraAmmoModel->start();
    b.frames(1);
    EXPECT_EQ(b.controller().shownText(), "T-05");
    EXPECT_TRUE(b.open());
    EXPECT_EQ(b.lines("ExtraAmmoPanel: T-05"), 3);  // two starts and the rewrite after the first drop
}

// The hint (never asked for by this game's record, which says it has been seen) shows for 4 s.
TEST(ExtraAmmoPanel, HintShowsForFourSeconds) {
    CountdownBattle b;
    b.panel().enableTutorial();
    EXPECT_TRUE(b.panel().tutorialShown());
    b.frames(119);
    EXPECT_TRUE(b.panel().tutorialShown());
    b.frames(2);
    EXPECT_FALSE(b.panel().tutorialShown());
}
