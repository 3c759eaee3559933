/*
 * Wires the menu states to the `Menu` and moves the machine between them. The constructor
 * registers an enter and an exit handler for the menu states, builds the `Menu`, then listens for
 * completed transitions. The goto methods set the data a panel needs and ask the machine for a
 * state; the handlers then drive the `Menu`. A back step made while a panel still moves is kept in
 * `_queuedChange` and carried out by the frame listener in `_frameCheck`, so those two are set and
 * cleared together here.
 */
#include "game/mvc/ui/screens/manager/systems/MenuNavigationSystem.hpp"

#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/sounds/MusicPlayer.hpp"
#include "game/mvc/ui/screens/major/menu/Menu.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "stateMachine/StateMachine.hpp"

namespace game {

MenuNavigationSystem::MenuNavigationSystem(std::shared_ptr<platform::DisplayObjectContainer> underlay, StateMachine& machine,
                                           MenuBattleSource battle)
    : _stateMachine(machine), _underlay(std::move(underlay)) {
    // Reads `_menu` when a handler runs, not when it is registered: the states are added first and
    // `_menu` is filled further down, so a pointer taken here would be null for good.
    auto menu = [this] { return _menu.get(); };
    auto add = [this](const std::string& name, std::function<void(StateMachineEvent&)> enter,
                      std::function<void(StateMachineEvent&)> exit) {
        StateMachine::Options options;
        options.enter = std::move(enter);
        options.exit = std::move(exit);
        _stateMachine.addState(name, std::move(options));
    };
    add(FACTION,
        [menu](StateMachineEvent& e) {
            // "none" is registered without handlers, so nothing starts the post's outro on the way
            // out of it; this handler does. With no previous state the name becomes "" and matches
            // neither test, and the factions are shown directly.
            const std::string from = e.fromState.value_or("");
            if (from == NONE || from == POST) menu()->postOutro();
            menu()->showFactions();
        },
        [menu](StateMachineEvent&) { menu()->hideFactions(); });
    add(MISSION, [menu](StateMachineEvent&) { menu()->showMissions(); },
        [menu](StateMachineEvent&) { menu()->hideMissions(); });
    add(LEVEL, [menu](StateMachineEvent&) { menu()->showLevels(); },
        [menu](StateMachineEvent&) { menu()->hideLevels(); });
    add(NONE, {}, {});
    add(POST,
        [menu](StateMachineEvent&) {
            MusicPlayer::playMainMenuBgMusic();
            menu()->postIntro();
        },
        [menu](StateMachineEvent&) { menu()->postOutro(); });
    add(GAME_PLAY,
        [menu](StateMachineEvent&) {
            menu()->onPlayGame();
            MusicPlayer::stopMainMenuMusic();
        },
        [](StateMachineEvent&) { MusicPlayer::stopGameplayBgMusic(); });
    // "none" has empty handlers, so no handler can reach `_menu` while it is still null.
    _stateMachine.setInitialState(NONE);
    _menu = Menu::make(_underlay, _stateMachine, std::move(battle));

    // A queued back step belongs to the selection panels: once the machine goes anywhere else
    // than a menu state (a level or an overlay), it is dropped.
    _machineWatch = _stateMachine.addEventListener(StateMachineEvent::TRANSITION_COMPLETE, [this](platform::Event&) {
        if (!_queuedChange) return;
        const auto& state = _stateMachine.state();
        // `isMenuState` counts "GamePlay" as a menu state, so it needs its own test here. With
        // "Level" queued, arriving at "Garage" or "GamePlay" drops the step, while arriving at
        // "Post" or "none" keeps it.
        if (!state || *state == GAME_PLAY || !isMenuState(*state)) {
            _queuedChange.reset();
            _frameCheck.reset();
        }
    });
}

MenuNavigationSystem::~MenuNavigationSystem() = default;

bool MenuNavigationSystem::isMenuState(const std::string& state) const {
    return state == FACTION || state == MISSION || state == LEVEL || state == POST || state == NONE ||
           state == GAME_PLAY;
}

void MenuNavigationSystem::gotoPost() { _stateMachine.changeState(POST); }

void MenuNavigationSystem::gotoStateInMenuNavigation(const std::string& state) { _stateMachine.changeState(state); }

void MenuNavigationSystem::getBackOneScreen(const std::string& state) {
    // The first request wins: with "Mission" queued, a later call for "Faction" is ignored.
    if (_queuedChange) return;
    if (_menu && _menu->isCurrentScreenStillTransitioning()) {
        _queuedChange = state;
        _frameCheck = _underlay->addEventListener(platform::DisplayEvents::ENTER_FRAME,
                                                  [this](platform::Event&) { checkQueuedChange(); });
        return;
    }
    _stateMachine.changeState(state);
}

void MenuNavigationSystem::checkQueuedChange() {
    if (!_queuedChange) {
        _frameCheck.reset();
        return;
    }
    if (!_menu || !_menu->currentScreen()) {
        // The panel went away meanwhile (an overlay took the screen): the step has nothing to go back from.
        _queuedChange.reset();
        _frameCheck.reset();
        return;
    }
    // The frame listener stays in place, so the same question is asked again on the next frame.
    if (_menu->isCurrentScreenStillTransitioning()) return;
    _frameCheck.reset();
    // The target is copied because the transition listener may clear `_queuedChange` during the
    // change. The queue is emptied after the change, so a back request made while it runs is still
    // dropped.
    const std::string target = *_queuedChange;
    _stateMachine.changeState(target);
    _queuedChange.reset();
}

void MenuNavigationSystem::gotoFactionMap() {
    MusicPlayer::playMainMenuBgMusic();
    _stateMachine.changeState(FACTION);
}

// Faction and music are set before the state change, so the "Mission" enter handler calls
// `showMissions` with the new faction already in place. `gotoLevelsMap` keeps the same order for
// its faction and mission.
void MenuNavigationSystem::gotoMissionMap(int faction) {
    MusicPlayer::playMainMenuBgMusic();
    LevelsDataProvider::setCurFactionNum(faction);
    _menu->setFaction(faction);
    _stateMachine.changeState(MISSION);
}

void MenuNavigationSystem::gotoLevelsMap(int faction, int mission) {
    MusicPlayer::playMainMenuBgMusic();
    LevelsDataProvider::setCurFactionNum(faction);
    _menu->setFaction(faction);
    _menu->setMission(mission);
    _stateMachine.changeState(LEVEL);
}

} // namespace game
