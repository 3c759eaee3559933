// Rar Evav's drive across the first level of a mission: the start, the steps along the ground, the
// glide out with the tank's entry, the levels he sits out, and what a restart or an end leaves.
#include "../BattleTestKit.hpp"

#include "game/gamePlay/mvc/controller/player/TankController.hpp"
#include "game/gamePlay/mvc/controller/rarEvav/RarEvavController.hpp"
#include "game/gamePlay/mvc/foreground/ForegroundController.hpp"
#include "game/gamePlay/mvc/model/player/PlayerModel.hpp"
#include "game/gamePlay/mvc/view/GamePlayView.hpp"
#include "game/gamePlay/mvc/view/player/TankView.hpp"
#include "game/gamePlay/mvc/view/rarEvav/RarEvavView.hpp"
#include "game/gamePlay/utils/GroundFactory.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Image.hpp"
#include "platform/sound/RecordingMixer.hpp"
#include "platform/sound/WavFile.hpp"
#include "sound/SoundManager.hpp"

#include <pugixml.hpp>

#include <cmath>
#include <optional>

using namespace battle_test;

namespace {

constexpr double FPS = 30;
constexpr double RAD = M_PI / 180.0;
const std::string MOTOR = "Sfx_Tank_Move_01";

struct VillainBattle : Battle {
    std::shared_ptr<platform::RecordingMixer> mixer = platform::RecordingMixer::make();
    platform::Log::Capture log;
    // Frames at which the drive and the exit were logged, and at which the tank's entry began.
    std::optional<std::uint64_t> driveAt, exitAt;

    VillainBattle() {
        // Every sound is a minute of silence on a recording mixer: nothing ends on its own.
        sound::sound().setMixer(mixer);
        sound::sound().setSoundSource([](const std::string& name) {
            platform::WavFile pcm;
            pcm.sampleRate = 1000;
            pcm.channels = 1;
            pcm.samples.assign(60000, 0);
            return platform::Sound::make(name, pcm);
        });
    }
    bool startShipped(const std::string& name) {
        std::string error;
        if (!sim.loadLevels(std::string(BRUM_ASSETS_OUT) + "/gpu/xml/data.xml", &error) || !start(name)) {
            ADD_FAILURE() << error;
            return false;
        }
        return true;
    }
    bool start(const std::string& name) {
        std::string error;
        if (!sim.start(name, &error)) {
            ADD_FAILURE() << error;
            return false;
        }
        note();
        return true;
    }
    void note() {
        if (!driveAt && log.contains("[RarEvavController] drive ")) driveAt = sim.frame();
        if (!exitAt && log.contains("[RarEvavController] exit ")) exitAt = sim.frame();
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            sim.runFrames(1);
            note();
        }
    }
    game::RarEvavController& villain() { return *sim.battle().rarEvavController; }
    game::RarEvavView& view() { return *sim.battle().rarEvavView; }
    game::TankController& tank() { return *model().playerModel->tankController; }
    const std::vector<game::GroundFactory::SurfacePoint>& ground() {
        return sim.battle().foregroundController->surfacePoints();
    }
    int count(const std::string& op) const {
        int n = 0;
        for (const auto& call : mixer->calls()) n += call.op == op && call.sound == MOTOR;
        return n;
    }
    bool motorSounding() const {
        for (const auto& name : mixer->soundingNames())
            if (name == MOTOR) return true;
        return false;
    }
};

vo::LevelVO rightToLeft() {
    auto level = flatLevel({record(1000, 0, 600, 1170)}, "F9M4L1");
    level.direction = 1;
    level.gameElements.front().xPos = 2900;
    level.groundCoordinates = {{0, 1200}, {1600, 1100}, {3210, 1200}};
    return level;
}

} // namespace

TEST(VillainDrive, LevelOneDrivesAlongTheGroundThenTheTankEnters) {
    VillainBattle b;
    ASSERT_TRUE(b.startShipped("F1M2L1"));
    const auto points = b.ground();
    ASSERT_GE(points.size(), 3u);
    const size_t n = points.size();
    ASSERT_TRUE(b.driveAt);
    EXPECT_TRUE(b.log.contains("[RarEvavController] drive " + std::to_string(n) + " points at "));
    auto& view = b.view();
    auto& body = *view.body;
    // In the villain's layer, facing right, 170 px before the first point, tilted to the first slope.
    EXPECT_EQ(view.parent(), b.sim.battle().gamePlayView->rarEvavContainer.get());
    EXPECT_TRUE(view.visible());
    EXPECT_EQ(view.scaleX(), 1);
    EXPECT_FLOAT_EQ(view.x(), float(points[0].x - 170));
    EXPECT_FLOAT_EQ(view.y(), float(points[0].y));
    EXPECT_EQ(body.pivotX(), 250);
    ASSERT_TRUE(view.image);
    EXPECT_EQ(body.pivotY(), view.image->height());
    EXPECT_NEAR(body.rotation(), game::GroundFactory::getElementAngle(&points[0], &points[1]) * RAD, 1e-5);
    EXPECT_EQ(view.rotation(), 0);
    EXPECT_EQ(b.sim.entryFrame(), 0u) << "the tank waits for the villain";

    // Still for 1 s, then at point i after 1 s + 0.1 s x i.
    b.run(int(FPS) - 1);
    EXPECT_FLOAT_EQ(view.x(), float(points[0].x - 170));
    b.run(1 + 3);
    EXPECT_NEAR(view.x(), points[1].x, 1e-3);
    EXPECT_NEAR(view.y(), points[1].y, 1e-3);
    EXPECT_NEAR(body.rotation(), game::GroundFactory::getElementAngle(&points[0], &points[1]) * RAD, 1e-5);
    b.run(3 * 2);
    EXPECT_NEAR(view.x(), points[3].x, 1e-3);
    EXPECT_NEAR(body.rotation(), game::GroundFactory::getElementAngle(&points[2], &points[3]) * RAD, 1e-5);

    // The exit after 1 s + 0.1 s x (n - 1), the tank's entry in the same frame.
    for (int i = 0; i < 600 && !b.exitAt; ++i) b.run(1);
    ASSERT_TRUE(b.exitAt);
    EXPECT_EQ(*b.exitAt - *b.driveAt, std::uint64_t(std::lround(FPS * (1 + 0.1 * double(n - 1)))));
    EXPECT_EQ(b.sim.entryFrame(), *b.exitAt);
    EXPECT_NEAR(view.x(), points[n - 1].x, 1e-3);
    EXPECT_EQ(b.villain().phase(), game::RarEvavController::Phase::Gliding);

    // 400 px further in 0.5 s at the same height; then parked there.
    b.run(int(FPS / 2));
    EXPECT_NEAR(view.x(), points[n - 1].x + 400, 1e-3);
    EXPECT_NEAR(view.y(), points[n - 1].y, 1e-3);
    EXPECT_EQ(b.villain().phase(), game::RarEvavController::Phase::Parked);
    b.run(30);
    EXPECT_NEAR(view.x(), points[n - 1].x + 400, 1e-3);
    EXPECT_TRUE(view.visible());
}

TEST(VillainDrive, MotorPlaysTwiceOverAndTheGlideLeavesTheTanksMotorAlone) {
    VillainBattle b;
    ASSERT_TRUE(b.startShipped("F1M3L1"));
    b.run(1);
    ASSERT_EQ(b.count("play"), 1);
    for (const auto& call : b.mixer->calls()) {
        if (call.op == "play" && call.sound == MOTOR) {
            EXPECT_EQ(call.loops, 2);
        }
    }
    for (int i = 0; i < 600 && !b.exitAt; ++i) b.run(1);
    ASSERT_TRUE(b.exitAt);
    // The tank's drive-in starts the same item 0.25 s into the glide; the glide's end is 0.5 s in.
    b.run(int(FPS / 2) + 1);
    EXPECT_EQ(b.count("play"), 2) << "the villain's motor, then the tank's";
    EXPECT_TRUE(b.motorSounding()) << "the tank still drives in to its motor";
    EXPECT_TRUE(sound::sound().item(MOTOR)->isPlaying);
}

TEST(VillainDrive, OtherLevelsAndShortGroundsGiveNoDrive) {
    {
        SCOPED_TRACE("level 2: hidden, the entry 0.25 s after the start");
        VillainBattle b;
        ASSERT_TRUE(b.startShipped("F1M2L2"));
        const auto started = b.sim.frame();
        b.run(20);
        EXPECT_FALSE(b.driveAt);
        EXPECT_FALSE(b.view().visible());
        ASSERT_GT(b.sim.entryFrame(), 0u);
        const auto after = b.sim.entryFrame() - started;
        EXPECT_GE(after, 7u);
        EXPECT_LE(after, 8u);
    }
    struct Case {
        const char* name;
        size_t points;
    };
    for (const Case& c : {Case{"no point", 0}, Case{"one point", 1}}) {
        SCOPED_TRACE(c.name);
        VillainBattle b;
        ASSERT_TRUE(b.startLevel(flatLevel({record(1000, 0, 2400, 1170)}, "F9M3L1")));
        b.run(60);
        const auto before = b.sim.entryFrame();
        b.driveAt.reset();
        std::vector<game::GroundFactory::SurfacePoint> points;
        for (size_t i = 0; i < c.points; ++i) points.push_back({1000, 1200});
        b.log.clear();
        b.villain().levelStart(points);
        b.run(1);
        EXPECT_FALSE(b.log.contains("[RarEvavController] drive "));
        EXPECT_FALSE(b.view().visible());
        EXPECT_EQ(b.sim.entryFrame(), b.sim.frame()) << "at once, not after the level's wait";
        EXPECT_NE(b.sim.entryFrame(), before);
    }
    {
        SCOPED_TRACE("two points: one step of 0.1 s after the 1 s wait");
        VillainBattle b;
        ASSERT_TRUE(b.startLevel(flatLevel({record(1000, 0, 2400, 1170)}, "F9M3L1")));
        b.run(200);
        std::vector<game::GroundFactory::SurfacePoint> points = {{1000, 1200}, {1100, 1150}};
        b.driveAt.reset();
        b.exitAt.reset();
        b.log.clear();
        b.villain().levelStart(points);
        b.note();
        ASSERT_TRUE(b.driveAt);
        b.run(60);
        ASSERT_TRUE(b.exitAt);
        EXPECT_EQ(*b.exitAt - *b.driveAt, 33u);
        EXPECT_NEAR(b.view().body->rotation(), game::GroundFactory::getElementAngle(&points[0], &points[1]) * RAD, 1e-5);
    }
}

TEST(VillainDrive, RightToLeftDrivesMirroredFromTheRight) {
    VillainBattle b;
    auto level = rightToLeft();
    ASSERT_TRUE(b.startLevel(level));
    const auto& points = b.ground();
    ASSERT_GE(points.size(), 3u);
    EXPECT_GT(points.front().x, points.back().x) << "the ground's own list is reversed in place";
    const auto& coords = b.tank().animationCoords();
    ASSERT_EQ(coords.size(), points.size());
    EXPECT_EQ(coords.front().x, points.front().x) << "the tank drives the reversed list";
    auto& view = b.view();
    EXPECT_EQ(view.scaleX(), -1);
    const float startX = float(points[0].x + 100);
    // One frame ran since the start, still inside the 1 s wait.
    EXPECT_FLOAT_EQ(view.x(), startX);
    EXPECT_NEAR(view.body->rotation(), -game::GroundFactory::getElementAngle(&points[0], &points[1]) * RAD, 1e-5);
    for (int i = 0; i < 600 && !b.exitAt; ++i) b.run(1);
    ASSERT_TRUE(b.exitAt);
    const auto& last = points.back();
    EXPECT_NEAR(view.x(), last.x, 1e-3);
    b.run(int(FPS / 2));
    EXPECT_NEAR(view.x(), last.x - 400, 1e-3) << "out to the left";
}

TEST(VillainDrive, RestartOrEndStopsTheDriveWhereItIs) {
    for (const bool restart : {true, false}) {
        SCOPED_TRACE(restart ? "restart" : "end");
        VillainBattle b;
        ASSERT_TRUE(b.startShipped("F1M2L1"));
        b.run(int(FPS) + 10);
        const float x = b.view().x();
        ASSERT_TRUE(b.motorSounding());
        if (restart) b.sim.restart();
        else b.model().exitGamePlay();
        b.run(120);
        EXPECT_FALSE(b.exitAt) << "the drive does not go on";
        EXPECT_FLOAT_EQ(b.view().x(), x) << "the villain stays where he stopped";
        EXPECT_FALSE(b.motorSounding());
        EXPECT_EQ(b.villain().phase(), game::RarEvavController::Phase::Parked);
        if (restart) {
            // The tank is not left parked above the world: it stands at its spot for the turn.
            const auto rest = b.tank().restingPoint();
            EXPECT_FLOAT_EQ(b.model().playerModel->tankView().body()->x(), rest.x);
            EXPECT_FLOAT_EQ(b.model().playerModel->tankView().body()->y(), rest.y);
            EXPECT_TRUE(b.sim.tankTurn());
        }
    }
}

TEST(VillainDrive, PictureIsPackagedAtBothScales) {
    VillainBattle b;
    auto& assets = platform::AssetManager::instance();
    auto picture = assets.getTexture(game::RarEvavView::TEXTURE);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 420);
    EXPECT_EQ(picture->height(), 200);
    // The double-size atlas holds it at twice the size, not scaled up at run time.
    pugi::xml_document twice;
    ASSERT_TRUE(twice.load_file((std::string(BRUM_ASSETS_OUT) + "/gpu/scale2/Villain.xml").c_str()));
    auto frame = twice.select_node("//SubTexture[@name='RarEvav']").node();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame.attribute("frameWidth").as_int(), 840);
    EXPECT_EQ(frame.attribute("frameHeight").as_int(), 400);
}

// A battle set up after another in the same process starts with the sound state afresh: a sound
// the earlier one asked for without any source to make it from is made anew from the new source.
TEST(VillainDrive, ABattleAfterAnotherMakesItsSoundsFromItsOwnSource) {
    {
        Battle earlier;  // no sound source: every sound it asks for is silent
        ASSERT_TRUE(earlier.startFixture());
        game::SoundsPlayer::playChangeWeapon();
        earlier.sim.runFrames(1);
    }
    VillainBattle b;
    ASSERT_TRUE(b.startFixture());
    auto plays = [&] {
        int n = 0;
        for (const auto& call : b.mixer->calls()) n += call.op == "play" && call.sound == "Sfx_Switch_Weapon_01";
        return n;
    };
    const int before = plays();
    game::SoundsPlayer::playChangeWeapon();
    b.sim.runFrames(1);
    EXPECT_EQ(plays(), before + 1);
}
