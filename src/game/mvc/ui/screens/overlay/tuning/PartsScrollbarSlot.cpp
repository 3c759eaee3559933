/*
 * Builds one tile as a sprite layered from touch area, picture, glow and lock, and turns pointer
 * events into actions. A click goes to `selectSlot`, which either refuses or hands the tile to the
 * strip's handler; the strip in turn drives the glow and the unlock animation. `locked` decides
 * clicks and hover, while the lock picture is separate, so that an owned tile can still show a
 * lock opening.
 */
#include "game/mvc/ui/screens/overlay/tuning/PartsScrollbarSlot.hpp"

#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "game/mvc/ui/screens/overlay/tuning/TuningClips.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TouchEvent.hpp"

#include <algorithm>

namespace game {

using platform::TouchEvent;

std::shared_ptr<PartsScrollbarSlot> PartsScrollbarSlot::make(std::shared_ptr<platform::DisplayObject> picture,
                                                             std::string name, bool locked, int index, Handler handler) {
    std::shared_ptr<PartsScrollbarSlot> tile(
        new PartsScrollbarSlot(std::move(picture), std::move(name), locked, index, std::move(handler)));
    // `build` takes weak pointers to the tile, which work once a `shared_ptr` owns it; in the
    // constructor they would be empty.
    tile->build();
    return tile;
}

PartsScrollbarSlot::PartsScrollbarSlot(std::shared_ptr<platform::DisplayObject> picture, std::string name, bool isLocked,
                                       int i, Handler onSelect)
    : mclip(std::move(picture)), mname(std::move(name)), locked(isLocked), index(i), handler(std::move(onSelect)) {}

void PartsScrollbarSlot::build() {
    slotSprite = platform::Sprite::make();
    slotSprite->setName("tile_" + mname);
    auto area = platform::Quad::make(WIDTH, HEIGHT, 0x000000);
    area->setAlpha(0);
    slotSprite->addChild(area);
    slotSprite->setTouchGroup(true);
    if (mclip) {
        mclip->setTouchable(false);
        const float w = mclip->width(), h = mclip->height();
        float s = 1;
        // The longer side is fitted and small pictures keep their size: 80 x 60 gets 40.8 / 80 =
        // 0.51 and becomes 40.8 x 30.6.
        if (w > WIDTH - 6 || h > HEIGHT - 6) s = w > h ? (WIDTH - 6) / w : (HEIGHT - 6) / h;
        mclip->setScale(s);
        const auto own = mclip->getBounds(mclip.get());
        // `own.x * s` corrects for artwork that does not start at its origin: with own x -40,
        // width 80 and scale 0.51, x is 3 + 20.4 = 23.4, which puts the left edge at 3.
        mclip->setPosition((WIDTH - own.width * s) / 2 - own.x * s, (HEIGHT - own.height * s) / 2 - own.y * s);
        slotSprite->addChild(mclip);
    }
    mhilight = tuningClip("TuningGlow");
    if (mhilight) {
        mhilight->setTouchable(false);
        mhilight->setWidth(WIDTH);
        mhilight->setHeight(HEIGHT);
        mhilight->setVisible(false);
        slotSprite->addChild(mhilight);
    }
    // Made for owned tiles too, since a queued unlock plays on it; it joins the sprite in
    // `showAsLocked`.
    lockedMC = tuningClip("LockedPartMC");
    if (lockedMC) {
        lockedMC->setTouchable(false);
        lockedMC->gotoAndStop(1);
        lockedMC->setWidth(WIDTH);
        lockedMC->setHeight(HEIGHT);
    }
    if (locked) showAsLocked();
    indicator = tuningClip("HilightSquare");
    if (indicator) {
        indicator->setTouchable(false);
        for (const char* hidden : {"click", "selected"})
            if (auto c = indicator->getChildByName(hidden)) c->setVisible(false);
        indicator->setPosition(-2, 0);
    }
    std::weak_ptr<PartsScrollbarSlot> weak = weak_from_this();
    _pointer.push_back(slotSprite->addEventListener(TouchEvent::CLICK, [weak](platform::Event&) {
        if (auto self = weak.lock()) self->selectSlot();
    }));
    _pointer.push_back(slotSprite->addEventListener(TouchEvent::ROLL_OVER, [weak](platform::Event&) {
        auto self = weak.lock();
        if (self && !self->locked && self->indicator) self->slotSprite->addChild(self->indicator);
    }));
    _pointer.push_back(slotSprite->addEventListener(TouchEvent::ROLL_OUT, [weak](platform::Event&) {
        auto self = weak.lock();
        if (self && self->indicator && self->indicator->parent()) self->indicator->removeFromParent();
    }));
}

void PartsScrollbarSlot::selectSlot() {
    if (locked) {
        SoundsPlayer::playUIDenied();
        return;
    }
    if (indicator && indicator->parent()) indicator->removeFromParent();
    if (handler) handler(shared_from_this());
}

void PartsScrollbarSlot::showAsLocked() {
    if (lockedMC) slotSprite->addChild(lockedMC);
}

void PartsScrollbarSlot::playQueuedAnimation(std::function<void(const std::shared_ptr<PartsScrollbarSlot>&)> callback) {
    callbackOnAnimationDone = std::move(callback);
    if (!lockedMC) {
        if (auto done = std::move(callbackOnAnimationDone)) done(shared_from_this());
        return;
    }
    std::weak_ptr<PartsScrollbarSlot> weak = weak_from_this();
    lockedMC->clearFrameScripts();
    // The script sits on the frame before the last, and at least on 1: a clip of 20 frames calls
    // back on 19, a single-frame clip on 1.
    lockedMC->addFrameScript(std::max(1, lockedMC->totalFrames() - 1), [weak](platform::EditorClip& clip) {
        auto self = weak.lock();
        if (!self) return;
        clip.clearFrameScripts();
        // Moved out before the call, so that it runs once; the field is then emptied explicitly,
        // because a moved-from `std::function` has an unspecified value.
        auto done = std::move(self->callbackOnAnimationDone);
        self->callbackOnAnimationDone = nullptr;
        if (done) done(self);
        // The callback may have taken the lock off already.
        if (self->lockedMC->parent()) self->lockedMC->removeFromParent();
    });
    lockedMC->gotoAndPlay(1);
}

void PartsScrollbarSlot::hilight() {
    if (mhilight) mhilight->setVisible(true);
}

void PartsScrollbarSlot::clearHilight() {
    if (mhilight) mhilight->setVisible(false);
}

bool PartsScrollbarSlot::hilighted() const { return mhilight && mhilight->visible(); }

} // namespace game
