#pragma once

#include "game/mvc/ui/screens/major/menu/faction/items/LevelBtn.hpp"
#include "game/mvc/ui/screens/major/menu/faction/screens/SelectionPanel.hpp"
#include "platform/core/Subscription.hpp"

#include <array>
#include <memory>
#include <vector>

namespace platform {
class EditorClip;
}

namespace game {


// The level selection of one mission. When it first reaches the stage it takes the mission's card
// as its title and comes in from above (0.5 s after 0.3 s); out downwards. A pick of an unlocked
// level makes it current and sends "next"; a locked one answers with the denied sound.
class LevelScreen final : public SelectionPanel {
public:
    static std::shared_ptr<LevelScreen> make(int faction, int mission, std::shared_ptr<platform::DisplayObject> card);
    ~LevelScreen() override;

    void intro() override;
    void outro() override;
    void backIntro() override;
    void backOutro() override;
    void reposition() {}

    // A tap on level `level`: a locked level only plays the denied sound.
    void chooseLevel(int level);

    const std::shared_ptr<platform::EditorClip>& background() const { return _background; }

private:
    LevelScreen(int faction, int mission) : _faction(faction), _level(mission) {}
    void setUp();

    std::shared_ptr<platform::DisplayObject> _mc;
    int _faction;
    int _level;
    std::vector<std::shared_ptr<platform::DisplayObject>> _flags;
    std::shared_ptr<platform::EditorClip> _background;
    std::vector<std::unique_ptr<LevelBtn>> allButtons;
    // Set up at its first arrival on the stage only.
    bool _arrived = false;
};

} // namespace game
