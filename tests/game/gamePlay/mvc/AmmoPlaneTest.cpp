// The supply drop on the test clock: the crossing and its one release, the fall and its one
// landing, the collection (the shot 0.6 s after the landing, "+1", the bursts, "extraAmmoLoaded")
// and the clean-up of a restart or an exit at every stage of a drop.
#include "../BattleTestKit.hpp"

#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/controller/GamePlayController.hpp"
#include "game/gamePlay/mvc/model/player/PlayerModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/AmmoPanelModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/ExtraAmmoPanelModel.hpp"
#include "game/gamePlay/mvc/plane/AmmoPlaneController.hpp"
#include "game/gamePlay/mvc/plane/AmmoPlaneView.hpp"
#include "game/gamePlay/mvc/view/GamePlayView.hpp"
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "game/gamePlay/utils/Zoomer.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/sound/RecordingMixer.hpp"
#include "platform/sound/WavFile.hpp"
#include "sound/SoundManager.hpp"

#include <cmath>
#include <map>

using namespace battle_test;
using game::AmmoPlaneController;

namespace {

struct SupplyBattle : Battle {
    std::shared_ptr<platform::RecordingMixer> mixer = platform::RecordingMixer::make();
    // Frame of each drop stage, and the box as it was then.
    std::map<std::string, std::uint64_t> at;
    std::map<std::string, std::pair<float, float>> boxAt;
    std::map<std::string, float> scaleAt;
    int loaded = 0;
    platform::Subscription loadedListener;

    SupplyBattle() {
        sound::sound().setMixer(mixer);
        sound::sound().setSoundSource([](const std::string& name) {
            platform::WavFile pcm;
            pcm.sampleRate = 1000;
            pcm.channels = 1;
            pcm.samples.assign(100, 0);
            return platform::Sound::make(name, pcm);
        });
        AmmoPlaneController::observer = [this](const std::string& what, const AmmoPlaneController& c) {
            at[what] = sim.frame();
            auto box = plane().ammoBox;
            boxAt[what] = {box->x(), box->y()};
            scaleAt[what] = box->scaleX();
            if (what == "boxReleased") {
                // The plane has just passed the tank, and had not at the update before.
                const float px = plane().x();
                if (c.facingRight()) EXPECT_LE(px + plane().planeWidth(), c.tankPoint().x);
                else EXPECT_GE(px, c.tankPoint().x + 40);
            }
        };
        loadedListener = hud().extraAmmoModel->addEventListener(game::GamePlayEvent::EXTRA_AMMO_LOADED,
                                                                 [this](platform::Event&) { ++loaded; });
    }
    ~SupplyBattle() { AmmoPlaneController::observer = nullptr; }

    game::GamePlayUIView& hud() { return *sim.battle().gamePlayView->gamePlayUIView; }
    game::AmmoPlaneView& plane() { return *sim.battle().planeView; }
    AmmoPlaneController& controller() { return *sim.battle().planeController; }
    std::array<std::int32_t, 4> counts() { return *hud().ammoPanelModel->ammoArr(); }
    int plays(const std::string& name) const {
        int n = 0;
        for (const auto& call : mixer->calls()) n += call.op == "play" && call.sound == name;
        return n;
    }
    void frames(int n) { sim.runFrames(std::uint64_t(n)); }
    // A level on flat ground with the tank at x, facing right (direction 0) or left.
    bool startAt(double x, int direction, std::vector<vo::AmmoVO> ammo = {{0, 1, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}) {
        auto level = flatLevel({record(1000, 0, direction == 0 ? 2400 : 600, 1170)});
        level.gameElements.front().xPos = x;
        level.direction = direction;
        level.ammo = std::move(ammo);
        if (!startLevel(level)) return false;
        frames(120);  // the tank has entered
        return true;
    }
    // The countdown's start, as the wait button gives it; answers the frame of "ammoSupply".
    std::uint64_t supply() {
        hud().extraAmmoModel->start();
        for (int i = 0; i < 400 && !at.count("flight"); ++i) frames(1);
        return at.count("flight") ? at["flight"] : 0;
    }
    bool inLayer() { return plane().parent() || plane().ammoBox->parent(); }
};

} // namespace

// Both directions from "ammoSupply" to the collection: one release once the plane has passed the
// tank, a fall of 4 s (right) or 6 s (left, shrinking to 0.7 in its last 1.5 s), one landing with
// its sound, the camera let go, the shot of the supply kind 0.6 s later, "extraAmmoLoaded" once,
// two bursts each gone at its own end, and the HUD back at full opacity.
TEST(AmmoPlane, DropInBothDirections) {
    struct Case {
        const char* what;
        double tankX;
        int direction;
        int fallFrames;
        float landedScale;
        std::vector<vo::AmmoVO> ammo;
        int kind;
    };
    for (const Case& c : {Case{"facing right, no supply flag: the first kind", 300, 0, 120, 1.0f,
                               {{0, 1, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 0},
                          Case{"facing left, the flagged kind", 2900, 1, 180, 0.7f,
                               {{0, 1, 0}, {1, 0, 0}, {2, 0, 1}, {3, 0, 0}}, 2}}) {
        SCOPED_TRACE(c.what);
        SupplyBattle b;
        ASSERT_TRUE(b.startAt(c.tankX, c.direction, c.ammo));
        const auto before = b.counts();
        const std::uint64_t started = b.sim.frame();
        const std::uint64_t flight = b.supply();
        ASSERT_GT(flight, 0u);
        EXPECT_EQ(flight - started, 180u);  // the countdown's sixth tick
        EXPECT_EQ(b.plane().parent(), b.sim.battle().gamePlayView->ammoSupplyContainer.get());
        EXPECT_EQ(b.plane().boxClip->currentFrame(), c.kind);
        EXPECT_TRUE(b.sim.battle().gamePlayController->zoomer->following());
        b.frames(3);
        EXPECT_NEAR(b.hud().alpha(), 0.2, 1e-6);

        for (int i = 0; i < 400 && !b.at.count("collected"); ++i) b.frames(1);
        ASSERT_TRUE(b.at.count("boxReleased"));
        ASSERT_TRUE(b.at.count("boxLanded"));
        ASSERT_TRUE(b.at.count("collected"));
        if (c.direction == 0) {
            EXPECT_FLOAT_EQ(b.boxAt["boxReleased"].first, float(c.tankX));
        }
        EXPECT_EQ(b.at["boxLanded"] - b.at["boxReleased"], std::uint64_t(c.fallFrames));
        EXPECT_FLOAT_EQ(b.scaleAt["boxLanded"], c.landedScale);
        EXPECT_FLOAT_EQ(b.boxAt["boxLanded"].second, b.controller().tankPoint().y);
        EXPECT_EQ(b.at["collected"] - b.at["boxLanded"], 18u);
        EXPECT_FALSE(b.sim.battle().gamePlayController->zoomer->following());
        EXPECT_EQ(b.loaded, 1);

        auto after = before;
        ++after[std::size_t(c.kind)];
        EXPECT_EQ(b.counts(), after);
        EXPECT_NEAR(b.hud().alpha(), 1, 1e-6);
        EXPECT_EQ(b.controller().starBursts().size(), 1u);  // the one on the tank has played out
        b.frames(60);
        EXPECT_TRUE(b.controller().starBursts().empty());
        EXPECT_EQ(b.plays("Sfx_Supply_Drop_Load_01"), 1);
        EXPECT_EQ(b.plays("Sfx_Plane_Flyby_RL_01"), 1);
        EXPECT_FALSE(b.controller().ammoBoxAsset && b.controller().ammoBoxAsset->visible());
        EXPECT_EQ(b.controller().ammoBoxAsset ? b.controller().ammoBoxAsset->currentFrame() : c.kind + 1, c.kind + 1);
        // Nothing else lands however long it waits.
        b.frames(300);
        EXPECT_EQ(b.loaded, 1);
        EXPECT_EQ(b.counts(), after);
    }
}

// A restart or an exit at each stage of a drop: the plane and the box leave their layer, the camera
// stops following, and no shot is added nor the mission resumed, also while the box icon flies.
TEST(AmmoPlane, RestartOrExitMidDropAddsNothing) {
    struct Case {
        const char* what;
        const char* stage;   // the drop stage after which it happens
        int after;           // frames after that stage
        bool exit;
    };
    for (const Case& c : {Case{"restart during the crossing", "flight", 30, false},
                          Case{"restart during the fall", "boxReleased", 60, false},
                          Case{"exit during the fall", "boxReleased", 60, true},
                          Case{"restart while the icon flies", "boxLanded", 10, false},
                          Case{"exit while the icon flies", "boxLanded", 10, true}}) {
        SCOPED_TRACE(c.what);
        SupplyBattle b;
        ASSERT_TRUE(b.startAt(300, 0));
        ASSERT_GT(b.supply(), 0u);
        for (int i = 0; i < 400 && !b.at.count(c.stage); ++i) b.frames(1);
        ASSERT_TRUE(b.at.count(c.stage));
        b.frames(c.after);
        int resumes = 0;
        auto resumed = b.model().addEventListener(game::GamePlayEvent::GAME_PLAY_RESUME, [&](platform::Event&) { ++resumes; });
        if (c.exit) b.model().exitGamePlay();
        else b.sim.restart();
        EXPECT_FALSE(b.inLayer());
        EXPECT_FALSE(b.sim.battle().gamePlayController->zoomer->following());
        b.frames(400);
        EXPECT_EQ(b.at.count("collected"), 0u);
        EXPECT_EQ(resumes, 0);
        EXPECT_EQ(b.counts()[0], 1);  // the grant, no more
        EXPECT_FALSE(b.controller().ammoBoxAsset && b.controller().ammoBoxAsset->visible());
        if (!c.exit) {
            EXPECT_NEAR(b.hud().alpha(), 1, 1e-6);
        }
    }
}

namespace {

std::uint64_t frameOf(const std::string& line) {
    return std::stoull(line.substr(line.find("\"frame\":") + 8));
}

} // namespace

// `battle_sim --supply F` on shipped levels: "ammoSupply" 180 frames after F, the box let go above
// the tank (facing right) and landed 120 frames later at full size, or 180 frames later at 0.7
// (facing left), "extraAmmoLoaded" as it lands, the supply kind's count one up 18 frames later.
TEST(AmmoPlane, BattleSimLogsTheDrop) {
    struct Case {
        const char* level;
        std::uint64_t fall;
        const char* scale;
        const char* countsBefore;
        const char* countsAfter;
    };
    for (const Case& c : {Case{"F1M1L2", 120, "\"scale\":1}", "[3,0,0,0]", "[4,0,0,0]"},
                          Case{"F1M3L5", 180, "\"scale\":0.69999", "[0,1,0,2]", "[0,1,0,3]"}}) {
        SCOPED_TRACE(c.level);
        Battle b;
        std::string error;
        ASSERT_TRUE(b.sim.loadLevels(std::string(BRUM_ASSETS_OUT) + "/gpu/xml/data.xml", &error)) << error;
        ASSERT_TRUE(b.sim.start(c.level, &error)) << error;
        b.sim.scheduleSupply(400);
        b.sim.runFrames(1000);
        const auto supply = b.linesOf("ammoSupply");
        const auto released = b.linesOf("boxReleased");
        const auto landed = b.linesOf("boxLanded");
        const auto loaded = b.linesOf("extraAmmoLoaded");
        const auto ammo = b.linesOf("ammo");
        ASSERT_EQ(supply.size(), 1u);
        ASSERT_EQ(released.size(), 1u);
        ASSERT_EQ(landed.size(), 1u);
        ASSERT_EQ(loaded.size(), 1u);
        ASSERT_EQ(ammo.size(), 2u);
        EXPECT_EQ(frameOf(supply[0]), 580u);
        EXPECT_EQ(frameOf(landed[0]) - frameOf(released[0]), c.fall);
        EXPECT_NE(landed[0].find(c.scale), std::string::npos) << landed[0];
        EXPECT_EQ(frameOf(loaded[0]), frameOf(landed[0]));
        EXPECT_NE(ammo[0].find(c.countsBefore), std::string::npos) << ammo[0];
        EXPECT_NE(ammo[1].find(c.countsAfter), std::string::npos) << ammo[1];
        EXPECT_EQ(frameOf(ammo[1]) - frameOf(landed[0]), 18u);
        auto& hud = *b.sim.battle().gamePlayView->gamePlayUIView;
        EXPECT_FLOAT_EQ(hud.alpha(), 1);
        if (std::string(c.level) == "F1M1L2") {
            const float tankX = b.model().playerModel->body()->x();
            EXPECT_NE(released[0].find("\"x\":" + std::to_string(int(tankX))), std::string::npos) << released[0];
        }
    }
}
