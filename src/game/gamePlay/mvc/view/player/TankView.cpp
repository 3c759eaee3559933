#include "game/gamePlay/mvc/view/player/TankView.hpp"

#include "game/gamePlay/mvc/controller/player/TankController.hpp"
#include "game/gamePlay/mvc/model/player/TankModel.hpp"
#include "game/gamePlay/mvc/view/player/TankViewUtils.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/display/Texture.hpp"
#include "platform/vector/Shape.hpp"

#include <cmath>

namespace game {

namespace {

constexpr float EFFECT_FPS = 24;
// The fire image's steps, a frame or two apart at 30 fps.
constexpr double FIRE_STEP_SECONDS = 2.0 / 30;

std::shared_ptr<platform::MovieClip> effectClip(const std::string& name) {
    auto frames = platform::AssetManager::instance().getTextures(name);
    if (frames.empty()) frames.push_back(TankViewUtils::texture(name, 8, 8));
    auto clip = platform::MovieClip::make(frames, EFFECT_FPS);
    clip->setLoop(false);
    clip->stop();
    clip->setVisible(false);
    clip->setTouchable(false);
    return clip;
}

double radians(double degrees) { return degrees * M_PI / 180.0; }

// The aim tool's two pictures, 40 px wide.
std::shared_ptr<platform::Image> aimArrow() { return platform::Image::make(TankViewUtils::texture("AimArrow", 40, 32)); }
std::shared_ptr<platform::Image> aimCorpus() { return platform::Image::make(TankViewUtils::texture("AimCorpus", 40, 14)); }

} // namespace

std::shared_ptr<TankView> TankView::make(const std::shared_ptr<TankModel>& model, const std::shared_ptr<TankController>& controller) {
    std::shared_ptr<TankView> view(new TankView(model));
    view->build();
    view->init(controller);
    return view;
}

void TankView::build() {
    _body = platform::Sprite::make();
    _body->setName("tankBody");
    cannonBody = platform::Sprite::make();
    cannonBody->setName("cannonBody");
    // The aim tool and its never-shown twin.
    aimToolArrow = aimArrow();
    aimToolCorpus = aimCorpus();
    aimTool = platform::Sprite::make();
    aimTool->setName("aimTool");
    aimTool->setTouchable(false);
    TankViewUtils::setUpAimTool(*aimTool, *aimToolArrow, *aimToolCorpus);
    aimToolGhost = platform::Sprite::make();
    TankViewUtils::setUpAimTool(*aimToolGhost, *aimArrow(), *aimCorpus());
    aimToolGhost->setVisible(false);
    // The parachute of the drop, pivot at its bottom centre.
    parashoot = platform::Image::make(TankViewUtils::clipTexture("Parashoot", 220, 180));
    parashoot->setPivot(parashoot->width() / 2, parashoot->height());
    parashoot->setVisible(false);
    parashoot->setTouchable(false);
    _body->addChild(parashoot);
    // The effects, hidden until a shot.
    bottomDust = effectClip("bottomDust");
    bottomDust->setPivot(bottomDust->width() / 2, bottomDust->height() * 0.8f);
    topDust = effectClip("topDust");
    topDust->setPivot(0, topDust->height() / 2);
    fireFlame = effectClip("fireFlame");
    fireFlame->setPivot(0, fireFlame->height() / 2);
    topSpot1 = platform::Image::make(TankViewUtils::texture("topSpot1", 16, 16));
    topSpot1->setPivot(topSpot1->width() / 2, topSpot1->height() / 2);
    topSpot1->setVisible(false);
    topSpot1->setTouchable(false);
}

void TankView::setSpritesheet(const TankSpritesheetVO& sheet) {
    // 1. The previous skin's pictures go.
    tankSpritesheet = sheet;
    for (const auto& part : _parts) _body->removeChild(part);
    _parts.clear();
    const float H = sheet.body ? float(sheet.body->height()) : 0;
    const platform::Point R = sheet.bodyRotPoint;
    // 2. The barrel about its rotation point, on top.
    cannonBody->removeChildren();
    cannonBody->setPosition(sheet.cannonPos.x - R.x + sheet.cannonRotPoint.x, sheet.cannonPos.y - H + sheet.cannonRotPoint.y);
    auto cannonBitmap = sheet.cannon ? sheet.cannon : platform::BitmapData::make(1, 1);
    cannonImg = platform::Image::make(platform::Texture::fromBitmapData(cannonBitmap));
    cannonBody->addChild(cannonImg);
    cannonBody->setPivot(sheet.cannonRotPoint.x, sheet.cannonRotPoint.y);
    _body->addChild(cannonBody);
    // 3. Head, then body.
    auto headBitmap = sheet.head ? sheet.head : platform::BitmapData::make(1, 1);
    headImg = platform::Image::make(platform::Texture::fromBitmapData(headBitmap));
    headImg->setPosition(sheet.headPos.x - R.x, sheet.headPos.y - H);
    auto bodyBitmap = sheet.body ? sheet.body : platform::BitmapData::make(1, 1);
    bodyImg = platform::Image::make(platform::Texture::fromBitmapData(bodyBitmap));
    bodyImg->setPosition(-R.x, -H);
    _body->addChild(headImg);
    _body->addChild(bodyImg);
    _parts = {headImg, bodyImg};
    // 4. The aim tool at the barrel, at the back.
    aimTool->setPosition(cannonBody->x(), cannonBody->y());
    _body->addChildAt(aimTool, 0);
    // 5. The parachute over the head.
    parashoot->setPosition(headImg->x() + headImg->width() / 2, float(sheet.headPos.y - headBitmap->height() / 2.0));
    // 6. The effects on top, the muzzle spot just above the aim tool.
    _body->addChild(bottomDust);
    _body->addChild(fireFlame);
    _body->addChild(topDust);
    _body->addChildAt(topSpot1, 1);
    // 7. The fire image of this skin.
    renderFireImage();
}

void TankView::renderFireImage() {
    // Drawing the fire image takes a good part of a frame, and a new skin comes with a new level,
    // whose first frame has enough to do; the image is first shown when the tank fires. So it is
    // drawn in two steps on the next frames but one, for the body and aim of now; a shot before
    // that finishes it at once.
    if (tankImage) tankImage->removeFromParent();
    tankImage.reset();
    _fireStep.cancel();
    _pendingFire = PendingFire{_body->getBounds(_body.get()), aimTool->rotation(), std::nullopt};
    std::weak_ptr<TankView> self = std::static_pointer_cast<TankView>(shared_from_this());
    _fireStep = platform::Juggler::main().repeatCall(
        [self] {
            if (auto view = self.lock()) view->drawFireStep();
        },
        FIRE_STEP_SECONDS, 2, platform::CallOptions(self));
}

void TankView::drawFireStep() {
    if (!_pendingFire) return;
    if (_pendingFire->silhouette) finishFireImage();
    else _pendingFire->silhouette = TankViewUtils::drawFireSilhouette(_pendingFire->bodyBounds, tankSpritesheet,
                                                                      _pendingFire->aimRotation);
}

void TankView::finishFireImage() {
    if (!_pendingFire) return;
    _fireStep.cancel();
    PendingFire pending = std::move(*_pendingFire);
    _pendingFire.reset();
    if (!pending.silhouette)
        pending.silhouette = TankViewUtils::drawFireSilhouette(pending.bodyBounds, tankSpritesheet, pending.aimRotation);
    auto texture = TankViewUtils::drawFireCover(*pending.silhouette, _yellowRect, _gradient, _tankCover);
    tankImage = platform::Image::make(texture);
    const auto& sheet = tankSpritesheet;
    float pivotY = sheet.bodyRotPoint.y + 100;
    if (sheet.headless && sheet.head) pivotY += float(sheet.head->height() - 18);
    tankImage->setPivot(sheet.bodyRotPoint.x, pivotY);
    tankImage->setName("tankFireImage");
    tankImage->setTouchable(false);
    tankImage->setVisible(false);
}

void TankView::tintAim(double) {
    aimToolArrow->setColor(AIM_COLOR);
    aimToolCorpus->setColor(AIM_COLOR);
}

void TankView::setBarrelAngle(double degreesValue) {
    _barrelAngle = degreesValue;
    cannonBody->setRotation(float(radians(degreesValue)));
}

double TankView::barrelLength() const {
    const double w = cannonImg ? cannonImg->texture()->width() : 0;
    return w * 0.5 - cannonBody->x();
}

platform::Point TankView::barrelPivotGlobal() const {
    auto* layer = _body->parent();
    if (!layer) return OFF_LAYER;
    const float w = cannonBody->getBounds(_body.get()).width;
    return cannonBody->getTransformationMatrix(layer).transformPoint(w - 45, 0);
}

void TankView::fire() {
    // 1. The muzzle along the barrel.
    const double r = cannonBody->rotation();
    const double reach = barrelLength() + 40;
    cannon_end_point = platform::Point(float(cannonBody->x() + reach * std::cos(r)), float(cannonBody->y() + reach * std::sin(r)));
    // 2. Dust and flame from their second frame, once.
    auto& clock = platform::Juggler::main();
    for (const auto& clip : {bottomDust, fireFlame, topDust}) {
        clip->setVisible(true);
        clock.remove(clip.get());
        clock.add(clip);
        clip->gotoAndPlay(1);
    }
    for (const auto& clip : {fireFlame, topDust}) {
        clip->setPosition(cannon_end_point.x, cannon_end_point.y);
        clip->setRotation(float(r));
    }
    bottomDust->setPosition(0, 0);
    // 3. The fire image over the tank for 0.2 s.
    finishFireImage();
    if (tankImage) {
        if (auto* layer = _body->parent()) {
            if (tankImage->parent() != layer) {
                tankImage->removeFromParent();
                layer->addChildAt(tankImage, layer->getChildIndex(_body.get()) + 1);
            }
        }
        tankImage->setPosition(_body->x(), _body->y());
        tankImage->setRotation(_body->rotation());
        tankImage->setScaleX(_body->scaleX() < 0 ? -1.0f : 1.0f);
        tankImage->setVisible(true);
        std::weak_ptr<platform::Image> image = tankImage;
        clock.delayCall(
            [image] {
                if (auto i = image.lock()) i->setVisible(false);
            },
            0.2, platform::CallOptions(image));
    }
    // 4. The muzzle spot for 0.1 s.
    topSpot1->setPosition(cannon_end_point.x, cannon_end_point.y);
    topSpot1->setVisible(true);
    std::weak_ptr<platform::Image> spot = topSpot1;
    clock.delayCall(
        [spot] {
            if (auto s = spot.lock()) s->setVisible(false);
        },
        0.1, platform::CallOptions(spot));
}

} // namespace game
