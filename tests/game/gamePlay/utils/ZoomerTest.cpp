#include "game/gamePlay/utils/Zoomer.hpp"

#include "../../../StartupRig.hpp"

#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/mvc/controller/GamePlayController.hpp"
#include "game/gamePlay/mvc/view/GamePlayView.hpp"
#include "game/gamePlay/utils/ExplosionFactory.hpp"
#include "platform/display/Sprite.hpp"

#include <cmath>

using game::Zoomer;

namespace {

// The game booted at a device size with F1M1L2 playing.
struct CameraRig {
    StartupRig rig;
    std::shared_ptr<Zoomer> zoomer;
    std::shared_ptr<platform::Sprite> layer;

    CameraRig(const std::string& name, const std::string& size) : rig(name, options(size)) {
        EXPECT_TRUE(rig.runUntil([] { return playing(); }, 900));
        rig.runTo(rig.app->frameCount() + 2);
        auto battle = game::Game::instance().gpuGamePlay;
        zoomer = battle->gamePlayController->zoomer;
        layer = battle->gamePlayView->gamePlayContainer;
    }
    static StartupRig::Options options(const std::string& size) {
        StartupRig::Options o;
        o.size = size;
        o.level = "F1M1L2";
        return o;
    }
    static bool playing() {
        const auto& s = game::Game::instance().state();
        return s && *s == "GamePlay";
    }
    void frames(int n) { rig.runTo(rig.app->frameCount() + n); }
};

} // namespace

// The layer's bounds, compared left, right, top, bottom; crossed top and bottom bounds leave y at
// the bottom one. Parallax layers move by their share of x and 600 px per unit of zoom past the fit.
TEST(Zoomer, BoundsInTheirOrderAndTheParallaxStep) {
    struct Case {
        const char* what;
        platform::Point from;
        double scale, w, d;
        platform::Point kept;
    };
    const double fit1280 = 1280.0 / 3210, fit1024 = 1024.0 / 3210;
    for (const Case& c : {
             Case{"16:9, right of the left bound, below the field", {50, 0}, fit1280, 1280, 720, {0, float(720 - 1415 * fit1280)}},
             Case{"16:9, above the ceiling", {-10, 400}, fit1280, 1280, 720, {0, float(800 * fit1280)}},
             Case{"16:9, anywhere between stays", {0, 250}, fit1280, 1280, 720, {0, 250}},
             Case{"4:3, crossed bounds: the bottom wins", {0, 0}, fit1024, 1024, 768, {0, float(768 - 1415 * fit1024)}},
             Case{"4:3, from above the ceiling too", {0, 900}, fit1024, 1024, 768, {0, float(768 - 1415 * fit1024)}},
             Case{"zoomed in, past the right bound", {-1000, 0}, 0.6, 1280, 720, {float(1280 - 3210 * 0.6), 0}},
             Case{"zoomed in, inside", {-300, 100}, 0.6, 1280, 720, {-300, 100}},
             Case{"zoomed in, below the field", {-300, -200}, 0.6, 1280, 720, {-300, float(720 - 1415 * 0.6)}},
             Case{"at the fit of an inexact scale, x stays 0", {0, 300}, 1920.0 / 3210, 1920, 1080, {0, 300}},
         }) {
        SCOPED_TRACE(c.what);
        const auto p = Zoomer::keptInBounds(c.from, c.scale, c.scale, c.w, c.d);
        EXPECT_NEAR(p.x, c.kept.x, 1e-3);
        EXPECT_NEAR(p.y, c.kept.y, 1e-3);
    }
    EXPECT_NEAR(768 - 1415 * 0.319, 316.6, 0.05);

    for (double x : Zoomer::parallaxX(0, fit1280, fit1280)) EXPECT_DOUBLE_EQ(x, 0);
    const auto xs = Zoomer::parallaxX(-100, fit1280 + 0.1, fit1280);
    const double expected[] = {90 - 60, 70 - 60, 50 - 60, 40 - 60, 20 - 60}; // layers 1 to 5
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(xs[std::size_t(i)], expected[i], 1e-9) << "layer " << i + 1;
}

// The camera at three device sizes: fit scale (logged to six digits), the layer held at x 0 and at
// its y clamp; the zoom button's states in play and none outside it; a supply follow that moves y
// only and ends in the middle view.
TEST(Zoomer, CameraTable) {
    struct Row {
        std::string size;
        double w, d;
        const char* logged;
        double y;
    };
    for (const Row& row : {Row{"1280x720", 1280, 720, "0.398754", 720 - 1415 * (1280.0 / 3210)},
                           Row{"1920x1080", 1920, 1080, "0.598131", 1080 - 1415 * (1920.0 / 3210)},
                           Row{"1024x768", 1024, 768, "0.319003", 316.6}}) {
        SCOPED_TRACE(row.size);
        CameraRig cam("zoomer-" + row.size, row.size);
        ASSERT_TRUE(cam.zoomer && cam.layer);
        EXPECT_GE(cam.rig.lineIndex(std::string("totalMaxZoomValue = ") + row.logged), 0);
        const double fit = row.w / 3210;
        EXPECT_NEAR(cam.zoomer->totalMaxZoomValue(), fit, 1e-12);
        EXPECT_EQ(cam.zoomer->objectToZoom(), cam.layer);
        EXPECT_NEAR(cam.layer->scaleX(), fit, 1e-6);
        EXPECT_NEAR(cam.layer->scaleY(), fit, 1e-6);
        EXPECT_FLOAT_EQ(cam.layer->x(), 0);
        EXPECT_NEAR(cam.layer->y(), row.y, 0.05);
        EXPECT_EQ(cam.zoomer->zoomState(), Zoomer::FIT);

        // The zoom button in play: 2, 1, 0, 2; the view does not move.
        std::vector<int> states;
        for (int i = 0; i < 4; ++i) {
            cam.zoomer->zoomPlus();
            states.push_back(cam.zoomer->zoomState());
        }
        EXPECT_EQ(states, (std::vector<int>{2, 1, 0, 2}));
        EXPECT_FLOAT_EQ(cam.layer->x(), 0);
        EXPECT_NEAR(cam.layer->y(), row.y, 0.05);
        cam.zoomer->zoomMaxOut();
        EXPECT_EQ(cam.zoomer->zoomState(), Zoomer::FIT);

        // A supply box high on the far side, then falling to the tank.
        auto battle = game::Game::instance().gpuGamePlay;
        auto box = platform::Sprite::make();
        box->setPosition(3000, -700);
        battle->gamePlayView->ammoSupplyContainer->addChild(box);
        cam.zoomer->spyPlane(box);
        EXPECT_TRUE(cam.zoomer->spyStart());
        cam.frames(1);
        EXPECT_FALSE(cam.zoomer->spyStart()) << "the box comes from beyond the middle of the screen";
        EXPECT_NEAR(cam.layer->y(), row.y, 0.05) << "no move on the frame that ends the wait";
        const double top = 800 * fit;
        double highest = cam.layer->y();
        for (int i = 0; i < 40; ++i) {
            cam.frames(1);
            EXPECT_FLOAT_EQ(cam.layer->x(), 0);
            highest = std::max(highest, double(cam.layer->y()));
        }
        if (top > row.y) {
            EXPECT_GT(highest, row.y + 50) << "the view rises toward the box";
            EXPECT_LE(highest, top + 1e-3);
        } else {
            EXPECT_NEAR(highest, row.y, 0.05) << "crossed bounds hold the bottom";
        }
        box->setPosition(1000, 1100);
        cam.frames(60);
        EXPECT_FLOAT_EQ(cam.layer->x(), 0);
        EXPECT_NEAR(cam.layer->y(), row.y, 0.5) << "back down to the bottom bound as the box lands";
        cam.zoomer->stopSpyAmmo();
        EXPECT_FALSE(cam.zoomer->following());
        EXPECT_EQ(cam.zoomer->zoomState(), Zoomer::MIDDLE_VIEW);
        const float restY = cam.layer->y();
        box->setPosition(1000, -700);
        cam.frames(5);
        EXPECT_FLOAT_EQ(cam.layer->y(), restY) << "the follow has ended";
        // A second drop skips the wait (zoom state 2 after the first).
        cam.zoomer->spyPlane(box);
        cam.frames(1);
        EXPECT_FALSE(cam.zoomer->spyStart());
        if (top > row.y) {
            EXPECT_GT(cam.layer->y(), restY);
        }
        cam.zoomer->stopSpyAmmo();

        // Outside play the zoom button changes nothing.
        game::Game::instance().setState(std::string("Menu"));
        cam.frames(2);
        cam.zoomer->zoomMaxOut();
        cam.zoomer->zoomPlus();
        EXPECT_EQ(cam.zoomer->zoomState(), Zoomer::FIT);
    }
}

// Mission events: a new start ends a follow and the shell hold and frames the whole field again;
// the layer keeps its place within the new bounds; the parallax list moves with the layer once it
// has its seven entries, leaving the sky and the bushes alone.
TEST(Zoomer, StartEndsTheFollowAndParallaxFollowsTheLayer) {
    CameraRig cam("zoomer-events", "1280x720");
    auto battle = game::Game::instance().gpuGamePlay;
    auto box = platform::Sprite::make();
    box->setPosition(3000, -700);
    battle->gamePlayView->ammoSupplyContainer->addChild(box);
    cam.zoomer->spyPlane(box);
    cam.frames(20);
    const float high = cam.layer->y();
    EXPECT_GT(high, 200);
    auto level = battle->gamePlayModel->currentLevelVO();
    battle->gamePlayModel->startGame(level);
    EXPECT_FALSE(cam.zoomer->following());
    EXPECT_FALSE(cam.zoomer->holdingShell());
    EXPECT_EQ(cam.zoomer->zoomState(), Zoomer::FIT);
    EXPECT_FLOAT_EQ(cam.layer->y(), high) << "a follow that ended high leaves the view there";
    cam.frames(3);
    EXPECT_FLOAT_EQ(cam.layer->y(), high);

    std::vector<std::shared_ptr<platform::Sprite>> layers;
    for (int i = 0; i < 7; ++i) layers.push_back(platform::Sprite::make());
    for (const auto& l : layers) l->setX(123);
    battle->parallaxLayers = layers;
    cam.layer->setScale(float(cam.zoomer->totalMaxZoomValue() + 0.1));
    cam.layer->setPosition(-100, high);
    cam.zoomer->keepInBounds();
    EXPECT_FLOAT_EQ(cam.layer->x(), -100);
    const auto expected = Zoomer::parallaxX(-100, cam.layer->scaleX(), cam.zoomer->totalMaxZoomValue());
    for (int i = 1; i <= 5; ++i) EXPECT_NEAR(layers[std::size_t(i)]->x(), expected[std::size_t(i - 1)], 1e-3) << i;
    EXPECT_FLOAT_EQ(layers[0]->x(), 123);
    EXPECT_FLOAT_EQ(layers[6]->x(), 123);
    battle->parallaxLayers.clear();
}

// A shake with count n: one step every 2 s, 0.03 s after each repeat; every step displaces the
// layer by at most 15 x (2 - scale) on each axis, and the n-th puts it back where it stood. The
// explosions of piercing and explosive shells ask for one step.
TEST(Zoomer, ShakeStepsDisplaceAndTheLastPutsTheLayerBack) {
    CameraRig cam("zoomer-shake", "1280x720");
    const double range = 15 * (2 - cam.layer->scaleX());
    cam.layer->setY(240);
    cam.zoomer->explosionShake(2);
    cam.frames(60); // 2.0 s at 30 frames a second
    EXPECT_FLOAT_EQ(cam.layer->y(), 240);
    cam.frames(2);  // the first step, 2.03 s after the call
    EXPECT_NE(cam.layer->y(), 240);
    EXPECT_LE(std::abs(cam.layer->y() - 240), range + 1e-3);
    EXPECT_FLOAT_EQ(cam.layer->x(), 0);
    cam.frames(60);
    EXPECT_FLOAT_EQ(cam.layer->y(), 240) << "the last step puts the layer back";

    // An explosion's single step displaces and restores within itself.
    const int before = game::ExplosionFactory::shakes();
    game::ExplosionFactory::piercing({1600, 900});
    EXPECT_EQ(game::ExplosionFactory::shakes(), before + 1);
    cam.frames(30);
    for (int i = 0; i < 40; ++i) {
        cam.frames(1);
        EXPECT_FLOAT_EQ(cam.layer->y(), 240);
    }
}
