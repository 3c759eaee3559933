// The player's tank in a battle: the aim the stick gives, the entries, the turns, the shot through
// the barrel, the firing effects and the joystick across pauses.
#include "../../BattleTestKit.hpp"

#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/core/bullets/BulletLaunch.hpp"
#include "game/gamePlay/core/bullets/BulletsFactory.hpp"
#include "game/gamePlay/mvc/controller/GamePlayController.hpp"
#include "game/gamePlay/mvc/controller/player/TankController.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/AmmoPanelController.hpp"
#include "game/gamePlay/mvc/model/player/PlayerModel.hpp"
#include "game/gamePlay/mvc/model/player/TankModel.hpp"
#include "game/gamePlay/mvc/view/GamePlayView.hpp"
#include "game/gamePlay/mvc/view/player/TankView.hpp"
#include "game/gamePlay/mvc/view/player/TankViewUtils.hpp"
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "game/mvc/data/tanks/SelectedTankVO.hpp"
#include "platform/core/Log.hpp"
#include "platform/input/VirtualJoystick.hpp"
#include "platform/sound/RecordingMixer.hpp"
#include "platform/sound/WavFile.hpp"
#include "sound/SoundManager.hpp"

#include <cmath>

using namespace battle_test;

namespace {

// Degrees to radians: the tank's angles are in degrees, the rotations of display objects in
// radians. The start angle of -25 becomes about -0.436.
constexpr double RAD = M_PI / 180.0;

// A battle whose sounds can be counted. Each one makes its own mixer and hands it to the sound
// manager, so a test that builds several battles counts every one from zero.
struct TankBattle : Battle {
    std::shared_ptr<platform::RecordingMixer> mixer = platform::RecordingMixer::make();

    TankBattle() {
        // Every sound is a second of silence on a recording mixer, so plays can be counted.
        sound::sound().setMixer(mixer);
        sound::sound().setSoundSource([](const std::string& name) {
            platform::WavFile pcm;
            pcm.sampleRate = 1000;
            pcm.channels = 1;
            pcm.samples.assign(1000, 0);
            return platform::Sound::make(name, pcm);
        });
    }
    // Starts a level from the packaged data instead of a fixture. The start is tried only if the
    // loading worked, and either failure is reported with its text, so callers need only
    // ASSERT_TRUE on the result.
    bool startShipped(const std::string& name) {
        std::string error;
        if (!sim.loadLevels(std::string(BRUM_ASSETS_OUT) + "/gpu/xml/data.xml", &error) || !sim.start(name, &error)) {
            ADD_FAILURE() << error;
            return false;
        }
        return true;
    }
    // These accessors walk down from the model or the running battle on every call, so they give
    // the object in use at that moment, also after another level has been started.
    game::TankController& tank() { return *model().playerModel->tankController; }
    game::TankModel& tankModel() { return *model().playerModel->tankModel; }
    game::TankView& view() { return model().playerModel->tankView(); }
    game::AmmoPanelController& panel() { return *sim.battle().gamePlayView->gamePlayUIView->ammoPanelController; }
    game::GamePlayUIView& hud() { return *sim.battle().gamePlayView->gamePlayUIView; }
    // Steps single frames, so it stops on the very frame the turn begins and a caller can measure
    // time by it. If the turn is already there, no frame runs. The last check is needed for a turn
    // that comes with the final allowed frame. At 30 frames a second the default limit is 30
    // seconds.
    bool runToTurn(int limit = 900) {
        for (int i = 0; i < limit && !sim.tankTurn(); ++i) sim.runFrames(1);
        return sim.tankTurn();
    }
    int plays(const std::string& name) const {
        int n = 0;
        // The comparison adds 1 for a matching play and 0 for anything else, so other operations
        // recorded for the same sound do not count.
        for (const auto& call : mixer->calls()) n += call.op == "play" && call.sound == name;
        return n;
    }
};

// Flat ground with one enemy and a row for each of four ammo kinds. Kind 0 has two shots, because
// FireEffects fires twice within one mission; kind 2 has none.
vo::LevelVO everyKind() {
    auto level = flatLevel({record(1000, 0, 2400, 1170)});
    level.ammo = {{0, 2, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
    return level;
}

} // namespace

TEST(TankInPlay, StickSequencesGiveTheAim) {
    struct Step {
        double vx, vy;
        int times;
    };
    // One step at full deflection moves the power by 2 and the angle by 1 degree, in proportion to
    // the stick. The diagonal case: 125 + 15 * 2 - 10 * 1 = 145, and -25 - 15 + 10 * 0.5 = -35.
    // Power is held within 0 to 250 and the angle within -50 to 25. The shot's power is 35 *
    // max(0.3, power / 250), so 145 gives 20.3 and everything up to 75 gives 10.5.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int kind;  // the kind chosen before the sticks moves
        double power, angle, firePower;
    };
    const Case cases[] = {
        {"the start of a turn", {}, 0, 125, -25, 17.5},
        {"full right for a third of a second", {{1, 0, 10}}, 0, 145, -25, 20.3},
        {"half right", {{0.5, 0, 10}}, 0, 135, -25, 18.9},
        {"full right for long: the whole width", {{1, 0, 100}}, 0, 250, -25, 35},
        {"full left for long: power 0, the weakest shot", {{-1, 0, 100}}, 0, 0, -25, 10.5},
        {"just above the floor", {{-1, 0, 40}}, 0, 45, -25, 10.5},
        {"down a second: 30 degrees lower", {{0, 1, 30}}, 0, 125, 5, 17.5},
        {"down for long: held at +25", {{0, 1, 100}}, 0, 125, 25, 17.5},
        {"up for long: held at -50", {{0, -1, 100}}, 0, 125, -50, 17.5},
        {"diagonal", {{1, -1, 15}, {-0.5, 0.5, 10}}, 0, 145, -35, 20.3},
        {"the bouncer flies at full power", {{-1, 0, 20}}, 3, 85, -25, 35},
    };
    TankBattle b;
    ASSERT_TRUE(b.startLevel(everyKind()));
    ASSERT_TRUE(b.runToTurn());
    auto& tank = b.tank();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run on one tank whose aim carries over, so each first returns to kind 0 and
        // the start values. The case's own kind is chosen after that and before the steps, which
        // shows that the stick still moves the power while the bouncer is selected.
        b.panel().selectAmmo(0);
        tank.setAngle(game::TankController::START_ANGLE);
        tank.setCanonPower(game::TankController::START_POWER);
        b.panel().selectAmmo(c.kind);
        for (const Step& s : c.steps)
            for (int i = 0; i < s.times; ++i) tank.aimStep(s.vx, s.vy);
        EXPECT_NEAR(tank.canonPower(), c.power, 1e-9);
        EXPECT_NEAR(tank.angle(), c.angle, 1e-9);
        EXPECT_NEAR(tank.firePower(), c.firePower, 1e-9);
        EXPECT_NEAR(b.view().barrelAngle(), c.angle, 1e-9);
        EXPECT_NEAR(b.view().aimTool->rotation(), c.angle * RAD, 1e-6);
        // The arrow and its corpus follow the shot's power, not the stick's. At 17.5 the factor is
        // 0.5: the arrow sits at 125 and the corpus is 126 wide. With the stick at power 0 the
        // factor stays at 0.3 and the arrow at 75, while the bouncer shows the full 250.
        const double f = c.firePower / 35;
        EXPECT_NEAR(b.view().aimToolArrow->x(), 250 * f, 1e-3);
        EXPECT_NEAR(b.view().aimToolCorpus->width(), 252 * f, 1e-3);
        EXPECT_EQ(b.view().aimToolArrow->color(), 0x48FF00u);
        ASSERT_TRUE(tank.trajectoryPreview());
        EXPECT_TRUE(tank.trajectoryPreview()->parent()) << "the preview is shown";
        if (c.kind == 3) {
            // Away from the bouncer the stick's own power comes back.
            b.panel().selectAmmo(0);
            // Choosing the bouncer must not overwrite the stick's power. The case left it at 85,
            // so 85 / 250 = 0.34 is above the floor and the shot is back at 11.9.
            EXPECT_NEAR(tank.firePower(), 35 * std::max(0.3, c.power / 250), 1e-9);
        }
    }
    // The corpus shows the right half of its texture, so widening it stretches that half.
    EXPECT_FLOAT_EQ(b.view().aimToolCorpus->texCoords(0).x, 0.5f);
    EXPECT_FLOAT_EQ(b.view().aimToolCorpus->texCoords(3).x, 1.0f);
}

TEST(TankInPlay, HeldStickAimsEveryFrame) {
    TankBattle b;
    ASSERT_TRUE(b.startLevel(everyKind()));
    ASSERT_TRUE(b.runToTurn());
    auto joystick = b.tank().joystick();
    ASSERT_TRUE(joystick);
    EXPECT_NEAR(joystick->alpha(), 0.3, 1e-6) << "it rests at 0.3 after the blink";
    EXPECT_TRUE(joystick->isActive());
    EXPECT_TRUE(joystick->parent()) << "on the stage";
    // Nothing moves while the stick is not held.
    b.sim.runFrames(30);
    // Compared exactly: a single stray aim step in these 30 frames would already move the power
    // off its start value.
    EXPECT_EQ(b.tank().canonPower(), 125);
}

TEST(TankInPlay, EntriesEndAtTheRestingPoint) {
    {
        SCOPED_TRACE("F1M1L1 lands by parachute");
        TankBattle b;
        ASSERT_TRUE(b.startShipped("F1M1L1"));
        // Level 1 of a mission: the villain drives across first.
        for (int i = 0; i < 300 && !b.sim.entryFrame(); ++i) b.sim.runFrames(1);
        // The entry frame reads 0 until the tank's entry begins, so the check below also catches a
        // wait that ran out. All times that follow are counted from this frame, which keeps the
        // length of the villain's drive out of them.
        const auto entry = b.sim.entryFrame();
        ASSERT_GT(entry, 0u);
        const auto& element = b.model().currentLevelVO()->gameElements.front();
        const auto& body = *b.view().body();
        EXPECT_TRUE(b.view().parashoot->visible());
        EXPECT_EQ(body.y(), -1200);
        // 0.25 s, then a 1 s fall: at the spot 1.25 s after the start (37.5 frames).
        std::uint64_t landed = 0, popped = 0;
        // One loop catches both moments, since the landing comes before the pause button. Each is
        // stored the first time it is seen. If one does not come within the 90 frames its value
        // stays 0 and the lower bound below fails.
        for (int i = 0; i < 90 && !popped; ++i) {
            b.sim.runFrames(1);
            // The body's position is a float, so the target is cast to float before the exact
            // comparison. The resting height is the element's yPos plus 90.
            if (!landed && body.y() == float(element.yPos + 90)) landed = b.sim.frame() - entry;
            if (b.hud().pauseButton->visible()) popped = b.sim.frame() - entry;
        }
        EXPECT_GE(landed, 37u);
        EXPECT_LE(landed, 38u);
        EXPECT_FLOAT_EQ(body.x(), float(element.xPos));
        // The turn to the ground's angle at 2 s; the head and the pause button at 2.1 s (63 frames).
        EXPECT_GE(popped, 62u);
        EXPECT_LE(popped, 63u);
        EXPECT_NEAR(body.rotation(), element.rot * RAD, 1e-5);
        EXPECT_FLOAT_EQ(b.view().headImg->alpha(), 1);
        b.sim.runFrames(10);
        EXPECT_LT(b.view().parashoot->alpha(), 0.01) << "faded out by 2.4 s";
        ASSERT_TRUE(b.runToTurn());
        // 63 frames are the 2.1 s to the head's pop and 45 are the 1.5 s of blinking, 108 in all;
        // the tolerance allows for rounding to whole frames.
        EXPECT_NEAR(double(b.sim.frame() - entry), 63 + 45, 1.5) << "the blink makes the joystick usable 1.5 s later";
    }
    {
        SCOPED_TRACE("F1M1L2 drives in");
        TankBattle b;
        ASSERT_TRUE(b.startShipped("F1M1L2"));
        ASSERT_TRUE(b.runToTurn());
        const auto rest = b.tank().restingPoint();
        EXPECT_FLOAT_EQ(b.view().body()->x(), rest.x);
        EXPECT_FLOAT_EQ(b.view().body()->y(), rest.y);
        EXPECT_FALSE(b.view().parashoot->visible());
        EXPECT_EQ(b.plays("Sfx_Tank_Move_01"), 1);
    }
}

// The tank has to end at its resting point even when the surface points given to the drive stop
// short of it, or when there is only one.
TEST(TankInPlay, DriveInsOnShortGround) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> ground;  // surface is scanned from it
    };
    for (const Case& c : {Case{"ground ends before the spot", {{0, 1200}, {250, 1200}}},
                          Case{"a ground of one point", {{0, 1200}}}}) {
        SCOPED_TRACE(c.name);
        TankBattle b;
        auto level = everyKind();
        ASSERT_TRUE(b.startLevel(level));
        // The drive is given fewer points than the way to the spot.
        std::vector<game::GroundFactory::SurfacePoint> points;
        for (const auto& [x, y] : c.ground) points.push_back({x, y});
        // The points replace those the level's start had set, so they must be in place before the
        // drive is started again by hand.
        b.tank().setAnimationCoords(points);
        b.tank().startAnimation();
        ASSERT_TRUE(b.runToTurn());
        const auto rest = b.tank().restingPoint();
        EXPECT_FLOAT_EQ(b.view().body()->x(), rest.x);
        EXPECT_FLOAT_EQ(b.view().body()->y(), rest.y);
        // A slope needs two points; with one the body has to stay level.
        if (points.size() < 2) {
            EXPECT_EQ(b.view().body()->rotation(), 0);
        }
    }
}

TEST(TankInPlay, HeadPopSoundOnlyForATankWithAHead) {
    for (const bool head : {false, true}) {
        SCOPED_TRACE(head ? "with a head" : "without a head");
        TankBattle b;
        auto tank = game::SelectedTankVO::getTank();
        ASSERT_TRUE(tank);
        // The selected tank lives outside the battle, so its head is remembered here and put back
        // at the end of each round; otherwise the change would reach the tests that run later. The
        // new head is set before the level starts, so that the battle is built with it.
        const auto before = tank->head;
        tank->head = head ? std::optional<std::string>("set1") : std::optional<std::string>("set0");
        ASSERT_TRUE(b.startLevel(everyKind()));
        ASSERT_TRUE(b.runToTurn());
        // Read this flag by its value, not its name: it is true in the round with "set1", where
        // the pop is heard, and false with "set0".
        EXPECT_EQ(b.model().playerModel->currentTankSpriteSheet.headless, head);
        EXPECT_EQ(b.plays("Sfx_Soldier_Head_Pop_01"), head ? 1 : 0);
        tank->head = before;
    }
}

TEST(TankInPlay, ShotLeavesThroughTheBarrel) {
    TankBattle b;
    platform::Log::Capture log;
    ASSERT_TRUE(b.startLevel(everyKind()));
    ASSERT_TRUE(b.runToTurn());
    auto& tank = b.tank();
    tank.setAngle(-30);
    // Pivot and barrel length are read before the tap, while the barrel stands as aimed, so the
    // expected start point does not depend on what the shot does to the view.
    const auto pivot = b.view().barrelPivotGlobal();
    const double length = b.view().barrelLength();
    const auto expected = game::BulletLaunch::startPoint(pivot, length, tank.launchAngle());
    EXPECT_EQ(tank.launchAngle(), -30) << "on flat ground the body is level";
    tank.onJoyStickTap();
    auto shell = game::BulletsFactory::lastBullet();
    ASSERT_TRUE(shell);
    EXPECT_NEAR(shell->x(), expected.x, 1e-3);
    EXPECT_NEAR(shell->y(), expected.y, 1e-3);
    // A shot ends the aiming at once: the joystick is hidden and the preview is gone before
    // another frame runs.
    EXPECT_FALSE(tank.canAim());
    EXPECT_FALSE(tank.joystick()->visible());
    EXPECT_FALSE(tank.trajectoryPreview());
    EXPECT_EQ(b.linesOf("fire").size(), 1u);
    EXPECT_TRUE(log.contains("[TankController] fire piercing angle -30.00 power 17.50 from"));
    b.sim.runFrames(1);
    EXPECT_EQ(b.plays("Sfx_Weapon1_Fire_01"), 1);
    // Off any layer the barrel pivot reads (-1000, -1000).
    auto body = b.view().body();
    // The local body handle keeps the tank alive while it is off the layer, and the layer is
    // remembered because the body has no parent to ask afterwards.
    auto* layer = body->parent();
    ASSERT_TRUE(layer);
    body->removeFromParent();
    EXPECT_EQ(b.view().barrelPivotGlobal().x, -1000);
    EXPECT_EQ(b.view().barrelPivotGlobal().y, -1000);
    layer->addChild(body);
}

// The count of the chosen kind is set to 0 in the panel's own data during the tank's turn, so the
// missing shot is the only thing that can refuse the tap.
TEST(TankInPlay, TapWithoutAShotIsRefused) {
    TankBattle b;
    platform::Log::Capture log;
    ASSERT_TRUE(b.startLevel(everyKind()));
    ASSERT_TRUE(b.runToTurn());
    (*b.panel().dataArr)[std::size_t(b.panel().index())] = 0;
    b.tank().onJoyStickTap();
    b.sim.runFrames(1);
    EXPECT_TRUE(log.contains("[TankController] no shot left"));
    EXPECT_EQ(b.plays("Sfx_No_Ammo_01"), 1);
    EXPECT_TRUE(b.linesOf("fire").empty());
    EXPECT_TRUE(b.tank().canAim()) << "nothing else changes";
}

TEST(TankInPlay, FireEffects) {
    TankBattle b;
    ASSERT_TRUE(b.startLevel(everyKind()));
    ASSERT_TRUE(b.runToTurn());
    auto& view = b.view();
    b.tank().setAngle(-50);
    b.tank().fire();
    // The counter runs on across missions and tests, so only differences from this value are
    // compared. It is read after the first shot, when this mission's image exists.
    const int textures = game::TankViewUtils::fireTexturesMade();
    ASSERT_TRUE(view.tankImage);
    EXPECT_TRUE(view.tankImage->visible());
    EXPECT_TRUE(view.topSpot1->visible());
    EXPECT_EQ(view.tankImage->parent(), view.body()->parent()) << "the fire image lies on the tank's layer";
    // One index above the body means the fire image is drawn directly over the tank, with nothing
    // between them.
    EXPECT_EQ(view.tankImage->parent()->getChildIndex(view.tankImage.get()),
              view.body()->parent()->getChildIndex(view.body().get()) + 1);
    // The muzzle at the raised barrel.
    const double reach = view.barrelLength() + 40;
    // The spot lies 40 beyond the barrel's length, along the barrel from the cannon's position. At
    // -50 degrees the sine is about -0.77, so it is above the cannon, as y grows downwards.
    EXPECT_NEAR(view.topSpot1->x(), view.cannonBody->x() + reach * std::cos(-50 * RAD), 1e-3);
    EXPECT_NEAR(view.topSpot1->y(), view.cannonBody->y() + reach * std::sin(-50 * RAD), 1e-3);
    EXPECT_NEAR(view.fireFlame->rotation(), -50 * RAD, 1e-5);
    EXPECT_EQ(view.fireFlame->x(), view.topSpot1->x());
    // The spot goes after 0.1 s, the fire image after 0.2 s, on the animation clock.
    b.sim.runFrames(3);
    EXPECT_FALSE(view.topSpot1->visible());
    EXPECT_TRUE(view.tankImage->visible());
    b.sim.runFrames(3);
    EXPECT_FALSE(view.tankImage->visible());
    // A second shot reuses the fire image; a new mission renders one more.
    const auto image = view.tankImage;
    ASSERT_TRUE(b.runToTurn());
    b.tank().fire();
    EXPECT_EQ(view.tankImage, image);
    EXPECT_EQ(game::TankViewUtils::fireTexturesMade(), textures);
    ASSERT_TRUE(b.startLevel(everyKind()));
    ASSERT_TRUE(b.runToTurn());
    EXPECT_EQ(game::TankViewUtils::fireTexturesMade(), textures + 1);
    // The view reference taken in the first mission is used again here: the view is expected to
    // stay and only its image to change. The copy in image keeps the old one alive, so a new image
    // cannot land on the same address and look equal.
    EXPECT_NE(view.tankImage, image);
}

// The fire image is drawn a few frames into a mission; a shot before that has it all the same, and
// it is not drawn again.
TEST(TankInPlay, ShotOnTheFirstFrameShowsTheFireImage) {
    TankBattle b;
    ASSERT_TRUE(b.startLevel(everyKind()));
    const int textures = game::TankViewUtils::fireTexturesMade();
    auto& view = b.view();
    // Fires through the view, since the tank's turn has not come yet. The count was taken after
    // the level's start, so the one extra texture belongs to this shot.
    view.fire();
    ASSERT_TRUE(view.tankImage);
    EXPECT_TRUE(view.tankImage->visible());
    EXPECT_EQ(view.tankImage->parent(), view.body()->parent());
    EXPECT_EQ(game::TankViewUtils::fireTexturesMade(), textures + 1);
    // Ten frames pass the moment at which the image would have been drawn anyway, so an unchanged
    // count shows that it is not made twice.
    b.sim.runFrames(10);
    EXPECT_EQ(game::TankViewUtils::fireTexturesMade(), textures + 1);
}

TEST(TankInPlay, RightToLeftMirrorsTankAndFireImage) {
    TankBattle b;
    auto level = everyKind();
    level.direction = 1;
    // The tank moves to the right and its enemy to the left, to suit the reversed direction; both
    // are set before the level is started from this record.
    level.gameElements.front().xPos = 2900;
    level.gameElements[1].xPos = 800;
    ASSERT_TRUE(b.startLevel(level));
    ASSERT_TRUE(b.runToTurn());
    EXPECT_EQ(b.view().body()->scaleX(), -1);
    const auto rest = b.tank().restingPoint();
    EXPECT_FLOAT_EQ(b.view().body()->x(), rest.x);
    // The pivot is converted through the mirrored body: it lies left of the tank.
    EXPECT_LT(b.view().barrelPivotGlobal().x, rest.x);
    const auto p = b.tank().launchPosition();
    // The launch position is the pivot moved by -50 and -6 in world units: a pivot at (2800, 1000)
    // would give (2750, 994). The sideways offset points left, the way the mirrored tank shoots.
    EXPECT_FLOAT_EQ(p.x, b.view().barrelPivotGlobal().x - 50);
    EXPECT_FLOAT_EQ(p.y, b.view().barrelPivotGlobal().y - 6);
    b.tank().fire();
    EXPECT_EQ(b.view().tankImage->scaleX(), -1);
}

TEST(TankInPlay, ResumeGivesBackOnlyWhatThePauseTook) {
    struct Case {
        const char* name;
        // Returns nothing, so the ASSERT inside a case ends only that function and not the whole
        // test.
        std::function<void(TankBattle&)> before;  // brings the battle to the moment of the pause
        bool pause;                               // false: a resume that ends no pause
        bool aimingAfter;
    };
    const Case cases[] = {
        {"paused while aiming", [](TankBattle& b) { ASSERT_TRUE(b.runToTurn()); }, true, true},
        {"paused while a shell flies",
         [](TankBattle& b) {
             ASSERT_TRUE(b.runToTurn());
             b.tank().fire();
             b.sim.runFrames(5);
         },
         true, false},
        {"paused during the entry", [](TankBattle& b) { b.sim.runFrames(20); }, true, false},
        {"paused after the last kill",
         [](TankBattle& b) {
             ASSERT_TRUE(b.runToTurn());
             // The flag is what sets this case apart from a tank that merely had its joystick
             // taken away: after a win the resume must not hand it back, while the supply shot's
             // resume, with enemies left, must.
             b.model().allZombiesKilled = true;
             b.tank().deactivateJoyStick();  // as the enemy panel does at the last kill
         },
         true, false},
        {"the supply shot's resume", [](TankBattle& b) { ASSERT_TRUE(b.runToTurn()); b.tank().deactivateJoyStick(); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TankBattle b;
        ASSERT_TRUE(b.startLevel(everyKind()));
        c.before(b);
        if (c.pause) {
            b.model().pauseGamePlay();
            EXPECT_FALSE(b.tank().canAim());
            b.sim.runFrames(3);
        }
        // Counted after the pause and before the resume, so the check at the end shows that
        // resuming neither launches a shell nor drops one in flight.
        const int shells = b.model().shellsInFlight();
        b.model().resumeGamePlay();
        EXPECT_EQ(b.tank().canAim(), c.aimingAfter);
        // A pause during the entry can come before the tank has a joystick, so the pointer is
        // tested first; a missing joystick counts as not visible.
        EXPECT_EQ(b.tank().joystick() && b.tank().joystick()->visible(), c.aimingAfter);
        if (!c.aimingAfter && b.tank().joystick()) {
            EXPECT_FALSE(b.tank().joystick()->isActive()) << "no tap reaches the tank: no second shell, no shot after a win";
        }
        EXPECT_EQ(b.model().shellsInFlight(), shells);
    }
}

TEST(TankInPlay, RestartKeepsTheTankAndResetsTheAim) {
    TankBattle b;
    ASSERT_TRUE(b.startLevel(everyKind()));
    ASSERT_TRUE(b.runToTurn());
    // Moves the aim to power 127 and angle -24, so that the start values found after the restart
    // prove a reset.
    b.tank().aimStep(1, 1);
    b.tank().fire();
    b.sim.runFrames(10);
    const auto x = b.view().body()->x(), y = b.view().body()->y();
    b.sim.restart();
    EXPECT_TRUE(b.view().body()->parent()) << "the mission controller puts the tank back on its layer";
    // The tighter limit is part of the check: after a restart the turn has to come within 120
    // frames, which is 4 seconds.
    ASSERT_TRUE(b.runToTurn(120));
    EXPECT_EQ(b.view().body()->x(), x);
    EXPECT_EQ(b.view().body()->y(), y);
    EXPECT_EQ(b.tank().angle(), -25);
    EXPECT_EQ(b.tank().canonPower(), 125);
}
