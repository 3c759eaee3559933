/*
 * Builds a level in the headless battle, wakes its bodies, lets the physics run without a shot and
 * reports what broke, moved too far, left the walls or sinks into its neighbour. The order
 * matters: setUp has to succeed before settle, and settle notes the starting positions before it
 * starts the world, since every later distance is measured from them. Problems are returned as
 * results, while the largest move of the levels that passed gathers in _figures over successive
 * calls.
 */
#include "LevelSettle.hpp"

#include "battle_sim/BattleSim.hpp"
#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/core/shapes/ShapeBase.hpp"
#include "game/gamePlay/mvc/model/GamePlayElementsModel.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/mvc/data/GameplayVals.hpp"

#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <map>

namespace levelcheck {

namespace {

// Box2D positions and contact separations are multiplied by this before they meet the pixel
// limits, so a move of 0.1 units counts as 6 px.
constexpr double PX = 60;  // px per physics unit

std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

std::string describeElement(const vo::ElementVO& e, size_t index) {
    return "element " + std::to_string(index) + " (id " + std::to_string(e.itemID) + " at " + num(e.xPos) + ", " +
           num(e.yPos) + ")";
}

} // namespace

LevelSettle::LevelSettle() : _sim(std::make_unique<battle_sim::BattleSim>()) {}
// Defined here, where BattleSim is a complete type; the header only forward-declares it, and the
// unique_ptr needs the full type to delete it.
LevelSettle::~LevelSettle() = default;

bool LevelSettle::setUp(const std::string& assetsDir, const std::string& file, std::string* error) {
    // The levels are loaded only when the simulation came up, so the error text belongs to the
    // first step that failed.
    return _sim->setUp(assetsDir, 1, error) && _sim->loadLevels(file, error);
}

std::vector<LevelSettle::Result> LevelSettle::settle(const std::string& levelName) {
    std::vector<Result> results;
    auto fail = [&](const std::string& rule, const std::string& detail) { results.push_back({levelName, rule, detail}); };
    std::string error;
    // A level that does not start yields one "build" result with the simulation's error, and none
    // of the other rules run.
    if (!_sim->start(levelName, &error)) {
        fail("build", error);
        return results;
    }
    auto& battle = _sim->battle();
    const auto& registry = *battle.gamePlayElementsModel;
    // The level is built a frame after it starts.
    for (int i = 0; i < 10 && registry.gamePlayElements().empty(); ++i) _sim->runFrames(1);
    if (registry.gamePlayElements().empty()) {
        fail("build", "no element was built");
        return results;
    }
    b2World& world = *battle.gamePlayModel->gameWorld()->gamePhxWorld();

    // The shared pointer keeps the shape alive through the run, so it can still be asked whether
    // it was destroyed.
    struct Start {
        std::shared_ptr<game::ShapeBase> shape;
        size_t index;
        b2Vec2 position;
    };
    std::vector<Start> starts;
    const auto& records = registry.gamePlayElements();
    std::map<const game::ShapeBase*, size_t> indexOf;
    const auto& level = battle.gamePlayModel->currentLevelVO();
    for (const auto& record : records) {
        // The index only serves the messages. It is found by item id and exact position; of
        // identical elements the last one is named, and without a match it stays 0.
        size_t index = 0;
        for (size_t i = 0; level && i < level->gameElements.size(); ++i) {
            const auto& e = level->gameElements[i];
            if (e.itemID == record->elementVO.itemID && e.xPos == record->elementVO.xPos && e.yPos == record->elementVO.yPos)
                index = i;
        }
        b2Body* body = record->physShape->bodyModel();
        if (!body) continue;
        // Box2D does not move a sleeping body until something wakes it, so an unsupported element
        // could hang in place and look stable.
        body->SetAwake(true);
        starts.push_back({record->physShape, index, body->GetPosition()});
        indexOf[record->physShape.get()] = index;
    }

    // The world advances as it does after a shot, only no shell flies.
    battle.gamePlayModel->gameWorld()->startWorld();
    _sim->runFrames(static_cast<std::uint64_t>(SECONDS * game::GameplayVals::GAMEPLAY_FRAME_RATE));

    double largest = 0;
    for (const Start& s : starts) {
        const vo::ElementVO& e = s.shape->elementVO();
        // Checked before the body is touched; a destroyed element gets this one result and no
        // position is read for it.
        if (s.shape->destroyed()) {
            fail("destroyed", describeElement(e, s.index) + " broke while the bunker settled");
            continue;
        }
        b2Body* body = s.shape->bodyModel();
        b2Vec2 p = body->GetPosition();
        // Straight-line distance between start and end, not the path travelled: 3 px across and 4
        // px down make 5 px, within MAX_MOVE.
        double moved = std::hypot(p.x - s.position.x, p.y - s.position.y) * PX;
        double x = p.x * PX, y = p.y * PX;
        if (x < WALL_LEFT || x > WALL_RIGHT || y < WALL_TOP || y > WALL_BOTTOM)
            fail("walls", describeElement(e, s.index) + " left the walls, now at " + num(x) + ", " + num(y));
        else if (moved > MAX_MOVE)
            fail("settle", describeElement(e, s.index) + " moved " + num(moved) + " px");
        else
            largest = std::max(largest, moved);
    }
    // Overlaps: touching contacts whose bodies sink into each other.
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        // Box2D also lists contacts whose bounding boxes merely meet, hence the test for real
        // touching; sensors are left out next because they report overlap without pushing back.
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        b2Fixture* a = c->GetFixtureA();
        b2Fixture* b = c->GetFixtureB();
        if (a->IsSensor() || b->IsSensor()) continue;
        b2WorldManifold manifold;
        c->GetWorldManifold(&manifold);
        // Separations are negative where shapes penetrate, so the smallest value is the deepest
        // point. At -0.1 units the overlap is 6 px and is reported; at -0.04 it is 2.4 px and
        // passes.
        double deepest = 0;
        for (int i = 0; i < c->GetManifold()->pointCount; ++i) deepest = std::min(deepest, double(manifold.separations[i]));
        if (-deepest * PX <= MAX_OVERLAP) continue;
        // Ground and walls are recognised by their collision group, other bodies by looking them
        // up among the recorded elements.
        auto name = [&](b2Fixture* f) -> std::string {
            if (f->GetFilterData().groupIndex == game::GameplayVals::GROUND_INDEX) return "the ground";
            if (f->GetFilterData().groupIndex == game::GameplayVals::WALLS_INDEX) return "a wall";
            for (const Start& s : starts)
                if (s.shape->bodyModel() == f->GetBody()) return describeElement(s.shape->elementVO(), s.index);
            return "a body";
        };
        if (a->GetBody()->GetType() == b2_staticBody && b->GetBody()->GetType() == b2_staticBody) continue;
        fail("overlap", name(a) + " and " + name(b) + " overlap by " + num(-deepest * PX) + " px");
    }
    // Only a level without a single problem may raise the figure. The test for an empty name lets
    // the first such level be recorded even if nothing in it moved.
    if (results.empty() && (largest > _figures.largestMove || _figures.largestMoveLevel.empty())) {
        _figures.largestMove = largest;
        _figures.largestMoveLevel = levelName;
    }
    return results;
}

} // namespace levelcheck
