// The battle's scenery on the game's own code: backdrop tables, the level and menu backdrops, the
// clouds, the ground's textures and decorations, the bushes.
#include "SceneryBattle.hpp"

#include "cfg/loaders/ConfigLoader.hpp"
#include "game/Game.hpp"
#include "game/gamePlay/mvc/background/BackgroundController.hpp"
#include "game/gamePlay/mvc/background/BackgroundView.hpp"
#include "game/gamePlay/mvc/bush/BushController.hpp"
#include "game/gamePlay/mvc/clouds/CloudsController.hpp"
#include "game/gamePlay/mvc/clouds/CloudsView.hpp"
#include "game/gamePlay/mvc/foreground/ForegroundController.hpp"
#include "game/gamePlay/mvc/controller/player/TankController.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "game/gamePlay/mvc/model/player/PlayerModel.hpp"
#include "game/gamePlay/mvc/view/player/TankView.hpp"
#include "game/gamePlay/mvc/view/GamePlayView.hpp"
#include "game/gamePlay/utils/WorldCommonElemsData.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/sounds/MusicPlayer.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace {

using battle_test::Battle;
using battle_test::SceneryBattle;
using game::BackgroundView;
using game::WorldCommonElemsData;

// Tests compare the result with shown() as shared pointers, so they hold when both sides are the
// same Texture object; an equal-looking copy would fail.
std::shared_ptr<platform::Texture> texture(const std::string& key) {
    return platform::AssetManager::instance().getTexture(key);
}

// The texture of the one picture on a layer, or null.
std::shared_ptr<platform::Texture> shown(const platform::Sprite& layer) {
    // An empty layer and a layer with two pictures both give null, so a match with a loaded
    // texture also proves that the layer holds exactly one child.
    if (layer.numChildren() != 1) return nullptr;
    auto image = std::dynamic_pointer_cast<platform::Image>(layer.getChildAt(0));
    return image ? image->texture() : nullptr;
}

// Each table is fetched, its copy is changed, and the table is fetched again. If a getter handed
// out shared storage, one caller's edit would show up in the next battle's backdrop.
TEST(BackdropTables, EveryGetterGivesANewList) {
    auto a = WorldCommonElemsData::getBackgroundNames();
    auto b = WorldCommonElemsData::getBackgroundNames();
    ASSERT_EQ(a.size(), 10u);
    a[0] = "changed";
    a.push_back("more");
    EXPECT_EQ(b[0], "Battle of Normandy");
    EXPECT_EQ(WorldCommonElemsData::getBackgroundNames()[0], "Battle of Normandy");
    EXPECT_EQ(WorldCommonElemsData::getBackgroundNames().size(), 10u);

    auto sky = WorldCommonElemsData::getSkyColors();
    sky[4] = 1;
    EXPECT_EQ(WorldCommonElemsData::getSkyColors()[4], 0x020202u);
    auto ground = WorldCommonElemsData::getGroundColors();
    // The ground table is nested, so this writes into an inner list: the copy has to be deep, not
    // just a new outer list.
    ground[5][0] = 1;
    EXPECT_EQ(WorldCommonElemsData::getGroundColors()[5][0], 0x723A13u);
    EXPECT_EQ(WorldCommonElemsData::getGroundColors().size(), 10u);
    // Ten locations with ten ground colours each; a short set would leave a stratum without its
    // colour.
    for (const auto& set : WorldCommonElemsData::getGroundColors()) EXPECT_EQ(set.size(), 10u);
    auto offsets = WorldCommonElemsData::foregroundLayersDistanceArr();
    offsets[1] = 99;
    // The copy's second entry was set to 99 and the fresh list must still say 2. After the first
    // two entries the distances alternate between 18 and 3.
    EXPECT_EQ(WorldCommonElemsData::foregroundLayersDistanceArr(),
              (std::vector<double>{0, 2, 18, 3, 18, 3, 18, 3, 18, 3}));
    auto clips = WorldCommonElemsData::getExtraOnElements();
    clips[0] = "x";
    EXPECT_EQ(WorldCommonElemsData::getExtraOnElements()[0], "ExtraOnElem1");
    EXPECT_EQ(WorldCommonElemsData::getExtraOnElements()[2], "ExtraOnElem3");
}

// Location 5 mixes two sources: its strips come from the Wolfenstein pictures, while the title,
// the music and the ground colours are Kursk's. Deriving the strips from the location's name would
// break this.
TEST(Backdrop, LocationFiveShowsWolfensteinSceneryWithKursksNameMusicAndGround) {
    SceneryBattle battle;
    ASSERT_TRUE(battle.start(5, 2));
    auto& view = battle.backdrop();
    // Expected top edge of each strip in world pixels, keyed by the layer key that also ends the
    // texture's name.
    const std::map<std::string, int> ys = {{"06", 470}, {"05", 470}, {"04", 581}, {"03", 133}, {"02", 863}};
    // Layer 0 holds the sky, so strips start at layer 1 and the key list, which has no sky entry,
    // is read at layer - 1.
    for (int layer = 1; layer <= 5; ++layer) {
        const std::string key = BackgroundView::LAYER_KEYS[layer - 1];
        SCOPED_TRACE(key);
        // This has to be fatal: the lines below take child 0, which exists only if the layer
        // really shows a picture.
        ASSERT_EQ(shown(*view.layers[layer]), texture("Wolfenstein" + key));
        const auto& strip = *view.layers[layer]->getChildAt(0);
        EXPECT_EQ(strip.y(), ys.at(key));
        EXPECT_EQ(strip.x(), 0);
        EXPECT_EQ(strip.scaleX(), 4);
        EXPECT_EQ(strip.scaleY(), 4);
    }
    // The bush pictures are numbered from 1 and locations from 0, so location 5 shows bush06.
    EXPECT_EQ(shown(*battle.root().bushView), texture("bush06"));
    EXPECT_EQ(WorldCommonElemsData::getBackgroundNames()[5], "Battle of Kursk");
    EXPECT_EQ(game::MusicPlayer::gameplayMusic(), "Msc_Bg_Kursk_01");
    // Ground colour set 5: its colour 9 well below the flat surface at y 1200.
    EXPECT_EQ(battle.root().foregroundController->strata()[9].items().front().fill->color, 0x451500u);
}

TEST(Backdrop, StripsSkyAndSkyColourByLocationAndTimeOfDay) {
    SceneryBattle battle;
    const auto colours = WorldCommonElemsData::getSkyColors();
    // Locations 0 to 5 have scenery; 6 and 9 stand for those without it. With five times of day
    // this makes 40 level starts on one battle, so anything left behind by an earlier start shows
    // up as a wrong child count.
    for (int location : {0, 1, 2, 3, 4, 5, 6, 9})
        for (int time = 0; time < 5; ++time) {
            SCOPED_TRACE("location " + std::to_string(location) + " time " + std::to_string(time));
            ASSERT_TRUE(battle.start(location, time));
            auto& view = battle.backdrop();
            // The sky colour and the sky picture depend on the time of day alone; the location
            // plays no part in either.
            EXPECT_EQ(battle.root().gamePlayView->skyColor->color(), colours[time]);
            ASSERT_EQ(shown(*view.layers[0]), texture(BackgroundView::SKY_TEXTURES[time]));
            // The sky hangs in a container of its own, apart from the strips, so a change to the
            // strips' parent must not carry it along.
            EXPECT_EQ(view.layers[0]->parent(), battle.root().gamePlayView->skyContainer.get());
            const auto& sky = *view.layers[0]->getChildAt(0);
            EXPECT_FLOAT_EQ(sky.width(), 1280);
            EXPECT_EQ(sky.y(), 150);
            EXPECT_EQ(game::MusicPlayer::gameplayMusic(), game::MusicPlayer::trackForLocation(location));
            for (int layer = 1; layer <= 5; ++layer) {
                // Locations 0, 1 and 2 have nothing on layers 1 and 2, and those above 5 have no
                // strips at all. So location 2 is empty on layer 2 but filled on layer 3, location
                // 3 is filled on all five, and location 6 on none.
                const bool empty = location > 5 || (location <= 2 && layer <= 2);
                EXPECT_EQ(view.layers[layer]->numChildren(), empty ? 0 : 1) << "layer " << layer;
                if (!empty) {
                    auto image = std::dynamic_pointer_cast<platform::Image>(view.layers[layer]->getChildAt(0));
                    // The tint is set on the image, not baked into the texture, so one strip
                    // picture serves all five times of day.
                    EXPECT_EQ(image->color(), BackgroundView::stripTint(layer, time));
                }
            }
            // The bush follows the same limit as the strips: one picture up to location 5, none
            // above it.
            EXPECT_EQ(battle.root().bushView->numChildren(), location > 5 ? 0 : 1);
        }
    // Night: the black sky colour and the night sky.
    ASSERT_TRUE(battle.start(0, 4));
    EXPECT_EQ(battle.root().gamePlayView->skyColor->color(), 0x020202u);
    EXPECT_EQ(shown(*battle.backdrop().layers[0]), texture("night01"));
}

TEST(Backdrop, StripTintsLeanTowardTheSkyWithDistance) {
    // Time 2 leaves the strips untinted: white multiplies every channel by one.
    for (int layer = 1; layer <= 5; ++layer) EXPECT_EQ(BackgroundView::stripTint(layer, 2), 0xFFFFFFu);
    // At the other times layer 1, the farthest strip, must be closest in colour to the sky, and
    // each nearer layer a little further from it.
    for (int time : {0, 1, 3, 4}) {
        const std::uint32_t sky = WorldCommonElemsData::getSkyColors()[time];
        // Sum of the absolute differences of red, green and blue. White against the night sky
        // 0x020202 gives 3 * 253 = 759.
        auto distance = [&](std::uint32_t c) {
            double d = 0;
            // Each channel becomes a double before the subtraction, because an unsigned difference
            // such as 2 - 255 would wrap to a huge number.
            for (int s : {16, 8, 0}) d += std::abs(double((c >> s) & 0xFF) - double((sky >> s) & 0xFF));
            return d;
        };
        // Stops at 4 because each layer is compared with the one after it. The comparison is
        // strict, so two layers with the same tint fail.
        for (int layer = 1; layer < 5; ++layer)
            EXPECT_LT(distance(BackgroundView::stripTint(layer, time)), distance(BackgroundView::stripTint(layer + 1, time)))
                << "time " << time << " layer " << layer;
    }
}

TEST(Backdrop, LayersXmlWithAByteOrderMarkAndBrokenLayers) {
    SceneryBattle battle;
    auto document = std::make_shared<pugi::xml_document>();
    // The text opens with the three bytes of a UTF-8 byte order mark. Of its four layers the
    // second has no y and the third no key; the first is plain, and the last has spaces around
    // both its number and its key.
    const std::string text = "\xEF\xBB\xBF<root><background id=\"7\" name=\"x\"><layer y=\"12\">04</layer>"
                             "<layer>03</layer><layer y=\"5\"></layer><layer y=\" 40 \"> 02 </layer></background></root>";
    ASSERT_TRUE(document->load_buffer(text.data(), text.size()));
    // Takes the place of the shared layers table, so the lookups below read this document.
    cfg::ConfigLoader::layersXML = document;
    // Opened before the lookup, since the skip messages are written while the layers are read.
    platform::Log::Capture log;
    const auto ys = battle.backdrop().getLayerConfig(7);
    // A broken layer costs only itself: the good ones before and after it are kept, and " 40 " and
    // " 02 " come out trimmed.
    EXPECT_EQ(ys, (std::map<std::string, int>{{"04", 12}, {"02", 40}}));
    int skipped = 0;
    for (const auto& line : log.lines()) skipped += line.find("is skipped") != std::string::npos;
    // One message for the layer without a y and one for the layer without a key.
    EXPECT_EQ(skipped, 2);
    EXPECT_EQ(game::MusicPlayer::gameplayMusic(), "Msc_Bg_Moscow_01");
    EXPECT_TRUE(battle.backdrop().getLayerConfig(3).empty()) << "no background with that id";
}

// The pictures cover what they are shown on: strips x 4 across the world and down to its bottom,
// cloud bands x 4 and x 5.2 across it, bushes x 8 across it and below world y 1300.
TEST(Backdrop, PictureSizesCoverTheBattlefield) {
    SceneryBattle battle;
    for (int location = 0; location < 6; ++location) {
        const auto ys = battle.backdrop().getLayerConfig(location);
        for (int layer = 1; layer <= 5; ++layer) {
            const std::string& key = BackgroundView::SCENERY[location][layer - 1];
            // An empty name means that the location has no strip on that layer, so there is
            // nothing to measure.
            if (key.empty()) continue;
            auto t = texture(key);
            ASSERT_TRUE(t) << key;
            // 3210 / 4 is 802.5, so a strip picture has to be at least 803 pixels wide.
            EXPECT_GE(t->width() * 4, 3210) << key;
            // The strip's top plus its scaled height must reach world y 1415. Location 5's strip
            // 02 stands at 863, so it needs (1415 - 863) / 4 = 138 pixels of height. The at()
            // throws when a strip has a picture but no y in the layers table, which fails the test
            // as well.
            EXPECT_GE(ys.at(BackgroundView::LAYER_KEYS[layer - 1]) + t->height() * 4, 1415) << key;
        }
        auto bush = texture(game::BushController::BUSH_TEXTURES[location]);
        ASSERT_TRUE(bush);
        EXPECT_GE(bush->width() * 8, 3210);
        // At scale 8 a picture 15 pixels high covers 120 world pixels up from 1415, which is y
        // 1295. A picture of full height therefore passes the next check only with some blank
        // space at its top.
        EXPECT_LE(bush->height(), 15);
        // The visible part (the trimmed frame) starts below world y 1300.
        const float blank = bush->frame() ? -bush->frame()->y : 0;
        EXPECT_GE(1415 - (bush->height() - blank) * 8, 1300) << game::BushController::BUSH_TEXTURES[location];
    }
    for (const auto& band : game::CloudsView::BANDS) EXPECT_GE(texture(band.texture)->width() * band.scale, 3210) << band.texture;
    // The sky is scaled to the 1280 pixels of the screen's width, so a ratio of 8 to 3 makes it
    // 480 high.
    for (const auto& sky : BackgroundView::SKY_TEXTURES) EXPECT_NEAR(texture(sky)->width() / texture(sky)->height(), 8.0 / 3, 0.01);
    // Menu pictures are scaled to 720 high; a 21:9 screen of that height is 720 * 21 / 9 = 1680
    // wide.
    for (const auto& menu : BackgroundView::MENU_TEXTURES)
        EXPECT_GE(texture(menu)->width() / texture(menu)->height() * 720, 1680) << menu << " fills a 21:9 screen";
}

TEST(Backdrop, NoMissingPictureOnAnyLocationOrTimeOfDay) {
    SceneryBattle battle;
    platform::Log::Capture log;
    // One start for each location, with location % 5 running twice through the times of day, so
    // each sky picture is asked for too.
    for (int location = 0; location < 10; ++location) ASSERT_TRUE(battle.start(location, location % 5));
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("AssetManager: no"), std::string::npos) << line;
    // A location without scenery is reported in its own words, apart from the asset manager's
    // message for a picture it lacks. Finding this line also proves that the capture was recording
    // during the starts.
    EXPECT_TRUE(log.contains("location 6 has no scenery"));
}

TEST(MenuBackdrop, ResetsTheCameraFirstThenPansWithFollowersAndBobs) {
    SceneryBattle battle;
    ASSERT_TRUE(battle.start(3, 0));
    auto& view = battle.backdrop();
    auto& zoomed = *battle.root().gamePlayView->gamePlayContainer;
    // Puts the camera where a battle could have left it, zoomed out and shifted, so that a reset
    // can be told from values that were already right.
    zoomed.setScale(0.5f);
    zoomed.setX(-300);
    zoomed.setY(40);
    std::vector<std::array<float, 3>> whenShown;
    // Records the camera at the moment a picture goes onto the sky layer. Looking only after the
    // state change would not tell whether the reset came before or after the pictures.
    auto probe = view.layers[0]->addEventListener(platform::DisplayEvents::ADDED, [&](platform::Event&) {
        whenShown.push_back({zoomed.scaleX(), zoomed.x(), zoomed.y()});
    });
    game::Game::instance().setState(std::string("Menu"));
    ASSERT_FALSE(whenShown.empty());
    // The first record counts: were the pictures added before the reset, it would still hold 0.5,
    // -300 and 40.
    EXPECT_EQ(whenShown.front(), (std::array<float, 3>{1, 0, 0}));
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(shown(*view.layers[i]), texture(BackgroundView::MENU_TEXTURES[i]));
        EXPECT_FLOAT_EQ(view.layers[i]->getChildAt(0)->height(), 720);
        EXPECT_EQ(view.layers[i]->y(), 0);
    }
    // The menu uses three layers; the strips left by the battle on the other three must be gone.
    for (int i = 3; i < 6; ++i) EXPECT_EQ(view.layers[i]->numChildren(), 0);
    // The x at which the near picture's right edge meets the screen's right edge. A picture 1680
    // wide gives 1280 - 1680 = -400, and the pan then starts at a quarter of that, -100.
    const float end = 1280 - view.layers[2]->width();
    ASSERT_LT(end, 0) << "the near picture is wider than the screen";
    const float start = view.layers[2]->x();
    EXPECT_FLOAT_EQ(start, end * 0.25f);

    auto& tweens = platform::Tweener::instance();
    // Half of the 15-second way. With the 1680-wide example the near layer is at (-100 - 400) / 2
    // = -250, and its followers at 0.3 and 0.5 of that, -75 and -125.
    tweens.advanceTime(7.5);
    EXPECT_NEAR(view.layers[2]->x(), (start + end) / 2, 1);
    EXPECT_NEAR(view.layers[0]->x(), 0.3 * view.layers[2]->x(), 0.01);
    EXPECT_NEAR(view.layers[1]->x(), 0.5 * view.layers[2]->x(), 0.01);
    EXPECT_EQ(view.layers[1]->y(), 0) << "no bob before 14 s";
    tweens.advanceTime(7.5);  // 15 s: the pan turns, halfway down the bob
    EXPECT_NEAR(view.layers[2]->x(), end, 1);
    EXPECT_NEAR(view.layers[1]->y(), 25, 1);
    tweens.advanceTime(1);  // the bottom of the dip
    EXPECT_NEAR(view.layers[1]->y(), 50, 0.5);
    EXPECT_NEAR(view.layers[2]->y(), 50, 0.5);
    // 22.5 s in all: the pan is halfway back from its turn at 15 s, and the bob has risen to 0
    // again.
    tweens.advanceTime(6.5);
    EXPECT_NEAR(view.layers[2]->x(), (start + end) / 2, 1) << "and back";
    EXPECT_NEAR(view.layers[1]->y(), 0, 0.5);
    EXPECT_NEAR(view.layers[0]->x(), 0.3 * view.layers[2]->x(), 0.01);

    // Leaving the menus stops the pan where it is.
    game::Game::instance().setState(std::nullopt);
    const float stopped = view.layers[2]->x();
    // Time goes on after the menus are left, so a pan that was still running would move the layer
    // here.
    tweens.advanceTime(3);
    EXPECT_EQ(view.layers[2]->x(), stopped);
}

TEST(Clouds, DriftWithTheWindAndWrapWithoutAGap) {
    SceneryBattle battle;
    auto& clouds = *battle.root().cloudsController;
    auto& view = *battle.root().cloudsView;
    // The third argument is the wind's strength and the fourth its direction. This case has to
    // come first, because once a windy level has started the drift, a windless one no longer ends
    // it.
    ASSERT_TRUE(battle.start(0, 2, 0));
    EXPECT_FALSE(clouds.drifting()) << "a windless first level starts no drift";
    ASSERT_TRUE(battle.start(0, 2, 2, 0));
    EXPECT_TRUE(clouds.drifting());
    // Direction 0 turns the strength negative, which moves the clouds left.
    EXPECT_EQ(clouds.movement(), -2);
    for (int b = 0; b < 3; ++b) {
        const auto band = view.band(b);
        // The copies stand closer than one picture width, by the overlap, so that no seam shows
        // between them.
        EXPECT_NEAR(band[1]->x() - band[0]->x(), band[0]->width() - game::CloudsView::COPY_OVERLAP, 1e-3)
            << "the second copy reaches back over the first";
        EXPECT_EQ(band[0]->y(), game::CloudsView::BANDS[b].y);
    }
    // One step of the animation clock: -0.4, -0.6 and -0.8 px.
    std::array<float, 3> before{};
    for (int b = 0; b < 3; ++b) before[b] = view.band(b)[0]->x();
    platform::Juggler::main().advanceTime(game::GameplayVals::WORLD_STEP);
    // With a movement of -2 these come to 0.2, 0.3 and 0.4 pixels for each unit of wind, so the
    // bands slide past one another.
    const double expected[] = {-0.4, -0.6, -0.8};
    for (int b = 0; b < 3; ++b) EXPECT_NEAR(view.band(b)[0]->x() - before[b], expected[b], 1e-4) << "band " << b + 1;

    // Many steps, wraps among them: each band's two copies always cover the screen's width, still
    // overlapping where they meet (a wrap loses nothing of the step).
    for (int step = 0; step < 20000; ++step) {
        // Steps directly, without the clock. In 20000 steps the slowest band travels 8000 pixels
        // and the fastest 16000, enough for repeated wraps in each.
        clouds.driftStep();
        for (int b = 0; b < 3; ++b) {
            const auto band = view.band(b);
            const float w = band[0]->width();
            // A wrap moves the copy that left the screen to the other side of its partner, so
            // which one is on the left changes; sorting by x keeps the check independent of that.
            const float left = std::min(band[0]->x(), band[1]->x()), right = std::max(band[0]->x(), band[1]->x());
            // The distance from the left copy's right edge to the right copy's left edge is
            // negative while they overlap. If a wrap put a copy at a fixed x and dropped the rest
            // of the step, this would drift off by up to a step.
            ASSERT_NEAR(right - (left + w), -game::CloudsView::COPY_OVERLAP, 0.01) << "band " << b + 1 << " step " << step;
            ASSERT_LE(left, 0.f);
            ASSERT_GE(right + w, 1280.f);
        }
    }
    // A windless level keeps the call but stands the clouds still; more starts keep two pictures a band.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(battle.start(i % 6, 2, 0));
    EXPECT_TRUE(clouds.drifting());
    EXPECT_EQ(clouds.movement(), 0);
    for (int b = 0; b < 3; ++b)
        for (const auto& sprite : view.band(b)) EXPECT_EQ(sprite->numChildren(), 1);
    // Direction 1 moves right and wraps the other way.
    ASSERT_TRUE(battle.start(0, 2, 3, 1));
    EXPECT_EQ(clouds.movement(), 3);
    for (int step = 0; step < 10000; ++step) clouds.driftStep();
    for (int b = 0; b < 3; ++b) {
        const auto band = view.band(b);
        // A copy further right than its own width should already have wrapped to the left.
        for (const auto& sprite : band) EXPECT_LE(sprite->x(), sprite->width());
        // The absolute value is taken because after an odd number of wraps the second copy stands
        // to the left of the first.
        EXPECT_NEAR(std::abs(band[1]->x() - band[0]->x()), band[0]->width() - game::CloudsView::COPY_OVERLAP, 0.01)
            << "band " << b + 1;
    }
}

TEST(Ground, TexturesAndDecorationsFollowTheMission) {
    SceneryBattle battle;
    auto& ground = *battle.root().foregroundController;
    ASSERT_TRUE(battle.start(0, 2));
    ASSERT_TRUE(ground.textures()[0] && ground.textures()[1]);
    EXPECT_EQ(battle.root().foregroundView->numChildren(), 2);
    const auto& left = *battle.root().foregroundView->getChildAt(0);
    const auto& right = *battle.root().foregroundView->getChildAt(1);
    EXPECT_EQ(left.x(), 0);
    // The right half begins where the left one ends: a 1024-pixel texture at scale 2 covers 2048.
    EXPECT_EQ(right.x(), 2048);
    EXPECT_EQ(left.scaleX(), 2);
    EXPECT_FLOAT_EQ(left.width(), 2048);
    // The flat outline gives 34 surface points, so the candidates are points 3, 13, 23 and 33.
    ASSERT_EQ(ground.surfacePoints().size(), 34u);
    // Lists the x and the current frame of each decoration in child order, so two starts can be
    // compared with one ==.
    auto snapshot = [&] {
        std::vector<std::pair<float, int>> out;
        const auto& d = *ground.decorations();
        for (int i = 0; i < d.numChildren(); ++i) {
            auto clip = std::dynamic_pointer_cast<platform::EditorClip>(d.getChildAt(i));
            EXPECT_TRUE(clip);
            // EXPECT_TRUE does not stop the function, so a child of another type has to be stepped
            // over here before it is used.
            if (clip) out.emplace_back(clip->x(), clip->currentFrame());
        }
        return out;
    };
    std::set<float> places;
    std::vector<std::vector<std::pair<float, int>>> starts;
    for (int i = 0; i < 12; ++i) {
        // A weak pointer, since a shared one would itself keep the old texture alive and expired()
        // could not become true.
        const std::weak_ptr<platform::Texture> old = ground.textures()[0];
        ASSERT_TRUE(battle.start(0, 2));
        EXPECT_TRUE(old.expired()) << "the previous level's texture is released";
        starts.push_back(snapshot());
        for (const auto& [x, frame] : starts.back()) {
            places.insert(x);
            EXPECT_LE(frame, 6) << "only frames below 80 % of the count";
        }
    }
    // The surface points lie 100 apart, so points 3, 13, 23 and 33 are at these four x values; a
    // decoration anywhere else did not come from a candidate.
    for (float x : places) EXPECT_TRUE(x == 300 || x == 1300 || x == 2300 || x == 3300) << x;
    // The draws are random, so the test asks for three of the four places over twelve starts, not
    // for a fixed set.
    EXPECT_GE(places.size(), 3u);
    bool differ = false;
    for (size_t i = 1; i < starts.size(); ++i) differ |= starts[i] != starts[0];
    EXPECT_TRUE(differ) << "every start draws anew";

    // A restart keeps the ground; an end releases both textures.
    const auto kept = snapshot();
    const std::weak_ptr<platform::Texture> first = ground.textures()[0];
    battle.model().restartGamePlay();
    EXPECT_EQ(snapshot(), kept);
    // If the restart had built a new texture, the weak pointer would have expired or would lock to
    // a different object.
    EXPECT_EQ(ground.textures()[0], first.lock());
    // Weak pointers again, taken before the end of the game so that their expiry can be seen after
    // it.
    const std::array<std::weak_ptr<platform::Texture>, 2> released = {ground.textures()[0], ground.textures()[1]};
    battle.model().exitGamePlay();  // "gameEnd"
    EXPECT_TRUE(released[0].expired());
    EXPECT_TRUE(released[1].expired());
    EXPECT_EQ(battle.root().foregroundView->numChildren(), 0);
    EXPECT_EQ(battle.root().bushView->numChildren(), 0);
    EXPECT_EQ(ground.decorations()->numChildren(), 0);
    EXPECT_TRUE(ground.foregroundBMD) << "the scan bitmap stays until the next start";
}

// On every third shipped level, with its own draws, no decoration reaches into the ground under
// the tank where it takes its turns: nothing stands in front of its tracks.
TEST(Ground, NoDecorationStandsOnTheTanksSpot) {
    SceneryBattle battle;
    std::string error;
    ASSERT_TRUE(battle.sim.loadLevels(std::string(BRUM_ASSETS_OUT) + "/gpu/xml/data.xml", &error)) << error;
    const auto levels = battle.sim.levels();
    // Without this an almost empty level list would let the loop below pass while checking next to
    // nothing.
    ASSERT_GT(levels.size(), 300u);
    auto& ground = *battle.root().foregroundController;
    for (std::size_t i = 0; i < levels.size(); i += 3) {
        const auto& level = levels[i];
        SCOPED_TRACE(level.levelName);
        ASSERT_TRUE(battle.sim.start(level.levelName, &error)) << error;
        // The tank's final place is known only when its turn comes, so frames run until then, up
        // to 600; a level that does not get there fails on the next line.
        for (int f = 0; f < 600 && !battle.sim.tankTurn(); ++f) battle.sim.runFrames(1);
        ASSERT_TRUE(battle.sim.tankTurn());
        auto* tankView = battle.model().playerModel->tankController->view();
        ASSERT_TRUE(tankView);
        ASSERT_TRUE(tankView->bodyImg);
        // Measured in the space of the body's parent, while decorations are measured in their own
        // container; only the x ranges are compared.
        const auto tank = tankView->bodyImg->getBounds(tankView->body()->parent());  // hull and tracks
        const auto& decorations = *ground.decorations();
        for (int d = 0; d < decorations.numChildren(); ++d) {
            const auto b = decorations.getChildAt(d)->getBounds(&decorations);
            // Two ranges overlap when each starts before the other ends. Both comparisons are
            // strict, so a decoration from 300 to 420 beside a tank that starts at 420 passes.
            EXPECT_FALSE(b.x < tank.x + tank.width && tank.x < b.x + b.width)
                << "decoration x " << b.x << "-" << b.x + b.width << ", tank x " << tank.x << "-" << tank.x + tank.width;
        }
    }
}

} // namespace
