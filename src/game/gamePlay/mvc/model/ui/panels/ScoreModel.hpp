#pragma once

#include "game/gamePlay/mvc/model/core/AbstractModel.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>
#include <vector>

namespace game {

class GamePlayEvent;
class GamePlayModel;

// What the score and XP panels share: a total that "scoreChange" raises while `updateStuff` is on
// (the victory screen turns it off when it opens; the next start or restart turns it on again).
// `init` subscribes, on the mission model and in this order, to "gameStart", "gameEnd",
// "gameReset", "scoreChange" and "levelCompleted"; in the base only a restart acts (total 0,
// counting on, announced).
class ScoreModel : public AbstractModel, public std::enable_shared_from_this<ScoreModel> {
public:
    explicit ScoreModel(GamePlayModel& mission) : _mission(mission) {}

    void init();
    double score() const { return _score; }
    bool updateStuff = false;

protected:
    virtual void onGameStart(GamePlayEvent&) {}
    virtual void onGameEnd(GamePlayEvent&) {}
    virtual void onGameReset(GamePlayEvent&) { reset(); }
    virtual void onScoreChange(GamePlayEvent&) {}
    virtual void onLevelCompleted(GamePlayEvent&) {}
    // Total 0, announced.
    void clear();
    // Total 0, counting on, announced.
    void reset();

    // The points and XP of a "scoreChange" (0 for a value that is not the pair).
    static double pointsOf(const GamePlayEvent& e);
    static double xpOf(const GamePlayEvent& e);

    GamePlayModel& _mission;
    double _score = 0;

private:
    std::vector<platform::Subscription> _subscriptions;
};

// The score of the running attempt; announces the score.
class ScorePanelModel final : public ScoreModel {
public:
    using ScoreModel::ScoreModel;

protected:
    void onGameStart(GamePlayEvent&) override { reset(); }
    void onScoreChange(GamePlayEvent& e) override;
};

// The player's XP: the stored XP at the start of the attempt plus the attempt's. Announces the
// total; the controller writes back the level it shows.
class XPPanelModel final : public ScoreModel {
public:
    using ScoreModel::ScoreModel;

    double totalXPPoints = 0;
    int xpLevel = 1;

protected:
    void onGameStart(GamePlayEvent&) override { restartFromStored(); }
    void onGameReset(GamePlayEvent&) override { restartFromStored(); }
    void onScoreChange(GamePlayEvent& e) override;

private:
    void restartFromStored();
};

template <typename T>
std::shared_ptr<T> makeScoreModel(GamePlayModel& mission) {
    auto model = std::make_shared<T>(mission);
    model->init();
    return model;
}

} // namespace game
