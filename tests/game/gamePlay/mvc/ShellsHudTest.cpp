// The shells on the HUD in a battle: the choice, looks and responses of the ammunition panel over a
// table of allowances and actions, the supply shot, and the out-of-ammunition screen's one dim.
#include "../BattleTestKit.hpp"

#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/events/GamePlayUIEvent.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/AmmoPanelController.hpp"
#include "game/gamePlay/mvc/controller/ui/screens/NoAmmoScreenController.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/AmmoPanelModel.hpp"
#include "game/gamePlay/mvc/view/GamePlayView.hpp"
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "game/gamePlay/mvc/view/ui/screens/NoAmmoScreenView.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Quad.hpp"
#include "platform/sound/RecordingMixer.hpp"
#include "platform/sound/WavFile.hpp"
#include "platform/text/TextField.hpp"
#include "sound/SoundManager.hpp"

using namespace battle_test;
using Response = game::AmmoPanelController::Response;

namespace {

// A battle that records what the ammunition panel sends and plays, so tests can count events and
// sounds by name.
struct ShellsBattle : Battle {
    std::shared_ptr<platform::RecordingMixer> mixer = platform::RecordingMixer::make();
    std::vector<int> changes;
    int noAmmo = 0;
    // Kept as a member so that the listeners last as long as the battle they count for.
    std::vector<platform::Subscription> subs;

    ShellsBattle() {
        sound::sound().setMixer(mixer);
        // Gives each sound name one second of silence, 1000 samples at 1000 Hz, so playing works
        // without sound files and the mixer still records the name.
        sound::sound().setSoundSource([](const std::string& name) {
            platform::WavFile pcm;
            pcm.sampleRate = 1000;
            pcm.channels = 1;
            pcm.samples.assign(1000, 0);
            return platform::Sound::make(name, pcm);
        });
    }
    bool start(std::vector<vo::AmmoVO> ammo) {
        auto level = flatLevel({record(1000, 0, 2400, 1170)});
        level.ammo = std::move(ammo);
        // Both listeners are added before the level starts, because the start itself makes the
        // first choice and that event has to be counted too.
        subs.push_back(hud().ammoPanelModel->addEventListener(game::GamePlayUIEvent::AMMO_CHANGE, [this](platform::Event& e) {
            auto* event = dynamic_cast<game::GamePlayUIEvent*>(&e);
            const auto* kind = event ? event->valueAs<std::int32_t>() : nullptr;
            // An event without a kind is stored as -99, which the later check for negative kinds
            // reports as a failure instead of passing over it.
            changes.push_back(kind ? *kind : -99);
        }));
        subs.push_back(model().addEventListener(game::GamePlayEvent::NO_AMMO, [this](platform::Event&) { ++noAmmo; }));
        return startLevel(level);
    }
    game::GamePlayUIView& hud() { return *sim.battle().gamePlayView->gamePlayUIView; }
    game::AmmoPanelController& panel() { return *hud().ammoPanelController; }
    const game::AmmoPanelController::AmmoItem& item(int kind) { return panel().ammoItemsArr[std::size_t(kind)]; }
    int plays(const std::string& name) const {
        int n = 0;
        // Other mixer calls for the same sound, such as stopping it, are not counted.
        for (const auto& call : mixer->calls()) n += call.op == "play" && call.sound == name;
        return n;
    }
};

// The position in the list is the shell kind. supply marks one kind as the supply kind; the
// default of -1 matches none. grant({0, 1, 0, 0}, 3) gives one shot of kind 1 and flags kind 3.
std::vector<vo::AmmoVO> grant(std::vector<std::int32_t> shots, int supply = -1) {
    std::vector<vo::AmmoVO> out;
    for (std::size_t i = 0; i < shots.size(); ++i) out.push_back({std::int32_t(i), shots[i], std::int32_t(int(i) == supply)});
    return out;
}

} // namespace

TEST(ShellsHud, AllowancesAndActionsGiveTheChoiceLooksAndResponses) {
    // One row is one battle: what is granted, what is done, and what the panel must then show. A
    // chosen value of -1 means that no kind is chosen.
    struct Case {
        const char* name;
        std::vector<std::int32_t> shots;
        std::vector<int> fired;  // kinds fired in turn, each followed by 0.1 s
        int chosen;
        bool permission;
        int noAmmo;
        // Applying a choice puts the spent cross over a not-available kind's veil until the next
        // level start.
        std::array<Response, 4> responses;
        std::array<bool, 4> crossed;
    };
    using R = Response;
    // With 0,2,0,1 the choice starts on 1, the first kind with shots; two shots empty it and the
    // choice moves over the empty 2 to 3. With 1,0,0,1 a tap on 3 and its only shot send the
    // search past the last kind, back to 0. A choice that merely loses one of several shots stays
    // where it is, as in the last row.
    const Case cases[] = {
        {"0,2,0,1 starts on 1, 0 not available", {0, 2, 0, 1}, {}, 1, true, 0,
         {R::Denied, R::Choosing, R::Denied, R::Choosing}, {false, false, false, false}},
        {"two shots cross 1 and choose 3", {0, 2, 0, 1}, {1, 1}, 3, true, 0,
         {R::Denied, R::Denied, R::Denied, R::Choosing}, {true, true, true, false}},
        {"the last shot sends noAmmo once and stays", {0, 2, 0, 1}, {1, 1, 3}, 3, false, 1,
         {R::Denied, R::Denied, R::Denied, R::Denied}, {true, true, true, true}},
        {"1,0,0,1 wraps to piercing", {1, 0, 0, 1}, {-3, 3}, 0, true, 0,
         {R::Choosing, R::Denied, R::Denied, R::Denied}, {false, true, true, true}},
        {"no shots: nothing chosen", {0, 0, 0, 0}, {}, -1, false, 0,
         {R::Denied, R::Denied, R::Denied, R::Denied}, {false, false, false, false}},
        {"a short list: missing kinds count 0", {2}, {0}, 0, true, 0,
         {R::Choosing, R::Denied, R::Denied, R::Denied}, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new battle for each row, since the crosses stay on until the next level start and
        // would leak into the following row.
        ShellsBattle b;
        ASSERT_TRUE(b.start(grant(c.shots)));
        for (int kind : c.fired) {
            // A negative entry is a tap on that kind: -3 selects 3. Kind 0 cannot be tapped this
            // way, because -0 is 0 and reads as a shot.
            if (kind < 0) {
                b.panel().selectAmmo(-kind);
                continue;
            }
            // Checked before each shot, so a row whose shells run out too early fails here and not
            // further down.
            ASSERT_TRUE(b.panel().shotPermission());
            b.model().fire(kind);
            b.sim.runFrames(3);
        }
        EXPECT_EQ(b.panel().index(), c.chosen);
        EXPECT_EQ(b.panel().shotPermission(), c.permission);
        EXPECT_EQ(b.noAmmo, c.noAmmo);
        for (int kind = 0; kind < 4; ++kind) {
            SCOPED_TRACE(kind);
            EXPECT_EQ(b.item(kind).response, c.responses[std::size_t(kind)]);
            EXPECT_EQ(b.item(kind).cross->visible(), c.crossed[std::size_t(kind)]);
            // The outline needs both the choice and a shot to fire: after the last shot kind 3 is
            // still chosen but has no outline.
            EXPECT_EQ(b.item(kind).outlineRed->visible(), kind == c.chosen && c.permission);
        }
        for (int kind : b.changes) EXPECT_GE(kind, 0) << "no ammoTypeChange carries -1";
        // With nothing chosen the index is -1, so a shot or a reload must not use it to reach into
        // the arrays, and no count may fall below 0.
        if (c.chosen < 0) {
            EXPECT_TRUE(b.changes.empty());
            EXPECT_FALSE(b.panel().isNukeLoaded());
            b.panel().onFire();
            b.panel().setLoad(true);
            b.model().fire(0);
            EXPECT_EQ(*b.panel().dataArr, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
        }
    }
}

TEST(ShellsHud, TheAdvanceWaitsAFractionOfASecondAndTheReloadMarkMoves) {
    ShellsBattle b;
    ASSERT_TRUE(b.start(grant({1, 0, 0, 2})));
    b.sim.runFrames(1);
    b.model().fire(0);
    b.panel().onFire();
    // No frame has run since the shot, so the cross and the reload mark are already up while the
    // choice has not moved.
    EXPECT_EQ(b.panel().index(), 0) << "the choice stays for 0.05 s";
    EXPECT_TRUE(b.item(0).cross->visible());
    EXPECT_TRUE(b.item(0).loading->visible());
    // Three battle frames are 0.1 s, past the 0.05 s delay.
    b.sim.runFrames(3);
    EXPECT_EQ(b.panel().index(), 3);
    EXPECT_FALSE(b.item(0).loading->visible());
    EXPECT_TRUE(b.item(3).loading->visible()) << "the reload mark moves with the choice";
}

TEST(ShellsHud, TapsSoundsAndTheNukeAlarm) {
    ShellsBattle b;
    ASSERT_TRUE(b.start(grant({1, 0, 1, 0})));
    // The level starts on kind 0, so having a nuke in stock must not be enough to sound the alarm.
    EXPECT_EQ(b.plays("Sfx_Atom_Bomb_Alarm_01"), 0);
    b.panel().selectAmmo(2);
    b.sim.runFrames(1);
    EXPECT_TRUE(b.panel().isNukeLoaded());
    EXPECT_EQ(b.plays("Sfx_Atom_Bomb_Alarm_01"), 1) << "choosing the nuke starts the alarm";
    // Both counts are taken before the refused tap, so the checks after it see only what that tap
    // added.
    const int switches = b.plays("Sfx_Switch_Weapon_01");
    const std::size_t sent = b.changes.size();
    b.panel().selectAmmo(1);  // not available
    b.sim.runFrames(1);
    EXPECT_EQ(b.plays("Sfx_Ui_Denied_01"), 1);
    EXPECT_EQ(b.plays("Sfx_Switch_Weapon_01"), switches);
    EXPECT_EQ(b.changes.size(), sent);
    EXPECT_EQ(b.panel().index(), 2);
    b.panel().selectAmmo(2);  // the chosen kind again: the choice is applied again
    // Tapping the chosen kind is not ignored: it sends the change event once more.
    EXPECT_EQ(b.changes.size(), sent + 1);
}

TEST(ShellsHud, ASupplyShotWithoutAFlagGoesToPiercingAndTheFlaggedKindOtherwise) {
    // First with no flagged kind, then with kind 3 flagged; the flagged kind itself is granted no
    // shots.
    for (int flagged : {-1, 3}) {
        SCOPED_TRACE(flagged);
        ShellsBattle b;
        ASSERT_TRUE(b.start(grant({0, 1, 0, 0}, flagged)));
        b.model().fire(1);
        b.sim.runFrames(3);
        // The only shot is gone, so the supply arrives at a panel that has already reported
        // running out.
        ASSERT_EQ(b.noAmmo, 1);
        b.hud().ammoPanelModel->addBasicAmmo();
        // The one supplied shot goes to kind 0 or to the flagged kind, not back to kind 1, which
        // was just emptied. The choice moves there and firing is allowed again.
        const int kind = flagged < 0 ? 0 : flagged;
        std::array<std::int32_t, 4> expected{0, 0, 0, 0};
        expected[std::size_t(kind)] = 1;
        EXPECT_EQ(*b.panel().dataArr, expected);
        EXPECT_EQ(b.panel().index(), kind);
        EXPECT_TRUE(b.panel().shotPermission());
    }
}

TEST(ShellsHud, TheOutOfAmmunitionScreenHasOneDimAndYieldsToTheVictory) {
    ShellsBattle b;
    ASSERT_TRUE(b.start(grant({1, 0, 0, 0})));
    auto& hud = b.hud();
    auto& screen = *hud.noAmmoScreenController;
    // Three rounds, because a dim added on each opening and not removed would show up only from
    // the second one on.
    for (int i = 0; i < 3; ++i) {
        screen.displayView();
        b.sim.runFrames(6);
        EXPECT_TRUE(hud.noAmmoScreenView->visible());
        int dims = 0;
        // Counts by identity how often this very dim is among the children, not how many quads
        // there are.
        for (int c = 0; c < hud.noAmmoScreenView->numChildren(); ++c) dims += hud.noAmmoScreenView->getChildAt(c) == hud.noAmmoScreenView->dim;
        EXPECT_EQ(dims, 1);
        EXPECT_NEAR(hud.noAmmoScreenView->dim->alpha(), 0.6, 1e-6);
        screen.hideView();
        b.sim.runFrames(6);
        EXPECT_FALSE(hud.noAmmoScreenView->visible());
        // Closing takes the dim out of the tree as well as hiding the screen, so it cannot go on
        // darkening the battle.
        EXPECT_FALSE(hud.noAmmoScreenView->dim->parent());
    }
    // The victory is made visible before the call, as the screen gives way to what is already
    // showing.
    hud.victoryScreenView->setVisible(true);
    screen.displayView();
    b.sim.runFrames(6);
    EXPECT_FALSE(hud.noAmmoScreenView->visible()) << "a visible victory keeps it shut";
}

TEST(ShellsHud, GrantsPastTheFourthKindAreLeftOutWithAWarningNamingTheLevel) {
    // Opened before the battle starts, because the warning is written while the level's grants are
    // read.
    platform::Log::Capture log;
    ShellsBattle b;
    ASSERT_TRUE(b.start(grant({1, 2, 0, 1, 5, 7})));
    EXPECT_EQ(*b.panel().dataArr, (std::array<std::int32_t, 4>{1, 2, 0, 1}));
    // Points count only the four kept kinds: 1 + 2 + 0 + 1 = 4 shots at 5000 each, 20000. With the
    // extra 5 and 7 shots it would be 16 * 5000 = 80000.
    EXPECT_EQ(b.hud().ammoPanelModel->ammoPoints, 4 * 5000);
    bool warned = false;
    for (const auto& line : log.lines())
        warned = warned || (line.find("AmmoPanelModel: level F9M9L9 grants 6 shell kinds") != std::string::npos);
    EXPECT_TRUE(warned);
}
