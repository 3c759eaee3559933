/*
 * Follows the mission's pause, resume, start, reset and end events to show or hide the pause
 * screen and to clear the paused state. The restart and exit buttons clear that state first and
 * then use the base class's ways out. All fades go through fadeTo, which steps the alpha itself
 * instead of using the tweener. The muted flag starts from the mixer and then follows the toggle
 * and the MUTE event.
 */
#include "game/gamePlay/mvc/controller/ui/screens/PauseScreenController.hpp"

#include "game/Game.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/view/ui/panels/HudClips.hpp"
#include "game/gamePlay/mvc/view/ui/screens/PauseScreenView.hpp"
#include "game/mvc/events/GameEvent.hpp"
#include "game/mvc/utils/PauseUtil.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/Log.hpp"
#include "platform/sound/Mixer.hpp"

#include <algorithm>

namespace game {

namespace {

constexpr double FADE = 0.1;
// Each step lasts 0.1 / 3 s, about 0.033 s.
constexpr int FADE_STEPS = 3;

} // namespace

void PauseScreenController::init() {
    BaseScreenController::init();
    auto weak = weakSelf<PauseScreenController>();
    // The handler is a plain function pointer, so the lambdas passed in capture nothing and reach
    // the controller through self.
    auto on = [&](const std::string& type, void (*fn)(PauseScreenController&)) {
        _subscriptions.push_back(platform::listen<GamePlayEvent>(_mission, type, weak, [fn](PauseScreenController& self, GamePlayEvent&) { fn(self); }));
    };
    on(GamePlayEvent::GAME_PLAY_PAUSE, [](PauseScreenController& self) {
        // A pause before the gameplay has started shows no screen.
        if (self._mission.gameplayStarted) self.displayView();
    });
    on(GamePlayEvent::GAME_PLAY_RESUME, [](PauseScreenController& self) {
        PauseUtil::setIsPaused(false);
        self.hideView();
    });
    auto closeOnNewAttempt = [](PauseScreenController& self) {
        PauseUtil::setIsPaused(false);
        // Setting up here prepares the buttons before the first pause; hideView then returns at
        // once if the screen is not showing.
        self.setUpView();
        self.hideView();
    };
    on(GamePlayEvent::GAME_PLAY_RESET, closeOnNewAttempt);
    on(GamePlayEvent::GAME_PLAY_START, closeOnNewAttempt);
    on(GamePlayEvent::GAME_PLAY_END, [](PauseScreenController&) { PauseUtil::setIsPaused(false); });
    _subscriptions.push_back(Game::instance().addEventListener(GameEvent::MUTE, [weak](platform::Event& e) {
        auto self = weak.lock();
        auto* event = dynamic_cast<GameEvent*>(&e);
        const bool* value = event ? event->valueAs<bool>() : nullptr;
        if (!self || !value) return;
        self->setUpView();
        // Must come after setUpView, which on its first run sets muted from the mixer and would
        // overwrite the event's value.
        self->muted = *value;
        self->showMuteFace();
    }));
}

bool PauseScreenController::viewVisible() const { return view && view->visible(); }

void PauseScreenController::displayView() {
    setUpView();
    if (!view) return;
    view->setVisible(true);
    // fadeTo starts from the current alpha, so it has to be 0 here for a full fade in.
    view->setAlpha(0);
    fadeTo(1, false);
    platform::Log::info("PauseUtil: paused");
}

void PauseScreenController::hideView() {
    if (!view || !view->visible()) return;
    fadeTo(0, true);
    platform::Log::info("PauseUtil: resumed");
}

void PauseScreenController::fadeTo(float target, bool hideAtEnd) {
    // Ending the earlier steps keeps two fades from writing alpha in turn. The new one starts from
    // the alpha reached so far, so hiding in the middle of a fade in does not jump.
    _fading.endScheduled();
    std::weak_ptr<PauseScreenView> weakView = view;
    const float from = view->alpha();
    // The counter is shared through a pointer so it lasts from one step to the next.
    auto step = std::make_shared<int>(0);
    // FADE_STEPS steps on the animation clock, which runs while the tween engine is paused.
    _fading.every(
        FADE / FADE_STEPS, FADE_STEPS,
        [weakView, from, target, hideAtEnd, step] {
            auto v = weakView.lock();
            if (!v) return;
            // Fading from 0 to 1 gives 1/3, 2/3 and 1; only the last step can hide the view.
            const double t = double(++*step) / FADE_STEPS;
            v->setAlpha(float(from + (target - from) * std::min(1.0, t)));
            if (t >= 1 && hideAtEnd) v->setVisible(false);
        },
        weakView);
}

void PauseScreenController::setUpView() {
    if (view) return;
    view = std::dynamic_pointer_cast<PauseScreenView>(getView());
    if (!view || !view->body) return;
    const auto& body = view->body;
    auto weak = weakSelf<PauseScreenController>();
    if (auto button = hud::child(body, "continueBtn"))
        UIMaker::makeThreeStateButtonOfMC(button, [](platform::Event&) { PauseUtil::unpauseGame(); });
    if (auto button = hud::child(body, "exitBtn"))
        UIMaker::makeThreeStateButtonOfMC(button, [weak](platform::Event&) {
            auto self = weak.lock();
            if (!self) return;
            self->_fading.endScheduled();
            PauseUtil::setIsPaused(false);
            self->exitGame();
        });
    for (const char* name : {"muteBtn", "btnSoundOn"}) {
        auto button = hud::child(body, name);
        if (!button) continue;
        UIMaker::makeThreeStateButtonOfMC(button, [weak](platform::Event&) {
            auto self = weak.lock();
            if (!self) return;
            self->muted = !self->muted;
            Game::instance().mute(self->muted);
        });
    }
    if (auto reset = hud::child(body, "resetBtn")) {
        // The body's own button only marks the place; the one from the RestartButton clip is moved
        // there and does the work.
        reset->setVisible(false);
        restartButtonContainer = hud::clip("RestartButton");
        restartButton = hud::child(restartButtonContainer, "restartButton");
        if (restartButton) {
            restartButton->setPosition(reset->x(), reset->y());
            restartButton->gotoAndStop(1);
            body->addChild(restartButton);
            UIMaker::makeThreeStateButtonOfMC(restartButton, [weak](platform::Event&) {
                auto self = weak.lock();
                if (!self) return;
                PauseUtil::setIsPaused(false);
                self->playAgain(self->_mission);
            });
        }
    }
    auto mixer = platform::Mixer::shared();
    // Only a mixer at exactly full volume counts as sound on; a volume of 0.5 or no mixer gives
    // muted.
    muted = !mixer || mixer->masterVolume() != 1;
    showMuteFace();
}

void PauseScreenController::showMuteFace() {
    if (view) hud::showMuteFace(view->body, muted);
}

} // namespace game
