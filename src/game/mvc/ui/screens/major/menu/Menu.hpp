#pragma once

#include "game/mvc/ui/screens/major/MajorScreen.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class FactionsScreen;
class LevelScreen;
class MenuPanel;
class MissionsScreen;
class StartScreen;
class StateMachine;

// The one full screen of the menus: the start screen and the three selection panels with the
// next and back steps between them. The menu navigation system drives it through the enter and
// exit actions of the menu states.
//
// - The first time the menu reaches the stage it makes the start screen and asks for "Post".
// - A panel is made anew for every visit; the menu listens to its "next" and "back" while it is
//   shown. `_stateOnNext` and `_stateOnBack` name where the panel on screen leads; both are unset
//   while the start screen shows, and the back step acts only while a next state is set.
// - `beginOutro` takes the menu off the display at once; what runs inside it goes on unseen.
class Menu : public MajorScreen {
public:
    static std::shared_ptr<Menu> make(std::weak_ptr<platform::DisplayObjectContainer> parent, StateMachine& machine);

    std::shared_ptr<StartScreen> _post;

    void showFactions();
    void hideFactions();
    void showMissions();
    void hideMissions();
    void showLevels();
    void hideLevels();
    void setFaction(int faction);
    void setMission(int mission);
    void postOutro();
    void postIntro();
    void beginOutro() override;
    void onPlayGame();
    void nextClickHandler();
    // The back step of the bottom bar, a panel's "back" and the device key.
    void backClickHandler();
    bool isCurrentScreenStillTransitioning() const;

    const std::shared_ptr<MenuPanel>& currentScreen() const { return _currentScreen; }
    const std::shared_ptr<FactionsScreen>& factionsPanel() const { return _faction; }
    const std::shared_ptr<MissionsScreen>& missionsPanel() const { return _missionsMap; }
    const std::shared_ptr<LevelScreen>& levelsPanel() const { return _levelsMap; }
    const std::optional<std::string>& stateOnNext() const { return _stateOnNext; }
    const std::optional<std::string>& stateOnBack() const { return _stateOnBack; }

private:
    Menu(std::weak_ptr<platform::DisplayObjectContainer> parent, StateMachine& machine)
        : MajorScreen(std::move(parent)), _stateMachine(machine) {}
    void firstDisplay();
    void postClickHandler();
    void listenToPanel(const std::shared_ptr<MenuPanel>& panel);

    std::shared_ptr<FactionsScreen> _faction;
    std::shared_ptr<LevelScreen> _levelsMap;
    std::shared_ptr<MissionsScreen> _missionsMap;
    std::optional<std::string> _stateOnNext;
    std::optional<std::string> _stateOnBack;
    std::shared_ptr<MenuPanel> _currentScreen;
    StateMachine& _stateMachine;

    platform::Subscription _addedToStage;
    platform::Subscription _postListener;
    std::vector<platform::Subscription> _panelListeners;
};

} // namespace game
