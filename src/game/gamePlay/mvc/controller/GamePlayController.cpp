/*
 * Turns the mission's events into changes of the battle's layers, frame rate, camera and joystick.
 * The handlers share two things: the view, looked up lazily because it registers itself after the
 * controller is made, and the mission's `no_ammo` flag, which is raised by "noAmmo", read by
 * "noMovement" and lowered by `clear`. A start or restart empties the layers first and adds the
 * tank afterwards, since the tank's body stands on one of the layers being emptied. The camera is
 * started only after that, and only when a view is there to give it a container.
 */
#include "game/gamePlay/mvc/controller/GamePlayController.hpp"

#include "game/Game.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/model/player/PlayerModel.hpp"
#include "game/gamePlay/mvc/view/GamePlayView.hpp"
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "game/gamePlay/utils/Zoomer.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "platform/core/FrameLoop.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/Log.hpp"

#include <algorithm>
#include <cmath>

namespace game {

std::shared_ptr<GamePlayController> GamePlayController::make(const std::shared_ptr<GamePlayModel>& model,
                                                             const std::vector<std::shared_ptr<platform::Sprite>>& parallaxLayers) {
    // The constructor is private, so std::make_shared cannot reach it. The shared_ptr has to own
    // the controller before `registerListeners` runs, because that calls shared_from_this().
    std::shared_ptr<GamePlayController> controller(new GamePlayController(model));
    controller->init();
    controller->registerListeners();
    controller->zoomer = Zoomer::make(*model, parallaxLayers);
    // The controller owns the camera and the camera owns this callback, so a strong pointer here
    // would form a cycle and neither would be released.
    controller->zoomer->startUpDone = [weak = std::weak_ptr<GamePlayController>(controller)] {
        if (auto c = weak.lock()) c->startAnimationDone();
    };
    return controller;
}

GamePlayController::GamePlayController(const std::shared_ptr<GamePlayModel>& model)
    : AbstractGpuController(model), _mission(*model) {}

GamePlayView* GamePlayController::view() {
    // The cast is done once and remembered weakly, so the controller does not keep the view alive.
    // The result is null until a GamePlayView has registered, which is why callers test it.
    auto typed = _typedView.lock();
    if (!typed) {
        typed = std::dynamic_pointer_cast<GamePlayView>(getView());
        _typedView = typed;
    }
    return typed.get();
}

void GamePlayController::registerListeners() {
    std::weak_ptr<GamePlayController> weak = std::static_pointer_cast<GamePlayController>(shared_from_this());
    auto on = [&](const std::string& type, std::function<void(GamePlayController&, GamePlayEvent&)> fn) {
        _subscriptions.push_back(platform::listen<GamePlayEvent>(_mission, type, weak, std::move(fn)));
    };
    on(GamePlayEvent::GAME_PLAY_END, [](GamePlayController& self, GamePlayEvent&) {
        self.clear();
        self.setFrameRate(GameplayVals::GAMEUI_FRAME_RATE);
        self.deactivateJoyStick();
    });
    on(GamePlayEvent::GAME_PLAY_RESET, [](GamePlayController& self, GamePlayEvent&) {
        self.clear();
        self.addTank();
    });
    on(GamePlayEvent::GAME_PLAY_START, [](GamePlayController& self, GamePlayEvent& e) {
        self.view();
        self.clear();
        // A start event that carries no level leaves the points of the previous start in place.
        if (const auto* level = e.valueAs<GamePlayModel::Level>(); level && *level)
            self._points = LevelUtils::getZoomerPoints(**level);
        self.addTank();
        if (auto* v = self.view()) self.zoomer->start(v->gamePlayContainer, self._points);
        self.setFrameRate(GameplayVals::GAMEPLAY_FRAME_RATE);
    });
    on(GamePlayEvent::NEXT_TURN, [](GamePlayController& self, GamePlayEvent&) { self.loadAmmo(); });
    on(GamePlayEvent::NO_MOVEMENT, [](GamePlayController& self, GamePlayEvent&) {
        // The order matters: when the last shell kills the last enemy both flags may be set, and
        // the win must come first so that the out-of-ammunition screen stays away.
        if (self._mission.allZombiesKilled) self.deactivateJoyStick();
        else if (self._mission.no_ammo) self._mission.noAmmoScreen();
        else self.activateJoyStick();
    });
    on(GamePlayEvent::NO_AMMO, [](GamePlayController& self, GamePlayEvent&) {
        self._mission.no_ammo = true;
        SoundsPlayer::playZombieLaugh();
    });
    on(GamePlayEvent::BULLET_DESTROYED, [](GamePlayController& self, GamePlayEvent&) {
        if (auto* v = self.view()) v->trajectoryContainer->removeChildren();
    });
}

void GamePlayController::addTank() {
    auto* v = view();
    if (v && _mission.playerModel) v->gameElementsContainer->addChild(_mission.playerModel->body());
}

void GamePlayController::clear() {
    if (auto* v = view()) {
        v->gameElementsContainer->removeChildren();
        v->trajectoryContainer->removeChildren();
        if (v->gamePlayUIView) v->gamePlayUIView->setAlpha(1);
    }
    // Lowered even without a view, so a new attempt never begins with the last one's spent shells.
    _mission.no_ammo = false;
}

void GamePlayController::setFrameRate(double fps) {
    platform::FrameLoop::instance().setFrameRate(int(std::lround(fps)));
    platform::Log::info("[GamePlayController] frame rate " + std::to_string(int(std::lround(fps))));
}

void GamePlayController::zoomSetUp() {
    auto* v = view();
    // Once the victory screen is up the camera stays where it is.
    if (v && v->gamePlayUIView && v->gamePlayUIView->victoryScreenView->visible()) return;
    zoomer->startUpAnimation();
}

void GamePlayController::zoomTutorialSetup() {
    auto* v = view();
    if (v && v->gamePlayUIView && v->gamePlayUIView->victoryScreenView->visible()) return;
    zoomer->startupTutorialAnimation();
}

void GamePlayController::spyBullet(const std::shared_ptr<Bullet>& shell) { zoomer->spyBullet(shell); }

void GamePlayController::activateJoyStick() {
    _joystickOn = true;
    if (joystickSwitch) joystickSwitch(true);
}

void GamePlayController::deactivateJoyStick() {
    _joystickOn = false;
    if (joystickSwitch) joystickSwitch(false);
}

} // namespace game
