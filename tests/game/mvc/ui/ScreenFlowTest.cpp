#include "StartupRig.hpp"

#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/tanks/EditedTankVO.hpp"
#include "game/mvc/data/tanks/TankVO.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/ui/screens/major/intro/IntroScreen.hpp"
#include "game/mvc/ui/screens/major/menu/Menu.hpp"
#include "game/mvc/ui/screens/major/menu/StartScreen.hpp"
#include "game/mvc/ui/screens/major/menu/faction/screens/FactionsScreen.hpp"
#include "game/mvc/ui/screens/major/menu/faction/screens/LevelScreen.hpp"
#include "game/mvc/ui/screens/major/menu/faction/screens/MissionsScreen.hpp"
#include "game/mvc/ui/screens/manager/systems/MenuNavigationSystem.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "game/mvc/ui/screens/manager/systems/PopupSystem.hpp"
#include "game/mvc/ui/screens/manager/systems/ScreenSystem.hpp"
#include "game/mvc/ui/screens/overlay/GarageHandover.hpp"
#include "game/mvc/ui/screens/overlay/Overlay.hpp"
#include "game/mvc/ui/screens/overlay/TuningHandover.hpp"
#include "platform/display/Stage.hpp"
#include "stateMachine/StateMachine.hpp"

namespace {

using game::MenuNavigationSystem;
using game::OverlaySystem;
using game::ScreensManager;

std::string machineState() {
    const auto& s = ScreensManager::instance().stateMachine().state();
    return s ? *s : "null";
}

game::Menu& menu() { return *ScreensManager::instance().menuNavigationSystem()->menu(); }
MenuNavigationSystem& navigation() { return *ScreensManager::instance().menuNavigationSystem(); }

// Boots to the start screen, then lets it settle.
struct FlowRig : StartupRig {
    // Sixty more frames after the menu state is reached let the start screen finish before a test
    // clears the log or counts frames.
    explicit FlowRig(const std::string& name) : StartupRig(name) {
        EXPECT_TRUE(runUntil([&] { return inMenu(); }, 600));
        frames(60);
    }
    void frames(int n) { runTo(app->frameCount() + n); }
    // Runs frames until the current panel stands still.
    void settle() {
        // Returns at the first frame with the panel at rest, or after 120 frames without a report;
        // the state checks that follow tell the difference.
        runUntil([] { return !menu().isCurrentScreenStillTransitioning(); }, app->frameCount() + 120);
    }
    int count(const std::string& line) const {
        int n = 0;
        for (const auto& l : log.lines()) n += l == line;
        return n;
    }
    void setPlayVideo(bool on) {
        auto config = game::StorageServiceProvider::getConfig();
        (*config)["play_video"] = on;
        game::StorageServiceProvider::feedConfig(config);
    }
};

TEST(ScreenFlow, PanelsLeadFromTheStartScreenIntoALevel) {
    FlowRig rig("flow-panels");
    EXPECT_EQ(machineState(), "Post");
    rig.setPlayVideo(false);
    // Opens levels up to 3 in mission 1 of faction 1, which leaves level 4 and mission 2 locked
    // for the refusals below.
    game::LevelsDataProvider::unlockLevel(1, 1, 3);

    navigation().gotoFactionMap();
    EXPECT_EQ(machineState(), "Faction");
    ASSERT_TRUE(menu().factionsPanel());
    EXPECT_EQ(menu().currentScreen(), menu().factionsPanel());
    rig.settle();
    // Choosing a faction that is not at the centre only brings it there; choosing the centred one
    // leads on. That is why faction 1 needs two calls after this one before the state becomes
    // "Mission".
    menu().factionsPanel()->chooseFaction(2);  // the Soviets come to the centre
    menu().factionsPanel()->chooseFaction(2);  // and never lead on
    EXPECT_EQ(machineState(), "Faction");
    menu().factionsPanel()->chooseFaction(1);  // back to the Allies
    EXPECT_EQ(machineState(), "Faction");
    menu().factionsPanel()->chooseFaction(1);
    EXPECT_EQ(machineState(), "Mission");
    // The state a Back would lead to is set on arrival, without any key having been pressed.
    EXPECT_EQ(menu().stateOnBack(), std::optional<std::string>("Faction"));
    menu().missionsPanel()->chooseMission(2);  // locked
    EXPECT_EQ(machineState(), "Mission");
    menu().missionsPanel()->chooseMission(1);
    EXPECT_EQ(machineState(), "Level");
    menu().levelsPanel()->chooseLevel(4);  // locked
    EXPECT_EQ(machineState(), "Level");

    rig.log.clear();
    menu().levelsPanel()->chooseLevel(3);
    EXPECT_EQ(machineState(), "GamePlay");
    EXPECT_EQ(game::Game::instance().state(), std::optional<std::string>("GamePlay"));
    auto& levels = *game::Game::instance().gpuGamePlay->levelsModel;
    // Guards the index on the next line: no level chosen or a wrong number must fail here and not
    // read past the list.
    ASSERT_LT(levels.currentLevel(), int(levels.levels().size()));
    EXPECT_EQ(levels.levels()[std::size_t(levels.currentLevel())].levelName, "F1M1L3");
    EXPECT_GE(rig.lineIndex("Menu onPlayGame"), 0);
    // The menu left the underlay at once.
    EXPECT_EQ(ScreensManager::instance().currentScreen(), nullptr);
    EXPECT_EQ(menu().parent(), nullptr);

    // Back to the level selection: the hub says "Menu" before the menu shows again.
    rig.log.clear();
    ScreensManager::instance().screen()->gotoCoverAtLevelsSelection();
    // The state line contains the clock text, so the expected line is built from the same clock,
    // with no frame run since the call.
    const int menuState = rig.lineIndex("[Game] state \"Menu\" at " + game::Preloader::clockText());
    const int shown = rig.lineIndex("ScreenManager setMajorScreen");
    // Needed next to the comparison below, because a missing line has a negative index and would
    // count as earlier than any other.
    EXPECT_GE(menuState, 0);
    EXPECT_LT(menuState, shown);
    EXPECT_EQ(machineState(), "Level");
    EXPECT_EQ(menu().parent(), ScreensManager::instance().underlayContainer().get());

    // Goes from one panel to another while the menu is already showing, and the way back is set
    // just as when the mission panel is reached by choosing a faction.
    ScreensManager::instance().screen()->gotoCoverAtMissionsSelection(4);
    EXPECT_EQ(machineState(), "Mission");
    EXPECT_EQ(menu().stateOnBack(), std::optional<std::string>("Faction"));
}

TEST(ScreenFlow, TheFirstLevelGoesThroughTheIntroWhenTheFilmIsOn) {
    FlowRig rig("flow-intro");
    rig.setPlayVideo(true);
    game::LevelsDataProvider::setCurMissionNum(1);  // as a visit of the mission selection leaves it
    navigation().gotoLevelsMap(1, 1);
    rig.settle();
    menu().levelsPanel()->chooseLevel(1);
    // The machine moves to "GamePlay" on the pick, while the game's state stays "Menu" until the
    // film is over.
    EXPECT_EQ(machineState(), "GamePlay");
    EXPECT_GE(rig.lineIndex("ScreenSystem gotoIntro"), 0);
    // The film plays until it is skipped.
    rig.frames(30);
    EXPECT_EQ(game::Game::instance().state(), std::optional<std::string>("Menu"));
    ScreensManager::instance().screen()->_intro->skip();
    // Thirty frames give the closing intro time to start the level, which does not have to happen
    // within skip itself.
    rig.frames(30);
    auto& levels = *game::Game::instance().gpuGamePlay->levelsModel;
    EXPECT_EQ(levels.levels()[std::size_t(levels.currentLevel())].levelName, "F1M1L1");
    EXPECT_EQ(game::Game::instance().state(), std::optional<std::string>("GamePlay"));
}

TEST(ScreenFlow, NumbersThatNameNoLevelStartNothing) {
    FlowRig rig("flow-nolevel");
    rig.setPlayVideo(false);
    game::LevelsDataProvider::setCurMissionNum(1);  // as a visit of the mission selection leaves it
    navigation().gotoLevelsMap(1, 1);
    rig.settle();
    auto& levels = *game::Game::instance().gpuGamePlay->levelsModel;
    // auto makes a copy of the list, so the erase does not touch the model until the shortened
    // list is handed back.
    auto list = levels.levels();
    list.erase(list.begin() + 2);  // F1M1L3 is gone
    levels.levelsData(list);
    // Level 3 is unlocked so that the lock cannot be what refuses it; only the missing name is
    // left as the reason.
    game::LevelsDataProvider::unlockLevel(1, 1, 3);
    // States seen during the boot are dropped, so an empty list afterwards means that the pick
    // caused no change of the game's state.
    rig.states.clear();
    rig.log.clear();
    menu().levelsPanel()->chooseLevel(3);
    EXPECT_TRUE(rig.states.empty()) << "no startGamePlay";
    EXPECT_TRUE(rig.log.contains("no level named F1M1L3"));
    EXPECT_EQ(machineState(), "Level");
    // The refusal comes before the menu is taken down, so the player stays on the level selection.
    EXPECT_EQ(ScreensManager::instance().currentScreen(), navigation().menu());
}

TEST(ScreenFlow, BackWaitsForThePanelAndIsDroppedByALevel) {
    FlowRig rig("flow-back");
    navigation().gotoFactionMap();
    // Taken right after the move begins, since the frame count checked below is measured from the
    // start of the slide.
    const auto start = rig.app->frameCount();
    rig.frames(12);  // 0.2 s into the 0.8 s slide-in
    menu().backClickHandler();
    // A Back during the slide is not lost but kept as one queued change; the machine stays in
    // "Faction" until the panel rests.
    EXPECT_EQ(navigation().queuedChange(), std::optional<std::string>("Post"));
    menu().backClickHandler();  // dropped
    EXPECT_EQ(machineState(), "Faction");
    rig.runUntil([] { return machineState() != "Faction"; }, start + 120);
    EXPECT_EQ(machineState(), "Post");
    // 0.8 s at 60 frames a second is 48 frames. A larger number would mean that the queued Back
    // waits longer than the slide.
    EXPECT_EQ(rig.app->frameCount() - start, 48) << "the first frame with the panel at rest";
    EXPECT_FALSE(navigation().queuedChange());

    // A queued Back in the level selection, then a level pick: the level stays.
    rig.setPlayVideo(false);
    game::LevelsDataProvider::unlockLevel(1, 1, 2);
    game::LevelsDataProvider::setCurMissionNum(1);  // as a visit of the mission selection leaves it
    navigation().gotoLevelsMap(1, 1);
    // Six frames are 0.1 s, so the panel is still sliding and the Back is queued instead of taken.
    rig.frames(6);
    menu().backClickHandler();
    EXPECT_TRUE(navigation().queuedChange());
    // Starting a level has to drop the queued Back; otherwise it would fire once the panel came to
    // rest and pull the player out of the level.
    menu().levelsPanel()->chooseLevel(2);
    EXPECT_EQ(machineState(), "GamePlay");
    EXPECT_FALSE(navigation().queuedChange());
    // 90 frames are 1.5 s, well beyond the 0.8 s slide, so a Back that had survived would have
    // shown by now.
    rig.frames(90);
    EXPECT_EQ(machineState(), "GamePlay");
    EXPECT_EQ(game::Game::instance().state(), std::optional<std::string>("GamePlay"));
}

// A stand-in overlay that writes what the overlay system asks of it into a journal.
struct TestOverlay : game::Overlay, game::GarageHandover, game::TuningHandover {
    std::string name;
    std::vector<std::string>* journal;
    TestOverlay(std::string n, std::vector<std::string>* j) : name(std::move(n)), journal(j) {}
    void note(const std::string& what) { journal->push_back(name + " " + what); }
    // Notes first and then runs the real transition. The hand-over methods below only note, so
    // nothing moves on the display for them.
    void defaultIntroTransition() override { note("intro"); Overlay::defaultIntroTransition(); }
    void defaultOutroTransition() override { note("outro"); Overlay::defaultOutroTransition(); }
    void showFromTuning() override { note("showFromTuning"); }
    void hideFromTuning() override { note("hideFromTuning"); }
    void openOnTankPage(const std::string& tank) override { note("openOnTankPage " + tank); }
    void introFromGarage() override { note("introFromGarage"); }
    void outroToGarage() override { note("outroToGarage"); }
    void openOnPart(const std::string& slot, const std::string& part, Callback) override {
        note("openOnPart " + slot + "," + part);
    }
    void saveOnPart(const std::string& slot, const std::string& part, Callback) override {
        note("saveOnPart " + slot + "," + part);
    }
};

TEST(ScreenFlow, OverlaysComeAndGoAsStates) {
    FlowRig rig("flow-overlays");
    std::vector<std::string> journal;
    for (const std::string state : {"Garage", "Tuning", "Leaderboard"}) {
        // The state name is captured by copy because the loop variable is gone when the maker
        // runs; the journal is captured by reference so that the entries reach the test.
        OverlaySystem::setMaker(state, [state, &journal] { return std::make_shared<TestOverlay>(state, &journal); });
    }
    auto& overlays = *ScreensManager::instance().overlay();
    std::vector<std::string> machine;
    // Records where each completed transition led, which shows moves that the journal cannot, such
    // as the machine passing through "Post".
    auto watch = ScreensManager::instance().stateMachine().addEventListener(
        game::StateMachineEvent::TRANSITION_COMPLETE, [&](platform::Event& e) {
            machine.push_back(static_cast<game::StateMachineEvent&>(e).toState.value_or("?"));
        });

    rig.log.clear();
    overlays.garage();
    EXPECT_EQ(machineState(), "Garage");
    ASSERT_TRUE(overlays.garageOverlay);
    EXPECT_EQ(overlays.garageOverlay->parent(), overlays.container.get());
    // A second intro line in the journal, or an outro, would show that asking for the open overlay
    // had moved something.
    overlays.garage();  // the open overlay: nothing moves
    overlays.none();
    EXPECT_EQ(machineState(), "Post");
    EXPECT_EQ(overlays.garageOverlay, nullptr);
    // Leaving the overlay starts the start screen again, and exactly once for the whole round
    // trip.
    EXPECT_EQ(rig.count("StartScreen beginStartScreen"), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Garage intro", "Garage outro"}));

    // Garage to workshop and back: the sideways hand-over, no start screen between.
    journal.clear();
    machine.clear();
    overlays.garage();
    // Between garage and workshop the pair of hand-over calls replaces the usual outro and intro:
    // the garage hides, then the workshop comes in from it.
    overlays.tuning();
    ASSERT_TRUE(game::EditedTankVO::editedPlayerTank());
    auto edited = game::EditedTankVO::editedPlayerTank();
    // With the workshop already open this passes the part on to it and causes no transition, so
    // the machine list below has no second "Tuning" in a row.
    overlays.gotoTuningAndOpenOnPart("hull", "set3");  // the workshop is open: it turns, nothing else
    overlays.garage();
    overlays.leaderboard();
    // Coming from the leaderboard the workshop gets the ordinary intro; the sideways entrance
    // belongs to the move from the garage.
    overlays.tuning();
    // Compares the object itself, so leaving the workshop and opening it again must not make a new
    // edited tank.
    EXPECT_EQ(game::EditedTankVO::editedPlayerTank(), edited) << "the edited tank stays";
    EXPECT_EQ(journal, (std::vector<std::string>{"Garage intro", "Garage hideFromTuning", "Tuning introFromGarage",
                                                 "Tuning openOnPart hull,set3", "Tuning outroToGarage",
                                                 "Garage showFromTuning", "Garage outro", "Leaderboard intro",
                                                 "Leaderboard outro", "Tuning intro"}));
    // Six calls since the list was cleared give five entries, and "Post" is not among them: each
    // overlay leads straight to the next.
    EXPECT_EQ(machine, (std::vector<std::string>{"Garage", "Tuning", "Garage", "Leaderboard", "Tuning"}));

    // A state without a maker says so and shows nothing.
    OverlaySystem::setMaker(OverlaySystem::HELP, {});
    // An empty maker takes away what was registered for the state. The machine still enters it, so
    // none is needed to get back.
    rig.log.clear();
    overlays.help();
    EXPECT_EQ(machineState(), "Help");
    EXPECT_TRUE(rig.log.contains("OverlaySystem: no overlay for Help"));
    overlays.none();
    EXPECT_EQ(machineState(), "Post");
    // This one opens without being a state: the log notes it and the machine stays in "Post".
    overlays.displayConfigEnter();
    EXPECT_TRUE(rig.log.contains("OverlaySystem displayConfigEnter"));
    EXPECT_EQ(machineState(), "Post");
}

// The mechanic stays until he is tapped; the tap runs the kept callback once.
TEST(ScreenFlow, MechanicPopupRunsItsCallbackOnTheTap) {
    FlowRig rig("flow-popup");
    // Overrides nothing, so the popup uses the base class's own transitions, and the waits below
    // depend on their length.
    struct Mechanic : game::Overlay {};
    game::PopupSystem::setMechanicMaker([] { return std::shared_ptr<game::Overlay>(new Mechanic()); });
    auto& popup = *ScreensManager::instance().popup();
    int calls = 0;
    // The callback is handed over now but kept until the tap; the counter shows both a call that
    // comes too early and one that comes twice.
    popup.mechanicOnSaveTank([&] { ++calls; });
    ASSERT_TRUE(popup.mechanic);
    auto stage = rig.app->stage();
    stage->touchBegan(400, 300);
    stage->touchEnded(400, 300);
    EXPECT_EQ(calls, 0) << "ignored while he drops in";
    // Forty frames let the drop-in end, after which a tap counts; they also show that he does not
    // leave by himself.
    rig.frames(40);
    EXPECT_EQ(popup.mechanic->parent(), popup.container.get()) << "still there";
    stage->touchBegan(400, 300);
    stage->touchEnded(400, 300);
    EXPECT_EQ(calls, 1);
    // The callback has been used up, so another tap while he is on his way out must not run it
    // again.
    stage->touchBegan(400, 300);
    stage->touchEnded(400, 300);
    EXPECT_EQ(calls, 1);
    rig.frames(60);
    // Only his place on the display is gone after the outro; the popup system still holds the
    // object, which is why it can be asked for its parent.
    EXPECT_EQ(popup.mechanic->parent(), nullptr);
    EXPECT_EQ(popup.container->numChildren(), 0);
}

} // namespace
