#pragma once

#include "platform/display/Point.hpp"

#include <box2d/box2d.h>

#include <cmath>

namespace game {

// Where a shell leaves the barrel and how hard it is pushed: the same for real shells and the ghost.
struct BulletLaunch {
    // The barrel's pivot plus the barrel's length along the aim (px; angle in degrees).
    static platform::Point startPoint(const platform::Point& pivot, double barrelLength, double angleDegrees) {
        const double a = angleDegrees * M_PI / 180.0;
        return platform::Point(float(pivot.x + barrelLength * std::cos(a)), float(pivot.y + barrelLength * std::sin(a)));
    }
    // The launch impulse of magnitude n along the aim; x is mirrored on levels fired right to left.
    static b2Vec2 impulse(double n, double angleDegrees, bool leftToRight) {
        const double a = angleDegrees * M_PI / 180.0;
        const double x = n * std::cos(a);
        return b2Vec2(float(leftToRight ? x : -x), float(n * std::sin(a)));
    }
};

} // namespace game
