/*
 * Adds up score and XP from the mission's score events. The base class subscribes once and
 * forwards each event to a virtual handler, which the score and XP models override to keep their
 * own totals. Both ignore score events while `updateStuff` is off, and a start or restart turns it
 * on again.
 */
#include "game/gamePlay/mvc/model/ui/panels/ScoreModel.hpp"

#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/mvc/data/stats/StatsProvider.hpp"
#include "platform/core/Listen.hpp"

namespace game {

// Call once, after a shared_ptr owns the model: `weak_from_this` gives an empty pointer in the
// constructor. A second call would subscribe every handler twice.
void ScoreModel::init() {
    using Handler = void (ScoreModel::*)(GamePlayEvent&);
    const std::pair<const std::string*, Handler> handlers[] = {
        {&GamePlayEvent::GAME_PLAY_START, &ScoreModel::onGameStart},
        {&GamePlayEvent::GAME_PLAY_END, &ScoreModel::onGameEnd},
        {&GamePlayEvent::GAME_PLAY_RESET, &ScoreModel::onGameReset},
        {&GamePlayEvent::SCORE_CHANGE, &ScoreModel::onScoreChange},
        {&GamePlayEvent::LEVEL_COMPLETED, &ScoreModel::onLevelCompleted},
    };
    for (const auto& entry : handlers) {
        const Handler handler = entry.second;
        _subscriptions.push_back(platform::listen<GamePlayEvent>(
            _mission, *entry.first, weak_from_this(), [handler](ScoreModel& self, GamePlayEvent& e) { (self.*handler)(e); }));
    }
}

void ScoreModel::clear() {
    _score = 0;
    onUpdate(_score);
}

void ScoreModel::reset() {
    updateStuff = true;
    clear();
}

double ScoreModel::pointsOf(const GamePlayEvent& e) {
    const auto* pair = e.valueAs<std::vector<double>>();
    // The pair holds points, then XP: {150, 20} gives 150 here and 20 in `xpOf`. A list with fewer
    // than two entries gives 0 in both.
    return pair && pair->size() >= 2 ? (*pair)[0] : 0.0;
}

double ScoreModel::xpOf(const GamePlayEvent& e) {
    const auto* pair = e.valueAs<std::vector<double>>();
    return pair && pair->size() >= 2 ? (*pair)[1] : 0.0;
}

void ScorePanelModel::onScoreChange(GamePlayEvent& e) {
    if (!updateStuff) return;
    _score += pointsOf(e);
    onUpdate(_score);
}

void XPPanelModel::restartFromStored() {
    updateStuff = true;
    // Reading the stored XP again replaces the running total, so XP gained in an abandoned attempt
    // remains only if it was stored.
    totalXPPoints = StatsProvider::getPlayerXP();
    onUpdate(totalXPPoints);
}

void XPPanelModel::onScoreChange(GamePlayEvent& e) {
    if (!updateStuff) return;
    totalXPPoints += xpOf(e);
    onUpdate(totalXPPoints);
}

} // namespace game
