/*
 * Turns the enemy counts of four ranks into texts, heads and crosses, and starts the victory once
 * all four counts are zero. A start or reset event arms a flag that the next usable update
 * consumes; it decides whether an empty rank loses its head or gets a cross, and whether the heads
 * are laid out. The victory call sits in one handle, which the start, reset and end events cancel,
 * so it does not carry over into the next attempt.
 */
#include "game/gamePlay/mvc/controller/ui/panels/ZombiesPanelController.hpp"

#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/controller/GamePlayController.hpp"
#include "game/gamePlay/mvc/controller/player/TankController.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/model/player/PlayerModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/ZombiesPanelModel.hpp"
#include "game/gamePlay/utils/Zoomer.hpp"
#include "game/mvc/events/MVCEvent.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/Log.hpp"
#include "platform/text/TextField.hpp"

namespace game {

void ZombiesPanelController::init() {
    AbstractController::init();
    auto weak = weakSelf<ZombiesPanelController>();
    for (const std::string& type : {GamePlayEvent::GAME_PLAY_START, GamePlayEvent::GAME_PLAY_RESET}) {
        _subscriptions.push_back(platform::listen<GamePlayEvent>(_mission, type, weak, [](ZombiesPanelController& self, GamePlayEvent&) {
            self._gamePlayStartup = true;
            self._victory.cancel();
        }));
    }
    _subscriptions.push_back(platform::listen<GamePlayEvent>(_mission, GamePlayEvent::GAME_PLAY_END, weak,
                                                             [](ZombiesPanelController& self, GamePlayEvent&) { self._victory.cancel(); }));
}

std::array<double, 4> ZombiesPanelController::arrangeHeads(const std::array<bool, 4>& visible, const std::array<double, 4>& places) {
    std::array<double, 4> x = places;
    int shown = 0;
    for (bool v : visible) shown += v;
    // A head of rank 0 standing alone goes 5 left of the last place instead of 5 right: with a
    // last place of 120 it stands at 115.
    if (shown == 1 && visible[0]) {
        x[0] = places[3] - 5;
        return x;
    }
    int place = 3;
    // Going from high rank to low and moving on only for visible heads keeps their order without
    // gaps. With places 0, 40, 80, 120 and ranks 0 and 2 visible, rank 2 gets 125 and rank 0 gets
    // 85.
    for (int rank = 3; rank >= 0; --rank) {
        if (!visible[std::size_t(rank)]) continue;
        x[std::size_t(rank)] = places[std::size_t(place)] + 5;
        --place;
    }
    return x;
}

void ZombiesPanelController::onUpdate(MVCEvent& e) {
    const auto* counts = e.valueAs<ZombiesPanelModel::Counts>();
    // Returning before the flag is read lets the next update that carries counts still act as the
    // first one.
    if (!counts || !*counts) return;
    const auto& left = **counts;
    const bool first = _gamePlayStartup;
    _gamePlayStartup = false;
    killedTypes = 0;
    std::array<bool, 4> visible{};
    std::string line = first ? "ZombiesPanel first update:" : "ZombiesPanel update:";
    for (std::size_t rank = 0; rank < 4; ++rank) {
        const std::string count = std::to_string(left[rank]) + "x";
        line += " " + count;
        if (txtArr[rank]) txtArr[rank]->setText(count);
        auto& head = headsArr[rank];
        auto& cross = crossArr[rank];
        if (left[rank] == 0) {
            if (first) {
                if (head) head->setVisible(false);
            } else if (cross) {
                cross->setVisible(true);
            }
            ++killedTypes;
        } else {
            if (cross) cross->setVisible(false);
            if (head) head->setVisible(true);
        }
        // Read after the changes above. Without a head the count decides, so the layout still
        // keeps a slot for that rank.
        visible[rank] = head ? head->visible() : left[rank] > 0;
    }
    if (first) {
        const auto x = arrangeHeads(visible, posArr);
        line += ", heads";
        for (std::size_t rank = 0; rank < 4; ++rank) {
            if (headsArr[rank] && visible[rank]) headsArr[rank]->setX(float(x[rank]));
            line += visible[rank] ? " shown" : " hidden";
        }
    }
    platform::Log::info(line);
    if (killedTypes == 4) startVictory();
}

void ZombiesPanelController::startVictory() {
    platform::Log::info("ZombiesPanel victory start");
    _mission.allZombiesKilled = true;
    // Another update with four zeros restarts the delay instead of queuing a second screen.
    _victory.cancel();
    auto world = _mission.gameWorld();
    const platform::CallGroup group = world ? world->levelCallGroup() : 0;
    auto weak = weakSelf<ZombiesPanelController>();
    _victory = platform::Juggler::main().delayCall(
        [weak] {
            auto self = weak.lock();
            // Checked again when the second is up: the controller may be gone or the mission flag
            // cleared by then.
            if (!self || !self->_mission.allZombiesKilled) return;
            self->_mission.victoryScreen();
        },
        1.0, platform::CallOptions(weak, group));
    // The camera's running moves stop and the aim goes off at once.
    if (auto battle = _battle.lock()) {
        if (battle->zoomer) battle->zoomer->stopAllAnim();
        battle->deactivateJoyStick();
    }
    if (_mission.playerModel && _mission.playerModel->tankController) _mission.playerModel->tankController->deactivateJoyStick();
}

} // namespace game
