/*
 * Runs a panel that scrolls through a long text one part at a time. A tap on the wall only calls
 * the model's next; the part number comes back through onUpdate, which either scrolls the text or
 * closes the panel. Closing ends by handing over to the battle's camera, so the camera set-up
 * waits for the fade out to complete.
 */
#include "game/gamePlay/mvc/controller/ui/panels/TutorialPanelController.hpp"

#include "game/gamePlay/mvc/controller/GamePlayController.hpp"
#include "game/gamePlay/mvc/model/ui/panels/TutorialPanelModel.hpp"
#include "game/gamePlay/mvc/view/ui/panels/HudClips.hpp"
#include "game/gamePlay/mvc/view/ui/panels/TutorialPanelView.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/events/MVCEvent.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/text/TextField.hpp"

namespace game {

TutorialPanelController::TutorialPanelController(std::shared_ptr<TutorialPanelModel> model,
                                                 std::weak_ptr<platform::Sprite> hud,
                                                 std::weak_ptr<GamePlayController> battle)
    : AbstractController(model), _tutorialModel(std::move(model)), _hud(std::move(hud)), _battle(std::move(battle)) {}

void TutorialPanelController::enable() {
    _view = std::dynamic_pointer_cast<TutorialPanelView>(getView());
    // Comes before textString is read below, and runs even when there is no view to open.
    _tutorialModel->runTutorial();
    if (!_view || !_view->body) return;
    _open = true;
    auto& body = *_view->body;
    _view->setAlpha(0);
    body.gotoAndStop(LevelsDataProvider::curFactionNum());
    auto txt = hud::text(_view->body, "TXT");
    if (txt) {
        txt->setY(float(TEXT_START_Y));
        txt->setText(_tutorialModel->textString);
        // The 10 added to the text's height is the same 10 that onUpdate subtracts to find the
        // text's end.
        txt->setSize(txt->fieldWidth(), txt->textBounds().height + 10);
    }
    auto weak = weakSelf<TutorialPanelController>();
    // Drops the wall listener of an earlier opening, so that one tap does not ask for two parts.
    _subscriptions.clear();
    if (auto wall = body.getChildByName("wall")) {
        wall->setTouchable(true);
        std::weak_ptr<TutorialPanelModel> model = _tutorialModel;
        _subscriptions.push_back(wall->addEventListener(platform::TouchEvent::CLICK, [model](platform::Event&) {
            if (auto m = model.lock()) m->next();
        }));
    }
    if (_view->skipBtn) {
        UIMaker::makeThreeStateButtonOfMC(_view->skipBtn, [weak](platform::Event&) {
            if (auto self = weak.lock()) self->close();
        });
    }
    if (auto hud = _hud.lock()) hud->addChild(_view);
    platform::Tweener::instance().to(_view, 0.5, {{"alpha", 1}}, platform::TweenOptions().delay(1));
    SoundsPlayer::playTypeWritter();
}

void TutorialPanelController::onUpdate(MVCEvent& e) {
    const auto* part = e.valueAs<int>();
    if (!part || !_view || !_view->body) return;
    auto txt = hud::text(_view->body, "TXT");
    if (!txt) return;
    // Closes when the part would start below the text. With a field 110 high, part 1 starts at 56,
    // within 100, and moves y to 202 - 56 = 146; part 2 starts at 112 and closes the panel.
    if (*part * SLIDE_HEIGHT > txt->height() - 10) {
        SoundsPlayer::stopTypeWritter();
        close();
        return;
    }
    SoundsPlayer::playTypeWritter();
    platform::Tweener::instance().to(txt, 0.3, {{"y", TEXT_START_Y - *part * SLIDE_HEIGHT}});
}

void TutorialPanelController::close() {
    // Both the skip button and onUpdate lead here; the flag lets only the first call through, so
    // the camera is set up once per opening.
    if (!_open || !_view) return;
    _open = false;
    SoundsPlayer::stopTypeWritter();
    // Stops taps during the fade out from asking the model for further parts.
    if (auto wall = _view->body ? _view->body->getChildByName("wall") : nullptr) wall->setTouchable(false);
    // The callback holds neither the view nor the battle alive, and the camera step does not
    // depend on the view still existing.
    std::weak_ptr<TutorialPanelView> weakView = _view;
    platform::Tweener::instance().to(_view, 0.5, {{"alpha", 0}}, platform::TweenOptions().onComplete([weakView, battle = _battle] {
        if (auto v = weakView.lock()) v->removeFromParent();
        auto controller = battle.lock();
        if (!controller) return;
        if (StorageServiceProvider::seenPretutorial()) controller->zoomSetUp();
        else controller->zoomTutorialSetup();
    }));
}

} // namespace game
