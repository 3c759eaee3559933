/*
 * Runs JoystickModel through scripted touches without any display objects. Each case is a list of
 * actions applied to a new model, followed by checks of the final touch state, the velocities, the
 * number of taps and the stick position. Offsets are divided by the travel and limited to length
 * 1, so the expected velocities depend on the config in the test.
 */
#include "platform/input/JoystickModel.hpp"

#include <gtest/gtest.h>

#include <vector>

using platform::JoystickModel;

namespace {

enum class Step { Down, Move, Up, Off, On };

struct Action {
    Step step;
    // The defaults let Off and On be written without coordinates, which they don't use.
    double x = 0, y = 0;
};

struct Case {
    const char* what;
    std::vector<Action> actions;
    bool touched;
    double vx, vy;
    int taps;
};

} // namespace

TEST(JoystickModel, DragsGiveVelocitiesAndShortReleasesAreTaps) {
    // Holder radius 100, travel 50, tap tolerance 8, dead zone 0.05.
    const JoystickModel::Config config{100, 50, 8, 0.05};
    // With travel 50, moving 25 gives 0.5, and moving 2 gives 0.04, which is under the dead zone
    // and becomes 0. The tap case moves by (3, 4), a distance of 5 within the tolerance of 8.
    // Going 30 away rules out a tap even if the finger returns to its start.
    const Case cases[] = {
        {"drag right half way", {{Step::Down, 0, 0}, {Step::Move, 25, 0}}, true, 0.5, 0, 0},
        {"drag down beyond the travel is limited", {{Step::Down, 0, 0}, {Step::Move, 0, 200}}, true, 0, 1, 0},
        {"diagonal beyond the travel stays on the circle", {{Step::Down, 0, 0}, {Step::Move, -100, -100}}, true,
         -0.7071067811865476, -0.7071067811865476, 0},
        {"offset counts from where the finger went down", {{Step::Down, 40, 40}, {Step::Move, 30, 50}}, true, -0.2, 0.2, 0},
        {"tiny wobble is in the dead zone", {{Step::Down, 0, 0}, {Step::Move, 2, 0}}, true, 0, 0, 0},
        {"tap", {{Step::Down, 5, 5}, {Step::Move, 8, 9}, {Step::Up, 8, 9}}, false, 0, 0, 1},
        {"drag then release is no tap and re-centres", {{Step::Down, 0, 0}, {Step::Move, 30, 0}, {Step::Up, 30, 0}}, false, 0, 0, 0},
        {"wandering away and back is no tap", {{Step::Down, 0, 0}, {Step::Move, 30, 0}, {Step::Move, 0, 0}, {Step::Up, 0, 0}}, false, 0, 0, 0},
        {"touch outside the holder is ignored", {{Step::Down, 150, 0}, {Step::Move, 175, 0}, {Step::Up, 150, 0}}, false, 0, 0, 0},
        {"inactive ignores touches", {{Step::Off}, {Step::Down, 0, 0}, {Step::Move, 40, 0}, {Step::Up, 0, 0}}, false, 0, 0, 0},
        {"deactivation mid-drag drops the touch", {{Step::Down, 0, 0}, {Step::Move, 40, 0}, {Step::Off}, {Step::On}, {Step::Move, 50, 0}, {Step::Up, 0, 0}}, false, 0, 0, 0},
        {"reactivated takes touches again", {{Step::Off}, {Step::On}, {Step::Down, 0, 0}, {Step::Up, 0, 0}}, false, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JoystickModel j(config);
        int taps = 0;
        for (const auto& a : c.actions) {
            switch (a.step) {
            case Step::Down: j.touchBegan(a.x, a.y); break;
            case Step::Move: j.touchMoved(a.x, a.y); break;
            // touchEnded tells through its result whether the release was a tap.
            case Step::Up: taps += j.touchEnded(a.x, a.y) ? 1 : 0; break;
            case Step::Off: j.setActive(false); break;
            case Step::On: j.setActive(true); break;
            }
        }
        EXPECT_EQ(j.touched(), c.touched);
        EXPECT_NEAR(j.velocityX(), c.vx, 1e-12);
        EXPECT_NEAR(j.velocityY(), c.vy, 1e-12);
        EXPECT_EQ(taps, c.taps);
        // Without a touch the stick must be exactly at the centre, so no tolerance is used here.
        if (!c.touched) {
            EXPECT_EQ(j.stickX(), 0);
            EXPECT_EQ(j.stickY(), 0);
        }
    }
}
