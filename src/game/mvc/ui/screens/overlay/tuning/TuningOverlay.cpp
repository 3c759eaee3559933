/*
 * Runs the workshop screen in which the player changes the parts of one tank, from choosing the
 * tank to saving it and leaving. Opening builds a tank visualisation that this overlay and the
 * parts strip share; edits stay in its working copy until a save writes them to the record and to
 * storage. Leaving with unsaved changes first asks through a warning, while a save plays a short
 * animation and then closes the overlay. Callbacks left by whoever opened the workshop run once,
 * after the closing action has been called.
 */
#include "game/mvc/ui/screens/overlay/tuning/TuningOverlay.hpp"

#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/data/persistence/PersistentTanks.hpp"
#include "game/mvc/data/tanks/EditedTankVO.hpp"
#include "game/mvc/data/tanks/SelectedTankVO.hpp"
#include "game/mvc/data/tanks/TankGroup.hpp"
#include "game/mvc/data/tanks/TanksProvider.hpp"
#include "game/mvc/data/tuning/TankFactory.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/services/uploader/UploadService.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "game/mvc/ui/buttons/StretchableButton.hpp"
#include "game/mvc/ui/screens/DesignStage.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "game/mvc/ui/screens/overlay/tuning/PartsScrollbar.hpp"
#include "game/mvc/ui/screens/overlay/tuning/TankThumbnailUpload.hpp"
#include "game/mvc/ui/screens/overlay/tuning/TankTuningVisualisation.hpp"
#include "game/mvc/ui/screens/overlay/tuning/TuningClips.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/text/TextField.hpp"

#include <algorithm>

namespace game {

namespace {

// Held weakly, so that remembering the last workshop does not keep a closed one alive.
std::weak_ptr<TuningOverlay>& built() {
    static std::weak_ptr<TuningOverlay> last;
    return last;
}

OverlaySystem* overlays() { return ScreensManager::instance().overlay(); }

// A variant stays free until saveEditedTank() clears its temporal flag; a null variant does not
// count as free.
bool isFree(const std::shared_ptr<TankVO>& variant) { return variant && variant->temporal; }

} // namespace

// build() calls shared_from_this(), which works only once a shared_ptr owns the object, so it runs
// here and not in the constructor. From here on instance() returns this workshop, even if an older
// one is still sliding out.
std::shared_ptr<TuningOverlay> TuningOverlay::make() {
    std::shared_ptr<TuningOverlay> workshop(new TuningOverlay());
    workshop->build();
    built() = workshop;
    return workshop;
}

std::shared_ptr<TuningOverlay> TuningOverlay::instance() { return built().lock(); }

void TuningOverlay::registerMaker() {
    OverlaySystem::setMaker(OverlaySystem::TUNING_OVERLAY, [] { return std::shared_ptr<Overlay>(TuningOverlay::make()); });
}

TuningOverlay::TuningOverlay() = default;

TuningOverlay::~TuningOverlay() {
    // checkIfSaved() puts the warning and the shade on the stage, not in this overlay, so removing
    // the overlay does not take them along.
    if (warning && warning->parent()) warning->removeFromParent();
    if (shadeSprite && shadeSprite->parent()) shadeSprite->removeFromParent();
}

void TuningOverlay::build() {
    setName("TuningOverlay");
    tuningOverlayMC = tuningClip("TuningOverlayMC");
    if (!tuningOverlayMC) {
        platform::Log::error("TuningOverlay: the clip TuningOverlayMC is missing; the workshop shows nothing");
        return;
    }
    addChild(tuningOverlayMC);
    // The handlers hold the workshop weakly: the buttons belong to clips it owns, and a strong
    // pointer would make a cycle that keeps it alive.
    std::weak_ptr<TuningOverlay> weak = std::static_pointer_cast<TuningOverlay>(shared_from_this());
    auto clip = [this](const std::string& name) { return tuningOverlayMC->getClipByName(name); };
    _partsScrollbar = PartsScrollbar::make(clip("canvas_parts"));
    UIMaker::makeThreeStateButtonOfMC(clip("btn_close"), [weak](platform::Event&) {
        if (auto self = weak.lock()) self->closeClickHandler();
    });
    // Takes the same unsaved check as the close button, only with the garage as its destination.
    UIMaker::makeThreeStateButtonOfMC(clip("btn_garage"), [weak](platform::Event&) {
        if (auto self = weak.lock()) self->checkIfSaved([] {
                if (auto* o = overlays()) o->garage();
            });
    });
    UIMaker::makeThreeStateButtonOfMC(clip("btn_save"), [weak](platform::Event&) {
        if (auto self = weak.lock()) self->saveClick();
    });
    if (auto reset = tuningOverlayMC->getChildByName("btnReset")) {
        btnReset = std::make_unique<StretchableButton>(reset, [weak](platform::Event&) {
            if (auto self = weak.lock()) self->resetClick();
        });
    }
    _btnNextPart = clip("btn_next_part");
    _btnPreviousPart = clip("btn_prev_part");
    UIMaker::makeThreeStateButtonOfMC(_btnNextPart, [weak](platform::Event&) {
        if (auto self = weak.lock(); self && self->_partsScrollbar) self->_partsScrollbar->nextItem();
    }, true);
    UIMaker::makeThreeStateButtonOfMC(_btnPreviousPart, [weak](platform::Event&) {
        if (auto self = weak.lock(); self && self->_partsScrollbar) self->_partsScrollbar->previousItem();
    }, true);
    if (auto send = clip("btn_send")) {
        send->setTouchGroup(true);
        UIMaker::makeDisabledUIElement(send);
    }
    if (auto badge = clip("btn_brumvale")) {
        badge->gotoAndStop(1);
        badge->setTouchGroup(true);
    }

    warning = tuningClip("WarningTankNotSaved");
    if (warning) {
        warning->setName("WarningTankNotSaved");
        UIMaker::makeThreeStateButtonOfMC(warning->getClipByName("btnOk"), [weak](platform::Event&) {
            if (auto self = weak.lock()) self->warningOk();
        });
        UIMaker::makeThreeStateButtonOfMC(warning->getClipByName("btnClose"), [weak](platform::Event&) {
            if (auto self = weak.lock()) self->warningClose();
        });
    }
    // Saving works without this clip too: mechanicAnimation() then goes straight to its closing
    // step.
    uniqueMechanic = tuningClip("MechanicSave");
    if (uniqueMechanic) {
        uniqueMechanic->setName("MechanicSave");
        uniqueMechanic->setTouchable(false);
    }
    // Keeps both texture sides at one pixel or more: a device size of 0 gives 1.
    const int w = std::max(1, int(GameplayVals::DEVICE_WIDTH)), h = std::max(1, int(GameplayVals::DEVICE_HEIGHT));
    shadeSprite = platform::Sprite::make();
    shadeSprite->setName("shadeSprite");
    // The texture is fully opaque; how dark it looks is set through alpha at each use, 0.75 behind
    // the warning and 0.7 behind the mechanic.
    shadez = platform::Image::make(platform::Texture::fromColor(w, h, 0xFF000000u));
    shadeSprite->addChild(shadez);
    flashBitmap = platform::Image::make(platform::Texture::fromColor(w, h, 0xFFFFFFFFu));
    // Taps pass through the flash while it fades.
    flashBitmap->setTouchable(false);
}

// ---- opening ---------------------------------------------------------------------------------------

std::shared_ptr<TankVO> TuningOverlay::chooseEditedTank() {
    // A tank already marked for editing wins. The selected tank is taken only when there is none,
    // and is then marked itself so that later lookups agree.
    auto tank = EditedTankVO::editedPlayerTank();
    if (!tank) {
        tank = SelectedTankVO::getTank();
        EditedTankVO::setEditedPlayerTank(tank);
    }
    if (!tank) return nullptr;
    // The stock tank gives way to the first free custom variant. With mod_1 saved and mod_2 still
    // temporal, editing mod_0 ends up on mod_2. If the group is gone, the stock tank stays the
    // edited one.
    if (tank->accessor == "mod_0") {
        if (auto group = tank->group.lock()) {
            if (isFree(group->mod_1)) EditedTankVO::setEditedTank(group, "mod_1");
            else if (isFree(group->mod_2)) EditedTankVO::setEditedTank(group, "mod_2");
            // Both custom slots are saved: the stock tank itself is edited (it is never marked
            // unsaved, as it always has its stored record).
            else EditedTankVO::setEditedPlayerTank(tank);
        }
    }
    // Asked for again instead of returning the local pointer, because setEditedTank() may have
    // switched to another variant.
    return EditedTankVO::editedPlayerTank();
}

// Has to follow each show(), which makes a fresh holder without position or mask.
void TuningOverlay::placeTank() {
    if (!tuneTank || !tuneTank->visualsHolderMC || !tuningOverlayMC) return;
    const std::string model = tuneTank->originalVO ? tuneTank->originalVO->name : std::string();
    float floorY = 400;
    if (auto shadows = tuningOverlayMC->getChildByName("shadows")) {
        shadows->setX(DESIGN_CENTRE_X - shadows->width() / 2);
        floorY = shadows->y();
    }
    const double w = TankFactory::retrieveTankWidth(model), h = TankFactory::retrieveTankHeight(model);
    // Centres the tank and lets its lower edge reach 20 below the floor line: with the floor at
    // 400 and a height of 150, y is 270 and the lower edge lies at 420.
    tuneTank->visualsHolderMC->setPosition(float(DESIGN_CENTRE_X - w / 2), float(floorY - h + 20));
    if (auto masker = tuningOverlayMC->getChildByName("masker")) tuneTank->setLeftMask(masker);
}

void TuningOverlay::openingWork() {
    if (!tuningOverlayMC) return;
    _partsScrollbar->reset();
    tuningOverlayMC->setPosition(DESIGN_CENTRE_X - tuningOverlayMC->width() / 2, DESIGN_CENTRE_Y - tuningOverlayMC->height() / 2);
    auto tank = chooseEditedTank();
    if (!tank) {
        platform::Log::error("TuningOverlay: no tank to edit");
        return;
    }
    // Remembered so that onHideComplete() can tell whether the edited mark still belongs to this
    // workshop.
    _editedTank = tank;
    platform::Log::info("TuningOverlay editing " + tank->name + " " + tank->accessor);
    // The old picture has to leave before the pointer is replaced, or its holder would stay on
    // screen under the new tank.
    if (tuneTank) tuneTank->hide();
    tuneTank = TankFactory::retrieveEditableTank(tank);
    _partsScrollbar->setTankVO(tuneTank);
    // The tank stands above the art and below the strip's controls' reach.
    tuneTank->show(std::static_pointer_cast<platform::DisplayObjectContainer>(shared_from_this()));
    tuneTank->editedSlot = "head";
    tuneTank->hoveredSlot.clear();
    placeTank();
    const std::string displayed = tank->displayedName.empty() ? tank->name : tank->displayedName;
    // The name is shown in a field taken out of the TankName clip and laid where the art's own
    // field sits, which is then hidden. When that clip or its field is missing, the art's field
    // stays visible with the same text.
    if (auto text = tuningOverlayMC->getDescendant<platform::TextField>("tank_name")) {
        text->setText(displayed);
        if (tankNameMC) tankNameMC.reset();
        tankNameMC = tuningClip("TankName");
        if (tankNameMC) {
            if (auto own = tankNameMC->getDescendant<platform::TextField>("tank_name")) {
                own->setText(displayed);
                own->removeFromParent();
                own->setPosition(text->x(), text->y());
                own->setTouchable(false);
                text->setVisible(false);
                tuningOverlayMC->addChild(own);
            }
        }
    }
    // show() drew the outlines before editedSlot became "head", so they are worked out again here.
    tuneTank->removeOutlines();
    tuneTank->setOutlines();
    tank_name = tuneTank->modifiedVO->getName();
}

void TuningOverlay::defaultIntroTransition() {
    Overlay::defaultIntroTransition();
    openingWork();
}

void TuningOverlay::introFromGarage() {
    // The tank is placed before the slide starts, so it moves in with the overlay as its child.
    // The overlay starts one device width to the left and ends at x 0.
    openingWork();
    setPosition(-float(GameplayVals::DEVICE_WIDTH), 0);
    tween(std::static_pointer_cast<TuningOverlay>(shared_from_this()), SCREEN_SLIDE_SECONDS, {{"x", 0}});
}

void TuningOverlay::openOnPart(const std::string& slot, const std::string& part, Callback cb) {
    // Needs a workshop that has already opened a tank; before that the call does nothing and does
    // not keep the callback.
    if (!tuneTank) return;
    // On the slot the strip already shows (the head, after opening) a second choice would cycle
    // the part: only centre the strip there.
    if (_partsScrollbar->slot != slot) {
        tuneTank->editedSlot = slot;
        tuneTank->onPartChange();
    }
    // Comes after the slot change, because the strip has to show the slot's parts before it can
    // centre on one of them.
    _partsScrollbar->centerOnItem(part);
    callback = std::move(cb);
}

void TuningOverlay::refreshPartsScrollbar(const std::string& slot) {
    if (_partsScrollbar) _partsScrollbar->setSlot(slot);
}

// ---- leaving ---------------------------------------------------------------------------------------

void TuningOverlay::closeClickHandler() {
    checkIfSaved([] {
        if (auto* o = overlays()) o->none();
    });
}

// Without changes the action and the callbacks run at once. Otherwise the action waits in
// warningFunc until the player answers: warningClose() runs it, warningOk() drops it.
void TuningOverlay::checkIfSaved(std::function<void()> action) {
    if (!tuneTank || !tuneTank->modified) {
        if (action) action();
        handleCallback();
        return;
    }
    auto* stage = this->stage();
    if (!stage || !warning) return;
    shadez->setAlpha(0.75f);
    // On the stage the device-sized texture needs no scaling; this also undoes the scale that
    // mechanicAnimation() may have left on the shade.
    shadeSprite->setScale(1);
    shadeSprite->setPosition(0, 0);
    stage->addChild(shadeSprite);
    warning->setScaleX(float(GameplayVals::DEVICE_SCALE_X));
    warning->setScaleY(float(GameplayVals::DEVICE_SCALE_Y));
    // Centred, then moved 35 to the right: on a device 1000 wide, a warning 400 wide gets x 335.
    warning->setPosition(float(GameplayVals::DEVICE_WIDTH / 2 - warning->width() / 2 + 35),
                         float(GameplayVals::DEVICE_HEIGHT / 2 - warning->height() / 2));
    stage->addChild(warning);
    SoundsPlayer::playPopup();
    warningFunc = std::move(action);
}

void TuningOverlay::warningOk() {
    if (warning && warning->parent()) warning->removeFromParent();
    // The waiting destination is dropped because the save closes the overlay by itself in
    // mechanicRisen(). The shade stays up for now; mechanicAnimation() takes it off the stage and
    // reuses it.
    warningFunc = nullptr;
    saveClick();
}

// Leaves without saving: the record keeps its old values, and the edits go when the visualisation
// is released.
void TuningOverlay::warningClose() {
    if (warning && warning->parent()) warning->removeFromParent();
    if (shadeSprite->parent()) shadeSprite->removeFromParent();
    // Moved out and cleared before the call, so that an action which comes back to this overlay
    // finds no stale one. The explicit nullptr is needed because a moved-from std::function has no
    // specified content.
    auto action = std::move(warningFunc);
    warningFunc = nullptr;
    if (action) action();
    else if (auto* o = overlays()) o->none();
    handleCallback();
}

void TuningOverlay::handleCallback() {
    // The overlay system's callback runs first, then this workshop's own. Both are cleared before
    // they are called, so neither can run twice, even if it leads back here.
    if (auto* o = overlays(); o && o->gotoTuningOnVictoryReturnCallback) {
        auto back = std::move(o->gotoTuningOnVictoryReturnCallback);
        o->gotoTuningOnVictoryReturnCallback = nullptr;
        back();
    }
    if (callback) {
        auto own = std::move(callback);
        callback = nullptr;
        own();
    }
}

void TuningOverlay::defaultOutroTransition() {
    std::weak_ptr<TuningOverlay> weak = std::static_pointer_cast<TuningOverlay>(shared_from_this());
    // The overlay is taken down only when the slide ends; until then the tank and its picture stay
    // in place.
    tween(std::static_pointer_cast<TuningOverlay>(shared_from_this()), SCREEN_SLIDE_SECONDS, {{"y", SCREEN_OFF_STAGE}},
          platform::TweenOptions().onComplete([weak] {
              if (auto self = weak.lock()) self->onHideComplete();
          }));
}

void TuningOverlay::outroToGarage() {
    std::weak_ptr<TuningOverlay> weak = std::static_pointer_cast<TuningOverlay>(shared_from_this());
    // Slides out to the left, the side from which introFromGarage() brings the workshop in.
    tween(std::static_pointer_cast<TuningOverlay>(shared_from_this()), SCREEN_SLIDE_SECONDS, {{"x", -GameplayVals::STAGE_WIDTH}},
          platform::TweenOptions().onComplete([weak] {
              if (auto self = weak.lock()) self->onHideComplete();
          }));
}

void TuningOverlay::onHideComplete() {
    // hide() has to come before the reset, since it takes the picture out of this overlay and ends
    // its reactions.
    if (tuneTank) tuneTank->hide();
    tuneTank.reset();
    // A newer workshop may already edit a tank (even this same one): leave it alone.
    const bool newest = instance().get() == this;
    // The mark is cleared only if it still names this workshop's tank, so a tank that other code
    // has marked since then stays marked.
    if (auto mine = _editedTank.lock(); newest && mine && EditedTankVO::editedPlayerTank() == mine) EditedTankVO::reset();
    if (warning && warning->parent()) warning->removeFromParent();
    if (shadeSprite->parent()) shadeSprite->removeFromParent();
    Overlay::onHideComplete();
}

// ---- saving ----------------------------------------------------------------------------------------

void TuningOverlay::saveEditedTank() {
    // Callers must make sure tuneTank is set. A visualisation without a record has nothing to save
    // into, so nothing is stored.
    auto tank = tuneTank->originalVO;
    if (!tank) return;
    tank->temporal = false;
    // Fills the record from the working copy, so it must come before saveTunedTank(), which is
    // handed that record.
    tuneTank->saveVO();
    // From now on checkIfSaved() lets the player leave without the warning.
    tuneTank->modified = false;
    // The choice of the tank and the tank itself reach the device in one write.
    ActionSave together;
    SelectedTankVO::setSelectedTank(tank);
    PersistenceManager::persistentTanks()->saveTunedTank(*tank);
    StorageServiceProvider::saveFile();
}

void TuningOverlay::saveClick() {
    if (!tuneTank) return;
    saveEditedTank();
    platform::Log::info("saving - check if icon exists , v3");
    std::weak_ptr<TuningOverlay> weak = std::static_pointer_cast<TuningOverlay>(shared_from_this());
    // With a picture server the thumbnail is checked, and sent when it is missing.
    if (!UploadService::pictureServer().empty()) {
        const auto& working = tuneTank->modifiedVO ? tuneTank->modifiedVO : tuneTank->originalVO;
        // The upload gets a tank of its own, so later edits to the working copy object do not
        // replace what it was given.
        auto copy = working ? std::make_shared<TankVO>(*working) : nullptr;
        const std::string name = tank_name;
        TankThumbnailUpload::start(copy, name, [weak] {
            if (auto self = weak.lock()) self->isRequestCompleted = true;
        });
    }
    // Set whether or not an upload was started, so cameraFlash() does not wait for the picture
    // server.
    isRequestCompleted = true;
    for (double at : {0.2, 0.4})
        after(at, [weak] {
            if (auto self = weak.lock()) self->cameraFlash();
        });
    mechanicAnimation();
}

void TuningOverlay::cameraFlash() {
    // mechanicIsTweening holds from the start of the mechanic's fall until mechanicLanded(), 0.5 s
    // later, and no flash is shown in that time.
    if (!isRequestCompleted || mechanicIsTweening) return;
    if (uniqueMechanic)
        if (auto info = uniqueMechanic->getChildByName("infoTankSaved")) info->setVisible(true);
    // The last fade left the alpha at 0, so it has to be raised again before the bitmap is shown.
    flashBitmap->setAlpha(1);
    addChild(flashBitmap);
    std::weak_ptr<platform::Image> flash = flashBitmap;
    tween(flashBitmap, 0.5, {{"alpha", 0}}, platform::TweenOptions().onComplete([flash] {
        if (auto f = flash.lock(); f && f->parent()) f->removeFromParent();
    }));
}

void TuningOverlay::removeShadeAndMechanic() {
    if (shadeSprite->parent()) shadeSprite->removeFromParent();
    if (uniqueMechanic && uniqueMechanic->parent()) uniqueMechanic->removeFromParent();
}

void TuningOverlay::mechanicAnimation() {
    // After warningOk() the shade is still on the stage, so it is taken off before being added to
    // this overlay.
    removeShadeAndMechanic();
    shadez->setAlpha(0.7f);
    // The shade lies in the workshop's own (design) space and covers the whole device.
    shadeSprite->setScaleX(1.0f / float(std::max(0.01, GameplayVals::DEVICE_SCALE_X)));
    // Cancels the device scale: at a scale of 2 the shade gets 0.5, which brings it back to device
    // size. The lower bound avoids a division by zero; a scale of 0 gives a factor of 100.
    shadeSprite->setScaleY(1.0f / float(std::max(0.01, GameplayVals::DEVICE_SCALE_Y)));
    shadeSprite->setPosition(0, 0);
    addChild(shadeSprite);
    if (!uniqueMechanic) {
        mechanicRisen();
        return;
    }
    const float h = uniqueMechanic->height();
    // Starts just above the top edge: a mechanic 300 high begins at y -300 and falls to -25, so
    // its top 25 units stay out of view.
    uniqueMechanic->setPosition(DESIGN_CENTRE_X - uniqueMechanic->width() / 2, -h);
    addChild(uniqueMechanic);
    // Set before the tween starts and cleared in mechanicLanded(); cameraFlash() reads it.
    mechanicIsTweening = true;
    if (auto info = uniqueMechanic->getChildByName("infoTankSaved")) info->setVisible(true);
    SoundsPlayer::playMechanicDown();
    std::weak_ptr<TuningOverlay> weak = std::static_pointer_cast<TuningOverlay>(shared_from_this());
    tween(uniqueMechanic, 0.5, {{"y", -25}}, platform::TweenOptions().onComplete([weak] {
        if (auto self = weak.lock()) self->mechanicLanded();
    }));
}

void TuningOverlay::mechanicLanded() {
    mechanicIsTweening = false;
    SoundsPlayer::playMechanicUp();
    std::weak_ptr<TuningOverlay> weak = std::static_pointer_cast<TuningOverlay>(shared_from_this());
    const double up = -double(uniqueMechanic->height());
    // Waits 0.5 s and then rises for 0.5 s, so with the fall the whole animation takes about 1.5 s
    // before the workshop closes.
    tween(uniqueMechanic, 0.5, {{"y", up}}, platform::TweenOptions().delay(0.5).onComplete([weak] {
              if (auto self = weak.lock()) self->mechanicRisen();
          }));
}

// The last step of a save. The overlay is told to close before the callbacks run, so a screen
// opened by a callback is not closed again by none().
void TuningOverlay::mechanicRisen() {
    removeShadeAndMechanic();
    if (auto* o = overlays()) o->none();
    handleCallback();
}

void TuningOverlay::resetClick() {
    if (!tuneTank) return;
    const std::string model = tuneTank->originalVO ? tuneTank->originalVO->name : std::string();
    const auto& templates = TanksProvider::getTemplate();
    // A model without a template keeps its current core parts; the accessories are still reset
    // below.
    if (auto it = templates.find(model); it != templates.end() && it->second) tuneTank->modifiedVO->copyValuesFrom(*it->second);
    // A reset counts as an unsaved change: the record keeps its values until the player saves.
    tuneTank->modified = true;
    // The old holder goes first because show() makes another one. The accessories are set to
    // "set0" in between, so the new drawing already shows their placeholders.
    tuneTank->hide();
    tuneTank->onHardReset();
    tuneTank->show(std::static_pointer_cast<platform::DisplayObjectContainer>(shared_from_this()));
    // Keep the tank below the controls drawn over it (the shade, the mechanic).
    tuneTank->editedSlot = "head";
    tuneTank->hoveredSlot.clear();
    // The holder is new, so its position and mask have to be set again.
    placeTank();
}

// Changes and saves one part without opening the screen: show() is not called, so no pictures are
// drawn and the new part goes straight into the working copy.
void TuningOverlay::saveOnPart(const std::string& slot, const std::string& part, Callback cb) {
    auto tank = chooseEditedTank();
    if (!tank) return;
    _editedTank = tank;
    tuneTank = TankFactory::retrieveEditableTank(tank);
    tuneTank->editedSlot = slot;
    // Only the named slot takes the part: a paint job comes as the hull's, and the tower and the
    // cannon keep their paint until the player puts the job on them in the workshop.
    if (auto* s = tuneTank->modifiedVO->slot(slot)) *s = part;
    // Only stored here; saving does not call it, handleCallback() does.
    callback = std::move(cb);
    saveEditedTank();
}

} // namespace game
