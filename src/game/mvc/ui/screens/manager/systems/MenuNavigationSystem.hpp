#pragma once

#include "game/mvc/utils/MenuBattle.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class DisplayObjectContainer;
}

namespace game {

class Menu;
class StateMachine;

// Registers the menu states in the screen-flow machine and turns each change of menu state into
// actions of the `Menu`, with the menu and mission music calls.
//
// - States, in this order: "Faction", "Mission", "Level", "none", "Post", "GamePlay"; the initial
//   state is "none". "none" and the overlay state "None" are two states.
// - A back step waits while the menu's current panel moves: one step is queued, further requests
//   are dropped, and a check on every frame carries it out as soon as the panel that is current at
//   that frame stands still. The queued step is dropped instead when the machine meanwhile enters
//   "GamePlay" or an overlay state, or when the check finds no current panel.
class MenuNavigationSystem final {
public:
    static inline const std::string FACTION = "Faction";
    static inline const std::string MISSION = "Mission";
    static inline const std::string LEVEL = "Level";
    static inline const std::string POST = "Post";
    static inline const std::string NONE = "none";
    static inline const std::string GAME_PLAY = "GamePlay";
    // The hub's global state while menus or the intro film show; no state of the machine.
    static inline const std::string MENU = "Menu";

    MenuNavigationSystem(std::shared_ptr<platform::DisplayObjectContainer> underlay, StateMachine& machine,
                         MenuBattleSource battle);
    ~MenuNavigationSystem();

    void gotoPost();
    void gotoStateInMenuNavigation(const std::string& state);
    void getBackOneScreen(const std::string& state);
    void gotoFactionMap();
    void gotoMissionMap(int faction);
    void gotoLevelsMap(int faction, int mission);

    const std::shared_ptr<Menu>& menu() const { return _menu; }
    StateMachine& stateMachine() const { return _stateMachine; }
    const std::optional<std::string>& queuedChange() const { return _queuedChange; }
    void setQueuedChange(std::optional<std::string> state) { _queuedChange = std::move(state); }

private:
    void checkQueuedChange();
    bool isMenuState(const std::string& state) const;

    std::shared_ptr<Menu> _menu;
    StateMachine& _stateMachine;
    std::optional<std::string> _queuedChange;
    std::shared_ptr<platform::DisplayObjectContainer> _underlay;
    platform::Subscription _frameCheck;
    platform::Subscription _machineWatch;
};

} // namespace game
