/*
 * Computes the easing curves as closed formulas and finds them by name. Each public curve hands
 * its formula to ends(), which answers the limits itself and calls the formula strictly between 0
 * and 1. The power curves share three helpers and the bounce curves share one, while the rest
 * spell out their formula in place. Nothing here keeps state, so a curve is a plain function
 * pointer that can be stored and called at will.
 */
#include "platform/core/Easing.hpp"

#include <cmath>
#include <numbers>
#include <utility>

namespace platform {

namespace {

constexpr double PI = std::numbers::pi;
constexpr double BACK = 1.70158;

// Guards the ends so every curve lands exactly on 0 and 1.
template <typename F>
double ends(double t, F f) {
    // Written as a negation so that NaN also gives 0. The guard matters for formulas that miss
    // their ends: expoIn would give 2^-10, about 0.001, at t = 0.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return f(t);
}

double powIn(double t, int n) { return std::pow(t, n); }
double powOut(double t, int n) { return 1 - std::pow(1 - t, n); }
// The two halves meet at 0.5. With n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 -
// 0.25 / 2 = 0.875.
double powInOut(double t, int n) {
    return t < 0.5 ? std::pow(2, n - 1) * std::pow(t, n) : 1 - std::pow(-2 * t + 2, n) / 2;
}

// Four parabolas, each touching 1 where the next begins. Since n equals d * d, the first reaches 1
// at t = 1 / d; the later ones are shifted to their own lowest point, at heights 0.75, 0.9375 and
// 0.984375. For t = 0.5 the second applies: t becomes about -0.0455 and the result is 0.765625.
// Changing n or d alone breaks the joins.
double bounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

} // namespace

double Easing::linear(double t) { return ends(t, [](double x) { return x; }); }

double Easing::quadIn(double t) { return ends(t, [](double x) { return powIn(x, 2); }); }
double Easing::quadOut(double t) { return ends(t, [](double x) { return powOut(x, 2); }); }
double Easing::quadInOut(double t) { return ends(t, [](double x) { return powInOut(x, 2); }); }
double Easing::cubicIn(double t) { return ends(t, [](double x) { return powIn(x, 3); }); }
double Easing::cubicOut(double t) { return ends(t, [](double x) { return powOut(x, 3); }); }
double Easing::cubicInOut(double t) { return ends(t, [](double x) { return powInOut(x, 3); }); }
double Easing::quartIn(double t) { return ends(t, [](double x) { return powIn(x, 4); }); }
double Easing::quartOut(double t) { return ends(t, [](double x) { return powOut(x, 4); }); }
double Easing::quartInOut(double t) { return ends(t, [](double x) { return powInOut(x, 4); }); }
double Easing::quintIn(double t) { return ends(t, [](double x) { return powIn(x, 5); }); }
double Easing::quintOut(double t) { return ends(t, [](double x) { return powOut(x, 5); }); }
double Easing::quintInOut(double t) { return ends(t, [](double x) { return powInOut(x, 5); }); }

double Easing::sineIn(double t) { return ends(t, [](double x) { return 1 - std::cos(x * PI / 2); }); }
double Easing::sineOut(double t) { return ends(t, [](double x) { return std::sin(x * PI / 2); }); }
double Easing::sineInOut(double t) { return ends(t, [](double x) { return -(std::cos(PI * x) - 1) / 2; }); }

double Easing::expoIn(double t) { return ends(t, [](double x) { return std::pow(2, 10 * x - 10); }); }
double Easing::expoOut(double t) { return ends(t, [](double x) { return 1 - std::pow(2, -10 * x); }); }
double Easing::expoInOut(double t) {
    return ends(t, [](double x) {
        return x < 0.5 ? std::pow(2, 20 * x - 10) / 2 : (2 - std::pow(2, -20 * x + 10)) / 2;
    });
}

// The guard in ends() keeps x below 1 here, so the value under the root stays positive.
double Easing::circIn(double t) { return ends(t, [](double x) { return 1 - std::sqrt(1 - x * x); }); }
double Easing::circOut(double t) { return ends(t, [](double x) { return std::sqrt(1 - (x - 1) * (x - 1)); }); }
double Easing::circInOut(double t) {
    return ends(t, [](double x) {
        return x < 0.5 ? (1 - std::sqrt(1 - 4 * x * x)) / 2
                       : (std::sqrt(1 - (-2 * x + 2) * (-2 * x + 2)) + 1) / 2;
    });
}

// Dips below 0 until x = BACK / (BACK + 1), about 0.63; at x = 0.5 the result is about -0.088.
// Callers must accept values outside [0, 1].
double Easing::backIn(double t) {
    return ends(t, [](double x) { return (BACK + 1) * x * x * x - BACK * x * x; });
}
// The mirror image, 1 - backIn(1 - x), so it passes above 1 before settling: about 1.088 at x =
// 0.5.
double Easing::backOut(double t) {
    return ends(t, [](double x) {
        const double u = x - 1;
        return 1 + (BACK + 1) * u * u * u + BACK * u * u;
    });
}
double Easing::backInOut(double t) {
    return ends(t, [](double x) {
        // The larger factor, about 2.59, makes up for each half being scaled to half height: the
        // dip still reaches about -0.1 at x = 0.25.
        constexpr double s = BACK * 1.525;
        if (x < 0.5) return (2 * x) * (2 * x) * ((s + 1) * 2 * x - s) / 2;
        const double u = 2 * x - 2;
        return (u * u * ((s + 1) * u + s) + 2) / 2;
    });
}

// A sine with a period of 0.3 in x under an exponential envelope. The 10.75 offset puts the sine
// at -1 when x = 1, so the curve arrives at 1.
double Easing::elasticIn(double t) {
    return ends(t, [](double x) {
        return -std::pow(2, 10 * x - 10) * std::sin((10 * x - 10.75) * (2 * PI / 3));
    });
}
double Easing::elasticOut(double t) {
    return ends(t, [](double x) { return std::pow(2, -10 * x) * std::sin((10 * x - 0.75) * (2 * PI / 3)) + 1; });
}
double Easing::elasticInOut(double t) {
    return ends(t, [](double x) {
        // With this period and the 11.125 offset the sine is -1 at x = 0.5, where both branches
        // give 0.5.
        constexpr double c = 2 * PI / 4.5;
        return x < 0.5 ? -(std::pow(2, 20 * x - 10) * std::sin((20 * x - 11.125) * c)) / 2
                       : (std::pow(2, -20 * x + 10) * std::sin((20 * x - 11.125) * c)) / 2 + 1;
    });
}

double Easing::bounceIn(double t) { return ends(t, [](double x) { return 1 - bounce(1 - x); }); }
double Easing::bounceOut(double t) { return ends(t, [](double x) { return bounce(x); }); }
// Each half runs bounce() over its full range at half height: x = 0.25 gives (1 - 0.765625) / 2,
// about 0.117.
double Easing::bounceInOut(double t) {
    return ends(t, [](double x) { return x < 0.5 ? (1 - bounce(1 - 2 * x)) / 2 : (1 + bounce(2 * x - 1)) / 2; });
}

// Scans the table for an exact, case-sensitive match. A new curve needs its own row here to be
// found by name.
EaseFunction Easing::byName(std::string_view name) {
    static constexpr std::pair<std::string_view, EaseFunction> TABLE[] = {
        {"linear", &linear},
        {"quadIn", &quadIn}, {"quadOut", &quadOut}, {"quadInOut", &quadInOut},
        {"cubicIn", &cubicIn}, {"cubicOut", &cubicOut}, {"cubicInOut", &cubicInOut},
        {"quartIn", &quartIn}, {"quartOut", &quartOut}, {"quartInOut", &quartInOut},
        {"quintIn", &quintIn}, {"quintOut", &quintOut}, {"quintInOut", &quintInOut},
        {"sineIn", &sineIn}, {"sineOut", &sineOut}, {"sineInOut", &sineInOut},
        {"expoIn", &expoIn}, {"expoOut", &expoOut}, {"expoInOut", &expoInOut},
        {"circIn", &circIn}, {"circOut", &circOut}, {"circInOut", &circInOut},
        {"backIn", &backIn}, {"backOut", &backOut}, {"backInOut", &backInOut},
        {"elasticIn", &elasticIn}, {"elasticOut", &elasticOut}, {"elasticInOut", &elasticInOut},
        {"bounceIn", &bounceIn}, {"bounceOut", &bounceOut}, {"bounceInOut", &bounceInOut},
    };
    for (const auto& [n, f] : TABLE)
        if (n == name) return f;
    return nullptr;
}

} // namespace platform
