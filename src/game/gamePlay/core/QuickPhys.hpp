#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <optional>

namespace game {

// Fixture members copied into a definition when present; a missing one keeps the engine's default.
struct PhysOptions {
    std::optional<float> density;
    std::optional<float> friction;
    std::optional<float> restitution;
    std::optional<std::int16_t> filterGroupIndex;
};

// A fixture definition that owns its shape, so it can be handed around by value.
class FixtureDefinition final {
public:
    enum Kind { POLYGON, CIRCLE, EDGE };

    FixtureDefinition() = default;
    FixtureDefinition(const FixtureDefinition& other) { *this = other; }
    FixtureDefinition& operator=(const FixtureDefinition& other) {
        def = other.def;
        polygon = other.polygon;
        circle = other.circle;
        edge = other.edge;
        kind = other.kind;
        return *this;
    }

    // The definition with its shape pointer aimed at this object's shape.
    const b2FixtureDef& get() {
        def.shape = kind == POLYGON ? static_cast<const b2Shape*>(&polygon)
                    : kind == CIRCLE ? static_cast<const b2Shape*>(&circle)
                                     : static_cast<const b2Shape*>(&edge);
        return def;
    }

    b2FixtureDef def;
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2EdgeShape edge;
    Kind kind = POLYGON;
};

// Fixture definitions from pixel sizes, and the conversions between degrees, radians, pixels and
// physics units. The scale is process-wide; the physics world sets it to
// GameplayVals::PHYSICAL_SCALE when it is made, and a reset puts it back to START_SCALE.
class QuickPhys final {
public:
    static constexpr double START_SCALE = 1;
    static inline double scale = START_SCALE;

    // A box of width x height px whose unturned top-left corner lies at (x, y) px from the body
    // origin, turned by `angle` degrees about its centre.
    static FixtureDefinition box(double width, double height, double x, double y, double angle,
                                 const PhysOptions& options = {});
    // A circle of `diameter` px whose bounding square's top-left corner lies at (x, y) px.
    static FixtureDefinition circle(double diameter, const PhysOptions& options = {}, double x = 0, double y = 0);
    // An edge between two points given in physics units.
    static FixtureDefinition edge(b2Vec2 a, b2Vec2 b, const PhysOptions& options = {});

    static void applyOptions(b2FixtureDef& def, const PhysOptions& options);

    static double degreesToRadians(double d);
    static double radiansToDegrees(double r);
    static double pixelsToMeters(double p);
    static double metersToPixels(double m);
};

} // namespace game
