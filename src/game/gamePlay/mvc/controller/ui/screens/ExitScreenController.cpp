/*
 * Shows and hides the quit confirmation, wires its buttons and keeps the sound toggle in step with
 * the game's mute setting. Both displayView and the MUTE listener go through setUpView, which does
 * its work once and returns early after that. The displayed flag makes a repeated show or hide
 * call do nothing.
 */
#include "game/gamePlay/mvc/controller/ui/screens/ExitScreenController.hpp"

#include "game/Game.hpp"
#include "game/gamePlay/mvc/view/ui/panels/HudClips.hpp"
#include "game/gamePlay/mvc/view/ui/screens/ExitScreenView.hpp"
#include "game/mvc/events/GameEvent.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/app/App.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"

namespace game {

void ExitScreenController::init() {
    AbstractController::init();
    auto weak = weakSelf<ExitScreenController>();
    _muteListener = Game::instance().addEventListener(GameEvent::MUTE, [weak](platform::Event& e) {
        // The listener holds only a weak pointer, so it does not keep the controller alive.
        auto self = weak.lock();
        auto* event = dynamic_cast<GameEvent*>(&e);
        const bool* value = event ? event->valueAs<bool>() : nullptr;
        if (!self || !value) return;
        self->setUpView();
        self->muted = *value;
        self->showMuteFace();
    });
}

void ExitScreenController::displayView() {
    if (isDisplayed()) return;
    setIsDisplayed(true);
    setUpView();
    platform::Log::info("ExitScreen shown");
    if (!view) return;
    view->setVisible(true);
    view->setAlpha(1);
}

void ExitScreenController::hideView() {
    if (!isDisplayed()) return;
    setIsDisplayed(false);
    platform::Log::info("ExitScreen hidden");
    if (!view) return;
    view->setVisible(false);
    view->setAlpha(0);
}

void ExitScreenController::setUpView() {
    if (view) return;
    view = std::dynamic_pointer_cast<ExitScreenView>(getView());
    // Until the body is made (the menu's first display) there is nothing to set up yet.
    if (!view || !view->body) {
        // Forgetting the view lets a later call try again; a kept one would trip the check at the
        // top and leave the buttons unwired.
        view.reset();
        return;
    }
    const auto& body = view->body;
    if (auto reset = hud::child(body, "resetBtn")) reset->setVisible(false);
    auto weak = weakSelf<ExitScreenController>();
    if (auto button = hud::child(body, "continueBtn")) {
        UIMaker::makeThreeStateButtonOfMC(button, [weak](platform::Event&) {
            if (auto self = weak.lock()) self->hideView();
        });
        // The shift adds to the current position, so it must run once only; a height of 80 moves
        // the button 20 down.
        button->setY(button->y() + button->height() / 4);
    }
    if (auto button = hud::child(body, "exitBtn")) {
        UIMaker::makeThreeStateButtonOfMC(button, [](platform::Event&) {
            platform::Log::info("ExitScreen quit");
            if (auto* app = platform::App::current()) app->quit();
        });
    }
    for (const char* name : {"muteBtn", "btnSoundOn"}) {
        auto button = hud::child(body, name);
        if (!button) continue;
        UIMaker::makeThreeStateButtonOfMC(button, [weak](platform::Event&) {
            auto self = weak.lock();
            if (!self) return;
            self->muted = !self->muted;
            // The face is not redrawn here: that happens in the MUTE listener, which takes the
            // value from the event.
            Game::instance().mute(self->muted);
        });
        button->setY(button->y() - button->height() / 4);
    }
    showMuteFace();
}

void ExitScreenController::showMuteFace() {
    if (view) hud::showMuteFace(view->body, muted);
}

} // namespace game
