/*
 * Shows one faction's map with its mission cards and reports the chosen one. make builds the map
 * and its items at once, without waiting for the stage; intro then slides the panel in and sets
 * the medals. A pick runs from the card's item through onCardChosen, which records the mission in
 * _currentState and sends "next"; getCurrentImage then gives out the card of that mission.
 */
#include "game/mvc/ui/screens/major/menu/faction/screens/MissionsScreen.hpp"

#include "game/mvc/ui/screens/DesignStage.hpp"
#include "game/mvc/ui/screens/major/menu/MenuClips.hpp"
#include "game/mvc/ui/screens/major/menu/faction/items/FactionMapItem.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/ResetRegistry.hpp"

#include <algorithm>

namespace game {

// Weak, so it does not keep an old panel alive; recalculateMedals does nothing once that panel is
// gone.
std::weak_ptr<MissionsScreen> MissionsScreen::lastInstance;

namespace {
const platform::ResetRegistry::Entry resetLast("MissionsScreen", platform::ResetRegistry::GAME,
                                               [] { MissionsScreen::lastInstance.reset(); });
} // namespace

MissionsScreen::~MissionsScreen() = default;

std::shared_ptr<MissionsScreen> MissionsScreen::make(int faction, const std::vector<std::string>& places) {
    std::shared_ptr<MissionsScreen> panel(new MissionsScreen(faction));
    panel->setName("MissionsScreen");
    panel->_maps = {selectionClip("mapAllies"), selectionClip("mapSoviets"), selectionClip("mapGerman")};
    // Only the choice of map is clamped: 0 gives the Allies map and 5 the German one, while
    // _faction and the items get the number as passed.
    panel->_currentFaction = panel->_maps[std::size_t(std::clamp(faction, 1, 3) - 1)];
    std::weak_ptr<MissionsScreen> weak = panel;
    if (panel->_currentFaction) {
        for (int mission = 1; mission <= 6; ++mission) {
            auto card = panel->_currentFaction->getClipByName("level" + std::to_string(mission));
            const std::string place = std::size_t(mission) <= places.size() ? places[std::size_t(mission) - 1] : "";
            panel->_items.push_back(std::make_unique<FactionMapItem>(card, faction, mission, [weak](int chosen) {
                if (auto self = weak.lock()) self->onCardChosen(chosen);
            }, place));
        }
        panel->addChild(panel->_currentFaction);
    }
    lastInstance = panel;
    return panel;
}

void MissionsScreen::recalculateMedals() {
    if (auto last = lastInstance.lock()) last->calculateMedals();
}

void MissionsScreen::calculateMedals() {
    for (const auto& item : _items) {
        // The mission number comes from the item's place in the vector: the third item lies 2 past
        // data(), which gives 3. `item` has to stay a reference into the vector for this to work.
        if (item->card()) FactionMapItem::setMedalsForLevel(item->card()->getClipByName("medals"), _faction, 1 + int(&item - _items.data()));
    }
}

const FactionMapItem* MissionsScreen::item(int mission) const {
    return mission >= 1 && mission <= int(_items.size()) ? _items[std::size_t(mission - 1)].get() : nullptr;
}

void MissionsScreen::intro() {
    MenuPanel::intro();
    slideInFromAbove();
    calculateMedals();
}

void MissionsScreen::outro() {
    MenuPanel::outro();
    slideOutDown();
}

void MissionsScreen::backOutro() { slide(SCREEN_SLIDE_SECONDS, {{"y", SCREEN_OFF_STAGE}, {"alpha", 0}}, 0, nullptr); }

// Goes through the card's own tap, so a pick from code follows the same path as one by the player.
// Without a map there are no items and the call does nothing.
void MissionsScreen::chooseMission(int mission) {
    if (mission < 1 || mission > int(_items.size())) return;
    _items[std::size_t(mission - 1)]->tap();
}

void MissionsScreen::onCardChosen(int mission) {
    // Set before "next" is sent, because a listener may ask getCurrentImage for the card at once.
    _currentState = mission;
    dispatchNext();
}

std::shared_ptr<platform::DisplayObject> MissionsScreen::getCurrentImage() {
    if (_currentState < 1 || _currentState > 6 || !_currentFaction) return nullptr;
    auto card = _currentFaction->getClipByName("level" + std::to_string(_currentState));
    if (card) card->setTouchable(false);
    return card;
}

} // namespace game
