/*
 * Runs battles for tests through a BattleSim: a test constructs a Battle, starts the fixture or a
 * level built by hand, then steps frames and reads the model, the world, the elements or the
 * logged lines. Setup and start errors are recorded as non-fatal test failures, so a test has to
 * check the bool of a start before it goes on. Both starts run one frame before they return.
 */
#pragma once

// A battle on the game's own code for tests: the shipped configuration, the built pictures, and
// the small fixture level on flat ground.
#include "../../../tools/battle_sim/BattleSim.hpp"

#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/core/shapes/ShapeBase.hpp"
#include "game/gamePlay/mvc/model/GamePlayElementsModel.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace battle_test {

inline std::string fixtureLevels() { return std::string(BRUM_SOURCE_DIR) + "/tests/fixtures/levels/battle.xml"; }
inline const char* FIXTURE_LEVEL = "F9M1L1";

// A level on flat ground at y 1200 holding the given element records after the tank's.
inline vo::LevelVO flatLevel(std::vector<vo::ElementVO> elements, const std::string& name = "F9M9L9") {
    vo::LevelVO level;
    level.levelName = name;
    // The tank's record goes in first, 50 px above the ground. Battle::elements() does not list
    // it, so a test finds its own first record at front().
    level.gameElements.push_back(vo::ElementVO(vo::ElementVO::TANK_ID));
    level.gameElements.front().xPos = 300;
    level.gameElements.front().yPos = 1150;
    for (auto& e : elements) level.gameElements.push_back(e);
    level.groundCoordinates = {{0, 1200}, {3210, 1200}};
    level.ammo = {{0, 1, 0}};
    return level;
}

inline vo::ElementVO record(std::int32_t id, std::int32_t material, double x, double y, double rot = 0) {
    vo::ElementVO e(id);
    e.material = material;
    e.xPos = x;
    e.yPos = y;
    e.rot = rot;
    return e;
}

struct Battle {
    battle_sim::BattleSim sim;

    explicit Battle(std::uint64_t seed = 1) {
        std::string error;
        if (!sim.setUp(BRUM_ASSETS_OUT, seed, &error)) ADD_FAILURE() << error;
    }
    bool startFixture() {
        std::string error;
        // The || stops at the first step that fails, so the error reported is that step's.
        if (!sim.loadLevels(fixtureLevels(), &error) || !sim.start(FIXTURE_LEVEL, &error)) {
            ADD_FAILURE() << error;
            return false;
        }
        sim.runFrames(1);
        return true;
    }
    bool startLevel(const vo::LevelVO& level) {
        sim.setLevels({level});
        std::string error;
        if (!sim.start(level.levelName, &error)) {
            ADD_FAILURE() << error;
            return false;
        }
        sim.runFrames(1);
        return true;
    }
    game::GamePlayModel& model() { return *sim.battle().gamePlayModel; }
    game::GameWorld& world() { return *model().gameWorld(); }
    // A snapshot that shares ownership: a list taken before a restart keeps the old shapes alive,
    // so ask again after a rebuild.
    std::vector<std::shared_ptr<game::ShapeBase>> elements() {
        std::vector<std::shared_ptr<game::ShapeBase>> out;
        for (const auto& r : sim.battle().gamePlayElementsModel->gamePlayElements()) out.push_back(r->physShape);
        return out;
    }
    // Lines logged from index `from` on whose event is `type`.
    std::vector<std::string> linesOf(const std::string& type, size_t from = 0) {
        // The closing quote is part of the match, so a longer event name that begins with `type`
        // is not counted. For the lines of one action only, pass the line count taken before it as
        // `from`.
        std::vector<std::string> out;
        const auto& lines = sim.lines();
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].find("\"event\":\"" + type + "\"") != std::string::npos) out.push_back(lines[i]);
        return out;
    }
};

} // namespace battle_test
