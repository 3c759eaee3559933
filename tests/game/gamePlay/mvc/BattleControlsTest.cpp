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
