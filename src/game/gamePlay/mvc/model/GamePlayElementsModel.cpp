/*
 * Keeps the live elements in two parallel lists, records and raw body pointers, where the same
 * index means the same element. Adding, removing and clearing change both together, which the
 * lookup by body depends on.
 */
#include "game/gamePlay/mvc/model/GamePlayElementsModel.hpp"

#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"

#include <algorithm>

namespace game {

void GamePlayElementsModel::listenTo(GamePlayModel& model) {
    for (const std::string& type :
         {GamePlayEvent::GAME_PLAY_START, GamePlayEvent::GAME_PLAY_RESET, GamePlayEvent::GAME_PLAY_END})
        _subscriptions.push_back(model.addEventListener(type, [this](platform::Event&) { clearAll(); }));
}

void GamePlayElementsModel::addElement(const Record& record) {
    if (!record) return;
    _records.push_back(record);
    // The body is noted as it is now; a body put into the record later would not be found.
    _bodies.push_back(record->body.get());
}

// Matches by pointer, not by content; an unknown record is ignored, and of a record entered twice
// the first entry goes.
void GamePlayElementsModel::removeElement(const Record& record) {
    auto it = std::find(_records.begin(), _records.end(), record);
    if (it == _records.end()) return;
    const auto index = it - _records.begin();
    _records.erase(it);
    _bodies.erase(_bodies.begin() + index);
}

GamePlayElementsModel::Record GamePlayElementsModel::getElementByBody(const platform::Sprite* body) const {
    if (!body) return nullptr;
    auto it = std::find(_bodies.begin(), _bodies.end(), body);
    return it == _bodies.end() ? nullptr : _records[it - _bodies.begin()];
}

void GamePlayElementsModel::clearAll() {
    _records.clear();
    _bodies.clear();
}

} // namespace game
