#pragma once

#include "game/gamePlay/mvc/model/GamePlayElementVO.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>
#include <vector>

namespace game {

class GamePlayModel;

// The bunker elements alive in the running mission, in the order they were entered.
class GamePlayElementsModel final {
public:
    using Record = std::shared_ptr<GamePlayElementVO>;

    // Empties itself at every start, restart and end of a mission.
    void listenTo(GamePlayModel& model);

    void addElement(const Record& record);
    void removeElement(const Record& record);
    Record getElementByBody(const platform::Sprite* body) const;
    void clearAll();
    const std::vector<Record>& gamePlayElements() const { return _records; }

private:
    std::vector<Record> _records;
    std::vector<const platform::Sprite*> _bodies;
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
