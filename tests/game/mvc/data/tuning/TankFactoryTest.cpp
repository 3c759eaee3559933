#include "game/mvc/data/tuning/TankArtFixture.hpp"

#include "game/mvc/data/tuning/TankFactory.hpp"
#include "game/mvc/ui/screens/overlay/tuning/TankTuningVisualisation.hpp"
#include "platform/core/Log.hpp"

#include <cmath>

using namespace game;
using platform::Point;

using TankPictures = brumtest::TankArtFixture;

namespace {

void expectPoint(const Point& got, Point want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

bool opaque(const platform::BitmapData& b, int x, int y) { return (b.getPixel32(x, y) >> 24) > 128; }

} // namespace

// The factory tank of every customisable model, worked out from the authored part positions
// (turret top at 0, tracks' bottom at 200, head "set0" a 2 x 2 marker on the hatch).
TEST_F(TankPictures, FactorySheetsMatchTheAuthoredLayout) {
    const struct {
        const char* model;
        double scale;
        int bodyW, bodyH;
        bool headless;
        int bodyOffX;
        Point bodyRotPoint;
        int bodyHeight;
        Point cannonPos, cannonRotPoint;
        int cannonHeight;
        Point headPos;
    } rows[] = {
        {"Cromwell", 0.8, 400, 160, false, -17, {128, 160}, 160, {145.4f, 14.4f}, {12, 5.6f}, 12, {102.2f, 0.4f}},
        {"Cromwell", 1, 400, 200, false, -22, {160, 200}, 200, {181, 18}, {15, 7}, 16, {127, 1}},
        {"Sherman", 0.8, 400, 160, false, -25, {121.6f, 160}, 160, {144.6f, 14.4f}, {12, 10.4f}, 22, {94.2f, 0.4f}},
        {"Sherman", 1, 400, 200, false, -32, {152, 200}, 200, {180, 18}, {15, 13}, 28, {117, 1}},
        {"Comet", 0.8, 400, 160, false, -12, {130.4f, 160}, 160, {170.4f, 23.2f}, {12, 9.6f}, 20, {97.6f, 0.4f}},
        {"Comet", 1, 400, 200, false, -16, {163, 200}, 200, {212, 29}, {15, 12}, 26, {121, 1}},
        {"Firefly", 0.8, 400, 160, false, -25, {121.6f, 160}, 160, {144.6f, 14.4f}, {12, 8.8f}, 19, {91, 0.4f}},
        {"Firefly", 1, 400, 200, false, -32, {152, 200}, 200, {180, 18}, {15, 11}, 24, {113, 1}},
        {"Pershing", 0.8, 400, 160, false, -9, {134.4f, 160}, 160, {178.2f, 24.8f}, {12, 11.2f}, 24, {121.4f, 0.4f}},
        {"Pershing", 1, 400, 200, false, -12, {168, 200}, 200, {222, 31}, {15, 14}, 30, {151, 1}},
        {"T26", 0.8, 400, 160, false, -38, {102.4f, 160}, 160, {123.6f, 28}, {12, 6.4f}, 14, {89.2f, 0.4f}},
        {"T26", 1, 400, 200, false, -48, {128, 200}, 200, {154, 35}, {15, 8}, 18, {111, 1}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.model) + " at " + std::to_string(r.scale));
        auto sheet = TankFactory::retrieveTankSpritesheet(factoryCopy(r.model), r.scale);
        EXPECT_EQ(sheet.body->width(), r.bodyW);
        EXPECT_EQ(sheet.body->height(), r.bodyH);
        EXPECT_EQ(sheet.headless, r.headless);
        EXPECT_EQ(sheet.bodyOffX, r.bodyOffX);
        expectPoint(sheet.bodyRotPoint, r.bodyRotPoint, "bodyRotPoint");
        EXPECT_EQ(sheet.bodyHeight, r.bodyHeight);
        expectPoint(sheet.cannonPos, r.cannonPos, "cannonPos");
        expectPoint(sheet.cannonRotPoint, r.cannonRotPoint, "cannonRotPoint");
        EXPECT_EQ(sheet.cannonHeight, r.cannonHeight);
        EXPECT_EQ(sheet.cannon->height(), r.cannonHeight);
        expectPoint(sheet.headPos, r.headPos, "headPos");
        // The empty head still has its marker's size; never a 0 x 0 bitmap.
        EXPECT_EQ(sheet.head->width(), std::max(1, int(2 * r.scale)));
        // The body starts at x 0 and the tracks reach the bottom row.
        bool leftEdge = false;
        for (int y = 0; y < r.bodyH && !leftEdge; ++y) leftEdge = opaque(*sheet.body, 1, y);
        EXPECT_TRUE(leftEdge);
        EXPECT_TRUE(opaque(*sheet.body, int(r.bodyRotPoint.x), r.bodyH - 2));
    }
}

// A silencer taller than the barrel: the barrel moves down by d inside its picture, the picture
// up by d, the rotation point down by d. Silencer "set3" is 30 px high on Cromwell's 12 px gun:
// its top is at 9 against the gun's 18 (outlines included), so d = 9.
TEST_F(TankPictures, TallSilencerShiftsTheBarrel) {
    for (double s : {0.8, 1.0}) {
        auto plain = TankFactory::retrieveTankSpritesheet(factoryCopy("Cromwell"), s);
        auto tank = factoryCopy("Cromwell");
        tank->silencer = "set3";
        auto fitted = TankFactory::retrieveTankSpritesheet(tank, s);
        EXPECT_NEAR(fitted.cannonPos.y, plain.cannonPos.y - 9, 1e-3);
        EXPECT_NEAR(fitted.cannonRotPoint.y, plain.cannonRotPoint.y + 9, 1e-3);
        EXPECT_NEAR(fitted.cannonPos.x, plain.cannonPos.x, 1e-3);
        EXPECT_EQ(fitted.cannonHeight, int(34 * s));
        EXPECT_EQ(fitted.cannon->width(), int(186 * s));
        // the gun's breech is drawn d lower than the picture's top
        EXPECT_FALSE(opaque(*fitted.cannon, 30, 1));
        EXPECT_TRUE(opaque(*fitted.cannon, 30, int((9 + 8) * s)));
        // "set0" in the slot is the marker only: nothing taller, nothing moves
        tank->silencer = "set0";
        auto empty = TankFactory::retrieveTankSpritesheet(tank, s);
        EXPECT_NEAR(empty.cannonPos.y, plain.cannonPos.y, 1e-3);
        EXPECT_NEAR(empty.cannonRotPoint.y, plain.cannonRotPoint.y, 1e-3);
    }
}

TEST_F(TankPictures, ModelSizes) {
    const struct {
        const char* model;
        double width, height;
    } rows[] = {{"Cromwell", 314, 200}, {"Pershing", 336, 200}, {"T26", 256, 200}, {"PanzerI", 1, 1}, {"Tiger", 1, 1}};
    for (const auto& r : rows) {
        EXPECT_EQ(TankFactory::retrieveTankWidth(r.model), r.width) << r.model;
        EXPECT_EQ(TankFactory::retrieveTankHeight(r.model), r.height) << r.model;
    }
}

TEST_F(TankPictures, SheetsAreByteIdenticalEveryTime) {
    auto build = [] {
        auto tank = factoryCopy("Pershing");
        tank->hull = tank->tower = tank->cannon = "set5";
        tank->head = tank->silencer = tank->spoiler = "set2";
        tank->exhaust = tank->bumper = tank->hood = "set1";
        tank->wheels = "set7";
        return TankFactory::retrieveTankSpritesheet(tank, 0.8);
    };
    auto a = build(), b = build();
    EXPECT_EQ(a.body->data(), b.body->data());
    EXPECT_EQ(a.head->data(), b.head->data());
    EXPECT_EQ(a.cannon->data(), b.cannon->data());
    EXPECT_TRUE(a.headless);
    EXPECT_GT(a.head->width(), 10);
}

// Without running gear (the paint-job preview) the wheels are not drawn, but the rotation point
// still comes from the tracks.
TEST_F(TankPictures, WithoutRunningGear) {
    auto tank = factoryCopy("Cromwell");
    tank->hull = tank->tower = tank->cannon = "set2";
    auto full = TankFactory::retrieveTankSpritesheet(tank, 1);
    auto bare = TankFactory::retrieveTankSpritesheet(tank, 1, true);
    expectPoint(bare.bodyRotPoint, full.bodyRotPoint, "bodyRotPoint");
    const int wheelX = int(full.bodyRotPoint.x), wheelY = 166;
    EXPECT_TRUE(opaque(*full.body, wheelX, wheelY));
    EXPECT_FALSE(opaque(*bare.body, wheelX, wheelY));
    EXPECT_TRUE(opaque(*bare.body, wheelX, 100));  // the hull is there
    EXPECT_EQ(full.bodyHeight, 200);
    EXPECT_EQ(bare.bodyHeight, 152);  // hull and turret only
}

// Faults that must not reach the callers: a missing set is an empty part and a log line, a tank
// without libraries or without a head still gets bitmaps of at least 1 x 1.
TEST_F(TankPictures, MissingPiecesGiveEmptyPartsAndSmallBitmaps) {
    {
        platform::Log::Capture log;
        auto hull = TankFactory::retrieveHull("Cromwell", "set99");
        ASSERT_TRUE(hull);
        EXPECT_EQ(hull->numChildren(), 0);
        EXPECT_TRUE(log.contains("set99"));
        auto sticker = TankFactory::retrieveSticker("Cromwell", "set42");
        ASSERT_TRUE(sticker);
        EXPECT_EQ(sticker->numChildren(), 0);
    }
    const TankFactory::Part empties[] = {TankFactory::retrieveBumper("", "set1"),
                                         TankFactory::retrieveBumper("Cromwell", std::nullopt),
                                         TankFactory::retrieveWheels("PanzerI", "set0")};
    for (const auto& part : empties) {
        ASSERT_TRUE(part);
        EXPECT_EQ(part->numChildren(), 0);
    }
    EXPECT_EQ(TankFactory::retrievePartBySlotAndName("turret", "Cromwell", "set0"), nullptr);

    auto panzer = factoryCopy("PanzerI");
    auto sheet = TankFactory::retrieveTankSpritesheet(panzer, 0.8);
    for (const auto* bmp : {sheet.body.get(), sheet.head.get(), sheet.cannon.get()}) {
        ASSERT_TRUE(bmp);
        EXPECT_GE(bmp->width(), 1);
        EXPECT_GE(bmp->height(), 1);
    }
    auto headless = factoryCopy("Comet");
    headless->head.reset();
    TankFactory::retrieveTankSpritesheet(headless, 1);
    EXPECT_EQ(headless->head, "set0");
}

TEST_F(TankPictures, PlacedPartsAndTheGaragePicture) {
    // An accessory's marker lands on the model's anchor and is invisible.
    auto pivots = platform::ClipLibrary::shared()->create("ShermanPivots");
    auto bumper = TankFactory::retrieveBumper("Sherman", "set2");
    auto marker = bumper->getChildByName("bumper");
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->alpha(), 0);
    EXPECT_FLOAT_EQ(bumper->x() + marker->x(), pivots->getChildByName("bumper")->x());
    EXPECT_FLOAT_EQ(bumper->y() + marker->y(), pivots->getChildByName("bumper")->y());
    EXPECT_EQ(TankFactory::retrieveCannon("Sherman", "set1")->getChildByName("center")->alpha(), 0);

    // Fitted, the marker is gone and the picture starts at (0, 0).
    auto fitted = TankFactory::retrievePartBySlotAndName("bumper", "Sherman", "set2", false, true);
    EXPECT_FALSE(fitted->getChildByName("bumper"));
    const auto b = fitted->getBounds(fitted.get());
    EXPECT_FLOAT_EQ(b.x, 0);
    EXPECT_FLOAT_EQ(b.y, 0);
    // The list picture of a wheel set.
    auto vis = TankFactory::retrievePartBySlotAndName("wheels", "Cromwell", "set4", true);
    EXPECT_EQ(vis->name(), "set4_vis");

    auto tank = factoryCopy("Sherman");
    tank->silencer = "set1";
    tank->head = "set3";
    auto garage = TankFactory::retrieveGarageTankVisualisation(tank);
    ASSERT_TRUE(garage.cannon && garage.silencer);
    // head, cannon, hull, tower, wheels, tracks, silencer, sticker, mudflaps
    ASSERT_EQ(garage.picture->numChildren(), 9);
    EXPECT_EQ(garage.picture->getChildAt(1), garage.cannon);
    EXPECT_EQ(garage.picture->getChildAt(6), garage.silencer);
    auto flaps = garage.picture->getChildAt(8);
    EXPECT_EQ(flaps->name(), "mudflaps");
    EXPECT_FALSE(flaps->touchable());
    EXPECT_EQ(TankFactory::retrieveGarageTankVisualisation(tank, true).picture->numChildren(), 8);

    auto editable = TankFactory::retrieveEditableTank(tank);
    ASSERT_TRUE(editable);
    EXPECT_EQ(editable->originalVO, tank);
    auto holder = platform::Sprite::make();
    editable->show(holder);
    EXPECT_GT(holder->width(), 300);
}
