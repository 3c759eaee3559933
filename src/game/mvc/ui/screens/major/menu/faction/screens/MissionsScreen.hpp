#pragma once

#include "game/mvc/ui/screens/major/menu/faction/screens/SelectionPanel.hpp"

#include <memory>

namespace game {

// The mission selection of one faction: in from above in 0.5 s after 0.3 s, out downwards. A pick
// of an unlocked mission makes it current and sends "next"; a locked one answers with the denied
// sound. The panel made last is `lastInstance`.
class MissionsScreen : public SelectionPanel {
public:
    static std::shared_ptr<MissionsScreen> make(int faction);
    static std::weak_ptr<MissionsScreen> lastInstance;

    void intro() override;
    void outro() override;
    void backOutro() override;

    void chooseMission(int mission);
    // The card of the chosen mission, which the level panel takes over as its title; it no longer
    // reacts to the pointer.
    std::shared_ptr<platform::DisplayObject> getCurrentImage();

    int faction() const { return _faction; }

private:
    explicit MissionsScreen(int faction) : _faction(faction) {}
    int _faction;
    std::shared_ptr<platform::Sprite> _cards[6];
};

} // namespace game
