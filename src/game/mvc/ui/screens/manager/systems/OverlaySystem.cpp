/*
 * Turns entries into and exits from the overlay states into making, showing and dropping panels. A
 * file-wide table holds the maker functions, apart from any one system, and the constructor
 * registers the handlers that draw on it. An overlay member doubles as a slot: an enter handler
 * fills it if it is empty, and the exit handler starts the outro and empties it. The goto methods
 * may fill a slot before the state changes, and the handler then uses that panel. The profile
 * dialog has no state and is opened and closed by direct calls.
 */
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"

#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/data/tanks/EditedTankVO.hpp"
#include "game/mvc/data/tanks/SelectedTankVO.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/MenuNavigationSystem.hpp"
#include "game/mvc/ui/screens/overlay/CreditsPanel.hpp"
#include "game/mvc/ui/screens/overlay/GarageHandover.hpp"
#include "game/mvc/ui/screens/overlay/Overlay.hpp"
#include "game/mvc/ui/screens/overlay/ProfileDialog.hpp"
#include "game/mvc/ui/screens/overlay/TuningHandover.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "stateMachine/StateMachine.hpp"

namespace game {

namespace {

// Credits and profile have fields of their own because their makers return `CreditsPanel` and
// `ProfileDialog` pointers, which the map of `Overlay` makers is not typed for.
struct Makers {
    std::map<std::string, OverlaySystem::OverlayMaker> overlays;
    OverlaySystem::CreditsMaker credits;
    OverlaySystem::ProfileMaker profile;
};

// The table is created on first use, so a maker can be registered while other files' static
// objects are still being set up, whatever their order.
Makers& makers() {
    static Makers m;
    return m;
}

void noOverlay(const std::string& name) { platform::Log::info("OverlaySystem: no overlay for " + name); }

const platform::ResetRegistry::Entry resetMakers("OverlaySystem", platform::ResetRegistry::GAME,
                                                 [] { OverlaySystem::resetMakers(); });

} // namespace

// A second maker for the same state replaces the first. Panels already made are not touched; the
// new maker counts from the next time the slot is empty.
void OverlaySystem::setMaker(const std::string& state, OverlayMaker maker) { makers().overlays[state] = std::move(maker); }
void OverlaySystem::setCreditsMaker(CreditsMaker maker) { makers().credits = std::move(maker); }
void OverlaySystem::setProfileMaker(ProfileMaker maker) { makers().profile = std::move(maker); }
void OverlaySystem::resetMakers() { makers() = Makers{}; }

OverlaySystem::OverlaySystem(std::shared_ptr<platform::DisplayObjectContainer> overlayLayer, StateMachine& machine)
    : container(platform::Sprite::make()), shadeMask(platform::Sprite::make()), _stateMachine(machine) {
    container->setName("overlaysContainer");
    auto shade = platform::Quad::make(float(GameplayVals::DEVICE_WIDTH), float(GameplayVals::DEVICE_HEIGHT), 0x000000);
    shadeMask->addChild(shade);
    // The shade is hidden from the start and is not added to `container` here.
    shadeMask->setVisible(false);

    auto registerState = [this](const std::string& name, std::function<void(StateMachineEvent&)> enter,
                      std::function<void(StateMachineEvent&)> exit) {
        StateMachine::Options options;
        options.enter = std::move(enter);
        options.exit = std::move(exit);
        _stateMachine.addState(name, std::move(options));
    };
    registerState(CREDITS_OVERLAY,
        [this](StateMachineEvent&) {
            // The maker is tested before the call, since calling an empty `std::function` throws.
            // With neither a panel nor a maker, the handler logs and leaves, and the exit handler
            // copes with the empty slot.
            if (!creditsOverlay && makers().credits) creditsOverlay = makers().credits();
            if (!creditsOverlay) return noOverlay(CREDITS_OVERLAY);
            creditsOverlay->show(container);
        },
        [this](StateMachineEvent&) {
            if (creditsOverlay) creditsOverlay->hide();
            creditsOverlay.reset();
        });
    registerState(GARAGE_OVERLAY,
        [this](StateMachineEvent& e) {
            // The slot is already filled when `gotoGarageAndOpenOnTank` made the garage
            // beforehand; making another here would lose the one that method goes on to use.
            if (!garageOverlay) garageOverlay = make(GARAGE_OVERLAY);
            if (!garageOverlay) return;
            add(garageOverlay);
            auto* handover = dynamic_cast<GarageHandover*>(garageOverlay.get());
            // The sideways way in needs both the right previous state and an overlay that
            // implements `GarageHandover`. From "Tuning" such a garage runs `showFromTuning`; from
            // "Post", or with an overlay lacking that interface, the default intro runs.
            if (e.fromState == TUNING_OVERLAY && handover) handover->showFromTuning();
            else garageOverlay->defaultIntroTransition();
        },
        [this](StateMachineEvent& e) {
            if (!garageOverlay) return;
            auto* handover = dynamic_cast<GarageHandover*>(garageOverlay.get());
            if (e.toState == TUNING_OVERLAY && handover) handover->hideFromTuning();
            else garageOverlay->defaultOutroTransition();
            // The garage leaves at once; its slide and clean-up end off the display.
            if (garageOverlay->parent()) garageOverlay->removeFromParent();
            garageOverlay.reset();
        });
    registerState(HELP, [this](StateMachineEvent&) { enterPlain(HELP, helpOverlay); },
        [this](StateMachineEvent&) { exitPlain(helpOverlay); });
    registerState(TUNING_OVERLAY,
        [this](StateMachineEvent& e) {
            // The edited tank is settled before the workshop is made, so the maker and the intro
            // already find one. A tank already being edited is kept; the selected tank is the
            // fallback.
            if (!EditedTankVO::editedPlayerTank()) EditedTankVO::setEditedPlayerTank(SelectedTankVO::getTank());
            if (!tuningOverlay) tuningOverlay = make(TUNING_OVERLAY);
            if (!tuningOverlay) return;
            add(tuningOverlay);
            auto* handover = dynamic_cast<TuningHandover*>(tuningOverlay.get());
            if (e.fromState == GARAGE_OVERLAY && handover) handover->introFromGarage();
            else tuningOverlay->defaultIntroTransition();
        },
        [this](StateMachineEvent& e) {
            if (!tuningOverlay) return;
            auto* handover = dynamic_cast<TuningHandover*>(tuningOverlay.get());
            if (e.toState == GARAGE_OVERLAY && handover) handover->outroToGarage();
            else tuningOverlay->defaultOutroTransition();
            // Unlike the garage, the workshop is not taken off the display by this handler: its
            // outro is started and just the slot is emptied.
            tuningOverlay.reset();
        });
    registerState(NONE,
        [](StateMachineEvent&) {
            // This changes state again from within an enter handler. The menu navigation system is
            // built after this one, so the pointer can be null, and then no move to "Post" is
            // requested.
            if (auto* nav = ScreensManager::instance().menuNavigationSystem()) nav->gotoPost();
        },
        {});
    registerState(LEADERBOARD_OVERLAY, [this](StateMachineEvent&) { enterPlain(LEADERBOARD_OVERLAY, leaderboardOverlay); },
        [this](StateMachineEvent&) { exitPlain(leaderboardOverlay); });
    registerState(COLLECTIONS, [this](StateMachineEvent&) { enterPlain(COLLECTIONS, collectionsOverlay); },
        [this](StateMachineEvent&) { exitPlain(collectionsOverlay); });
    registerState(ENDSCREEN,
        [this](StateMachineEvent&) {
            if (!endscreenOverlay) endscreenOverlay = make(ENDSCREEN);
            // The jingle stands before the test for an overlay, so it is requested even when no
            // end screen could be made. That is why this state does not use `enterPlain`.
            SoundsPlayer::playJingleEndscreen();
            if (!endscreenOverlay) return;
            add(endscreenOverlay);
            endscreenOverlay->defaultIntroTransition();
        },
        [this](StateMachineEvent&) { exitPlain(endscreenOverlay); });
    overlayLayer->addChild(container);
}

OverlaySystem::~OverlaySystem() = default;

// An unknown state, an empty maker and a maker that returns null all end the same way: one log
// line and a null result, which callers must check.
std::shared_ptr<Overlay> OverlaySystem::make(const std::string& state) {
    auto it = makers().overlays.find(state);
    std::shared_ptr<Overlay> overlay = it != makers().overlays.end() && it->second ? it->second() : nullptr;
    if (!overlay) noOverlay(state);
    return overlay;
}

void OverlaySystem::add(const std::shared_ptr<Overlay>& overlay) { container->addChild(overlay); }

// `slot` is a reference to the member, so the panel stored here is the one `exitPlain` later
// finds. A filled slot is reused without asking the maker.
void OverlaySystem::enterPlain(const std::string& state, std::shared_ptr<Overlay>& slot) {
    if (!slot) slot = make(state);
    if (!slot) return;
    add(slot);
    slot->defaultIntroTransition();
}

// Emptying the slot makes the next entry ask the maker again: Help, then Post, then Help gives two
// separate panels.
void OverlaySystem::exitPlain(std::shared_ptr<Overlay>& slot) {
    if (slot) slot->defaultOutroTransition();
    slot.reset();
}

// These methods just request a state; making and showing the panel is left to the handlers
// registered above.
void OverlaySystem::tuning() { _stateMachine.changeState(TUNING_OVERLAY); }
void OverlaySystem::garage() { _stateMachine.changeState(GARAGE_OVERLAY); }
void OverlaySystem::collections() { _stateMachine.changeState(COLLECTIONS); }
void OverlaySystem::leaderboard() { _stateMachine.changeState(LEADERBOARD_OVERLAY); }
void OverlaySystem::credits() { _stateMachine.changeState(CREDITS_OVERLAY); }
void OverlaySystem::endscreen() { _stateMachine.changeState(ENDSCREEN); }
void OverlaySystem::help() { _stateMachine.changeState(HELP); }
void OverlaySystem::none() { _stateMachine.changeState(NONE); }

// The garage is made before the change so the enter handler picks up this same panel, and the tank
// page is opened after the change has been requested. If no garage could be made, the cast of a
// null pointer gives null and the page step is skipped.
void OverlaySystem::gotoGarageAndOpenOnTank(const std::string& tankName) {
    if (!garageOverlay) garageOverlay = make(GARAGE_OVERLAY);
    _stateMachine.changeState(GARAGE_OVERLAY);
    if (auto* handover = dynamic_cast<GarageHandover*>(garageOverlay.get())) handover->openOnTankPage(tankName);
}

// Works like `gotoGarageAndOpenOnTank`. When the workshop is missing or does not implement
// `TuningHandover`, `callback` is dropped without being called.
void OverlaySystem::gotoTuningAndOpenOnPart(const std::string& slot, const std::string& partName,
                                            std::function<void()> callback) {
    if (!tuningOverlay) tuningOverlay = make(TUNING_OVERLAY);
    _stateMachine.changeState(TUNING_OVERLAY);
    if (auto* handover = dynamic_cast<TuningHandover*>(tuningOverlay.get()))
        handover->openOnPart(slot, partName, std::move(callback));
}

// Requests no state: it saves on the part, then calls the outro to the garage directly. A workshop
// made here is not added to `container` by this method and stays in the slot, where the next entry
// to "Tuning" finds it.
void OverlaySystem::gotoTuningAndSaveOnPart(const std::string& slot, const std::string& partName,
                                            std::function<void()> callback) {
    if (!tuningOverlay) tuningOverlay = make(TUNING_OVERLAY);
    auto* handover = dynamic_cast<TuningHandover*>(tuningOverlay.get());
    if (!handover) return;
    handover->saveOnPart(slot, partName, std::move(callback));
    handover->outroToGarage();
}

// A dialog that is still held is used again and given the new `onFinished`, which is set before
// the intro starts. Without a maker the call logs and `onFinished` is not run.
void OverlaySystem::displayConfigEnter(std::function<void()> onFinished) {
    platform::Log::info("OverlaySystem displayConfigEnter");
    if (!userConfigOverlay && makers().profile) userConfigOverlay = makers().profile();
    if (!userConfigOverlay) return noOverlay(USER_CONFIG);
    userConfigOverlay->attachTo(container);
    userConfigOverlay->setWhenFinished(std::move(onFinished));
    userConfigOverlay->defaultIntroTransition();
}

void OverlaySystem::hideUserConfig() {
    if (userConfigOverlay) userConfigOverlay->defaultOutroTransition();
    userConfigOverlay.reset();
}

} // namespace game
