/*
 * Runs a supply drop as a chain of tweens, from the crossing to the credited shot. flight() starts
 * the crossing, whose updates call releaseTest() until release() starts the fall; the end of the
 * fall calls land(), which calls collect(). The steps share _facingRight and _tankPoint, both
 * fixed when the flight starts, and two flags that let release and landing happen once per flight.
 * The tweens carry the group of _drop, so cleanUp() can break the chain at any link.
 */
#include "game/gamePlay/mvc/plane/AmmoPlaneController.hpp"

#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/events/GamePlayUIEvent.hpp"
#include "game/gamePlay/mvc/controller/GamePlayController.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/model/player/PlayerModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/AmmoPanelModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/ExtraAmmoPanelModel.hpp"
#include "game/gamePlay/mvc/plane/AmmoPlaneModel.hpp"
#include "game/gamePlay/mvc/plane/AmmoPlaneView.hpp"
#include "game/gamePlay/mvc/view/GamePlayView.hpp"
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "game/gamePlay/mvc/view/ui/panels/AmmoPanelView.hpp"
#include "game/gamePlay/mvc/view/ui/panels/HudClips.hpp"
#include "game/gamePlay/utils/Zoomer.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/MovieClip.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float STAR_FPS = 24;

// The tweens take rotation in radians while the swing is given in degrees: 20 becomes about 0.349.
double radians(double degrees) { return degrees * M_PI / 180.0; }

platform::TweenOptions linear(platform::CallGroup group) {
    return platform::TweenOptions().ease(platform::Easing::linear).group(group);
}

} // namespace

// Made in two steps because shared_from_this(), which registerListeners() needs, works only once a
// shared_ptr owns the object, and that is not yet so inside the constructor.
std::shared_ptr<AmmoPlaneController> AmmoPlaneController::make(const std::shared_ptr<AmmoPlaneModel>& model, GamePlayModel& mission,
                                                               GamePlayView& battleView, GamePlayController& camera) {
    std::shared_ptr<AmmoPlaneController> controller(new AmmoPlaneController(model, mission, battleView, camera));
    controller->init();
    controller->registerListeners();
    return controller;
}

AmmoPlaneController::AmmoPlaneController(std::shared_ptr<AmmoPlaneModel> model, GamePlayModel& mission,
                                         GamePlayView& battleView, GamePlayController& camera)
    : AbstractGpuController(std::move(model)), _mission(mission), _battleView(battleView), _camera(camera) {
    ammoBoxAsset = hud::clip("AmmoBoxIcon");
    if (ammoBoxAsset) {
        ammoBoxAsset->setName("ammoBoxAsset");
        ammoBoxAsset->setTouchable(false);
        ammoBoxAsset->setVisible(false);
    }
    ammoPlusOne = hud::clip("AmmoPlusOne");
    if (ammoPlusOne) {
        ammoPlusOne->setName("ammoPlusOne");
        ammoPlusOne->setTouchable(false);
    }
}

void AmmoPlaneController::registerListeners() {
    // The listeners hold the controller weakly, so a subscription does not keep it alive.
    std::weak_ptr<AmmoPlaneController> weak = std::static_pointer_cast<AmmoPlaneController>(shared_from_this());
    if (auto* ui = hud(); ui && ui->extraAmmoModel)
        _subscriptions.push_back(platform::listen<platform::Event>(*ui->extraAmmoModel, GamePlayUIEvent::AMMO_SUPPLY, weak,
                                                                   [](AmmoPlaneController& self, platform::Event&) {
            self.flight();
        }));
    for (const std::string* type : {&GamePlayEvent::GAME_PLAY_RESET, &GamePlayEvent::GAME_PLAY_END})
        _subscriptions.push_back(platform::listen<GamePlayEvent>(_mission, *type, weak,
                                                                 [](AmmoPlaneController& self, GamePlayEvent&) {
            self.cleanUp();
        }));
}

GamePlayUIView* AmmoPlaneController::hud() const {
    return _battleView.gamePlayUIView.get();
}

std::shared_ptr<AmmoPlaneView> AmmoPlaneController::view() {
    // The view is kept weakly after the first lookup, so the controller does not own it. Once it
    // is gone the lookup runs again and may give null.
    if (auto v = _planeView.lock()) return v;
    auto v = std::dynamic_pointer_cast<AmmoPlaneView>(getView());
    _planeView = v;
    return v;
}

void AmmoPlaneController::flight() {
    auto plane = view();
    auto* ui = hud();
    auto player = _mission.playerModel;
    // Nothing has been changed up to here, so a flight refused for a lacking part leaves the state
    // as it was.
    if (!plane || !plane->ammoBox || !ui || !player || !player->body()) return;
    auto& tweens = platform::Tweener::instance();
    const auto group = _drop.group();
    auto box = plane->ammoBox;
    // Each flight reuses the same plane and box, so tweens left from the one before must stop
    // first, or both sets would write the same x, y and rotation. The scope is not cancelled here:
    // an icon still flying from the previous drop delivers its shot.
    tweens.killTweensOf(plane);
    tweens.killTweensOf(box);
    _landed = false;
    if (observer) observer("flight", *this);

    // 1. to 3.
    tweens.to(ui->shared_from_this(), 0.1, {{"alpha", 0.2}}, platform::TweenOptions().group(group));
    plane->updateFrame(ui->ammoPanelModel ? ui->ammoPanelModel->getSupplyAmmoNum() : 0);
    const auto& level = _mission.currentLevelVO();
    // Without a level the tank counts as facing right.
    _facingRight = !level || LevelsDataProvider::isTankLeftToRight(*level);
    updateAmmoWithPlane = true;
    // 4. and 5.
    box->setScale(1);
    box->setRotation(0);
    // The box is measured after its scale and rotation are reset, since the last drop may have
    // left it shrunk or tilted. Its pivot y is 0, so the target is the y of its top: a tank at y
    // 900 and a box 190 high give 710, with the bottom at 900. The point stays fixed even if the
    // tank moves later.
    const auto& body = player->body();
    _tankPoint = {body->x(), body->y() - box->height()};
    auto& layer = *_battleView.ammoSupplyContainer;
    // The box goes in before the plane, so the plane is drawn over it.
    layer.addChild(box);
    layer.addChild(plane);
    // The box follows unseen; release() sets the alpha back to 1.
    box->setAlpha(0);
    plane->setY(float(START_Y));
    box->setY(float(START_Y));
    // 6.
    SoundsPlayer::playPlaneRightToLeft();
    // 7.
    const Course& c = _facingRight ? FACING_RIGHT : FACING_LEFT;
    plane->setX(float(c.planeStartX));
    plane->setScaleX(_facingRight ? 1 : -1);
    // Mirroring flips the picture about its pivot. With the pivot at the full width, x is still
    // the left edge of what is seen, so releaseTest() can read it the same way in both directions.
    plane->setPivotX(_facingRight ? 0 : plane->planeWidth());
    box->setX(float(c.boxStartX));
    std::weak_ptr<AmmoPlaneController> weak = std::static_pointer_cast<AmmoPlaneController>(shared_from_this());
    std::weak_ptr<AmmoPlaneView> weakPlane = plane;
    tweens.to(plane, c.planeTime, {{"x", c.planeEndX}}, linear(group).onUpdate([weak] {
        if (auto self = weak.lock()) self->releaseTest();
    }).onComplete([weakPlane] {
        // The bob below repeats without end, so the end of the crossing has to stop it.
        if (auto p = weakPlane.lock()) platform::Tweener::instance().killTweensOf(p);
    }));
    tweens.to(plane, c.bobTime, {{"y", BOB_Y}}, linear(group).repeat(-1).yoyo());
    // Facing left, the x this tween has reached at the release is where the box falls; facing
    // right, release() overwrites it.
    tweens.to(box, c.boxTime, {{"x", c.boxEndX}}, linear(group).delay(BOX_DELAY));
    // 8.
    if (_camera.zoomer) _camera.zoomer->spyPlane(box);
}

void AmmoPlaneController::releaseTest() {
    if (!updateAmmoWithPlane) return;
    auto plane = view();
    if (!plane) return;
    // The plane's trailing edge must be past the tank. Facing right, a plane 600 wide and a tank
    // at x 500 release at plane x -100, about 3.6 s into the crossing (3400 of 3800 units in 4 s).
    // Facing left, a tank at x 2000 releases at 2040, after about 4.1 s.
    const bool passed = _facingRight ? plane->x() + plane->planeWidth() <= _tankPoint.x
                                     : plane->x() >= _tankPoint.x + LEFT_RELEASE_MARGIN;
    if (passed) release();
}

void AmmoPlaneController::release() {
    // Cleared first, so the later updates of the crossing, which goes on to its end, do not
    // release the box again.
    updateAmmoWithPlane = false;
    auto plane = view();
    auto box = plane->ammoBox;
    auto& tweens = platform::Tweener::instance();
    // The follow tween has to stop before x is set, or its next step would carry the box away from
    // the tank.
    tweens.killTweensOf(box);
    box->setAlpha(1);
    // Facing right, the box drops from START_Y straight above the tank. Facing left, it keeps the
    // x it has reached and takes the plane's height of that moment, somewhere in the bob between
    // -300 and -450.
    if (_facingRight) box->setX(_tankPoint.x);
    else box->setY(plane->y());
    if (observer) observer("boxReleased", *this);

    const auto group = _drop.group();
    const double fall = (_facingRight ? FACING_RIGHT : FACING_LEFT).fallTime;
    std::weak_ptr<AmmoPlaneController> weak = std::static_pointer_cast<AmmoPlaneController>(shared_from_this());
    // Both the fall and the shrink end in land(), whose _landed flag lets only the first call
    // through.
    auto landing = [weak] {
        if (auto self = weak.lock()) self->land();
    };
    tweens.to(box, fall, {{"y", _tankPoint.y}}, linear(group).onComplete(landing));
    // The shrink ends 4.5 + 1.5 = 6 s after the release, together with the fall when facing left.
    // Facing right, the fall takes 4 s, so the box lands before the shrink starts and keeps its
    // full size.
    tweens.to(box, SHRINK_TIME, {{"scale", LANDED_SCALE}}, linear(group).delay(SHRINK_DELAY).onComplete(landing));
    // The swing: out to one side, then from side to side without end.
    tweens.to(box, 0.3, {{"rotation", radians(SWING_DEGREES)}}, linear(group));
    // Waits 0.3 s for the first swing to reach +20 degrees, then goes between there and -20, 0.9 s
    // each way. Only the kill in land() or a clean-up ends it.
    tweens.to(box, 0.9, {{"rotation", radians(-SWING_DEGREES)}}, linear(group).delay(0.3).repeat(-1).yoyo());
}

void AmmoPlaneController::land() {
    if (_landed) return;
    _landed = true;
    auto plane = view();
    auto box = plane->ammoBox;
    auto& tweens = platform::Tweener::instance();
    // 1. and 2. The fall's two tweens end in the same frame when the box shrinks (facing left); the
    // one that lands first stops the other before its last step, so the landing writes both ends.
    SoundsPlayer::playSupplyDropHitTank();
    const bool shrinking = box->scaleX() < 1;
    tweens.killTweensOf(box);
    box->setY(_tankPoint.y);
    if (shrinking) box->setScale(float(LANDED_SCALE));
    if (_camera.zoomer) _camera.zoomer->stopSpyAmmo();
    if (observer) observer("boxLanded", *this);
    // 3.
    collect();
    // 4.
    const auto group = _drop.group();
    tweens.to(box, 0.2, {{"alpha", 0}}, platform::TweenOptions().group(group));
    if (auto* ui = hud()) tweens.to(ui->shared_from_this(), 0.1, {{"alpha", 1}}, platform::TweenOptions().group(group));
}

void AmmoPlaneController::collect() {
    auto* ui = hud();
    auto plane = view();
    // Leaving here means no icon, no shot and no announcement for this drop.
    if (!ui || !plane) return;
    auto& tweens = platform::Tweener::instance();
    const auto group = _drop.group();
    // 1.
    const int kind = ui->ammoPanelModel ? ui->ammoPanelModel->getSupplyAmmoNum() : 0;
    // Each supply kind has its slot in the shells panel, 45 units apart: kind 2 aims 90 to the
    // right of the panel's x.
    const double targetX = (ui->ammoPanelView ? ui->ammoPanelView->x() : 0) + kind * PANEL_STEP;
    // 2.
    starBurst(plane->ammoBox->x(), plane->ammoBox->y() + plane->parashoot->height());
    // 3.
    std::weak_ptr<AmmoPlaneController> weak = std::static_pointer_cast<AmmoPlaneController>(shared_from_this());
    double iconWidth = 0;
    if (ammoBoxAsset) {
        const auto& body = _mission.playerModel->body();
        // The icon flies over the HUD, outside the layers the camera moves, so the tank's present
        // position is turned into global coordinates. It is read afresh here, unlike _tankPoint.
        const platform::Point at =
            body->parent() ? body->parent()->localToGlobal({body->x(), body->y()}) : platform::Point{body->x(), body->y()};
        ammoBoxAsset->setPosition(at.x, at.y);
        ammoBoxAsset->setVisible(true);
        ammoBoxAsset->setScale(float(ICON_SCALE));
        ui->addChild(ammoBoxAsset);
        // Read after the scaling, so a clip 100 wide counts as 40.
        iconWidth = ammoBoxAsset->width();
        tweens.to(ammoBoxAsset, ICON_FLIGHT, {{"x", targetX + iconWidth}, {"y", 0}},
                  platform::TweenOptions().group(group).onComplete([weak] {
            auto self = weak.lock();
            if (!self) return;
            if (self->ammoBoxAsset) self->ammoBoxAsset->setVisible(false);
            auto* hudRoot = self->hud();
            if (hudRoot && hudRoot->ammoPanelModel) hudRoot->ammoPanelModel->addBasicAmmo();
            if (observer) observer("collected", *self);
        }));
    } else {
        // Without the icon the shot still arrives after the same 0.6 s, and in the same group, so
        // a clean-up stops it too.
        tweens.delayedCall(ICON_FLIGHT, [weak] {
            auto self = weak.lock();
            auto* hudRoot = self ? self->hud() : nullptr;
            if (hudRoot && hudRoot->ammoPanelModel) hudRoot->ammoPanelModel->addBasicAmmo();
            if (self && observer) observer("collected", *self);
        }, platform::CallOptions(weak, group));
    }
    // 4. The "+1" once the icon is there.
    if (ammoPlusOne && ui->ammoLeftContainer) {
        ammoPlusOne->setPosition(float(targetX + iconWidth), 25);
        ammoPlusOne->setAlpha(0);
        ammoPlusOne->setScale(0.2f);
        ui->ammoLeftContainer->addChild(ammoPlusOne);
        const double burstX = targetX + iconWidth;
        // Counted from the landing, the "+1" rises and grows from 0.6 to 1.2 s, fades in from 0.6
        // to 0.8 and fades out from 1.0 to 1.2, so it is gone just as its rise ends.
        tweens.to(ammoPlusOne, 0.6, {{"y", -5}, {"scale", GameplayVals::PLAY_SCREEN_SCALE}},
                  platform::TweenOptions().delay(ICON_FLIGHT).group(group).onStart([weak, burstX] {
            if (auto self = weak.lock()) self->starBurst(burstX, GameplayVals::DEVICE_HEIGHT / 2);
        }));
        tweens.to(ammoPlusOne, 0.2, {{"alpha", 1}}, platform::TweenOptions().delay(ICON_FLIGHT).group(group));
        tweens.to(ammoPlusOne, 0.2, {{"alpha", 0}}, platform::TweenOptions().delay(1).group(group));
    }
    // 5.
    if (ammoBoxAsset) ammoBoxAsset->gotoAndStop(kind + 1);
    // 6.
    if (ui->extraAmmoModel) {
        // This goes out at the landing, while the shot is added only when the icon arrives 0.6 s
        // later.
        GamePlayEvent loaded(GamePlayEvent::EXTRA_AMMO_LOADED);
        GamePlayModel::logEvent(loaded);
        ui->extraAmmoModel->dispatchEvent(loaded);
    }
}

void AmmoPlaneController::starBurst(double x, double y) {
    auto* layer = _battleView.collectionsContainer.get();
    auto frames = platform::AssetManager::instance().getTextures("StarsAnimation");
    // With no layer or no frames the burst is skipped; the drop itself goes on.
    if (!layer || frames.empty()) return;
    auto stars = platform::MovieClip::make(frames, STAR_FPS);
    stars->setName("StarsAnimation");
    stars->setLoop(false);
    stars->setTouchable(false);
    // The pivot is set to the middle so that x and y name the centre of the burst.
    stars->setPivot(stars->width() / 2, stars->height() / 2);
    stars->setPosition(float(x), float(y));
    layer->addChild(stars);
    platform::Juggler::main().add(stars);
    // Bursts that ended are let go here, not inside their own end notice.
    std::erase_if(_bursts, [](const Burst& b) { return !b.clip->parent(); });
    // A raw pointer is enough because the entry in _bursts keeps the clip alive as long as its
    // subscription. A shared pointer in the clip's own listener could make the clip hold itself.
    platform::MovieClip* raw = stars.get();
    auto ended = stars->addEventListener(platform::DisplayEvents::COMPLETE, [raw](platform::Event&) {
        platform::Juggler::main().remove(raw);
        raw->removeFromParent();
    });
    _bursts.push_back({stars, std::move(ended)});
}

std::vector<std::shared_ptr<platform::MovieClip>> AmmoPlaneController::starBursts() const {
    std::vector<std::shared_ptr<platform::MovieClip>> playing;
    // An ended burst stays in the list until the next one starts, so the parent tells which are
    // still playing.
    for (const Burst& b : _bursts)
        if (b.clip->parent()) playing.push_back(b.clip);
    return playing;
}

void AmmoPlaneController::cleanUp() {
    // Cancelled before anything is taken down, so no pending step can release the box, land it or
    // add a shot afterwards.
    _drop.cancel();
    updateAmmoWithPlane = false;
    if (ammoBoxAsset) {
        ammoBoxAsset->setVisible(false);
        ammoBoxAsset->removeFromParent();
    }
    auto plane = view();
    // A plane that is off the stage has nothing to take down, and its position and tweens are left
    // alone.
    if (!plane || !plane->stage()) return;
    auto& tweens = platform::Tweener::instance();
    if (plane->ammoBox) {
        plane->ammoBox->removeFromParent();
        tweens.killTweensOf(plane->ammoBox);
    }
    plane->removeFromParent();
    tweens.killTweensOf(plane);
}

} // namespace game
