/*
 * Builds Box2D fixture definitions from boxes and circles in pixels and from edges in physics
 * units, and converts units through one shared scale, which GameWorld sets when it is made.
 */
#include "game/gamePlay/core/QuickPhys.hpp"

#include "platform/core/ResetRegistry.hpp"

#include <cmath>

namespace game {

// An option left empty keeps the value b2FixtureDef already has.
void QuickPhys::applyOptions(b2FixtureDef& def, const PhysOptions& options) {
    if (options.density) def.density = *options.density;
    if (options.friction) def.friction = *options.friction;
    if (options.restitution) def.restitution = *options.restitution;
    if (options.filterGroupIndex) def.filter.groupIndex = *options.filterGroupIndex;
}

FixtureDefinition QuickPhys::box(double width, double height, double x, double y, double angle,
                                 const PhysOptions& options) {
    FixtureDefinition f;
    f.kind = FixtureDefinition::POLYGON;
    // x and y give the box's lowest corner, while Box2D wants half sizes and a centre. At a scale
    // of 30, a 60 by 30 box at (0, 0) gets half sizes 1 and 0.5 about (1, 0.5), and angle turns it
    // about that centre.
    const float hw = float(width / 2 / scale), hh = float(height / 2 / scale);
    const b2Vec2 centre(float((x + width / 2) / scale), float((y + height / 2) / scale));
    f.polygon.SetAsBox(hw, hh, centre, float(degreesToRadians(angle)));
    applyOptions(f.def, options);
    return f;
}

FixtureDefinition QuickPhys::circle(double diameter, const PhysOptions& options, double x, double y) {
    FixtureDefinition f;
    f.kind = FixtureDefinition::CIRCLE;
    f.circle.m_radius = float(diameter / 2 / scale);
    f.circle.m_p.Set(float((x + diameter / 2) / scale), float((y + diameter / 2) / scale));
    applyOptions(f.def, options);
    return f;
}

FixtureDefinition QuickPhys::edge(b2Vec2 a, b2Vec2 b, const PhysOptions& options) {
    FixtureDefinition f;
    f.kind = FixtureDefinition::EDGE;
    // The points are used without division by scale, and a two-sided edge collides from both
    // sides.
    f.edge.SetTwoSided(a, b);
    applyOptions(f.def, options);
    return f;
}

double QuickPhys::degreesToRadians(double d) { return d * M_PI / 180.0; }
double QuickPhys::radiansToDegrees(double r) { return r * 360.0 / (2 * M_PI); }
double QuickPhys::pixelsToMeters(double p) { return p / scale; }
double QuickPhys::metersToPixels(double m) { return m * scale; }

namespace {
const platform::ResetRegistry::Entry registered("QuickPhys", platform::ResetRegistry::GAME, [] {
    // scale is static, so without this a value set by a GameWorld would outlast the reset.
    QuickPhys::scale = QuickPhys::START_SCALE;
});
} // namespace

} // namespace game
