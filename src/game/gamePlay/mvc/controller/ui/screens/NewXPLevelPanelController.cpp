/*
 * Announces gained levels one after another on a single panel. displayCustomView sets the counters
 * and applies the unlocks, then announce fills in one level at a time, and onOk and onClose call
 * it again until xpCount reaches zero and finish ends the series. count rises as xpCount falls,
 * and newLevel and lastUnlocked follow from count, so the buttons act on the unlock being shown.
 * onPicture leaves early without running the return callback.
 */
#include "game/gamePlay/mvc/controller/ui/screens/NewXPLevelPanelController.hpp"

#include "game/Game.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/model/player/PlayerModel.hpp"
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "game/gamePlay/mvc/view/ui/panels/HudClips.hpp"
#include "game/gamePlay/mvc/view/ui/screens/NewXPLevelPanelView.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/stats/StatsProvider.hpp"
#include "game/mvc/data/tuning/TuningUnlocker.hpp"
#include "game/mvc/services/firebase/FirebaseService.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/text/TextField.hpp"

#include <algorithm>
#include <cmath>

namespace game {

NewXPLevelPanelController::~NewXPLevelPanelController() = default;

void NewXPLevelPanelController::init() {
    BaseScreenController::init();
    lockedMC = hud::clip("LockedPartMC");
    if (lockedMC) {
        lockedMC->setName("lockedMC");
        lockedMC->setScale(2);
        lockedMC->setTouchable(false);
        lockedMC->stop();
    }
}

bool NewXPLevelPanelController::viewVisible() const { return view && view->visible(); }

void NewXPLevelPanelController::setUpView() {
    if (view) return;
    view = std::dynamic_pointer_cast<NewXPLevelPanelView>(getView());
    if (!view || !view->body) return;
    const auto& body = view->body;
    pictureHolder = platform::Sprite::make();
    pictureHolder->setName("pictureHolder");
    if (auto box = hud::child(body, "tanksContainer")) {
        box->addChild(pictureHolder);
        // The holder is still empty, so these are the bounds of the box's own content. They set
        // the size pictures are later fitted to and centred in.
        const auto bounds = box->getBounds(box.get());
        containerWidth = int(std::lround(bounds.width));
        containerHeight = int(std::lround(bounds.height));
    }
    auto weak = weakSelf<NewXPLevelPanelController>();
    if (auto ok = hud::child(body, "exitBtn"))
        UIMaker::makeThreeStateButtonOfMC(ok, [weak](platform::Event&) { if (auto self = weak.lock()) self->onOk(); });
    if (auto close = hud::child(body, "closeBtn"))
        UIMaker::makeThreeStateButtonOfMC(close, [weak](platform::Event&) { if (auto self = weak.lock()) self->onClose(); });
    if (auto picture = body->getChildByName("clickable")) {
        picture->setUseHandCursor(true);
        _pictureListeners.push_back(picture->addEventListener(platform::TouchEvent::ROLL_OVER, [](platform::Event&) {
            SoundsPlayer::playUIHover();
        }));
        // TOUCH covers the phases of a touch, so only the ending one opens the picture; otherwise
        // a single press would act several times.
        _pictureListeners.push_back(picture->addEventListener(platform::TouchEvent::TOUCH, [weak](platform::Event& e) {
            auto self = weak.lock();
            auto* touch = dynamic_cast<platform::TouchEvent*>(&e);
            if (self && touch && touch->phase() == platform::TouchPhase::Ended) self->onPicture();
        }));
    }
}

void NewXPLevelPanelController::displayCustomView(int levelsGained) {
    xpDist = levelsGained;
    // After every announce, count plus xpCount equals xpDist; two levels gained go from 0 and 2 to
    // 1 and 1, then 2 and 0.
    xpCount = levelsGained;
    count = 0;
    setUpView();
    const int level = StatsProvider::getPlayerLevel();
    // Every gained level's unlock at once, so none is lost whichever way the panel is left.
    _unlocks = TuningUnlocker::unlockLevels(level - levelsGained, level);
    // The unlocks are already applied at this point, so a missing view costs only the
    // announcement.
    if (!view) return;
    view->enable();
    // The frame is the faction number plus one, so faction 0 shows frame 1.
    if (auto heads = hud::child(view->body, "heads")) heads->gotoAndStop(LevelsDataProvider::curFactionNum() + 1);
    announce();
}

void NewXPLevelPanelController::announce() {
    SoundsPlayer::playJingleNewLevel();
    ++count;
    --xpCount;
    // With a stored level of 7 and two gained, the first pass gives 7 - (2 - 1) = 6 and the second
    // 7.
    newLevel = StatsProvider::getPlayerLevel() - (xpDist - count);
    // A list shorter than the gain yields an empty unlock, so the buttons do not act on the
    // previous level's part.
    lastUnlocked = std::size_t(count - 1) < _unlocks.size() ? _unlocks[std::size_t(count - 1)] : UnlockedVO{};
    const auto& body = view->body;
    if (auto line = hud::text(body, "levelNumTxt")) line->setText("YOU'VE REACHED LEVEL " + std::to_string(newLevel));
    if (auto message = hud::text(body, "tankTxt")) message->setText(lastUnlocked.message);
    platform::Log::info("NewXPLevelPanel: level " + std::to_string(newLevel) + ", " + lastUnlocked.message);
    if (pictureHolder) {
        // This takes out the padlock too; it is added again after the picture, which keeps it on
        // top.
        pictureHolder->removeChildren();
        if (lastUnlocked.mc) {
            lastUnlocked.scaleMC(containerWidth - 10, containerHeight - 10);
            pictureHolder->addChild(lastUnlocked.mc);
            growToRead(*lastUnlocked.mc);
            // Measured again because growToRead may have changed the scale. Subtracting b.x and
            // b.y allows for content that does not start at the origin: in a box 200 wide, a
            // picture at x 0 spanning -50 to 50 moves to 100 and covers 50 to 150.
            const auto b = lastUnlocked.mc->getBounds(pictureHolder.get());
            lastUnlocked.mc->setPosition(lastUnlocked.mc->x() + (containerWidth - b.width) / 2 - b.x,
                                         lastUnlocked.mc->y() + (containerHeight - b.height) / 2 - b.y);
        }
        if (lockedMC) {
            pictureHolder->addChild(lockedMC);
            const auto b = lockedMC->getBounds(pictureHolder.get());
            lockedMC->setPosition(lockedMC->x() + (containerWidth - b.width) / 2 - b.x,
                                  lockedMC->y() + (containerHeight - b.height) / 2 - b.y);
            lockedMC->gotoAndPlay(1);
        }
    }
    const std::string id = std::to_string(newLevel);
    const std::string failed = "Error FirebaseAnalytics UNLOCK_ACHIEVEMENT " + id;
    // Analytics trouble is only logged here, so it does not stop the panel.
    try {
        auto analytics = Game::instance().analytics();
        if (analytics && analytics->logEvent("unlock_achievement", {{"achievement_id", id}}))
            platform::Log::info("OK FirebaseAnalytics UNLOCK_ACHIEVEMENT " + id);
        else
            platform::Log::info(failed + " analytics are not running: nothing recorded");
    } catch (const std::exception& e) {
        platform::Log::info(failed + " " + e.what());
    } catch (...) {
        platform::Log::info(failed);
    }
}

void NewXPLevelPanelController::growToRead(platform::DisplayObject& picture) const {
    const auto b = picture.getBounds(pictureHolder.get());
    // An empty picture has no size to divide by below.
    if (b.width <= 0 || b.height <= 0) return;
    // In a box of 300 by 200 the room is 120, so a 20 by 10 picture grows 6 times to 120 by 60,
    // while one of 10 by 10 stops at 8 times.
    const double room = READABLE_SHARE * std::min(containerWidth, containerHeight);
    if (std::max(b.width, b.height) >= room) return;
    const double grow = std::min({room / b.width, room / b.height, MAX_GROWTH});
    picture.setScale(float(picture.scaleX() * grow));
}

void NewXPLevelPanelController::onOk() {
    if (!viewVisible()) return;
    // This comes before announce, which replaces lastUnlocked with the next level's unlock.
    if (!lastUnlocked.goesToGarage && !lastUnlocked.partSlot.empty()) {
        if (auto* overlay = ScreensManager::instance().overlay()) overlay->gotoTuningAndSaveOnPart(lastUnlocked.partSlot, lastUnlocked.partName);
    }
    if (_mission.playerModel) _mission.playerModel->refreshModel();
    if (xpCount > 0) announce();
    else finish();
}

void NewXPLevelPanelController::onClose() {
    if (!viewVisible()) return;
    if (xpCount > 0) announce();
    else finish();
}

void NewXPLevelPanelController::finish() {
    view->disable();
    hideView();
    auto* overlay = ScreensManager::instance().overlay();
    if (!overlay || !overlay->gotoTuningOnVictoryReturnCallback) return;
    // Moved out and cleared before the call, so a callback that sets a new one does not have it
    // wiped afterwards.
    auto callback = std::move(overlay->gotoTuningOnVictoryReturnCallback);
    overlay->gotoTuningOnVictoryReturnCallback = nullptr;
    callback();
}

void NewXPLevelPanelController::onPicture() {
    if (!viewVisible()) return;
    SoundsPlayer::playClick();
    if (auto& ui = Game::instance().gamePlayUI) ui->setVisible(false);
    if (auto* overlay = ScreensManager::instance().overlay()) {
        if (lastUnlocked.goesToGarage) overlay->gotoGarageAndOpenOnTank(lastUnlocked.tankName);
        else overlay->gotoTuningAndOpenOnPart(lastUnlocked.partSlot, lastUnlocked.partName);
    }
    // Levels not yet announced are skipped this way; their unlocks were applied when the panel
    // opened.
    hideView();
}

void NewXPLevelPanelController::hideView() {
    if (!view) return;
    auto& tweens = platform::Tweener::instance();
    std::weak_ptr<NewXPLevelPanelView> weak = view;
    tweens.killTweensOf(weak);
    _fades.tween(view, 0.1, {{"alpha", 0}}, platform::TweenOptions().onComplete([weak] {
        if (auto v = weak.lock()) v->setVisible(false);
    }));
}

} // namespace game
