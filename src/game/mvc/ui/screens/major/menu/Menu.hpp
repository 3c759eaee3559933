#pragma once

#include "game/mvc/ui/screens/major/MajorScreen.hpp"
#include "game/mvc/utils/MenuBattle.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class BackgroundInMenu;
class ExitScreenController;
class ExitScreenModel;
class ExitScreenView;
class FactionsScreen;
class LevelScreen;
class MenuNavigation;
class MenuTop;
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
// - The top bar, the bottom bar (shown with the panels) and the quit confirmation are made with
//   the menu and live for the whole run; the quit confirmation goes onto the host stage at the
//   first display, above everything there.
// - Back and E are the menu's for the whole run, from the first display on, also while the menu is
//   off the display: their default action is always prevented (Back never closes the app) and no
//   later listener sees them. During a mission (the hub's state "GamePlay") they pause and resume,
//   whatever menu state the machine was left in; in an overlay state they do nothing; otherwise
//   "Faction", "Mission" and "Level" step back, "GamePlay" pauses and resumes, and "Post" shows or
//   hides the quit confirmation. Every press logs "Menu key <Back|E> in <state>: <action>".
class Menu final : public MajorScreen {
public:
    // `battle`: the level list the mission panel names its places from, the backdrop behind the
    // panels and what Back acts on in a mission.
    static std::shared_ptr<Menu> make(std::weak_ptr<platform::DisplayObjectContainer> parent, StateMachine& machine,
                                      MenuBattleSource battle);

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
    // What Back or E does now (see above); answers the action it logged.
    std::string menuKey(const std::string& keyName);

    const std::shared_ptr<MenuTop>& top() const { return _top; }
    const std::shared_ptr<MenuNavigation>& navigationBar() const { return _navigation; }
    const std::shared_ptr<ExitScreenController>& exitScreenController() const { return _exit_screen_controller; }
    const std::shared_ptr<ExitScreenView>& exitScreenView() const { return _exist_screen_view; }
    const BackgroundInMenu* background() const { return bg.get(); }

    const std::shared_ptr<MenuPanel>& currentScreen() const { return _currentScreen; }
    const std::shared_ptr<FactionsScreen>& factionsPanel() const { return _faction; }
    const std::shared_ptr<MissionsScreen>& missionsPanel() const { return _missionsMap; }
    const std::shared_ptr<LevelScreen>& levelsPanel() const { return _levelsMap; }
    const std::optional<std::string>& stateOnNext() const { return _stateOnNext; }
    const std::optional<std::string>& stateOnBack() const { return _stateOnBack; }

private:
    Menu(std::weak_ptr<platform::DisplayObjectContainer> parent, StateMachine& machine, MenuBattleSource battle)
        : MajorScreen(std::move(parent)), _stateMachine(machine), _battle(std::move(battle)) {}
    void firstDisplay();
    void postClickHandler();
    void listenToPanel(const std::shared_ptr<MenuPanel>& panel);
    void addBottomBar();
    void removeBottomBar();
    // The top bar stays above every screen of the menu whenever it is shown.
    void bringTopBarToFront();

    std::shared_ptr<FactionsScreen> _faction;
    std::shared_ptr<LevelScreen> _levelsMap;
    std::shared_ptr<MissionsScreen> _missionsMap;
    std::optional<std::string> _stateOnNext;
    std::optional<std::string> _stateOnBack;
    std::shared_ptr<MenuPanel> _currentScreen;
    StateMachine& _stateMachine;
    MenuBattleSource _battle;
    std::shared_ptr<BackgroundInMenu> bg;
    std::shared_ptr<MenuTop> _top;
    std::shared_ptr<MenuNavigation> _navigation;
    std::shared_ptr<ExitScreenModel> _pause_screen_model;
    std::shared_ptr<ExitScreenController> _exit_screen_controller;
    std::shared_ptr<ExitScreenView> _exist_screen_view;

    bool _displayed = false;
    // The visit of the panel on screen: the menu hears its "next" and "back" only while it shows.
    ScreenLifetime _panelVisit;
};

} // namespace game
