/*
 * Carries a won mission from the victory event through the leftover shells, the opened screen, the
 * count-up and the medals to one button's action. Control passes along a chain of delayed
 * callbacks: victoryRun, displayView, showMedals, activateButtons, lastLevelCheck. Most of them
 * carry the value of `_run` they started under and do nothing once it has moved on. The count-up
 * ticks beside that chain on its own timer, and both work from the score and maximum that
 * displayView captured. The reset, start and end events of the mission all lead to abandon, which
 * moves `_run` on and cancels the pending calls.
 */
#include "game/gamePlay/mvc/controller/ui/screens/VictoryScreenController.hpp"

#include "game/mvc/services/StorageServiceProvider.hpp"

#include "game/Game.hpp"
#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/effects/ComboManager.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/controller/ui/screens/NewXPLevelPanelController.hpp"
#include "game/gamePlay/mvc/controller/ui/screens/NoAmmoScreenController.hpp"
#include "game/gamePlay/mvc/controller/ui/screens/PauseScreenController.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/AmmoPanelModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/ScoreModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/ZombiesPanelModel.hpp"
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "game/gamePlay/mvc/view/ui/screens/NoAmmoScreenView.hpp"
#include "game/gamePlay/mvc/view/ui/screens/VictoryScreenView.hpp"
#include "game/mvc/data/ScoreData.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/stats/StatsProvider.hpp"
#include "game/mvc/services/admob/AdmobService.hpp"
#include "game/mvc/services/playerio/login/PlayerIOLoginService.hpp"
#include "game/mvc/sounds/Sounds.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RuntimeTimer.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/text/TextField.hpp"
#include "sound/SoundManager.hpp"

#include <cmath>

namespace game {

namespace {

// The screen's fade in and out.
constexpr double FADE_SECONDS = 0.1;

// May be null, so callers test the result, and then each panel, before using it.
GamePlayUIView* hud() { return Game::instance().gamePlayUI.get(); }

// A share of the maximum score, to the nearest whole number with halves going up.
std::int64_t threshold(std::int32_t maxScore, double percent) {
    // The percent is a plain factor, not divided by 100: a maximum of 5 and a factor of 0.5 give
    // floor(2.5 + 0.5) = 3.
    return std::int64_t(std::floor(double(maxScore) * percent + 0.5));
}

} // namespace

VictoryScreenController::VictoryScreenController(std::shared_ptr<platform::EventDispatcher> model, GamePlayModel& mission,
                                                 LevelsModel& levels)
    : BaseScreenController(std::move(model)), _mission(mission), _levels(levels) {}

// The timer exists only once init has run, hence the null test.
VictoryScreenController::~VictoryScreenController() {
    if (myTimer) myTimer->stop();
}

// The listeners need a weak pointer to this controller, which a constructor cannot supply, so they
// are registered here, once a shared_ptr owns the object.
void VictoryScreenController::init() {
    BaseScreenController::init();
    auto weak = weakSelf<VictoryScreenController>();
    _subscriptions.push_back(platform::listen<GamePlayEvent>(_mission, GamePlayEvent::VICTORY_SCREEN, weak,
                                                             [](VictoryScreenController& self, GamePlayEvent&) { self.victoryRun(); }));
    // Each of these events means that the current attempt is over, so whatever the run still has
    // pending must not reach the next one.
    for (const std::string& type : {GamePlayEvent::GAME_PLAY_RESET, GamePlayEvent::GAME_PLAY_START, GamePlayEvent::GAME_PLAY_END})
        _subscriptions.push_back(platform::listen<GamePlayEvent>(_mission, type, weak,
                                                                 [](VictoryScreenController& self, GamePlayEvent&) { self.abandon(); }));
    myTimer = platform::RuntimeTimer::make(100);
    _subscriptions.push_back(platform::listen<platform::Event>(*myTimer, platform::RuntimeTimer::TIMER, weak,
                                                               [](VictoryScreenController& self, platform::Event&) { self.onTick(); }));
    admobService = std::make_shared<AdmobService>(Game::instance().stage.get());
}

// ---- pure rules ----

std::int32_t VictoryScreenController::countStep(std::int32_t count, std::int32_t score) {
    // Equal or past the score, the count stays as it is; below it, the result is greater than the
    // count and at most the score.
    if (count >= score) return count;
    // Widened to 64 bits so that neither the subtractions below nor count + step can overflow near
    // the limits of int32.
    const std::int64_t c = count, s = score;
    std::int64_t step = 1;
    // Each step is smaller than what remains, so the number slows down as it nears the score. For
    // a score of 2350 it goes 0, 1000, 2000, then by 100 to 2300, by 10 to 2340 and by 1 to 2350:
    // 19 ticks, or 1.9 s at 100 ms each.
    if (c < s - 100001) step = 100000;
    else if (c < s - 10001) step = 10000;
    else if (c < s - 1001) step = 1000;
    else if (c < s - 101) step = 100;
    else if (c < s - 11) step = 10;
    return std::int32_t(std::min(c + step, s));
}

// Both comparisons are strict, so a score exactly on a threshold wins the medal below it. Bronze
// has no threshold: even a score of 0 wins it.
int VictoryScreenController::medalFor(std::int32_t score, std::int32_t maxScore) {
    if (score > threshold(maxScore, ScoreData::GOLD_MEDAL_PERCENT)) return 3;
    if (score > threshold(maxScore, ScoreData::SILVER_MEDAL_PERCENT)) return 2;
    return 1;
}

const char* VictoryScreenController::medalName(int medal) {
    switch (medal) {
    case 3: return "gold";
    case 2: return "silver";
    default: return "bronze";
    }
}

// ---- the run ----

void VictoryScreenController::victoryRun() {
    auto* ui = hud();
    // Done before the `initiated` test, so a repeated victory event still closes the
    // out-of-ammunition screen.
    if (ui && ui->noAmmoScreenView && ui->noAmmoScreenView->visible() && ui->noAmmoScreenController)
        ui->noAmmoScreenController->hideView();
    // A second victory event during the same run would count the shells and open the screen again;
    // hideView and abandon clear the flag.
    if (initiated) return;
    initiated = true;
    admobService->interstitialInit();
    PlayerIOLoginService::instance().myPositionPlayerScoresLoaded = false;
    SoundsPlayer::playJingleWin();
    int left = 0;
    // Negative entries count as zero, so they cannot cancel out real shells. The sum only feeds
    // the log line.
    if (ui && ui->ammoPanelModel && ui->ammoPanelModel->ammoArr())
        for (std::int32_t n : *ui->ammoPanelModel->ammoArr()) left += std::max<std::int32_t>(n, 0);
    platform::Log::info("VictoryScreen run: " + std::to_string(left) + (left == 1 ? " shell left" : " shells left"));
    // The fonts of the score and the rewards, shown once the shells left are counted.
    platform::AssetManager::instance().decodeAhead({"CCBattleCryYellow", "CCBattleCryBlue"});
    auto weak = weakSelf<VictoryScreenController>();
    const std::uint64_t run = _run;
    ComboManager::countAmmoLeft([weak, run] {
        auto self = weak.lock();
        // The count takes time, and the mission may be reset or restarted meanwhile. The saved run
        // number tells this win from a later one, for which `initiated` could be true again.
        if (!self || self->_run != run || !self->initiated) return;
        // The medal, the unlock, the XP and the best score of this win are written together.
        ActionSave together;
        // displayView must come first: it sets `currentScore`, which storeBestScore compares, and
        // it reads the old best score for its label before that is replaced.
        self->displayView();
        self->storeBestScore();
    });
}

// Wires the view once. Until the view is available it leaves `view` null and a later call tries
// again, which is why displayView, reEnable and abandon each begin or continue with it.
void VictoryScreenController::setUpView() {
    if (view) return;
    view = std::dynamic_pointer_cast<VictoryScreenView>(getView());
    if (!view) return;
    // Asleep, a button only changes faces and clicks; awake, its first tap acts once.
    auto weak = weakSelf<VictoryScreenController>();
    // Takes the action as a member pointer, so the three buttons share one wiring. The handler
    // holds the controller weakly, so a button does not keep it alive.
    auto wire = [&](const std::shared_ptr<platform::EditorClip>& button, void (VictoryScreenController::*act)()) {
        if (!button) return;
        UIMaker::makeThreeStateButtonOfMC(button, [weak, act](platform::Event&) {
            if (auto self = weak.lock()) ((*self).*act)();
        });
    };
    wire(view->againBtn, &VictoryScreenController::onAgain);
    wire(view->nextBtn, &VictoryScreenController::onNext);
    wire(view->exitBtn, &VictoryScreenController::onExit);
    // An award ends resting on its last frame, the medal lit: going back to frame 1 would grey out
    // a medal just won (the bronze under a silver or gold win).
    for (const auto& medal : view->medals) {
        if (!medal) continue;
        // A weak link, because a clip whose own listener held it strongly would keep itself alive.
        std::weak_ptr<platform::EditorClip> weakMedal = medal;
        _subscriptions.push_back(medal->addEventListener("complete", [weakMedal](platform::Event&) {
            if (auto clip = weakMedal.lock()) clip->gotoAndStop(clip->totalFrames());
        }));
    }
}

// Opens the screen for the current win. It changes nothing when the view is missing or already
// shown, or while the new XP level panel is up.
void VictoryScreenController::displayView() {
    setUpView();
    auto* ui = hud();
    if (!view || view->visible()) return;
    if (ui && ui->newXPLevelPanelController && ui->newXPLevelPanelController->viewVisible()) return;
    if (ui && ui->pauseScreenController && ui->pauseScreenController->viewVisible()) ui->pauseScreenController->hideView();

    setButtonsActive(false);
    _buttonActed = false;
    for (const auto& medal : view->medals)
        if (medal) medal->gotoAndStop(1);

    // The panels stop updating before their score, level and points are read below.
    if (ui && ui->scorePanelModel) ui->scorePanelModel->updateStuff = false;
    if (ui && ui->xpPanelModel) ui->xpPanelModel->updateStuff = false;

    count = 0;
    _ticks = 0;
    currentScore = ui && ui->scorePanelModel ? std::int32_t(ui->scorePanelModel->score()) : 0;
    mMaxScore = _levels.maxScore;
    // Read before victoryRun stores the new best score, so the label shows the best score from
    // before this win.
    const int bestBefore = LevelsDataProvider::getCurrentLevelBestScore();

    _levels.unlockNextlevel();

    // The count-up, the medal, and the medal show 2 s later.
    myTimer->reset();
    myTimer->start();
    Sounds::play(Sounds::SCORE_COUNTER, -1);
    const int medal = medalFor(currentScore, mMaxScore);
    // The medal number doubles as the wait in seconds before the buttons wake.
    delay_time = medal;
    // Winning silver (2) over a stored gold (3) stores 3 again; the screen still shows the silver
    // just won.
    LevelsDataProvider::setCurrentLevelMedal(storedMedal(medal, LevelsDataProvider::getCurrentLevelMedal()));
    auto weak = weakSelf<VictoryScreenController>();
    const std::uint64_t run = _run;
    // The call belongs to the run's group, so abandon can cancel it, and it also carries the run
    // number for showMedals to check.
    platform::Tweener::instance().delayedCall(
        2.0,
        [weak, run] {
            if (auto self = weak.lock()) self->showMedals(run);
        },
        platform::CallOptions(weak, _runCalls.group()));

    if (view->bestScoreTxt) view->bestScoreTxt->setText("BEST : " + std::to_string(bestBefore));
    if (view->levelTxt)
        view->levelTxt->setText(std::to_string(LevelsDataProvider::curMissionNum()) + "-" + std::to_string(LevelsDataProvider::curLevelNum()));

    _mission.allZombiesKilled = true;

    auto& tweens = platform::Tweener::instance();
    tweens.killTweensOf(view);
    view->setVisible(true);
    view->setAlpha(0);
    tweens.to(view, 0.5, {{"alpha", 1}}, platform::TweenOptions().group(_runCalls.group()));

    // Both levels must be read before setPlayerLevel below, which would make them equal. With the
    // panel at 5 and 3 stored, `newXP` is true and `xpDistance` is 2; without a panel both come
    // from the statistics and `newXP` is false.
    const int xpLevel = ui && ui->xpPanelModel ? ui->xpPanelModel->xpLevel : StatsProvider::getPlayerLevel();
    const int storedLevel = StatsProvider::getPlayerLevel();
    newXP = xpLevel > storedLevel;
    xpDistance = newXP ? xpLevel - storedLevel : 0;

    // Added before the label is written, so the total shown includes this mission.
    if (ui && ui->zombiesPanelModel) StatsProvider::increaseKilledZombies(ui->zombiesPanelModel->totalZombies);
    const int xp = ui && ui->xpPanelModel ? int(ui->xpPanelModel->totalXPPoints) : StatsProvider::getPlayerXP();
    StatsProvider::setPlayerXP(xp);
    StatsProvider::setPlayerLevel(xpLevel);
    if (view->zombiesTxt) view->zombiesTxt->setText("TOTAL ZOMBIES KILLED : " + std::to_string(StatsProvider::getTotalKilledZombies()));

    platform::Log::info("VictoryScreen open: score " + std::to_string(currentScore) + ", max " + std::to_string(mMaxScore) +
                        ", medal " + medalName(medal) + ", best " + std::to_string(bestBefore) + ", xp " + std::to_string(xp) +
                        ", level " + std::to_string(xpLevel));

    if (newXP && ui && ui->newXPLevelPanelController) {
        // The callback is set before the panel opens, so it is in place when the panel is left;
        // reEnable then brings this screen back.
        if (auto* overlay = ScreensManager::instance().overlay())
            overlay->gotoTuningOnVictoryReturnCallback = [weak] {
                if (auto self = weak.lock()) self->reEnable();
            };
        ui->newXPLevelPanelController->displayCustomView(xpDistance);
        // The 1 s delay lets the 0.5 s fade-in finish first. Only alpha changes: the view stays
        // visible, so the medal show and the last-level check still pass their visibility tests.
        tweens.to(view, FADE_SECONDS, {{"alpha", 0}}, platform::TweenOptions().delay(1.0).group(_runCalls.group()));
    }
}

void VictoryScreenController::storeBestScore() {
    if (LevelsDataProvider::getCurrentLevelBestScore() < currentScore) LevelsDataProvider::setCurrentLevelBestScore(currentScore);
    StatsProvider::updateScore();
}

// One step per timer tick. The label is written before the end test, so the final score is shown
// before the timer stops; a score of 0 ends on the first tick.
void VictoryScreenController::onTick() {
    if (count < currentScore) count = countStep(count, currentScore);
    ++_ticks;
    if (view && view->scoreTxt) view->scoreTxt->setText("SCORE : " + std::to_string(count));
    if (count >= currentScore) {
        stopCountUp();
        platform::Log::info("VictoryScreen count-up: " + std::to_string(count) + " in " + std::to_string(_ticks) + " ticks");
    }
}

// Both the timer and the sound must stop, since the sound was started on an endless loop. It also
// serves abandon, when the count is still unfinished.
void VictoryScreenController::stopCountUp() {
    if (myTimer) myTimer->stop();
    if (auto item = sound::sound().item(Sounds::SCORE_COUNTER)) item->stop();
}

void VictoryScreenController::showMedals(std::uint64_t run) {
    if (run != _run) return;
    // The score and the maximum have not changed since displayView, so this is the medal it stored
    // and the one `delay_time` was set from.
    const int medal = medalFor(currentScore, mMaxScore);
    auto weak = weakSelf<VictoryScreenController>();
    const platform::CallOptions options(weak, _runCalls.group());
    auto& tweens = platform::Tweener::instance();
    award(1);
    // Lower medals are awarded on the way up. Gold lights bronze at once, silver at 0.4 s and gold
    // at 0.8 s; silver alone comes at 0.7 s. The buttons follow at 3 s or 2 s, after the last
    // award.
    const double silverAt = medal == 3 ? 0.4 : 0.7;
    if (medal >= 2)
        tweens.delayedCall(silverAt, [weak] { if (auto self = weak.lock()) self->award(2); }, options);
    if (medal == 3)
        tweens.delayedCall(0.8, [weak] { if (auto self = weak.lock()) self->award(3); }, options);
    platform::Juggler::main().delayCall([weak, run] { if (auto self = weak.lock()) self->activateButtons(run); },
                                        double(delay_time), options);
}

// Takes 1 to 3, since medal - 1 indexes the view's medals. Play starts at frame 2 because frame 1
// is the resting picture.
void VictoryScreenController::award(int medal) {
    if (!view || !view->visible()) return;
    platform::Log::info(std::string("VictoryScreen medal: ") + medalName(medal));
    if (auto& clip = view->medals[std::size_t(medal - 1)]) clip->gotoAndPlay(2);
    switch (medal) {
    case 1: SoundsPlayer::playBronzeMedal(); break;
    case 2: SoundsPlayer::playSilverMedal(); break;
    default: SoundsPlayer::playGoldMedal(); break;
    }
}

// For a gold win this runs 5 s after the screen opens: 2 s to the medal show, then 3 s.
void VictoryScreenController::activateButtons(std::uint64_t run) {
    if (run != _run) return;
    if (auto world = _mission.gameWorld()) world->stopWorld();
    setButtonsActive(true);
    platform::Log::info("VictoryScreen buttons active");
    // The level map's pictures, for the button that leads there.
    platform::AssetManager::instance().decodeAhead({"MenuBackground", "Selection", "Menu", "BrumvaleText", "Flags"});
    auto weak = weakSelf<VictoryScreenController>();
    // Divided as a double, so bronze waits about 0.33 s where whole numbers would give 0. The gap
    // leaves the player time to tap a button first.
    platform::Juggler::main().delayCall([weak, run] { if (auto self = weak.lock()) self->lastLevelCheck(run); },
                                        double(delay_time) / 3.0, platform::CallOptions(weak, _runCalls.group()));
}

void VictoryScreenController::lastLevelCheck(std::uint64_t run) {
    // hideView does not change `_run`, so the run number alone cannot tell that the screen was
    // left; the button flag and the visibility cover that.
    if (run != _run || _buttonActed || !view || !view->visible()) return;
    if (LevelsDataProvider::curFactionNum() != 1 || LevelsDataProvider::curMissionNum() != 6 || LevelsDataProvider::curLevelNum() != 21)
        return;
    // Marked as acted and put to sleep before leaving, so a late tap cannot start a second exit.
    _buttonActed = true;
    setButtonsActive(false);
    platform::Log::info("VictoryScreen last level of the faction: level map and end screen");
    exitGame();
    if (auto* overlay = ScreensManager::instance().overlay()) overlay->endscreen();
}

void VictoryScreenController::setButtonsActive(bool active) {
    // Recorded even without a view, because takeButton decides by this flag and not by how the
    // buttons look.
    _buttonsActive = active;
    if (!view) return;
    for (const auto& button : {view->againBtn, view->nextBtn, view->exitBtn}) {
        if (!button) continue;
        button->setAlpha(active ? 1.0f : 0.2f);
        button->setUseHandCursor(active);
    }
}

// Lets one tap through per waking. The first caller puts all three buttons to sleep, so a double
// tap, or a tap on another button, gets false.
bool VictoryScreenController::takeButton() {
    if (!_buttonsActive) return false;
    setButtonsActive(false);
    _buttonActed = true;
    return true;
}

void VictoryScreenController::onAgain() {
    if (!takeButton()) return;
    admobService->interstitialDispose();
    playAgain(_mission);
}

void VictoryScreenController::onExit() {
    if (!takeButton()) return;
    admobService->interstitialDispose();
    exitGame();
}

void VictoryScreenController::onNext() {
    if (!takeButton()) return;
    auto weak = weakSelf<VictoryScreenController>();
    // Set before the branch below, because both ways on rely on it: the move to the next level
    // waits here until the advert is done with, or runs at once when there is none.
    admobService->onAdClosedListener = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->_levels.nextLevel();
        self->hideView();
    };
    // With 6 games played and an advert loaded, the advert is shown; with 7, or with none loaded,
    // the listener runs directly.
    if (_mission.games_played % 3 == 0 && admobService->interstitialAdIsLoaded) admobService->showInterstitial();
    else admobService->runOnAdClosedListener();
}

// Closes with a fade. `initiated` is cleared at once so the next victory can run, while the view
// counts as visible until the fade ends.
void VictoryScreenController::hideView() {
    if (!view || !view->visible()) return;
    initiated = false;
    auto& tweens = platform::Tweener::instance();
    // A fade still running or waiting on the view would otherwise work against this one.
    tweens.killTweensOf(view);
    std::weak_ptr<VictoryScreenView> weakView = view;
    _fades.tween(view, FADE_SECONDS, {{"alpha", 0}}, platform::TweenOptions().onComplete([weakView] {
        if (auto v = weakView.lock()) v->setVisible(false);
    }));
}

void VictoryScreenController::reEnable() {
    if (auto* ui = hud()) ui->setVisible(true);
    setUpView();
    if (!view) return;
    auto& tweens = platform::Tweener::instance();
    // Also drops the delayed fade-out from displayView if it has not run yet; it would otherwise
    // hide the screen again.
    tweens.killTweensOf(view);
    view->setVisible(true);
    view->setAlpha(0);
    tweens.to(view, FADE_SECONDS, {{"alpha", 1}}, platform::TweenOptions().delay(0.2).group(_runCalls.group()));
}

void VictoryScreenController::abandon() {
    // The shell count's callback is not in the `_runCalls` group, so cancelling the group does not
    // reach it; the new run number makes it return without acting.
    ++_run;
    _runCalls.cancel();
    stopCountUp();
    if (myTimer) myTimer->reset();
    initiated = false;
    _buttonActed = false;
    setUpView();
    if (view) {
        platform::Tweener::instance().killTweensOf(view);
        // Hidden without a fade, so nothing of the old attempt shows over the new one.
        view->setVisible(false);
        view->setAlpha(0);
    }
}

} // namespace game
