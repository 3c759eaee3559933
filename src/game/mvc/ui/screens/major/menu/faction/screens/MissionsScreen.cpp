#include "game/mvc/ui/screens/major/menu/faction/screens/MissionsScreen.hpp"

#include "game/mvc/data/levels/FactionVO.hpp"
#include "game/mvc/data/levels/LevelsData.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/levels/MissionVO.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "platform/core/ResetRegistry.hpp"

namespace game {

std::weak_ptr<MissionsScreen> MissionsScreen::lastInstance;

namespace {
const platform::ResetRegistry::Entry resetLast("MissionsScreen", platform::ResetRegistry::GAME,
                                               [] { MissionsScreen::lastInstance.reset(); });
} // namespace

std::shared_ptr<MissionsScreen> MissionsScreen::make(int faction) {
    std::shared_ptr<MissionsScreen> panel(new MissionsScreen(faction));
    panel->setName("MissionsScreen");
    for (int i = 0; i < 6; ++i) {
        panel->_cards[i] = platform::Sprite::make();
        panel->_cards[i]->setName("level" + std::to_string(i + 1));
        panel->addChild(panel->_cards[i]);
    }
    lastInstance = panel;
    return panel;
}

void MissionsScreen::intro() {
    MenuPanel::intro();
    slideInFromAbove();
}

void MissionsScreen::outro() {
    MenuPanel::outro();
    slideOutDown();
}

void MissionsScreen::backOutro() { slide(0.5, {{"y", -700}, {"alpha", 0}}, 0, nullptr); }

void MissionsScreen::chooseMission(int mission) {
    if (mission < 1 || mission > LevelsDataProvider::MISSIONS) return;
    auto data = LevelsDataProvider::levelsData();
    auto factionVO = data ? data->getFaction(_faction) : nullptr;
    auto missionVO = factionVO ? factionVO->getMission(mission) : nullptr;
    if (!missionVO || missionVO->locked) {
        SoundsPlayer::playUIDenied();
        return;
    }
    LevelsDataProvider::setCurMissionNum(mission);
    SoundsPlayer::playClick();
    _currentState = mission;
    dispatchNext();
}

std::shared_ptr<platform::DisplayObject> MissionsScreen::getCurrentImage() {
    if (_currentState < 1 || _currentState > 6) return nullptr;
    auto card = _cards[_currentState - 1];
    card->setTouchable(false);
    return card;
}

} // namespace game
