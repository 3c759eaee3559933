// The controls of a battle as a player touches them: every tap goes by name through the stage (a
// press and a release at the centre of the control, as the input script makes them), and each case
// says what the tap must change.
#include "MissionRig.hpp"

#include "game/gamePlay/core/bullets/BulletsFactory.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/AmmoPanelController.hpp"
#include "game/gamePlay/mvc/controller/ui/screens/NewXPLevelPanelController.hpp"
#include "game/gamePlay/mvc/controller/ui/screens/PauseScreenController.hpp"
#include "game/gamePlay/mvc/view/ui/panels/HudClips.hpp"
#include "game/gamePlay/mvc/view/ui/screens/NewXPLevelPanelView.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/text/TextField.hpp"
#include "game/gamePlay/mvc/model/ui/panels/AmmoPanelModel.hpp"
#include "game/gamePlay/mvc/view/ui/panels/AmmoPanelView.hpp"
#include "game/gamePlay/mvc/view/ui/panels/LevelPanelViews.hpp"
#include "game/gamePlay/mvc/view/ui/panels/ScorePanelViews.hpp"
#include "game/gamePlay/mvc/view/ui/panels/SidebarView.hpp"
#include "game/gamePlay/mvc/view/ui/screens/NoAmmoScreenView.hpp"
#include "game/mvc/utils/PauseUtil.hpp"

#include "platform/app/ScriptTarget.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/sound/RecordingMixer.hpp"
#include "sound/SoundManager.hpp"

#include <array>
#include <cmath>

namespace {

using mission_rig::Mission;

// Lines logged from `from` on that start with `start`.
long linesFrom(const Mission& run, std::size_t from, const std::string& start) {
    const auto lines = run.rig.log.lines();
    long n = 0;
    for (std::size_t i = from; i < lines.size(); ++i) n += lines[i].rfind(start, 0) == 0;
    return n;
}

bool outlined(Mission& run, int kind) {
    const auto& item = run.hud().ammoPanelController->ammoItemsArr[std::size_t(kind)];
    return item.outlineRed && item.outlineRed->visible();
}

} // namespace

// F1M1L19 grants one shell of each kind. Once the first shell's help is closed, a tap on a slot
// chooses that kind (logged, outlined alone, the switch sound), and the chosen kind is what fires.
TEST(BattleControls, EveryGrantedShellKindIsChosenByATapOnItsSlotAndIsWhatFires) {
    Mission run("shell-kinds", "", {}, "F1M1L19");
    ASSERT_TRUE(run.waitForTurn());
    auto mixer = platform::RecordingMixer::make();
    sound::sound().setMixer(mixer);
    auto switches = [&] {
        int n = 0;
        for (const auto& call : mixer->calls()) n += call.op == "play" && call.sound == "Sfx_Switch_Weapon_01";
        return n;
    };
    const auto& names = game::AmmoPanelView::buttonNames();
    for (const int kind : {1, 2, 3, 0, 1}) {
        SCOPED_TRACE(names[std::size_t(kind)]);
        const std::size_t before = run.rig.log.lines().size();
        const int sounded = switches();
        run.tap("ammoPanelView/" + names[std::size_t(kind)]);
        EXPECT_EQ(linesFrom(run, before, "AmmoPanel choose: kind " + std::to_string(kind)), 1);
        EXPECT_EQ(switches(), sounded + 1);
        for (int other = 0; other < 4; ++other) EXPECT_EQ(outlined(run, other), other == kind) << names[std::size_t(other)];
    }
    // The joystick's tap fires the chosen explosive shell, announced once the shell exists: the
    // mission's listeners of "fire" find it in the world.
    const std::size_t before = run.rig.log.lines().size();
    std::vector<bool> shellAtFire;
    auto heard = run.mission().addEventListener(game::GamePlayEvent::FIRE, [&](platform::Event&) {
        const auto shell = game::BulletsFactory::lastBullet();
        shellAtFire.push_back(shell && shell->ammoType == 1 && shell->bodyModel());
    });
    run.tap("joystick");
    ASSERT_TRUE(run.until([&] { return linesFrom(run, before, "[mission] fire ") > 0; }, 60));
    EXPECT_EQ(linesFrom(run, before, "[mission] fire 1 "), 1);
    EXPECT_EQ(linesFrom(run, before, "AmmoPanel shot: kind 1, 0 left"), 1);
    EXPECT_EQ(shellAtFire, std::vector<bool>{true});
}

// A success line of analytics is written only when the event was recorded: with the analytics
// running the event's own line comes first; without their settings nothing is recorded and the
// line says so.
TEST(BattleControls, AnalyticsSuccessIsLoggedOnlyWhenTheEventWasRecorded) {
    struct Case {
        const char* script;
        int level, xp;  // the profile's statistics (level 0: a fresh profile)
        std::string event, ok, off;
    };
    const std::filesystem::path scripts = std::filesystem::path(BRUM_SOURCE_DIR) / "tests" / "fixtures" / "scripts";
    const Case cases[] = {
        {"F1M1L1-victory.txt", 3, 5699, "[Analytics] unlock_achievement achievement_id=4", "OK FirebaseAnalytics UNLOCK_ACHIEVEMENT 4",
         "Error FirebaseAnalytics UNLOCK_ACHIEVEMENT 4 analytics are not running: nothing recorded"},
        {"F1M1L1-no-ammo.txt", 0, 0, "[Analytics] view_item item_category=in game element item_id=1-1 item_name=ammo drop",
         "Ok firebaseAnalyticsNoAmmo logged", "Error firebaseAnalyticsNoAmmo analytics are not running: nothing recorded"},
    };
    for (const Case& c : cases) {
        for (const bool on : {true, false}) {
            SCOPED_TRACE(std::string(c.script) + (on ? ", analytics on" : ", analytics off"));
            std::ifstream in(scripts / c.script);
            const std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const auto profile = c.level ? mission_rig::profileAt("analytics", c.level, c.xp) : std::filesystem::path();
            Mission run(on ? "analytics-on" : "analytics-off", script, profile, "F1M1L1", on ? mission_rig::ANALYTICS_ON : "");
            const std::string& expected = on ? c.ok : c.off;
            ASSERT_TRUE(run.waitFor(expected, 1800));
            EXPECT_EQ(run.logged(c.ok), on);
            EXPECT_EQ(run.logged(c.event), on);
            if (on) {
                EXPECT_LT(run.rig.lineIndex(c.event), run.rig.lineIndex(c.ok));
            }
            if (!profile.empty()) std::filesystem::remove_all(profile);
        }
    }
}

namespace {

std::string fixtureScript(const std::string& name) {
    std::ifstream in(std::filesystem::path(BRUM_SOURCE_DIR) / "tests" / "fixtures" / "scripts" / name);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The out-of-ammunition script of F1M1L1 without its last tap: the screen is left open.
std::string noAmmoShots() {
    std::string script = fixtureScript("F1M1L1-no-ammo.txt");
    return script.substr(0, script.rfind('\n', script.find("tapname noAmmoScreenView/waitBtn")) + 1);
}

} // namespace

// Back in a mission acts on the one screen on top. Over the first shell's help it closes the help
// (the battle goes on, nothing paused); over a screen that ends the attempt it does nothing: no
// pause panel comes over it, and its own buttons go on taking taps.
TEST(BattleControls, BackActsOnTheScreenOnTop) {
    struct Case {
        const char* name;
        std::function<void(Mission&)> open;  // brings the screen up
        std::string action;                  // the Back line's action
        std::string button;                  // a button of the screen that must still act, and what it logs
        std::string buttonLog;
    };
    const Case cases[] = {
        {"first-help", [](Mission& run) { ASSERT_TRUE(run.waitFor("HelpScreenView: showing piercing")); }, "shell help closed", "", ""},
        {"victory",
         [](Mission& run) {
             ASSERT_TRUE(run.waitForTurn());
             run.mission().victoryScreen();
             ASSERT_TRUE(run.until([&] { return run.victory().buttonsActive(); }));
         },
         "nothing, VictoryScreenView is open", "VictoryScreenBody/againBtn", "[mission] gameReset"},
        {"out-of-ammunition",
         [](Mission& run) {
             ASSERT_TRUE(run.until(
                 [&] {
                     return run.inMission() && run.hud().noAmmoScreenView->visible() && run.hud().noAmmoScreenView->alpha() == 1;
                 },
                 1200));
         },
         "nothing, noAmmoScreenView is open", "noAmmoScreenView/againBtn", "[mission] gameReset"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three shots of F1M1L1 that miss run out of shells (the script up to the screen's waiting).
        Mission run(std::string("back-") + c.name, c.button.rfind("noAmmo", 0) == 0 ? noAmmoShots() : "");
        c.open(run);
        if (testing::Test::HasFatalFailure()) return;
        const std::size_t before = run.rig.log.lines().size();
        run.back();
        run.frames(5);
        EXPECT_EQ(linesFrom(run, before, "Menu key Back in "), 1);
        EXPECT_EQ(linesFrom(run, before, "Menu key Back in Post: " + c.action) +
                      linesFrom(run, before, "Menu key Back in GamePlay: " + c.action),
                  1);
        EXPECT_FALSE(game::PauseUtil::isPaused());
        EXPECT_FALSE(run.hud().pauseScreenView->visible());
        if (c.button.empty()) {
            EXPECT_EQ(run.battle().gamePlayView->helpScreen->showing(), -1);
            EXPECT_TRUE(run.hud().disableContainer->touchable()) << "the HUD takes taps again";
            continue;
        }
        run.tap(c.button);
        EXPECT_EQ(linesFrom(run, before, c.buttonLog), 1) << c.button;
    }
}

namespace {

// Whether the object is drawn on the stage at one scale across and down (a circle stays a circle).
bool drawnUnstretched(const platform::DisplayObject& object, const platform::DisplayObject& stage) {
    const auto m = object.getTransformationMatrix(&stage);
    const double across = std::hypot(m.a, m.b), down = std::hypot(m.c, m.d);
    return across > 0 && std::fabs(across / down - 1) < 0.01;
}

std::string boundsText(const platform::Rectangle& r) {
    return std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.width)) + "x" +
           std::to_string(int(r.height));
}

} // namespace

// At every screen size the game knows: the first shell's help keeps the shape of its picture, and
// once it is closed no two HUD panels overlap on the stage and the round controls stay round.
TEST(BattleControls, HudPanelsNeverOverlapAndRoundPicturesStayRoundAtEverySize) {
    for (const std::string size : {"1024x768", "1280x720", "1920x1080", "2340x1080", "2560x1440"}) {
        SCOPED_TRACE(size);
        Mission run("layout-" + size, "", {}, "F1M1L19", "", size);
        ASSERT_TRUE(run.until([&] { return run.inMission(); }));
        auto& stage = *game::Game::instance().stage;
        auto& help = *run.battle().gamePlayView->helpScreen;
        ASSERT_TRUE(run.until([&] { return help.waitingForTouch(); }));
        const auto& picture = *help.help_screens.at("piercing");
        EXPECT_TRUE(drawnUnstretched(picture, stage));
        const auto shown = picture.getBounds(&stage);
        EXPECT_TRUE(shown.x >= -0.5 && shown.y >= -0.5 && shown.x + shown.width <= stage.stageWidth() + 0.5 &&
                    shown.y + shown.height <= stage.stageHeight() + 0.5)
            << "on the screen: " << boundsText(shown);
        EXPECT_TRUE(std::fabs(shown.width - stage.stageWidth()) < 1 || std::fabs(shown.height - stage.stageHeight()) < 1)
            << "as large as the screen lets it be: " << boundsText(shown);
        ASSERT_TRUE(run.waitForTurn());

        auto& hud = run.hud();
        const std::vector<std::pair<std::string, std::shared_ptr<platform::DisplayObject>>> panels = {
            {"score", hud.scorePanelView},   {"enemies left", hud.zombiesPanelView}, {"shells", hud.ammoPanelView},
            {"XP", hud.xpPanelView},         {"wind", hud.windPanelView},           {"pause button", hud.pauseButton},
            {"zoom", hud.sidebarView},       {"mission name", hud.backgroundNameView},
            {"joystick", platform::ScriptTarget::find(stage, *platform::ScriptTarget::parsePath("joystick"))}};
        std::vector<std::pair<std::string, platform::Rectangle>> drawn;
        for (const auto& [name, panel] : panels) {
            ASSERT_TRUE(panel) << name;
            bool onStage = panel->stage() != nullptr;
            for (const platform::DisplayObject* o = panel.get(); o && onStage; o = o->parent()) onStage = o->visible();
            const auto b = panel->getBounds(&stage);
            if (onStage && b.width > 0 && b.height > 0) drawn.emplace_back(name, b);
        }
        for (std::size_t i = 0; i < drawn.size(); ++i)
            for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                const auto& a = drawn[i].second;
                const auto& b = drawn[j].second;
                const bool overlap = a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
                EXPECT_FALSE(overlap) << drawn[i].first << " " << boundsText(a) << " and " << drawn[j].first << " " << boundsText(b);
            }
        std::vector<std::shared_ptr<platform::DisplayObject>> round = {panels.back().second, hud.pauseButton};
        for (const auto& item : hud.ammoPanelController->ammoItemsArr) round.push_back(item.button);
        for (const auto& object : round) {
            ASSERT_TRUE(object);
            EXPECT_TRUE(drawnUnstretched(*object, stage)) << object->name();
        }
    }
}

// The new XP level panel over a won level: the unlocked picture is shown at a size that reads in
// its box, and either button closes the panel and brings the victory back.
TEST(BattleControls, NewXPLevelPanelShowsTheUnlockReadablyAndEachButtonReturnsToTheVictory) {
    struct Case {
        int level, xp;
        std::string message, button;
    };
    for (const Case& c : {Case{5, 11999, "STICKER UNLOCKED", "closeBtn"}, Case{3, 5699, "PAINTJOB UNLOCKED", "exitBtn"}}) {
        SCOPED_TRACE(c.message + ", " + c.button);
        const auto profile = mission_rig::profileAt("xp-" + c.button, c.level, c.xp);
        Mission run("xp-" + c.button, fixtureScript("F1M1L1-victory.txt"), profile);
        ASSERT_TRUE(run.until([&] { return run.inMission() && run.hud().newXPLevelPanelController->viewVisible(); }, 1800));
        run.frames(45);
        auto& panel = *run.hud().newXPLevelPanelController;
        EXPECT_EQ(game::hud::text(panel.view->body, "tankTxt")->text(), c.message);
        ASSERT_TRUE(panel.lastUnlocked.mc && panel.pictureHolder);
        auto& stage = *game::Game::instance().stage;
        const auto shown = panel.lastUnlocked.mc->getBounds(&stage);
        const auto box = game::hud::child(panel.view->body, "tanksContainer")->getBounds(&stage);
        EXPECT_GE(std::max(shown.width, shown.height), 0.4 * std::min(box.width, box.height))
            << "picture " << boundsText(shown) << " in the box " << boundsText(box);
        EXPECT_TRUE(shown.x >= box.x && shown.y >= box.y && shown.x + shown.width <= box.x + box.width &&
                    shown.y + shown.height <= box.y + box.height)
            << "picture " << boundsText(shown) << " in the box " << boundsText(box);
        run.tap("NextXPLevelPanelAsset/" + c.button);
        run.frames(20);
        EXPECT_FALSE(panel.view->visible());
        EXPECT_TRUE(run.hud().victoryScreenView->visible());
        EXPECT_EQ(run.hud().victoryScreenView->alpha(), 1.0f);
        std::filesystem::remove_all(profile);
    }
}

namespace {

// Whether the log holds, from `from` on, a line starting with `start`.
bool loggedFrom(const Mission& run, std::size_t from, const std::string& start) { return linesFrom(run, from, start) > 0; }

bool inMenu() { return game::Game::instance().state() == std::optional<std::string>("Menu"); }

} // namespace

// The pause screen, opened by a tap on the HUD's pause button: each of its buttons in turn.
TEST(BattleControls, PauseScreenButtons) {
    struct Case {
        std::string button;
        std::function<bool(Mission&, std::size_t)> changed;
    };
    const Case cases[] = {
        {"muteBtn", [](Mission& run, std::size_t) { return run.hud().pauseScreenController->isMuted(); }},
        {"btnSoundOn", [](Mission& run, std::size_t) { return !run.hud().pauseScreenController->isMuted(); }},
        {"continueBtn", [](Mission& run, std::size_t from) { return !game::PauseUtil::isPaused() && loggedFrom(run, from, "PauseUtil: resumed"); }},
        {"restartButton", [](Mission& run, std::size_t from) { return loggedFrom(run, from, "[mission] gameReset"); }},
        {"exitBtn", [](Mission& run, std::size_t from) { return inMenu() && loggedFrom(run, from, "[mission] gameEnd"); }},
    };
    Mission run("pause-buttons");
    ASSERT_TRUE(run.waitForTurn());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        if (!game::PauseUtil::isPaused()) {
            if (!run.hud().pauseButton->visible()) {
                ASSERT_TRUE(run.waitForTurn());
            }
            run.tap("pauseButton");
            run.frames(4);
            ASSERT_TRUE(game::PauseUtil::isPaused());
            ASSERT_TRUE(run.hud().pauseScreenView->visible());
        }
        const std::size_t before = run.rig.log.lines().size();
        run.tap("PauseScreenBody/" + c.button);
        run.frames(4);
        EXPECT_TRUE(c.changed(run, before));
    }
}

// The victory screen of F1M1L1 won by its stored shot, once its buttons are awake: each button.
TEST(BattleControls, VictoryScreenButtons) {
    struct Case {
        std::string button, line;  // what the tap must log
        bool toMenu;
    };
    for (const Case& c : {Case{"againBtn", "[mission] gameReset F1M1L1", false}, Case{"nextBtn", "[Game] startGamePlay F1M1L2 ", false},
                          Case{"exitBtn", "[mission] gameEnd", true}}) {
        SCOPED_TRACE(c.button);
        Mission run("victory-" + c.button, fixtureScript("F1M1L1-victory.txt"));
        ASSERT_TRUE(run.waitFor("VictoryScreen buttons active"));
        const std::size_t before = run.rig.log.lines().size();
        run.tap("VictoryScreenBody/" + c.button);
        ASSERT_TRUE(run.until([&] { return loggedFrom(run, before, c.line); }, 120));
        run.frames(20);
        EXPECT_EQ(inMenu(), c.toMenu);
        if (!c.toMenu) {
            EXPECT_FALSE(run.hud().victoryScreenView->visible());
        }
    }
}

// The out-of-ammunition screen of F1M1L1 after three missed shots: each button it shows.
TEST(BattleControls, OutOfAmmunitionScreenButtons) {
    struct Case {
        std::string button, line;
        bool toMenu;
    };
    for (const Case& c : {Case{"againBtn", "[mission] gameReset F1M1L1", false}, Case{"exitBtn", "[mission] gameEnd", true},
                          Case{"waitBtn", "ExtraAmmoPanel: T-", false}}) {
        SCOPED_TRACE(c.button);
        Mission run("no-ammo-" + c.button, noAmmoShots());
        ASSERT_TRUE(run.until([&] { return run.inMission() && run.hud().noAmmoScreenView->visible() && run.hud().noAmmoScreenView->alpha() == 1; },
                              1200));
        const std::size_t before = run.rig.log.lines().size();
        run.tap("noAmmoScreenView/" + c.button);
        ASSERT_TRUE(run.until([&] { return loggedFrom(run, before, c.line); }, 300));
        run.frames(10);
        EXPECT_EQ(inMenu(), c.toMenu);
        if (!c.toMenu) {
            EXPECT_FALSE(run.hud().noAmmoScreenView->visible());
        }
    }
    // The buy button is drawn greyed and takes no tap: a tap there reaches nothing.
}
