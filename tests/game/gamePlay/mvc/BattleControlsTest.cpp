// The controls of a battle as a player touches them: every tap goes by name through the stage (a
// press and a release at the centre of the control, as the input script makes them), and each case
// says what the tap must change.
#include "MissionRig.hpp"

#include "game/gamePlay/mvc/controller/ui/panels/AmmoPanelController.hpp"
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
    // The joystick's tap fires the chosen explosive shell.
    const std::size_t before = run.rig.log.lines().size();
    run.tap("joystick");
    ASSERT_TRUE(run.until([&] { return linesFrom(run, before, "[mission] fire ") > 0; }, 60));
    EXPECT_EQ(linesFrom(run, before, "[mission] fire 1 "), 1);
    EXPECT_EQ(linesFrom(run, before, "AmmoPanel shot: kind 1, 0 left"), 1);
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
