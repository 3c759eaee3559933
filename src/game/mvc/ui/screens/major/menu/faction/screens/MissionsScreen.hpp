#pragma once

#include "game/mvc/ui/screens/major/menu/faction/items/FactionMapItem.hpp"
#include "game/mvc/ui/screens/major/menu/faction/screens/SelectionPanel.hpp"

#include <array>
#include <memory>
#include <vector>

namespace platform {
class EditorClip;
}

namespace game {


// The mission selection of one faction: in from above in 0.5 s after 0.3 s, out downwards. A pick
// of an unlocked mission makes it current and sends "next"; a locked one answers with the denied
// sound. The panel made last is `lastInstance`.
class MissionsScreen final : public SelectionPanel {
public:
    // `places`: the place each mission's card names, mission 1 first (a card past the list names none).
    static std::shared_ptr<MissionsScreen> make(int faction = 0, const std::vector<std::string>& places = {});
    static std::weak_ptr<MissionsScreen> lastInstance;
    ~MissionsScreen() override;

    // Applies the medal rule to the cards of the mission panel made last.
    static void recalculateMedals();
    void calculateMedals();

    void intro() override;
    void outro() override;
    void backOutro() override;

    // A tap on the card of `mission`: a locked mission only plays the denied sound.
    void chooseMission(int mission);
    // The card of the chosen mission, which the level panel takes over as its title; it no longer
    // reacts to the pointer.
    std::shared_ptr<platform::DisplayObject> getCurrentImage();

    int faction() const { return _faction; }
    const std::shared_ptr<platform::EditorClip>& map() const { return _currentFaction; }
    const FactionMapItem* item(int mission) const;

private:
    explicit MissionsScreen(int faction) : _faction(faction) {}
    void onCardChosen(int mission);

    std::shared_ptr<platform::EditorClip> _currentFaction;
    int _faction;
    std::array<std::shared_ptr<platform::EditorClip>, 3> _maps;
    std::vector<std::unique_ptr<FactionMapItem>> _items;
};

} // namespace game
