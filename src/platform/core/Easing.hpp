#pragma once

#include <string_view>

namespace platform {

// Easing curves for tweens: each maps the linear progress t in [0, 1] to an eased progress, with
// f(0) = 0 and f(1) = 1 exactly. "In" curves start slowly, "Out" curves end slowly, "InOut" do
// both. Back overshoots (by the classic 1.70158), elastic wobbles, bounce bounces at the end.
using EaseFunction = double (*)(double);

struct Easing {
    static double linear(double t);

    static double quadIn(double t);
    static double quadOut(double t);
    static double quadInOut(double t);
    static double cubicIn(double t);
    static double cubicOut(double t);
    static double cubicInOut(double t);
    static double quartIn(double t);
    static double quartOut(double t);
    static double quartInOut(double t);
    static double quintIn(double t);
    static double quintOut(double t);
    static double quintInOut(double t);
    static double sineIn(double t);
    static double sineOut(double t);
    static double sineInOut(double t);
    static double expoIn(double t);
    static double expoOut(double t);
    static double expoInOut(double t);
    static double circIn(double t);
    static double circOut(double t);
    static double circInOut(double t);
    static double backIn(double t);
    static double backOut(double t);
    static double backInOut(double t);
    static double elasticIn(double t);
    static double elasticOut(double t);
    static double elasticInOut(double t);
    static double bounceIn(double t);
    static double bounceOut(double t);
    static double bounceInOut(double t);

    // The tween engine's default easing.
    static constexpr EaseFunction DEFAULT = &quadOut;

    // A curve by its name as written above ("linear", "quadIn", "backOut", ...); nullptr if unknown.
    static EaseFunction byName(std::string_view name);
};

} // namespace platform
