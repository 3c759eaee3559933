#pragma once

#include "game/gamePlay/utils/GroundScan.hpp"
#include "platform/display/Point.hpp"
#include "vo/LevelVO.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class b2World;

namespace game {

struct Battlefield;

// Builds a level: the bunker from its element records and the physics ground from its bitmap.
class LevelUtils final {
public:
    static void createBunker(const Battlefield& field, const std::vector<vo::ElementVO>& records);
    static void phraseElementItem(const Battlefield& field, const vo::ElementVO& record);
    // The physics ground from the ground bitmap; a level without ground points gets the walls only,
    // and an error naming it.
    static void createGround(b2World& world, const std::shared_ptr<GroundScan>& scan,
                             const vo::LevelVO* level = nullptr);

    struct ZoomerPoints {
        std::optional<platform::Point> tank;
        platform::Point centre;
        double zoom = 1;
        double width = 0;
    };
    static ZoomerPoints getZoomerPoints(const vo::LevelVO& level);

    // What makes a level unplayable, empty when it can be played: element positions or rotations
    // that are not finite numbers, positions (of elements and ground points) more than
    // FIELD_SIZES_ALLOWED battlefield widths or heights from the origin, rotations beyond
    // MAX_ROTATION degrees either way, a ground outline without points or with non-finite points.
    // The answer names the level and the value, so a tool can refuse the level before any body
    // is made (the physics engine asserts on such values).
    static std::string checkLevel(const vo::LevelVO& level);
    static constexpr double FIELD_SIZES_ALLOWED = 4;
    static constexpr double MAX_ROTATION = 1e6;
    static bool saneX(double x);
    static bool saneY(double y);
};

} // namespace game
