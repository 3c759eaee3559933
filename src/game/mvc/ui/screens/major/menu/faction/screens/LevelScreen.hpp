#pragma once

#include "game/mvc/ui/screens/major/menu/faction/screens/SelectionPanel.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>

namespace game {

// The level selection of one mission. When it first reaches the stage it takes the mission's card
// as its title and comes in from above (0.5 s after 0.3 s); out downwards. A pick of an unlocked
// level makes it current and sends "next"; a locked one answers with the denied sound.
class LevelScreen : public SelectionPanel {
public:
    static std::shared_ptr<LevelScreen> make(int faction, int mission, std::shared_ptr<platform::DisplayObject> card);

    void intro() override;
    void outro() override;
    void backIntro() override;
    void backOutro() override;

    void chooseLevel(int level);

private:
    LevelScreen(int faction, int mission) : _faction(faction), _mission(mission) {}
    int _faction;
    int _mission;
    std::shared_ptr<platform::DisplayObject> _card;
    platform::Subscription _addedToStage;
};

} // namespace game
