/*
 * Drives the faction, mission and level panels of the running game with touches and direct calls,
 * and checks what each leaves behind: the centred card, the state of the state machine, the stored
 * selection and the sounds played. PanelRig brings the app to the menu; a test then opens a panel
 * through navigation(), or makes a MissionsScreen itself, and lets frames pass so that slides and
 * sounds can happen. Progress and selection sit in the static LevelsDataProvider, which the tests
 * and the panels share. The mission and level tests that unlock something do it before the panel
 * that shows it is built.
 */
#include "StartupRig.hpp"

#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/ui/screens/major/menu/BackgroundInMenu.hpp"
#include "game/mvc/ui/screens/major/menu/Menu.hpp"
#include "game/mvc/ui/screens/major/menu/MenuNavigation.hpp"
#include "game/mvc/ui/screens/major/menu/MenuTop.hpp"
#include "game/mvc/ui/screens/major/menu/faction/items/Orientation.hpp"
#include "game/mvc/ui/screens/major/menu/faction/screens/FactionsScreen.hpp"
#include "game/mvc/ui/screens/major/menu/faction/screens/LevelScreen.hpp"
#include "game/mvc/ui/screens/major/menu/faction/screens/MissionsScreen.hpp"
#include "game/mvc/ui/screens/manager/systems/MenuNavigationSystem.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/display/Stage.hpp"
#include "platform/sound/RecordingMixer.hpp"
#include "platform/text/TextField.hpp"
#include "stateMachine/StateMachine.hpp"

namespace {

using game::LevelsDataProvider;
using game::ScreensManager;

// With no current state this gives the text "null", so a comparison fails with a readable value
// instead of dereferencing nothing.
std::string machineState() {
    const auto& s = ScreensManager::instance().stateMachine().state();
    return s ? *s : "null";
}
// Neither pointer is checked, so this and navigation() may be called only once the menu exists;
// PanelRig waits for that in its constructor.
game::Menu& menu() { return *ScreensManager::instance().menuNavigationSystem()->menu(); }
game::MenuNavigationSystem& navigation() { return *ScreensManager::instance().menuNavigationSystem(); }

// Every sound played since the mark, in order.
struct Sounds {
    // An index into the mixer's whole call log, counting calls of every kind and not just plays.
    // With 12 calls logged at the reset, reading starts at index 12.
    std::size_t mark = 0;
    // Null when the shared mixer is of another kind; the mark then stays 0 and played() returns an
    // empty list.
    std::shared_ptr<platform::RecordingMixer> mixer = std::dynamic_pointer_cast<platform::RecordingMixer>(platform::Mixer::shared());
    Sounds() { reset(); }
    void reset() { mark = mixer ? mixer->calls().size() : 0; }
    std::vector<std::string> played() const {
        std::vector<std::string> out;
        if (!mixer) return out;
        // Reading does not move the mark, so a second call returns the same sounds plus those
        // played since; only reset() starts afresh.
        for (std::size_t i = mark; i < mixer->calls().size(); ++i)
            if (mixer->calls()[i].op == "play") out.push_back(mixer->calls()[i].sound);
        return out;
    }
};

struct PanelRig : StartupRig {
    explicit PanelRig(const std::string& name) : StartupRig(name) {
        // A fatal assertion cannot be used in a constructor, hence EXPECT. The limit is a frame
        // number and not a duration, which is why settle() adds its 120 to the current frame
        // count.
        EXPECT_TRUE(runUntil([&] { return inMenu(); }, 600));
        runTo(app->frameCount() + 60);
    }
    void settle() {
        // Waits at most 120 frames for the screen change, then lets two more frames pass whichever
        // way the wait ended.
        runUntil([] { return !menu().isCurrentScreenStillTransitioning(); }, app->frameCount() + 120);
        runTo(app->frameCount() + 2);
    }
    // Touches the centre of the object's bounds in stage coordinates: x 100 and width 40 give 120.
    // No frame runs here, so the caller must advance the app before it checks anything that is
    // animated or heard. A null object fails the test but returns only from this method.
    void tap(const std::shared_ptr<platform::DisplayObject>& object) {
        ASSERT_TRUE(object);
        const auto b = object->getBounds(app->stage().get());
        app->stage()->touchBegan(b.x + b.width / 2, b.y + b.height / 2);
        app->stage()->touchEnded(b.x + b.width / 2, b.y + b.height / 2);
    }
};

// A medal counts as lit when its clip, "m2" for medal 2, stands on frame 4. A missing group or
// clip counts as unlit.
bool lit(const std::shared_ptr<platform::EditorClip>& group, int medal) {
    auto clip = group ? group->getClipByName("m" + std::to_string(medal)) : nullptr;
    return clip && clip->currentFrame() == 4;
}

TEST(SelectionPanels, CarouselArrowsDotsAndTheFactionsThatNeverLeadOn) {
    PanelRig rig("panels-carousel");
    navigation().gotoFactionMap();
    rig.settle();
    auto& panel = *menu().factionsPanel();
    auto arrow = [&](const char* name) { return panel.frame()->getClipByName(name); };
    EXPECT_FALSE(arrow("left_arrow")->visible());
    EXPECT_EQ(panel.card(1)->getClipByName("padlock"), nullptr) << "the unlocked Allies carry no padlock";
    EXPECT_TRUE(panel.card(2)->getClipByName("padlock"));
    EXPECT_TRUE(panel.card(3)->getClipByName("padlock"));

    rig.tap(arrow("right_arrow"));
    // Twenty frames let the strip finish its slide before the next tap aims at where things are
    // drawn.
    rig.runTo(rig.app->frameCount() + 20);
    EXPECT_EQ(panel.currentState(), 2);
    EXPECT_TRUE(arrow("left_arrow")->visible() && arrow("right_arrow")->visible());
    rig.tap(arrow("right_arrow"));
    rig.runTo(rig.app->frameCount() + 20);
    EXPECT_EQ(panel.currentState(), 3);
    EXPECT_FALSE(arrow("right_arrow")->visible());
    // Places count from 0 while currentState() counts from 1, so faction 3 is place 2.
    EXPECT_EQ(panel.orientation()->activePlace(), 2);
    EXPECT_FLOAT_EQ(panel.strip()->x(), game::FactionsScreen::GermanOffset);

    // The Soviets card from either end leaves the dot in the middle; centred it plays the denied
    // sound and the click, stores its number and never leads on, even when unlocked.
    LevelsDataProvider::unlockFaction(2);
    rig.tap(panel.card(2));
    rig.runTo(rig.app->frameCount() + 20);
    EXPECT_EQ(panel.orientation()->activePlace(), 1);
    EXPECT_EQ(panel.currentState(), 2);
    // Made after the card has been centred, so that only the sounds of the next tap are collected.
    Sounds sounds;
    rig.tap(panel.card(2));
    rig.runTo(rig.app->frameCount() + 2);  // sounds start on the next frame
    EXPECT_EQ(sounds.played(), (std::vector<std::string>{"Sfx_Ui_Denied_01", "Sfx_Menu_Click_01"}));
    EXPECT_EQ(LevelsDataProvider::curFactionNum(), 2);
    // Calls the click handler directly, without a touch; the state must still be the faction
    // screen.
    panel.boxClick();
    EXPECT_EQ(machineState(), "Faction");

    // Back to the unlocked Allies: the centred card leads on.
    rig.tap(arrow("left_arrow"));
    rig.runTo(rig.app->frameCount() + 20);
    EXPECT_FALSE(arrow("left_arrow")->visible());
    EXPECT_EQ(panel.orientation()->activePlace(), 0);
    rig.tap(panel.card(1));
    // The state changes within the touch itself, so no frame has to run before this check.
    EXPECT_EQ(machineState(), "Mission");
}

TEST(SelectionPanels, MedalsPadlocksAndTheMissionJustUnlocked) {
    PanelRig rig("panels-missions");
    for (int level = 2; level <= 9; ++level) LevelsDataProvider::unlockLevel(1, 1, level);
    LevelsDataProvider::unlockMission(1, 2);
    // Marks mission 2 as unlocked but not yet shown to the player. The first panel made afterwards
    // uses the mark up and sets it back to 0.
    LevelsDataProvider::setUnlockedMission(2);
    // Has to exist before the panel, because making the panel is what brings on the jingle.
    Sounds sounds;
    auto first = game::MissionsScreen::make(1);
    rig.runTo(rig.app->frameCount() + 2);
    auto medals = [&](const std::shared_ptr<game::MissionsScreen>& p, int m) {
        return p->map()->getClipByName("level" + std::to_string(m))->getClipByName("medals");
    };
    // With levels 2 to 9 of mission 1 open, its card lights medals 1 and 2 but not 3; mission 2
    // has no level opened here and its first medal stays dark.
    EXPECT_TRUE(lit(medals(first, 1), 1) && lit(medals(first, 1), 2));
    EXPECT_FALSE(lit(medals(first, 1), 3));
    EXPECT_FALSE(lit(medals(first, 2), 1));
    const auto played = sounds.played();
    EXPECT_EQ(std::count(played.begin(), played.end(), "Msc_Jingle_Mission_Unlocked_01"), 1);
    ASSERT_TRUE(first->item(2)->padlock()) << "the opening padlock stays on the card";
    // The moving insides tell the padlock that is opening from that of mission 3, which is still
    // locked and stands still.
    EXPECT_TRUE(first->item(2)->padlock()->getClipByName("insides")->isPlaying());
    EXPECT_EQ(first->item(1)->padlock(), nullptr);
    ASSERT_TRUE(first->item(3)->padlock());
    EXPECT_FALSE(first->item(3)->padlock()->getClipByName("insides")->isPlaying());
    EXPECT_EQ(LevelsDataProvider::unlockedMission(), 0);
    sounds.reset();
    // Built from the same data with the mark gone, so mission 2 now shows as plainly open.
    auto second = game::MissionsScreen::make(1);
    rig.runTo(rig.app->frameCount() + 2);
    EXPECT_TRUE(sounds.played().empty()) << "the jingle plays once";
    EXPECT_EQ(second->item(2)->padlock(), nullptr);

    // A locked mission only plays the denied sound.
    second->chooseMission(4);
    rig.runTo(rig.app->frameCount() + 2);
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"Sfx_Ui_Denied_01"});
    // State 0 means that no mission was chosen.
    EXPECT_EQ(second->currentState(), 0);
}

TEST(SelectionPanels, MissionCardsNameTheirBattleAndThePadlockLeavesTheMedalsClear) {
    PanelRig rig("panels-cards");
    navigation().gotoFactionMap();
    rig.settle();
    rig.tap(menu().factionsPanel()->card(1));  // the Allies, as a player picks them
    rig.settle();
    ASSERT_EQ(machineState(), "Mission");
    const auto& panel = menu().missionsPanel();
    ASSERT_TRUE(panel);
    // The Allies fight their six missions in the first six theatres of the shipped level list.
    const char* battles[] = {"Battle of Normandy", "North Africa: Tunisia", "North Africa: Egypt",
                             "Battle of the Bulge", "Battle of Berlin",     "Battle of Kursk"};
    for (int mission = 1; mission <= 6; ++mission) {
        SCOPED_TRACE(mission);
        auto card = panel->item(mission)->card();
        auto place = std::dynamic_pointer_cast<platform::TextField>(card->getChildByName("place"));
        ASSERT_TRUE(place);
        EXPECT_EQ(place->text(), battles[mission - 1]);
        // The name fits on one line of its box at the size asked.
        const auto& layout = place->textLayout();
        EXPECT_EQ(layout.lineCount, 1);
        EXPECT_LE(layout.textWidth, place->fieldWidth());
        // Equal sizes show that the text was not shrunk to fit, which the line count and the width
        // alone would not reveal.
        EXPECT_FLOAT_EQ(layout.size, place->fontSize());
    }
    // A locked card's padlock covers none of its medals, nor the place name.
    auto locked = panel->item(3);
    ASSERT_TRUE(locked->padlock());
    const auto stage = rig.app->stage().get();
    // All bounds are taken in stage coordinates, since rectangles measured in different parents
    // could not be compared.
    const auto lock = locked->padlock()->getBounds(stage);
    auto medals = locked->card()->getClipByName("medals");
    for (int m = 1; m <= 5; ++m) {
        const auto medal = medals->getClipByName("m" + std::to_string(m))->getBounds(stage);
        EXPECT_TRUE(lock.intersection(medal).isEmpty()) << "medal " << m;
    }
    EXPECT_TRUE(lock.intersection(locked->card()->getChildByName("place")->getBounds(stage)).isEmpty());
}

TEST(SelectionPanels, LevelButtonsShowNumbersPadlocksAndMedals) {
    PanelRig rig("panels-levels");
    game::LevelsDataProvider::unlockLevel(1, 2, 3);
    auto data = LevelsDataProvider::levelsData();
    // The medal value is a count: 2 lights m1 and m2 and leaves m3 dark.
    data->getFaction(1)->getMission(2)->getLevel(1)->medal = 2;
    LevelsDataProvider::setCurMissionNum(2);
    navigation().gotoLevelsMap(1, 2);
    rig.settle();
    auto& panel = *menu().levelsPanel();
    auto level = [&](int n) { return panel.background()->getClipByName("lvl" + std::to_string(n)); };
    EXPECT_TRUE(lit(level(1)->getClipByName("medalGroup"), 1) && lit(level(1)->getClipByName("medalGroup"), 2));
    EXPECT_FALSE(lit(level(1)->getClipByName("medalGroup"), 3));
    // Level 3 was unlocked above and level 4 was not, so the lock must appear exactly between
    // them.
    EXPECT_EQ(level(3)->getChildByName("LevelLock"), nullptr);
    ASSERT_TRUE(level(4)->getChildByName("LevelLock"));
    EXPECT_EQ(level(17)->getClipByName("levelNum")->currentFrame(), 17) << "a locked level shows its number";
    EXPECT_TRUE(panel.background()->getChildByName("flagAllies")->visible());
    EXPECT_FALSE(panel.background()->getChildByName("flagSoviet")->visible());
    // F1M2 stands on its own backdrop.
    ASSERT_TRUE(menu().background() && menu().background()->art);

    // A locked level takes the tap without leaving the panel, so the next tap still finds level 3.
    rig.tap(level(4));
    EXPECT_EQ(machineState(), "Level");
    rig.tap(level(3));
    EXPECT_EQ(LevelsDataProvider::curLevelNum(), 3);
    EXPECT_EQ(machineState(), "GamePlay");
}

} // namespace
