/*
 * Plays planned shots on a battle simulation frame by frame and scores the outcome. A play starts
 * the level, records where the soldiers stand and how many blocks there are, and waits for the
 * tank's first turn. Each shot is then fired and run until the world rests, the soldiers are dead
 * or a frame limit passes. The score compares the world at the end with that record, so begin must
 * come before take and result.
 */
#include "TurnPlayer.hpp"

#include "battle_sim/BattleSim.hpp"
#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/core/shapes/ShapeBase.hpp"
#include "game/gamePlay/mvc/model/GamePlayElementsModel.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace levelcheck {

namespace {

constexpr double PX = 60;  // px per physics unit

// The weak pointer lets a shape be freed during the play; x and y keep its starting place in px
// for the score.
struct Soldier {
    std::weak_ptr<game::ShapeBase> shape;
    double x, y;
};

} // namespace

std::string TurnPlayer::checkShot(const PlannedShot& shot) {
    if (shot.kind < 0 || shot.kind > 3) return "kind " + std::to_string(shot.kind) + " is not a shell kind";
    // Written as a negated range so that NaN, which fails every comparison, is rejected too.
    if (!(shot.angle >= MIN_ANGLE && shot.angle <= MAX_ANGLE)) return "angle outside -50 to 25";
    if (!(shot.power >= MIN_POWER && shot.power <= MAX_POWER)) return "power outside 10.5 to 35";
    if (shot.kind == 3 && shot.power != MAX_POWER) return "a bouncer always flies at power 35";
    if (shot.press >= 0 && shot.kind != 1) return "only an explosive shell splits on a tap";
    return {};
}

// Defined here so that the header needs no game types.
struct TurnPlayer::Soldiers {
    std::vector<Soldier> list;
};

TurnPlayer::TurnPlayer(battle_sim::BattleSim& sim) : _sim(sim), _soldiers(std::make_unique<Soldiers>()) {}
// The destructor stands here because unique_ptr needs the complete Soldiers type to delete it.
TurnPlayer::~TurnPlayer() = default;

PlayResult TurnPlayer::play(battle_sim::BattleSim& sim, const std::string& level, const std::vector<PlannedShot>& shots) {
    TurnPlayer player(sim);
    if (player.begin(level))
        for (size_t s = 0; s < shots.size() && !player.over(); ++s) player.take(shots[s], s + 1 < shots.size());
    return player.result();
}

bool TurnPlayer::begin(const std::string& level) {
    _result = PlayResult{};
    _soldiers->list.clear();
    _blocks = 0;
    if (!_sim.start(level, nullptr)) return false;
    const auto& registry = *_sim.battle().gamePlayElementsModel;
    // The elements may not exist right after the start, so up to 10 frames are run for them to
    // appear.
    for (int i = 0; i < 10 && registry.gamePlayElements().empty(); ++i) _sim.runFrames(1);
    if (registry.gamePlayElements().empty()) return false;
    _result.built = true;
    for (const auto& record : registry.gamePlayElements()) {
        const auto& shape = record->physShape;
        if (shape->kind() == game::ShapeBase::SOLDIER)
            _soldiers->list.push_back({shape, record->elementVO.xPos, record->elementVO.yPos});
        else if (shape->kind() == game::ShapeBase::BLOCK)
            ++_blocks;
    }
    _result.soldiers = _sim.tally().soldiers;
    // Frame counts of the result start here, so they include the tank's entry and the aiming
    // pause.
    _start = _sim.frame();
    for (std::uint64_t i = 0; i < ENTRY_LIMIT && !_sim.tankTurn(); ++i) _sim.runFrames(1);
    if (!_sim.tankTurn()) {
        // Clearing built makes over() true, so a later take does nothing.
        _result.built = false;
        return false;
    }
    _sim.runFrames(AIM);
    return true;
}

void TurnPlayer::take(const PlannedShot& shot, bool more) {
    if (over()) return;
    const auto& tally = _sim.tally();
    // The test for more than 0 keeps a level without soldiers from counting as won at once. The
    // tally is held by reference, so each call sees the current counts.
    auto allDead = [&] { return tally.soldiers > 0 && tally.killed >= tally.soldiers; };
    auto won = [&] {
        _result.won = true;
        _result.wonFrame = _sim.frame() - _start;
    };
    // Read before firing: the shot has come to rest once the count differs from this value.
    const int rested = tally.noMovements;
    if (!_sim.fireAtTurn({0, shot.kind, shot.angle, shot.power})) {
        _result.stuck = true;
        return;
    }
    ++_result.shotsFired;
    for (std::uint64_t flown = 0; flown < SHOT_LIMIT && tally.noMovements == rested && !allDead(); ++flown) {
        // The tap precedes the frame, so press 0 taps before the first frame after firing and
        // press 12 after twelve frames.
        if (shot.press >= 0 && flown == std::uint64_t(shot.press)) _sim.press();
        _sim.runFrames(1);
    }
    // Tested before the rest count, so a last kill on the final permitted frame is a win and not a
    // stuck shot.
    if (allDead()) return won();
    if (tally.noMovements == rested) {
        _result.stuck = true;
        return;
    }
    if (!more) return;
    // Running out of frames here does not mark the play as stuck.
    for (std::uint64_t i = 0; i < SHOT_LIMIT && !allDead() && !_sim.tankTurn(); ++i) _sim.runFrames(1);
    for (std::uint64_t i = 0; i < AIM && !allDead(); ++i) _sim.runFrames(1);
    // Debris still falling can kill the last soldier while the next shot is aimed.
    if (allDead()) won();
}

// Works on a copy and leaves the play's own state unchanged. A level that was not built returns
// with score 0.
PlayResult TurnPlayer::result() const {
    PlayResult result = _result;
    if (!result.built) return result;
    const auto& tally = _sim.tally();
    const auto& registry = *_sim.battle().gamePlayElementsModel;
    result.killed = tally.killed;
    result.frames = _sim.frame() - _start;

    // Near misses count for something, so a search can climb towards a win.
    double score = 1000.0 * result.killed;
    int blocksLeft = 0;
    for (const auto& record : registry.gamePlayElements())
        if (record->physShape->kind() == game::ShapeBase::BLOCK && !record->physShape->destroyed()) ++blocksLeft;
    score += 15.0 * (_blocks - blocksLeft);
    for (const Soldier& soldier : _soldiers->list) {
        auto shape = soldier.shape.lock();
        // Only survivors earn the partial points below, at most 500 each, so a kill at 1000 is
        // worth more than any near miss on the same soldier.
        if (!shape || shape->destroyed() || !shape->bodyModel()) continue;
        const b2Vec2 p = shape->bodyModel()->GetPosition();
        score += std::min(200.0, std::hypot(p.x * PX - soldier.x, p.y * PX - soldier.y));
        // With no impact at all the distance stays huge and the term below is 0.
        double nearest = 1e9;
        for (const auto& [x, y] : tally.impacts) nearest = std::min(nearest, std::hypot(x - soldier.x, y - soldier.y));
        // Falls in a straight line to 0 at 900 px: a blast 90 px away gives 270, one at 450 px
        // gives 150.
        score += 300.0 * std::max(0.0, 1.0 - nearest / 900.0);
    }
    // Fewer shots rank higher: a win with one shot adds 99000, with two 98000.
    if (result.won) score += 100000.0 - double(result.shotsFired) * 1000.0;
    result.score = score;
    return result;
}

} // namespace levelcheck
