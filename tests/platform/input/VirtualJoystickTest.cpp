/*
 * Drives a VirtualJoystick through a real Stage, so hit testing, scaling and frame callbacks take
 * part as well as the joystick's own arithmetic. Each case gets a new stage and joystick, replays
 * its steps as stage touches, frames or calls on the joystick, and then compares state and
 * callback counts. The second test needs no stage and checks offsets, opacity and visibility
 * directly.
 */
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/input/VirtualJoystick.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

enum class Op { Down, Move, Up, Frame, Off, On, Hide };

struct Step {
    Op op;
    float x = 0, y = 0;
};

struct Case {
    const char* what;
    std::vector<Step> steps;
    bool touched;
    double vx, vy;
    int taps, touchCalls;
};

} // namespace

// A joystick with a 200 px holder and an 80 px stick at scale 0.5, centred on (300, 200) of the
// stage. The model's travel is 100 - 80 / 4 = 80 local units, 40 stage pixels.
TEST(VirtualJoystick, TouchesOnTheStageDriveItsVelocitiesAndCallbacks) {
    // Steps are in stage pixels, and at scale 0.5 each is two local units. A drag of 20 px is 40
    // of the 80 units of travel, so the velocity is 0.5. A press 60 px from the centre is 120
    // units away and misses the holder's radius of 100.
    const Case cases[] = {
        {"drag right 20 px is half way", {{Op::Down, 300, 200}, {Op::Move, 320, 200}}, true, 0.5, 0, 0, 0},
        {"drag up-left far is limited", {{Op::Down, 300, 200}, {Op::Move, 300, 100}}, true, 0, -1, 0, 0},
        {"held stick calls back every frame", {{Op::Down, 300, 200}, {Op::Move, 320, 200}, {Op::Frame}, {Op::Frame}}, true, 0.5, 0, 0, 2},
        {"tap", {{Op::Down, 310, 205}, {Op::Move, 312, 207}, {Op::Up, 312, 207}, {Op::Frame}}, false, 0, 0, 1, 0},
        {"drag and release", {{Op::Down, 300, 200}, {Op::Move, 330, 200}, {Op::Up, 330, 200}}, false, 0, 0, 0, 0},
        {"press beside the holder is not ours", {{Op::Down, 360, 200}, {Op::Move, 380, 200}, {Op::Frame}, {Op::Up, 360, 200}}, false, 0, 0, 0, 0},
        {"deactivated ignores touches", {{Op::Off}, {Op::Down, 300, 200}, {Op::Move, 320, 200}, {Op::Frame}, {Op::Up, 300, 200}}, false, 0, 0, 0, 0},
        {"deactivated while held lets go", {{Op::Down, 300, 200}, {Op::Move, 320, 200}, {Op::Off}, {Op::Frame}, {Op::On}, {Op::Up, 300, 200}}, false, 0, 0, 0, 0},
        {"hidden is not hit", {{Op::Hide}, {Op::Down, 300, 200}, {Op::Up, 300, 200}}, false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto stage = Stage::make(760, 590);
        auto joy = VirtualJoystick::make(Texture::fromColor(200, 200, 0xFF808080), Texture::fromColor(80, 80, 0xFFFFFFFF));
        joy->setScale(0.5f);
        joy->setPosition(300, 200);
        stage->menuLayer()->addChild(joy);
        int taps = 0, touches = 0;
        joy->setTapCallback([&] { ++taps; });
        // This callback is counted per frame while the stick is held: two frames give two calls,
        // and a move without a frame gives none.
        joy->setTouchCallback([&] { ++touches; });
        for (const auto& s : c.steps) {
            switch (s.op) {
            case Op::Down: stage->touchBegan(s.x, s.y); break;
            case Op::Move: stage->touchMoved(s.x, s.y); break;
            case Op::Up: stage->touchEnded(s.x, s.y); break;
            case Op::Frame: stage->advanceFrame(1.0 / 30); break;
            // After letting go this way, a later activate must not revive the old touch, so the
            // release that follows counts as no tap.
            case Op::Off: joy->deactivate(); break;
            case Op::On: joy->activate(); break;
            case Op::Hide: joy->hide(); break;
            }
        }
        EXPECT_EQ(joy->touched(), c.touched);
        // The tolerance is wider than a double needs because stage coordinates pass through
        // floats.
        EXPECT_NEAR(joy->velocityX(), c.vx, 1e-6);
        EXPECT_NEAR(joy->velocityY(), c.vy, 1e-6);
        EXPECT_EQ(taps, c.taps);
        EXPECT_EQ(touches, c.touchCalls);
    }
}

TEST(VirtualJoystick, MinimumOffsetsAreHalfTheScaledHolder) {
    // The holder is not square, so mixing up the axes would show: 200 * 0.35 / 2 is 35 and 160 *
    // 0.35 / 2 is 28.
    auto joy = VirtualJoystick::make(Texture::fromColor(200, 160, 0xFF808080), Texture::fromColor(80, 80, 0xFFFFFFFF));
    joy->setScale(0.35f);
    EXPECT_FLOAT_EQ(joy->minOffsetX(), 35);
    EXPECT_FLOAT_EQ(joy->minOffsetY(), 28);
    joy->setOpacity(0.3f);
    EXPECT_FLOAT_EQ(joy->opacity(), 0.3f);
    joy->hide();
    EXPECT_FALSE(joy->visible());
    joy->show();
    EXPECT_TRUE(joy->visible());
}
