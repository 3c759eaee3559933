/*
 * Opens the out-of-ammunition screen on a mission event, fills in its texts and turns its buttons
 * into restart, exit or waiting for supply. Each opening goes through setUpView, which finds the
 * view and wires the buttons once, then showScreen and a fade in. hideView runs the reverse, with
 * hideScreen called only when the fade out completes. The HUD is held weakly and is asked for the
 * victory screen's state and the supply countdown.
 */
#include "game/gamePlay/mvc/controller/ui/screens/NoAmmoScreenController.hpp"

#include "game/Game.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/ExtraAmmoPanelModel.hpp"
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "game/gamePlay/mvc/view/ui/panels/HudClips.hpp"
#include "game/gamePlay/mvc/view/ui/screens/NoAmmoScreenView.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/services/firebase/FirebaseService.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/text/TextField.hpp"

#include <stdexcept>

namespace game {

namespace {


// Widens a one-line field about its centre until the text fits.
void growFromCentre(platform::TextField& field) {
    // The text needs 8 more than its own width. For a field 100 wide with text of 132 the need is
    // 140, so x moves 20 left and the centre stays put.
    const float need = field.textBounds().width + 8;
    const float width = field.fieldWidth();
    // A field that is wide enough is left alone, so it never shrinks here.
    if (need <= width) return;
    field.setX(field.x() - (need - width) / 2);
    field.setSize(need, field.fieldHeight());
}

} // namespace

void NoAmmoScreenController::init() {
    BaseScreenController::init();
    auto weak = weakSelf<NoAmmoScreenController>();
    _subscriptions.push_back(platform::listen<GamePlayEvent>(_mission, GamePlayEvent::NO_AMMO_SCREEN, weak,
                                                             [](NoAmmoScreenController& self, GamePlayEvent&) { self.displayView(); }));
    _subscriptions.push_back(platform::listen<GamePlayEvent>(_mission, GamePlayEvent::GAME_PLAY_START, weak,
                                                             [](NoAmmoScreenController& self, GamePlayEvent&) { self.hideView(); }));
}

void NoAmmoScreenController::setUpView() {
    if (!view) view = std::dynamic_pointer_cast<NoAmmoScreenView>(getView());
    // The wired flag is kept apart from the view: a view found before its body exists is kept, and
    // a later call can still wire it. The flag also stops the handlers from being added twice.
    if (_wired || !view || !view->body) return;
    _wired = true;
    auto weak = weakSelf<NoAmmoScreenController>();
    const auto& body = view->body;
    UIMaker::makeThreeStateButtonOfMC(hud::child(body, "againBtn"), [weak](platform::Event&) {
        if (auto self = weak.lock()) self->again();
    });
    UIMaker::makeThreeStateButtonOfMC(hud::child(body, "exitBtn"), [weak](platform::Event&) {
        if (auto self = weak.lock()) self->exit();
    });
    UIMaker::makeThreeStateButtonOfMC(hud::child(body, "waitBtn"), [weak](platform::Event&) {
        if (auto self = weak.lock()) self->waitForSupply();
    });
    if (auto buy = hud::child(body, "buyBtn")) {
        buy->gotoAndStop(3);
        buy->setTouchable(false);
    }
}

void NoAmmoScreenController::displayView() {
    auto hud = _hud.lock();
    // A HUD that is gone, or has no victory view, counts as no victory showing.
    const bool victoryShows = hud && hud->victoryScreenView && hud->victoryScreenView->visible();
    if ((view && view->visible()) || victoryShows) return;
    setUpView();
    if (!view) return;
    view->showScreen();
    SoundsPlayer::playNoAmmoJingle();
    // Read anew at each opening and kept in members, because waitForSupply builds its item id from
    // them when the text field is missing.
    level = LevelsDataProvider::curLevelNum();
    mission = LevelsDataProvider::curMissionNum();
    const std::string levelText = std::to_string(mission) + "-" + std::to_string(level);
    const std::string best = "BEST : " + std::to_string(LevelsDataProvider::getCurrentLevelBestScore());
    if (view->body) {
        if (auto txt = hud::text(view->body, "levelTxt")) txt->setText(levelText);
        auto container = hud::child(view->body, "scoreTxtContainer");
        if (auto txt = hud::text(hud::child(container, "txtMC"), "TXT")) {
            txt->setText(best);
            // Must follow setText, since the width is measured from the text now in the field.
            growFromCentre(*txt);
        }
    }
    platform::Log::info("NoAmmoScreen open: " + levelText + ", " + best);
    auto& tweens = platform::Tweener::instance();
    tweens.killTweensOf(view);
    view->setVisible(true);
    view->setAlpha(0);
    _fades.tween(view, 0.1, {{"alpha", 1}});
}

void NoAmmoScreenController::hideView() {
    if (!view) return;
    auto& tweens = platform::Tweener::instance();
    tweens.killTweensOf(view);
    std::weak_ptr<NoAmmoScreenView> weakView = view;
    _fades.tween(view, 0.1, {{"alpha", 0}}, platform::TweenOptions().onComplete([weakView] {
        auto v = weakView.lock();
        if (!v) return;
        v->setVisible(false);
        v->hideScreen();
    }));
}

void NoAmmoScreenController::waitForSupply() {
    if (view) view->removeTutorial();
    if (auto hud = _hud.lock(); hud && hud->extraAmmoModel) hud->extraAmmoModel->start();
    // Hiding before the report means a failing analytics call does not leave the screen up.
    hideView();
    // The id is the text on screen, or the same form built from the numbers, such as 2-5 for
    // mission 2 and level 5.
    const std::string itemId = view && view->body && hud::text(view->body, "levelTxt") ? hud::text(view->body, "levelTxt")->text()
                                                                                        : std::to_string(mission) + "-" + std::to_string(level);
    try {
        auto analytics = Game::instance().analytics();
        // The levels model's analytics stand in when the game has none.
        if (!analytics) analytics = _levels.analytics;
        if (analytics && analytics->logEvent("view_item", {{"item_id", itemId}, {"item_name", "ammo drop"},
                                                           {"item_category", "in game element"}}))
            platform::Log::info("Ok firebaseAnalyticsNoAmmo logged");
        else
            platform::Log::info("Error firebaseAnalyticsNoAmmo analytics are not running: nothing recorded");
    } catch (const std::exception& e) {
        platform::Log::warn(std::string("Error firebaseAnalyticsNoAmmo ") + e.what());
    }
}

} // namespace game
