#include "game/mvc/ui/screens/major/menu/faction/screens/LevelScreen.hpp"

#include "game/mvc/data/levels/FactionVO.hpp"
#include "game/mvc/data/levels/LevelsData.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/levels/MissionVO.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "platform/display/DisplayEvents.hpp"

namespace game {

std::shared_ptr<LevelScreen> LevelScreen::make(int faction, int mission, std::shared_ptr<platform::DisplayObject> card) {
    std::shared_ptr<LevelScreen> panel(new LevelScreen(faction, mission));
    panel->setName("LevelScreen");
    panel->_card = std::move(card);
    std::weak_ptr<platform::DisplayObject> weak = panel;
    panel->_addedToStage = panel->addEventListener(platform::DisplayEvents::ADDED_TO_STAGE, [weak](platform::Event& e) {
        auto self = std::static_pointer_cast<LevelScreen>(weak.lock());
        if (!self || e.target() != self.get()) return;
        self->_addedToStage.reset();
        self->intro();
    });
    return panel;
}

void LevelScreen::intro() {
    MenuPanel::intro();
    if (_card) {
        addChild(_card);
        _card->setPosition(390, 205);
    }
    slideInFromAbove();
}

void LevelScreen::outro() {
    MenuPanel::outro();
    slideOutDown();
}

void LevelScreen::backIntro() { slide(0.5, {{"y", 0}, {"alpha", 1}}, 0.3, nullptr); }

void LevelScreen::backOutro() { slide(0.5, {{"y", -700}, {"alpha", 0}}, 0, nullptr); }

void LevelScreen::chooseLevel(int level) {
    if (level < 1 || level > LevelsDataProvider::LEVELS) return;
    auto data = LevelsDataProvider::levelsData();
    auto factionVO = data ? data->getFaction(_faction) : nullptr;
    auto missionVO = factionVO ? factionVO->getMission(_mission) : nullptr;
    auto levelVO = missionVO ? missionVO->getLevel(level) : nullptr;
    if (!levelVO || levelVO->locked) {
        SoundsPlayer::playUIDenied();
        return;
    }
    LevelsDataProvider::setCurLevelNum(level);
    dispatchNext();
}

} // namespace game
