/*
 * Drives the backdrop from two sources: model updates refresh the sky colour and pictures for the
 * current level, and the game's state changes switch the menu pan on or off. The pan is one
 * endless tween on layers[2]; its update callback places the two layers behind it, and its repeat
 * callback schedules the next bob. These callbacks hold weak pointers, so a running tween keeps
 * neither the controller nor, through them, the layers alive.
 */
#include "game/gamePlay/mvc/background/BackgroundController.hpp"

#include "game/Game.hpp"
#include "game/gamePlay/mvc/background/BackgroundView.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "game/gamePlay/mvc/view/GamePlayView.hpp"
#include "game/gamePlay/utils/WorldCommonElemsData.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/events/GameEvent.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/display/Quad.hpp"

namespace game {

// The state listener needs a weak_ptr to the controller, which exists only once a shared_ptr owns
// it, so the subscription is made here and not in the constructor.
std::shared_ptr<BackgroundController> BackgroundController::make(std::shared_ptr<platform::EventDispatcher> model,
                                                                 const LevelsModel& levels, GamePlayView& battleView) {
    std::shared_ptr<BackgroundController> controller(new BackgroundController(std::move(model), levels, battleView));
    controller->init();
    controller->_stateListener = platform::listen<GameEvent>(
        Game::instance(), GameEvent::GAME_STATE_CHANGED, std::weak_ptr<BackgroundController>(controller),
        [](BackgroundController& self, GameEvent&) { self.onGameStateChanged(Game::instance().state()); });
    return controller;
}

std::shared_ptr<BackgroundView> BackgroundController::view() const {
    return std::dynamic_pointer_cast<BackgroundView>(getView());
}

void BackgroundController::onUpdate(MVCGpuEvent&) {
    const vo::LevelVO* level = _levels.currentLevelVO();
    if (!level) return;
    // The colours are fetched at the first level and kept for later ones.
    if (_skyColors.empty()) _skyColors = WorldCommonElemsData::getSkyColors();
    // A time of day outside the list leaves the previous sky colour standing; the view is still
    // asked to build its pictures.
    if (level->timeOfDay >= 0 && level->timeOfDay < int(_skyColors.size())) changeSkyColor(_skyColors[level->timeOfDay]);
    if (auto v = view()) v->setImage(*level);
}

void BackgroundController::changeSkyColor(std::uint32_t colour) {
    if (_battleView.skyColor) _battleView.skyColor->setColor(colour);
}

void BackgroundController::onGameStateChanged(const std::optional<std::string>& state) {
    auto v = view();
    if (!v) return;
    if (state && *state == "Menu") {
        auto& zoomed = _battleView.gamePlayContainer;
        // Tweens on the container go first, or a zoom still running would overwrite the reset
        // scale and position.
        platform::Tweener::instance().killTweensOf(zoomed);
        zoomed->setScale(1);
        zoomed->setX(0);
        zoomed->setY(0);
        v->setMenuBackground();
        startMoving();
        return;
    }
    // This also ends the follow and turn callbacks, which belong to the pan tween. An empty state
    // lands here too.
    platform::Tweener::instance().killTweensOf(v->layers[2]);
}

// Needs the menu pictures in place, because the pan's target comes from the width of layers[2].
// With a device width of 1000 and a layer 1400 wide, x runs to -400, where the middle layer stands
// at -200 and the far one at -120.
void BackgroundController::startMoving() {
    auto v = view();
    if (!v) return;
    auto& tweener = platform::Tweener::instance();
    std::weak_ptr<platform::Sprite> far = v->layers[0], middle = v->layers[1], near = v->layers[2];
    auto follow = [far, middle, near] {
        auto n = near.lock();
        if (!n) return;
        if (auto f = far.lock()) f->setX(float(FOLLOW_FAR * n->x()));
        if (auto m = middle.lock()) m->setX(float(FOLLOW_MIDDLE * n->x()));
    };
    std::weak_ptr<BackgroundController> self = std::static_pointer_cast<BackgroundController>(shared_from_this());
    auto turn = [self] {
        if (auto c = self.lock()) c->bob();
    };
    // One leg lasts 15 s and a bob waits 14 s, so the dip begins a second before the turn.
    // onRepeat first fires at the first turn, hence the direct call to bob() below for the first
    // leg.
    tweener.to(v->layers[2], PAN_SECONDS, {{"x", GameplayVals::DEVICE_WIDTH - v->layers[2]->width()}},
               platform::TweenOptions().ease(platform::Easing::linear).repeat(-1).yoyo().onUpdate(follow).onRepeat(turn));
    bob();
}

// The two nearer pictures dip and rise while the pan turns.
void BackgroundController::bob() {
    auto v = view();
    if (!v) return;
    for (int i : {1, 2})
        platform::Tweener::instance().to(
            v->layers[i], BOB_SECONDS, {{"y", BOB_DEPTH}},
            platform::TweenOptions().delay(BOB_DELAY).ease(platform::Easing::sineInOut).yoyo().repeat(1));
}

// Layer 0 has no tween of its own: its x is set by the pan's update callback, so it stands still
// once layer 2 is paused.
void BackgroundController::pauseBackgroundAnimation() {
    if (auto v = view())
        for (int i : {1, 2}) platform::Tweener::instance().pauseTweensOf(v->layers[i]);
}

void BackgroundController::resumeBackgroundAnimation() {
    if (auto v = view())
        for (int i : {1, 2}) platform::Tweener::instance().resumeTweensOf(v->layers[i]);
}

} // namespace game
