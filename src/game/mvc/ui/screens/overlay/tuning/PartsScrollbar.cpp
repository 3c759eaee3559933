/*
 * Runs the strip of part tiles for one tank slot at a time. Choosing another slot throws the old
 * tiles away, builds one tile per set that has a picture, centres on the set the tank wears, then
 * shows glows and plays waiting unlock animations. A tap or a repeated slot click goes through
 * `changePartInSlot` of the tuning view, so the strip does not edit the tank itself. `slot`,
 * `parts` and `slotIndex` belong together: record keys and the current tile are derived from them,
 * so they have to change in step.
 */
#include "game/mvc/ui/screens/overlay/tuning/PartsScrollbar.hpp"

#include "game/mvc/data/tanks/TankVO.hpp"
#include "game/mvc/data/tuning/PartsData.hpp"
#include "game/mvc/data/tuning/TankFactory.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "game/mvc/sounds/TuningSoundPlayer.hpp"
#include "game/mvc/ui/screens/overlay/tuning/TankTuningVisualisation.hpp"
#include "game/mvc/ui/screens/overlay/tuning/TuningClips.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Tweener.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The texts of a list of the parts section; none when the list is missing or no list.
std::vector<std::string> partsList(const std::string& key) {
    std::vector<std::string> out;
    auto parts = StorageServiceProvider::getTankParts();
    if (!parts || !parts->is_object()) return out;
    auto it = parts->find(key);
    if (it == parts->end() || !it->is_array()) return out;
    for (const auto& v : *it)
        if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}

bool contains(const std::vector<std::string>& list, const std::string& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// Removes the entry from a list of the parts section and writes the record; false when it was not
// there.
bool removeFromParts(const std::string& key, const std::string& entry) {
    // The erase works on the record itself, not on a copy such as `partsList` returns, so
    // `saveFile` writes the change. One match goes per call; a duplicate would stay.
    auto parts = StorageServiceProvider::getTankParts();
    if (!parts || !parts->is_object()) return false;
    auto it = parts->find(key);
    if (it == parts->end() || !it->is_array()) return false;
    auto& list = *it;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].is_string() && list[i].get<std::string>() == entry) {
            list.erase(i);
            StorageServiceProvider::saveFile();
            return true;
        }
    }
    return false;
}

bool isAccessory(const std::string& slot) {
    for (auto a : TankVO::ACCESSORY_SLOTS)
        if (a == slot) return true;
    return false;
}

} // namespace

std::shared_ptr<PartsScrollbar> PartsScrollbar::make(std::shared_ptr<platform::EditorClip> canvas) {
    std::shared_ptr<PartsScrollbar> strip(new PartsScrollbar(std::move(canvas)));
    strip->build();
    return strip;
}

PartsScrollbar::PartsScrollbar(std::shared_ptr<platform::EditorClip> canvas) : canvasBackup(std::move(canvas)) {}

void PartsScrollbar::build() {
    scrollable = platform::Sprite::make();
    scrollable->setName("scrollable");
    noPartSelected = tuningClip("NoPartSelectedMC");
    hilight = tuningClip("HilightSquare");
    if (hilight) {
        hilight->setName("selection");
        hilight->setTouchable(false);
        hilight->setPosition(-2, 0);
        for (const char* hidden : {"click", "selected"})
            if (auto c = hilight->getChildByName(hidden)) c->setVisible(false);
    }
    auto bg = canvasBackup ? canvasBackup->getChildByName("bg") : nullptr;
    if (auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(bg)) {
        holder->addChild(scrollable);
        // Only the strip's own width shows: tiles scrolled out are cut off.
        canvasBackup->setClipRect(platform::Rectangle(40, -4, 440, 60));
    }
    scrollable->setX(float(startX));
    if (hilight) scrollable->addChild(hilight);
}

PartsScrollbar::Tile PartsScrollbar::current() const {
    if (slotIndex < 0 || std::size_t(slotIndex) >= parts.size()) return nullptr;
    return parts[std::size_t(slotIndex)];
}

// With `slot` empty, the next `setSlot` takes the full rebuild even for the slot shown before.
void PartsScrollbar::reset() {
    slot.clear();
    cleanUp();
}

void PartsScrollbar::setTankVO(std::shared_ptr<TankTuningVisualisation> editor) {
    tankVisualisation = std::move(editor);
    slot = "head";
    visualiseSlotParts();
}

void PartsScrollbar::cleanUp() {
    // A lock still opening must not call back for a tile that is being dropped. Its queue entry
    // stays in the record, so the unlock plays again when the slot is next chosen.
    for (const auto& tile : parts)
        if (tile->lockedMC) tile->lockedMC->clearFrameScripts();
    parts.clear();
    retrievableParts.clear();
    queuedAnimations.clear();
    slotIndex = 0;
    platform::Tweener::instance().killTweensOf(scrollable);
    // Reset by hand, since the killed tween's completion handler is what otherwise clears it; left
    // true, it would block the arrows and repeated slot clicks.
    isScrolling = false;
    scrollable->removeChildren();
    scrollable->setX(float(startX));
}

void PartsScrollbar::visualiseSlotParts() {
    cleanUp();
    if (!tankVisualisation) return;
    const auto& working = *tankVisualisation->modifiedVO;
    const std::string model = tankVisualisation->originalVO ? tankVisualisation->originalVO->name : working.name;
    if (const auto* list = PartsData::getSetBySlot(slot)) retrievableParts = *list;
    const auto owned = partsList(slot);
    const bool accessory = isAccessory(slot);
    const bool preferVis = slot == "bumper" || slot == "exhaust" || slot == "sticker" || slot == "wheels";
    // The strip owns the tiles and they keep this handler; a strong pointer in it would form a
    // cycle and neither would be freed.
    std::weak_ptr<PartsScrollbar> weak = weak_from_this();
    auto onSelect = [weak](const Tile& tile) {
        if (auto self = weak.lock()) self->onSelectedSlot(tile);
    };
    for (const auto& set : retrievableParts) {
        std::shared_ptr<platform::DisplayObject> picture;
        bool locked = false;
        // For an accessory, "set0" means wearing nothing, so its tile gets the empty-slot picture
        // and is not checked against the owned list.
        if (accessory && set == "set0") {
            picture = tuningClip("NoPartSelectedMC");
        } else {
            auto part = TankFactory::retrievePartBySlotAndName(slot, model, set, preferVis, true);
            if (!part || part->numChildren() == 0) continue;  // a set without a picture has no tile
            part->setPosition(0, 0);
            picture = part;
            locked = !contains(owned, set);
        }
        // The index is the tile's place in `parts`, not in the set list: if the second of three
        // sets has no picture, the tiles get 0 and 1.
        parts.push_back(PartsScrollbarSlot::make(picture, set, locked, int(parts.size()), onSelect));
    }
    // The tile of the tank's set is current; when the set has no tile, the first tile is.
    const auto* wearing = working.slot(slot);
    slotIndex = 0;
    for (const auto& tile : parts)
        if (wearing && *wearing && tile->mname == **wearing) slotIndex = tile->index;
    addItems();
}

void PartsScrollbar::addItems() {
    if (parts.empty()) {
        platform::Log::info("parts length equals 0");
        return;
    }
    float x = 0;
    for (const auto& tile : parts) {
        tile->slotSprite->setPosition(x, 1);
        scrollable->addChild(tile->slotSprite);
        slotWidth = int(std::trunc(PartsScrollbarSlot::WIDTH + 2));
        x += float(slotWidth);
    }
    if (hilight) scrollable->addChild(hilight);
}

void PartsScrollbar::moveSelectionTo(const Tile& tile) {
    if (!hilight || !tile) return;
    hilight->setPosition(tile->slotSprite->x() - 2, tile->slotSprite->y());
    scrollable->addChild(hilight);
}

void PartsScrollbar::setSlot(const std::string& newSlot) {
    if (newSlot == slot) {
        nextItemWhenPartGetClicked();
        checkHilight();
        return;
    }
    if (tankVisualisation) tankVisualisation->refresh();
    slot = newSlot;
    clearAllHilights();
    visualiseSlotParts();
    // Needs the tiles just built. If the worn set has no tile, nothing moves: the strip stays at
    // `startX` with the first tile current.
    if (tankVisualisation)
        if (const auto* wearing = tankVisualisation->modifiedVO->slot(slot); wearing && *wearing) centerOnItem(**wearing);
    createHilights();
    // The current tile counts as seen at once: its glow goes out and its entry leaves the record,
    // while other new tiles keep theirs.
    checkHilight();
    moveSelectionTo(current());
    playQueuedAnimations();
}

void PartsScrollbar::scrollTo(int x) {
    isScrolling = true;
    std::weak_ptr<PartsScrollbar> weak = weak_from_this();
    _calls.tween(scrollable, 0.5, {{"x", x}}, platform::TweenOptions().onComplete([weak, x] {
        auto self = weak.lock();
        if (!self) return;
        self->scrollable->setX(float(x));  // whole positions, so the end checks stay exact
        self->isScrolling = false;
        if (self->parts.empty()) platform::Log::info("parts length equals 0");
    }));
}

void PartsScrollbar::centerOnItem(const std::string& setName, bool animated) {
    Tile found;
    for (const auto& tile : parts)
        if (tile->mname == setName) found = tile;
    if (!found) return;
    // Tile 3 stands at 3 x 48 = 144 inside the strip, so the strip goes to 237 - 144 = 93 and the
    // tile lands at 237.
    const int target = startX - found->index * slotWidth;
    slotIndex = found->index;
    if (animated) scrollTo(target);
    else scrollable->setX(float(target));
}

void PartsScrollbar::createHilights() {
    const auto hilights = partsList("hilights");
    for (const auto& tile : parts)
        if (contains(hilights, keyOf(tile))) tile->hilight();
}

void PartsScrollbar::clearAllHilights() {
    for (const auto& tile : parts) tile->clearHilight();
}

void PartsScrollbar::checkHilight() {
    auto tile = current();
    if (!tile) return;
    // The key is slot and set, such as "head,set3"; the "hilights" and "queue" lists both use this
    // form.
    const std::string key = keyOf(tile);
    if (!contains(partsList("hilights"), key)) return;
    tile->clearHilight();
    removeFromParts("hilights", key);
}

void PartsScrollbar::nextItemWhenPartGetClicked() {
    if (isScrolling || parts.empty()) return;
    const int n = int(parts.size());
    // The search wraps and ends on the current tile itself. With 4 tiles, index 2 current and just
    // 0 and 2 owned, it passes over 3 and stops at 0; with every tile locked nothing changes.
    for (int step = 1; step <= n; ++step) {
        const auto& tile = parts[std::size_t((slotIndex + step) % n)];
        if (tile->locked) continue;
        centerOnItem(tile->mname, true);
        slotIndex = tile->index;
        moveSelectionTo(tile);
        if (tankVisualisation) tankVisualisation->changePartInSlot(slot, tile->mname);
        return;
    }
}

void PartsScrollbar::previousItem() {
    if (isScrolling || parts.empty()) return;
    SoundsPlayer::playUISwitch();
    const int x = int(std::lround(scrollable->x()));
    if (x == startX) centerOnItem(parts.back()->mname);
    else scrollTo(x + slotWidth);
}

void PartsScrollbar::nextItem() {
    if (isScrolling || parts.empty()) return;
    SoundsPlayer::playUISwitch();
    const int x = int(std::lround(scrollable->x()));
    // With 5 tiles the last one rests at 237 - 4 x 48 = 45; from there the strip jumps to the
    // first without a tween. The exact comparison relies on stops at whole tile steps, which is
    // why a step is refused while scrolling.
    if (x == startX - (int(parts.size()) - 1) * slotWidth) centerOnItem(parts.front()->mname);
    else scrollTo(x - slotWidth);
}

void PartsScrollbar::playQueuedAnimations() {
    auto parts_ = StorageServiceProvider::getTankParts();
    if (!parts_ || !parts_->is_object() || !parts_->contains("queue")) return;
    const auto queue = partsList("queue");
    for (const auto& tile : parts) {
        const std::string key = keyOf(tile);
        if (!contains(queue, key)) continue;
        // The lock is put on as a picture to be opened; `locked` does not change, so an owned tile
        // can be tapped meanwhile.
        tile->showAsLocked();
        tile->fullQueueName = key;
        queuedAnimations.push_back(tile);
    }
    if (queuedAnimations.empty()) return;
    std::weak_ptr<PartsScrollbar> weak = weak_from_this();
    // One lock opens at a time, from the back: with tiles 1 and 4 queued, 4 opens first, then 1.
    queuedAnimations.back()->playQueuedAnimation([weak](const Tile& tile) {
        if (auto self = weak.lock()) self->onQueuedAnimationDone(tile);
    });
}

void PartsScrollbar::onQueuedAnimationDone(const Tile& tile) {
    // `tile` is a pointer held by the caller, not a reference into this vector; otherwise
    // `std::remove` could shift the very value it compares with.
    queuedAnimations.erase(std::remove(queuedAnimations.begin(), queuedAnimations.end(), tile), queuedAnimations.end());
    removeFromParts("queue", tile->fullQueueName);
    if (tile->lockedMC && tile->lockedMC->parent()) tile->lockedMC->removeFromParent();
    if (queuedAnimations.empty()) return;
    std::weak_ptr<PartsScrollbar> weak = weak_from_this();
    // A tile without a lock clip calls back at once, so this may recurse; it ends because each
    // call has taken its tile out first.
    queuedAnimations.back()->playQueuedAnimation([weak](const Tile& next) {
        if (auto self = weak.lock()) self->onQueuedAnimationDone(next);
    });
}

void PartsScrollbar::onSelectedSlot(const Tile& tile) {
    moveSelectionTo(tile);
    // Set before `checkHilight`, which finds the current tile through it. A tap does not scroll
    // the strip.
    slotIndex = tile->index;
    TuningSoundPlayer::playSound(slot);
    if (tankVisualisation) tankVisualisation->changePartInSlot(slot, tile->mname);
    checkHilight();
}

} // namespace game
