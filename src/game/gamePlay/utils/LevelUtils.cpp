/*
 * Turns level data into battlefield contents and judges that data beforehand. Element records go
 * one by one through ElementsUtils, while the ground scan is handed to GroundUtils for the physics
 * bodies. Camera framing is worked out from the element positions alone. The level check reads
 * only the record and answers with the first problem found, so it can run before anything is
 * built.
 */
#include "game/gamePlay/utils/LevelUtils.hpp"

#include "game/gamePlay/utils/ElementsUtils.hpp"
#include "game/gamePlay/utils/GroundUtils.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "platform/core/Log.hpp"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace game {

void LevelUtils::createBunker(const Battlefield& field, const std::vector<vo::ElementVO>& records) {
    for (const vo::ElementVO& record : records) phraseElementItem(field, record);
}

void LevelUtils::phraseElementItem(const Battlefield& field, const vo::ElementVO& record) {
    auto shape = ElementsUtils::getShape(record.itemID, record.mirror);
    auto textures = ElementsUtils::getElementsTextures(record.itemID, record.mirror);
    auto material = ElementsUtils::getMaterial(record.material);
    // A record whose shape, textures or material cannot be found is skipped without a message, and
    // the rest of the bunker is still built.
    if (!shape || !textures || !material) return;
    ElementsUtils::createElement(field, shape, material, *textures, record);
}

void LevelUtils::createGround(b2World& world, const std::shared_ptr<GroundScan>& scan,
                              const vo::LevelVO* level) {
    // The error depends on the level's outline points, but the bodies come from the scan. Logging
    // does not stop the build, and a null level just skips the test.
    if (level && level->groundCoordinates.empty())
        platform::Log::error("[LevelUtils] level " + level->levelName + " has no ground points");
    GroundUtils::generatePhysForeground(world, scan.get());
}

LevelUtils::ZoomerPoints LevelUtils::getZoomerPoints(const vo::LevelVO& level) {
    ZoomerPoints result;
    // Starting values for a running minimum and maximum. As top starts at 1, it only moves for
    // elements above that height, so the vertical span runs from the top of the field down to the
    // lowest element.
    double left = 10000, right = 0, bottom = 0, top = 1;
    for (const vo::ElementVO& r : level.gameElements) {
        if (r.itemID == vo::ElementVO::TANK_ID) {
            // The first tank record wins. Tanks are kept out of the extents, so the centre and
            // zoom describe the other elements only.
            if (!result.tank) result.tank = platform::Point{float(r.xPos), float(r.yPos)};
            continue;
        }
        left = std::min(left, r.xPos);
        right = std::max(right, r.xPos);
        bottom = std::max(bottom, r.yPos);
        top = std::min(top, r.yPos);
    }
    left = std::max(left, 0.0);
    top = std::max(top, 0.0);
    right = std::min(right, GameplayVals::BACKGROUND_WIDTH);
    bottom = std::min(bottom, GameplayVals::BACKGROUND_HEIGHT);
    const double width = right - left, height = bottom - top;
    result.centre = {float(left + width / 2), float(top + height / 2)};
    // The larger the span, the smaller the zoom. Elements at (1000, 600) and (1400, 800), in a
    // field that holds them, give width 400, height 799 and centre (1200, 400.5); the zoom is the
    // smaller of 1 - 799 / field height and 1 - 400 / field width.
    result.zoom = std::min({1 - height / GameplayVals::BACKGROUND_HEIGHT, 1 - width / GameplayVals::BACKGROUND_WIDTH, 1.0});
    result.width = width;
    return result;
}

bool LevelUtils::saneX(double x) {
    // The limit is symmetric and inclusive. A NaN compares false and is therefore not sane.
    return std::fabs(x) <= FIELD_SIZES_ALLOWED * GameplayVals::BACKGROUND_WIDTH;
}

bool LevelUtils::saneY(double y) {
    return std::fabs(y) <= FIELD_SIZES_ALLOWED * GameplayVals::BACKGROUND_HEIGHT;
}

std::string LevelUtils::checkLevel(const vo::LevelVO& level) {
    const std::string name = platform::Log::escape(level.levelName.empty() ? std::string("(unnamed)") : level.levelName);
    auto shown = [](double v) {
        std::ostringstream out;
        out << std::setprecision(12) << v;
        return out.str();
    };
    for (size_t i = 0; i < level.gameElements.size(); ++i) {
        const vo::ElementVO& r = level.gameElements[i];
        const std::string which = "level " + name + ": element " + std::to_string(i) + " (id " + std::to_string(r.itemID) + ")";
        // Must come before the range tests: a NaN rotation would pass the > MAX_ROTATION
        // comparison below, as comparisons with NaN are false.
        if (!std::isfinite(r.xPos) || !std::isfinite(r.yPos) || !std::isfinite(r.rot))
            return which + " has a position or rotation that is not a number";
        if (!saneX(r.xPos) || !saneY(r.yPos))
            return which + " at (" + shown(r.xPos) + ", " + shown(r.yPos) + ") lies far outside the battlefield";
        if (std::fabs(r.rot) > MAX_ROTATION)
            return which + " has rotation " + shown(r.rot) + ", outside +-" + shown(MAX_ROTATION) + " degrees";
    }
    if (level.groundCoordinates.empty()) return "level " + name + " has no ground points";
    for (size_t i = 0; i < level.groundCoordinates.size(); ++i) {
        const vo::GroundPoint& p = level.groundCoordinates[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return "level " + name + " has a ground point that is not a number";
        if (!saneX(p.x) || !saneY(p.y))
            return "level " + name + ": ground point " + std::to_string(i) + " at (" + shown(p.x) + ", " + shown(p.y) +
                   ") lies far outside the battlefield";
    }
    return {};
}

} // namespace game
