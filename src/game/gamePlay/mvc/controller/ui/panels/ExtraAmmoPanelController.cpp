/*
 * Shows a supply countdown and ties the HUD's pause button, the camera and the ticking sound to
 * it. The model's updates drive everything: onUpdate writes the digits and, when it finds the
 * view's alpha at 0, calls enable first. Alpha is therefore the open or closed state, and the
 * closing paths must bring it back to 0 for the next countdown to open. The HUD and the battle are
 * held weakly, and their steps are skipped when they are gone.
 */
#include "game/gamePlay/mvc/controller/ui/panels/ExtraAmmoPanelController.hpp"

#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/events/GamePlayUIEvent.hpp"
#include "game/gamePlay/mvc/controller/GamePlayController.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "game/gamePlay/mvc/view/ui/panels/ExtraAmmoPanelView.hpp"
#include "game/gamePlay/utils/Zoomer.hpp"
#include "game/mvc/events/MVCEvent.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "game/mvc/utils/StringUtils.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/text/TextField.hpp"

namespace game {

ExtraAmmoPanelController::ExtraAmmoPanelController(std::shared_ptr<platform::EventDispatcher> model,
                                                   GamePlayModel& mission, std::weak_ptr<GamePlayUIView> hud,
                                                   std::weak_ptr<GamePlayController> battle)
    : AbstractController(std::move(model)), _mission(mission), _hud(std::move(hud)), _battle(std::move(battle)) {}

void ExtraAmmoPanelController::init() {
    auto weak = weakSelf<ExtraAmmoPanelController>();
    for (const std::string* type : {&GamePlayEvent::GAME_PLAY_START, &GamePlayEvent::GAME_PLAY_RESET})
        _subscriptions.push_back(platform::listen<GamePlayEvent>(_mission, *type, weak,
                                                                 [](ExtraAmmoPanelController& self, GamePlayEvent&) {
            self.close();
        }));
    // The model is dereferenced without a test, so the controller must have been built with one.
    auto& model = *getModel();
    _subscriptions.push_back(platform::listen<platform::Event>(model, GamePlayUIEvent::AMMO_SUPPLY, weak,
                                                               [](ExtraAmmoPanelController& self, platform::Event&) {
        if (auto view = self.panelView()) {
            // The view is hidden at once, yet the tween is still needed: onUpdate reopens the
            // panel only at alpha exactly 0. A number that arrives while the fade is running
            // changes the texts only.
            platform::Tweener::instance().to(view, 0.5, {{"alpha", 0}});
            view->setVisible(false);
        }
        SoundsPlayer::stopAmmoSupplyTicking();
        self.showPauseButton(true);
    }));
    _subscriptions.push_back(platform::listen<platform::Event>(model, GamePlayEvent::EXTRA_AMMO_LOADED, weak,
                                                               [](ExtraAmmoPanelController& self, platform::Event&) {
        self.showPauseButton(true);
    }));
    AbstractController::init();
}

// Null when there is no view or it has another type, so callers test the result.
std::shared_ptr<ExtraAmmoPanelView> ExtraAmmoPanelController::panelView() {
    return std::dynamic_pointer_cast<ExtraAmmoPanelView>(getView());
}

void ExtraAmmoPanelController::onUpdate(MVCEvent& e) {
    const auto* secs = e.valueAs<int>();
    if (!secs) return;
    auto view = panelView();
    if (view && view->alpha() == 0) enable();
    // With the colon removed, a time text of "00:07" becomes "0007", and characters 2 and 3 give
    // "T-07". A text too short for either position shows "0" there.
    _timeStr = StringUtils::remove(StringUtils::convertTime(*secs), ":");
    _shown = {"T", "-", _timeStr.size() > 2 ? _timeStr.substr(2, 1) : "0", _timeStr.size() > 3 ? _timeStr.substr(3, 1) : "0"};
    for (std::size_t i = 0; i < txtArr.size() && i < _shown.size(); ++i)
        if (txtArr[i]) txtArr[i]->setText(_shown[i]);
    platform::Log::info("ExtraAmmoPanel: " + shownText());
}

std::string ExtraAmmoPanelController::shownText() const { return _shown[0] + _shown[1] + _shown[2] + _shown[3]; }

void ExtraAmmoPanelController::enable() {
    if (auto battle = _battle.lock(); battle && battle->zoomer) battle->zoomer->extraAmmotankZoom(1);
    showPauseButton(false);
    auto view = panelView();
    if (view) {
        view->setVisible(true);
        platform::Tweener::instance().to(view, 0.5, {{"alpha", 1}});
    }
    SoundsPlayer::startAmmoSupplyTicking();
    // The tutorial runs at each opening until storage reports it as seen; nothing here marks it.
    if (view && !StorageServiceProvider::seenNoAmmoCounterTutorial()) view->enableTutorial();
}

void ExtraAmmoPanelController::close() {
    if (auto view = panelView()) {
        // Killed before alpha is set, or a running fade in would lift it from 0 again.
        platform::Tweener::instance().killTweensOf(view);
        view->setVisible(false);
        view->setAlpha(0);
    }
    SoundsPlayer::stopAmmoSupplyTicking();
}

void ExtraAmmoPanelController::showPauseButton(bool shown) {
    if (auto hud = _hud.lock(); hud && hud->pauseButton) hud->pauseButton->setVisible(shown);
}

} // namespace game
