/*
 * Checks how a tank's picture is put together from its data: which parts are made, their order
 * from back to front, and where the tank stands. The view's constructor empties the "set0" slots
 * of the tank it is given and collects the parts in holder, which the caller adds to a sprite of
 * its own; destroy takes it out again. The first three tests compare layers, positions and pixels,
 * and the last draws three tanks into one picture and samples it.
 */
#include "game/mvc/ui/screens/overlay/leaderboard/LeaderboardTankView.hpp"

#include "game/mvc/data/tuning/TankArtFixture.hpp"
#include "game/mvc/data/tuning/TankFactory.hpp"
#include "platform/display/Quad.hpp"
#include "platform/encode/ImageEncoder.hpp"

#include <filesystem>
#include <fstream>

using game::LeaderboardTankView;
using game::TankFactory;
using game::TankVO;

using TankPicture = brumtest::TankArtFixture;

namespace {

// The parts in holder, back to front, as the fields that hold them.
std::vector<const void*> layers(const LeaderboardTankView& view) {
    // Plain addresses let parts held in different fields be compared as one list. They own
    // nothing, so the view must outlive them.
    std::vector<const void*> out;
    for (int i = 0; i < view.holder->numChildren(); ++i) out.push_back(view.holder->getChildAt(i).get());
    return out;
}

std::shared_ptr<TankVO> withAccessories(std::shared_ptr<TankVO> tank, const char* set) {
    // Changes the tank passed in and returns the same one, so the call can stand inside a
    // constructor argument.
    tank->bumper = tank->exhaust = tank->head = tank->hood = tank->spoiler = tank->silencer = set;
    return tank;
}

} // namespace

TEST_F(TankPicture, StockCromwellStandsOnTheLineWithoutAHead) {
    auto tank = factoryCopy("Cromwell");
    ASSERT_EQ(tank->head, "set0");
    LeaderboardTankView view(tank);
    EXPECT_FALSE(tank->head);  // the constructor empties the "set0" slots of the tank it is given
    EXPECT_EQ(view.headMC->numChildren(), 0);
    EXPECT_FALSE(view.mudFlap);
    EXPECT_EQ(layers(view), (std::vector<const void*>{view.cannonMC.get(), view.hullMC.get(), view.tracksMC.get(),
                                                      view.wheelsMC.get(), view.towerMC.get(), view.stickerMC.get()}));
    // The Cromwell's height is 200, which gives the 355 - 200 = 155 that the next line states as a
    // plain number.
    EXPECT_FLOAT_EQ(view.holder->y(), float(355 - TankFactory::retrieveTankHeight("Cromwell")));
    EXPECT_FLOAT_EQ(view.holder->y(), 155);
    EXPECT_FLOAT_EQ(view.holder->x(), 0);
    // The tracks' bottom is on the line y 355 of the holder's parent.
    auto parent = platform::Sprite::make();
    // The line y 355 lies in the coordinates of whatever contains holder, so the bounds are
    // measured in a parent.
    parent->addChild(view.holder);
    const auto tracks = view.tracksMC->getBounds(parent.get());
    EXPECT_NEAR(tracks.y + tracks.height, 355, 2);
    view.destroy();
    EXPECT_EQ(parent->numChildren(), 0);
    view.destroy();  // a second time, without a parent, does nothing
}

TEST_F(TankPicture, EveryPartInItsLayerWithTheMudflapsBetweenWheelsAndTower) {
    // "set1" fills all six slots, so six accessories lie behind the cannon and 13 layers are
    // expected in all.
    LeaderboardTankView view(withAccessories(factoryCopy("Sherman"), "set1"));
    ASSERT_TRUE(view.mudFlap);
    EXPECT_EQ(view.mudFlap->name(), "mudflaps");
    EXPECT_EQ(layers(view),
              (std::vector<const void*>{view.bumperMC.get(), view.exhaustMC.get(), view.headMC.get(), view.hoodMC.get(),
                                        view.spoilerMC.get(), view.silencerMC.get(), view.cannonMC.get(),
                                        view.hullMC.get(), view.tracksMC.get(), view.wheelsMC.get(), view.mudFlap.get(),
                                        view.towerMC.get(), view.stickerMC.get()}));
    // The second hull's mudflaps at the place of the first hull's own.
    auto own = view.hullMC->getChildByName("mudflaps");
    ASSERT_TRUE(own);
    // The place of own is relative to the hull, while mudFlap lies beside the hull in holder, so
    // the hull's offset is added before comparing.
    EXPECT_FLOAT_EQ(view.mudFlap->x(), view.hullMC->x() + own->x());
    EXPECT_FLOAT_EQ(view.mudFlap->y(), view.hullMC->y() + own->y());
    EXPECT_NE(view.mudFlap.get(), own.get());
}

TEST_F(TankPicture, SlotsHoldingSetZeroDrawNothing) {
    auto empty = factoryCopy("Comet");
    // With its head slot emptied by hand, this tank gives the picture that the "set0" tank must
    // match.
    empty->head.reset();
    LeaderboardTankView plain(empty);
    auto tank = withAccessories(factoryCopy("Comet"), "set0");
    LeaderboardTankView view(tank);
    for (auto slot : TankVO::ACCESSORY_SLOTS) EXPECT_FALSE(*tank->slot(slot)) << slot;
    for (const auto& part : {view.bumperMC, view.exhaustMC, view.headMC, view.hoodMC, view.spoilerMC, view.silencerMC}) {
        EXPECT_EQ(part->numChildren(), 0);
        EXPECT_FALSE(part->parent());
    }
    // cannon, hull, tracks, wheels, mudflaps, tower, sticker
    EXPECT_EQ(view.holder->numChildren(), 7);
    const auto a = view.holder->getBounds(view.holder.get()), b = plain.holder->getBounds(plain.holder.get());
    EXPECT_FLOAT_EQ(a.x, b.x);
    EXPECT_FLOAT_EQ(a.width, b.width);
    EXPECT_FLOAT_EQ(a.height, b.height);
    // Shifting by the corner of the bounds moves the picture to 0,0. Adding 1 to the truncated
    // size keeps a partly covered last column: a width of 300.4 gives 301 pixels.
    auto drawn = renderer->drawToBitmap(*view.holder, platform::Matrix::translation(-a.x, -a.y), true, int(a.width) + 1,
                                        int(a.height) + 1);
    auto expected = renderer->drawToBitmap(*plain.holder, platform::Matrix::translation(-b.x, -b.y), true,
                                           int(b.width) + 1, int(b.height) + 1);
    EXPECT_EQ(drawn->data(), expected->data());
}

// Three tanks on one line, written as build/test-output/leaderboard_tanks.png for review: a stock
// Cromwell, a Sherman with every accessory and its mudflaps, a Comet whose accessory slots hold
// "set0".
TEST_F(TankPicture, ThreeTanksOnOneLine) {
    auto scene = platform::Sprite::make();
    scene->addChild(platform::Quad::make(1260, 400, 0xE3D3A0));
    auto ground = platform::Quad::make(1260, 45, 0x9C8856);
    // The ground is 45 high and 355 + 45 = 400, so it reaches from the standing line to the bottom
    // of the picture.
    ground->setY(355);
    scene->addChild(ground);
    std::vector<std::unique_ptr<LeaderboardTankView>> views;
    views.push_back(std::make_unique<LeaderboardTankView>(factoryCopy("Cromwell")));
    views.push_back(std::make_unique<LeaderboardTankView>(withAccessories(factoryCopy("Sherman"), "set1")));
    views.push_back(std::make_unique<LeaderboardTankView>(withAccessories(factoryCopy("Comet"), "set0")));
    for (std::size_t i = 0; i < views.size(); ++i) {
        // Places the tanks at x 30, 440 and 850.
        views[i]->holder->setX(float(30 + 410 * i));
        scene->addChild(views[i]->holder);
    }
    auto shot = renderer->drawToBitmap(*scene, platform::Matrix(), true, 1260, 400);
    const std::filesystem::path out = std::filesystem::path(BRUM_BUILD_DIR) / "test-output";
    std::filesystem::create_directories(out);
    const auto png = platform::ImageEncoder::encodePng(*shot);
    std::ofstream(out / "leaderboard_tanks.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                                       std::streamsize(png.size()));
    // Every tank stands on the line: paint down its middle above it, nothing of it below.
    for (const auto& v : views) {
        const auto box = v->holder->getBounds(scene.get());
        EXPECT_NEAR(box.y + box.height, 355, 2);
        const int x = int(box.x + box.width / 2);
        int painted = 0;
        // Looks at the 205 pixels from y 150 to 354 in the tank's middle column; more than 100
        // must differ from the backdrop.
        for (int y = 150; y < 355; ++y) painted += shot->getPixel(x, y) != 0xE3D3A0u;
        EXPECT_GT(painted, 100);
        // Five pixels below the line is beyond the 2 pixels of tolerance allowed above, so bare
        // ground must show here.
        EXPECT_EQ(shot->getPixel(x, 360), 0x9C8856u);
    }
    for (auto& v : views) v->destroy();
    // Only the backdrop and the ground are left once destroy has taken the three holders out of
    // the scene.
    EXPECT_EQ(scene->numChildren(), 2);
}
