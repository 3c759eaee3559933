// The supply drop in the whole game booted headless on a shipped level: the countdown at T-03, the
// plane crossing and the box falling, each drawn into the frame (and kept as PNGs in the folder
// named by BRUM_SUPPLY_PNG_DIR when it is set, to be looked at).
#include "../../../StartupRig.hpp"

#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/ExtraAmmoPanelController.hpp"
#include "game/gamePlay/mvc/model/ui/panels/ExtraAmmoPanelModel.hpp"
#include "game/gamePlay/mvc/plane/AmmoPlaneController.hpp"
#include "game/gamePlay/mvc/plane/AmmoPlaneView.hpp"
#include "game/gamePlay/mvc/view/GamePlayView.hpp"
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "game/gamePlay/mvc/view/ui/panels/ExtraAmmoPanelView.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"

#include <cstdlib>

namespace {

struct SupplyGame {
    StartupRig rig;
    std::shared_ptr<game::GpuGamePlay> battle;
    std::string keep;

    SupplyGame(const std::string& size) : rig("supply-" + size, options(size)) {
        EXPECT_TRUE(rig.runUntil([] { return playing(); }, 900));
        battle = game::Game::instance().gpuGamePlay;
        if (const char* dir = std::getenv("BRUM_SUPPLY_PNG_DIR")) keep = std::string(dir) + "/" + size + "-";
    }
    static StartupRig::Options options(const std::string& size) {
        StartupRig::Options o;
        o.size = size;
        o.level = "F1M1L2";
        // The fresh profile's first piercing shell comes with its help picture over the field: the
        // tank drives in at frame 216 and the picture takes a touch half a second later.
        o.script = "330 tapname help_screen0\n";
        return o;
    }
    static bool playing() {
        const auto& s = game::Game::instance().state();
        return s && *s == "GamePlay";
    }
    game::GamePlayUIView& hud() { return *battle->gamePlayView->gamePlayUIView; }
    void frames(int n) { rig.runTo(rig.app->frameCount() + n); }
    // The last frame; kept under `name` when asked to.
    std::shared_ptr<platform::BitmapData> shot(const std::string& name) {
        auto* renderer = rig.app->renderer();
        if (!renderer) return nullptr;
        if (!keep.empty()) renderer->writePng(keep + name + ".png");
        return renderer->lastFrame();
    }
};

// Share of the pixels inside the rectangle (device pixels) whose colour is close to `rgb`.
double shareNear(const platform::BitmapData& bmp, int x0, int y0, int x1, int y1, std::uint32_t rgb) {
    int hits = 0, all = 0;
    for (int y = std::max(0, y0); y < std::min(bmp.height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(bmp.width(), x1); ++x) {
            const std::uint32_t c = bmp.getPixel32(x, y);
            ++all;
            int d = 0;
            for (int s : {0, 8, 16}) d += std::abs(int((c >> s) & 0xFF) - int((rgb >> s) & 0xFF));
            hits += d < 60;
        }
    return all ? double(hits) / all : 0;
}

} // namespace

// At two screen sizes: the countdown in the middle of the screen with its olive plate at T-03; the
// plane over the field, in its olive; the box falling above the tank.
TEST(SupplyScreens, CountdownPlaneAndFallingBox) {
    for (const std::string size : {"1280x720", "1920x1080"}) {
        SCOPED_TRACE(size);
        SupplyGame g(size);
        ASSERT_TRUE(g.battle);
        g.frames(150);  // the tank has entered
        g.hud().extraAmmoModel->start();
        g.frames(61);
        ASSERT_EQ(g.hud().extraAmmoController->shownText(), "T-03");
        auto countdown = g.shot("countdown-T-03");
        ASSERT_TRUE(countdown);
        const int w = countdown->width(), h = countdown->height();
        const auto& body = *g.hud().extraAmmoView->body;
        EXPECT_NEAR(body.x() + body.width() / 2, w / 2.0, 1);
        EXPECT_NEAR(body.y() + body.height() / 2, h / 2.0, 1);
        EXPECT_GT(shareNear(*countdown, int(body.x()), int(body.y()), int(body.x() + body.width()), int(body.y() + body.height()),
                            0x5B6B2F),
                  0.1);

        g.frames(120 + 50);  // "ammoSupply", then the plane well inside the field
        auto& plane = *g.battle->planeView;
        ASSERT_TRUE(plane.stage());
        g.shot("plane");
        g.frames(20);
        for (int i = 0; i < 300 && g.battle->planeController->updateAmmoWithPlane; ++i) g.frames(1);
        g.frames(45);
        EXPECT_FALSE(g.battle->planeController->landed());
        auto falling = g.shot("falling-box");
        ASSERT_TRUE(falling);
        const auto at = plane.ammoBox->localToGlobal({plane.ammoBox->pivotX(), 0});
        EXPECT_GT(at.x, 0);
        EXPECT_LT(at.x, w);
        EXPECT_GT(at.y, 0);
        EXPECT_LT(at.y, h);
        for (int i = 0; i < 200 && !g.battle->planeController->landed(); ++i) g.frames(1);
        ASSERT_TRUE(g.battle->planeController->landed());
        g.frames(10);
        g.shot("icon-flight");
        g.frames(16);
        g.shot("plus-one");
        g.frames(60);
        // After its crossing the plane is out of the field.
        EXPECT_LE(plane.x() + plane.planeWidth(), 0);
        g.shot("collected");
    }
}
