// The battle as it is drawn at 1280 x 720: how bright the scenery is at each time of day, and how
// well the bunker's blocks stand out against the strips behind them on every location.
#include "SceneryBattle.hpp"

#include "game/gamePlay/mvc/view/GamePlayView.hpp"
#include "game/gamePlay/utils/Zoomer.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Renderer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using battle_test::SceneryBattle;

constexpr int NOON = 2, SUNSET = 3, NIGHT = 4;

double luminance(std::uint32_t argb) {
    return 0.299 * ((argb >> 16) & 0xFF) + 0.587 * ((argb >> 8) & 0xFF) + 0.114 * (argb & 0xFF);
}

// The battle root drawn as the 1280 x 720 screen shows it at the start of a level, at half size:
// the field framed as the camera frames it at the fit scale, the strips moved with it.
std::shared_ptr<platform::BitmapData> frame(SceneryBattle& battle) {
    auto& root = battle.root();
    auto& field = *root.gamePlayView->gamePlayContainer;
    const double fit = 1280.0 / game::GameplayVals::BACKGROUND_WIDTH;
    field.setScale(float(fit));
    const auto at = game::Zoomer::keptInBounds({field.x(), field.y()}, fit, fit, 1280, 720);
    field.setPosition(at.x, at.y);
    const auto xs = game::Zoomer::parallaxX(at.x, fit, fit);
    for (std::size_t i = 0; i < xs.size(); ++i) root.parallaxLayers[i + 1]->setX(float(xs[i]));
    auto renderer = platform::Renderer::createHeadless(640, 360);
    platform::Matrix half;
    half.scale(0.5f, 0.5f);
    return renderer->drawToBitmap(battle.root(), half, true, 640, 360);
}

// The mean luminance of the lit scenery: everything drawn but the sky (its colour and picture are
// hidden, and what they leave transparent is not counted).
double sceneryBrightness(SceneryBattle& battle) {
    auto& view = *battle.root().gamePlayView;
    view.skyContainer->setVisible(false);
    auto& sky = *battle.backdrop().layers[0];
    sky.setVisible(false);
    const auto bitmap = frame(battle);
    view.skyContainer->setVisible(true);
    sky.setVisible(true);
    double sum = 0;
    long count = 0;
    for (int y = 0; y < bitmap->height(); ++y)
        for (int x = 0; x < bitmap->width(); ++x) {
            const std::uint32_t p = bitmap->getPixel32(x, y);
            if ((p >> 24) < 0xFF) continue;
            sum += luminance(p);
            ++count;
        }
    return count ? sum / double(count) : 0;
}

TEST(BattleLight, NightAndSunsetDarkenTheWholeSceneryAgainstNoon) {
    SceneryBattle battle;
    for (int location = 0; location <= 5; ++location) {
        SCOPED_TRACE("location " + std::to_string(location));
        ASSERT_TRUE(battle.start(location, NOON));
        const double noon = sceneryBrightness(battle);
        ASSERT_GT(noon, 60) << "the noon scenery is drawn";
        ASSERT_TRUE(battle.start(location, SUNSET));
        const double sunset = sceneryBrightness(battle);
        ASSERT_TRUE(battle.start(location, NIGHT));
        const double night = sceneryBrightness(battle);
        // Night is at most half as bright as noon; sunset at most four fifths.
        EXPECT_LE(night, 0.5 * noon) << "noon " << noon << ", night " << night;
        EXPECT_LE(sunset, 0.8 * noon) << "noon " << noon << ", sunset " << sunset;
    }
}

// Two columns of three steel or titan blocks (90 x 90) on the flat ground, as high as the bunkers
// of the levels stand, at noon, when the strips are brightest and nearest to the blocks in value. The contrast of a
// block is the mean luminance difference, pixel by pixel, between the frame with the block and the
// same frame without it (the strips, sky and ground behind it).
TEST(BattleLight, BlocksStandOutAgainstTheStripsOfEveryLocation) {
    struct Case {
        const char* what;
        std::int32_t material;
    };
    const Case cases[] = {{"steel", vo::ElementVO::STEEL}, {"titan", vo::ElementVO::TITAN}};
    SceneryBattle battle;
    for (int location = 0; location <= 5; ++location)
        for (const Case& c : cases) {
            SCOPED_TRACE("location " + std::to_string(location) + ", " + c.what);
            std::vector<vo::ElementVO> blocks;
            for (double x : {1300.0, 1900.0})
                for (double y : {1155.0, 1005.0, 855.0}) {
                    blocks.push_back(battle_test::record(4, c.material, x, y));
                    blocks.back().gravity = 1;   // held where it stands for the frame
                }
            ASSERT_TRUE(battle.start(location, NOON, 0, 0, blocks));
            const auto with = frame(battle);
            auto& shown = *battle.root().gamePlayView->gameElementsContainer;
            shown.setVisible(false);
            const auto without = frame(battle);
            shown.setVisible(true);
            double sum = 0;
            long count = 0;
            for (int y = 0; y < with->height(); ++y)
                for (int x = 0; x < with->width(); ++x) {
                    const std::uint32_t a = with->getPixel32(x, y), b = without->getPixel32(x, y);
                    if (a == b) continue;
                    sum += std::abs(luminance(a) - luminance(b));
                    ++count;
                }
            ASSERT_GT(count, 100) << "the blocks are on screen";
            EXPECT_GE(sum / double(count), 35.0) << "over " << count << " pixels";
        }
}

} // namespace
