#include "game/mvc/ui/screens/major/menu/faction/screens/FactionsScreen.hpp"

#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "platform/display/DisplayEvents.hpp"

namespace game {

std::shared_ptr<FactionsScreen> FactionsScreen::make() {
    std::shared_ptr<FactionsScreen> panel(new FactionsScreen());
    panel->init();
    return panel;
}

void FactionsScreen::init() {
    setName("FactionsScreen");
    std::weak_ptr<platform::DisplayObject> weak = shared_from_this();
    _addedToStage = addEventListener(platform::DisplayEvents::ADDED_TO_STAGE, [weak](platform::Event& e) {
        auto self = std::static_pointer_cast<FactionsScreen>(weak.lock());
        if (!self || e.target() != self.get()) return;
        self->_addedToStage.reset();
        self->intro();
    });
}

void FactionsScreen::intro() {
    MenuPanel::intro();
    setPosition(700, 0);
    slide(0.5, {{"x", 0}, {"y", 0}, {"alpha", 1}}, 0.3, &FactionsScreen::finishIntro);
    _currentState = 1;
    LevelsDataProvider::setCurFactionNum(1);
}

void FactionsScreen::outro() {
    MenuPanel::outro();
    slideOutDown();
}

void FactionsScreen::backIntro() {
    SelectionPanel::slide(0.5, {{"x", 0}, {"y", 0}, {"alpha", 1}}, 0, nullptr);
}

void FactionsScreen::backOutro() { slide(0.5, {{"x", 700}, {"alpha", 0}}, 0, &FactionsScreen::finishOutro); }

void FactionsScreen::chooseFaction(int faction) {
    if (faction < 1 || faction > LevelsDataProvider::FACTIONS) return;
    _currentState = faction;
    LevelsDataProvider::setCurFactionNum(faction);
    if (faction != 1) {
        SoundsPlayer::playUIDenied();
        SoundsPlayer::playClick();
        return;
    }
    SoundsPlayer::playClick();
    dispatchNext();
}

} // namespace game
