/*
 * Checks the conversion between window points, stage points and drawable pixels when the stage is
 * fitted into a window of another size or pixel density. Each row converts a window point to the
 * stage, draws that result through the fitted viewport, and finally maps it back to the window.
 * The three results must agree, so a change to one direction needs the same change in the others.
 */
#include "platform/display/StageViewport.hpp"

#include <gtest/gtest.h>

using namespace platform;

TEST(StageViewport, WindowToStageTable) {
    struct Row {
        const char* what;
        Point window;
        int winW, winH, drawW, drawH;
        float stageW, stageH;
        Point expected;
    };
    // The stage keeps its proportions and is centred. A 1280 wide window at scale 1 leaves (1280 -
    // 760) / 2 = 260 on each side, so window x 0 becomes stage x -260: points on the bars are not
    // clamped.
    const Row rows[] = {
        {"same size", {100, 50}, 760, 590, 760, 590, 760, 590, {100, 50}},
        {"double size", {100, 50}, 1520, 1180, 1520, 1180, 760, 590, {50, 25}},
        {"wider window: bars left and right", {0, 0}, 1280, 590, 1280, 590, 760, 590, {-260, 0}},
        {"wider window: centre", {640, 295}, 1280, 590, 1280, 590, 760, 590, {380, 295}},
        {"taller window: bars top and bottom", {380, 0}, 760, 790, 760, 790, 760, 590, {380, -100}},
        {"high-density drawable", {380, 295}, 760, 590, 1520, 1180, 760, 590, {380, 295}},
        {"stage of the device size", {1279, 719}, 1280, 720, 1280, 720, 1280, 720, {1279, 719}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const Point p = StageViewport::windowToStage(r.window, r.winW, r.winH, r.drawW, r.drawH, r.stageW, r.stageH);
        EXPECT_NEAR(p.x, r.expected.x, 1e-3f);
        EXPECT_NEAR(p.y, r.expected.y, 1e-3f);
        // Drawing goes the other way through the same viewport.
        const StageViewport vp = StageViewport::fit(r.stageW, r.stageH, r.drawW, r.drawH);
        const Point drawn = vp.stageToDrawable().transformPoint(p);
        // Window units and drawable pixels can differ. In the high-density row, x 380 times 1520 /
        // 760 must be drawn at pixel 760.
        EXPECT_NEAR(drawn.x, r.window.x * float(r.drawW) / r.winW, 1e-2f);
        EXPECT_NEAR(drawn.y, r.window.y * float(r.drawH) / r.winH, 1e-2f);
        // And a scripted tap by name maps the stage point back to the window point.
        const Point back = StageViewport::stageToWindow(p, r.winW, r.winH, r.drawW, r.drawH, r.stageW, r.stageH);
        EXPECT_NEAR(back.x, r.window.x, 1e-2f);
        EXPECT_NEAR(back.y, r.window.y, 1e-2f);
    }
}
