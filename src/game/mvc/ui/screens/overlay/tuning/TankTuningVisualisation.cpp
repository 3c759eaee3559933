/*
 * Draws one tank as a stack of separate part pictures inside a holder sprite and turns taps and
 * pointer moves on them into an edited slot and a hovered slot. Edits go into a working copy, and
 * a changed part makes all pictures be thrown away and drawn again from that copy, so reactions
 * and outlines have to be put back after each redraw. The record passed in supplies the starting
 * values and the model name and is written to only on saving.
 */
#include "game/mvc/ui/screens/overlay/tuning/TankTuningVisualisation.hpp"

#include "game/mvc/data/tuning/TankFactory.hpp"
#include "game/mvc/sounds/TuningSoundPlayer.hpp"
#include "game/mvc/ui/screens/overlay/tuning/TuningOverlay.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/GlowFilter.hpp"
#include "platform/display/TouchEvent.hpp"

#include <utility>

namespace game {

namespace {

using platform::TouchEvent;

// Stacking order, back to front (the mudflaps copy goes in after the wheels).
constexpr const char* DRAW_ORDER[] = {"bumper", "exhaust", "head", "hood", "spoiler", "silencer",
                                      "cannon", "hull",    "tracks", "wheels", "tower", "sticker"};
// In these slots "set0" stands for no part, so saveVO() turns it back into an empty slot;
// onReset() makes the opposite change when the tank is next opened.
constexpr const char* SAVED_AS_NONE[] = {"bumper", "exhaust", "hood", "spoiler", "silencer"};
constexpr const char* CORE_SLOTS[] = {"cannon", "tower", "hull", "wheels", "tracks", "sticker"};

bool empty(const TankVO::Slot& s) { return !s || s->empty(); }

} // namespace

std::shared_ptr<TankTuningVisualisation> TankTuningVisualisation::make(std::shared_ptr<TankVO> record) {
    return std::shared_ptr<TankTuningVisualisation>(new TankTuningVisualisation(std::move(record)));
}

TankTuningVisualisation::TankTuningVisualisation(std::shared_ptr<TankVO> record)
    : originalVO(std::move(record)), modifiedVO(TankVO::make()) {
    // A null record leaves the working copy as TankVO::make() built it. The copy must come before
    // onReset(), which would otherwise fill slots that are then overwritten.
    if (originalVO) modifiedVO->copyValuesFrom(*originalVO);
    onReset();
}

bool TankTuningVisualisation::isAccessory(const std::string& slot) {
    for (auto a : TankVO::ACCESSORY_SLOTS)
        if (a == slot) return true;
    return false;
}

TankTuningVisualisation::Part* TankTuningVisualisation::field(const std::string& s) {
    return const_cast<Part*>(std::as_const(*this).field(s));
}

// An unknown name gives nullptr, which pictureOf() passes on. draw() and cleanVisuals()
// dereference the result unchecked, so each name in their tables needs a line here.
const TankTuningVisualisation::Part* TankTuningVisualisation::field(const std::string& s) const {
    if (s == "bumper") return &bumperMC;
    if (s == "exhaust") return &exhaustMC;
    if (s == "head") return &headMC;
    if (s == "hood") return &hoodMC;
    if (s == "spoiler") return &spoilerMC;
    if (s == "cannon") return &cannonMC;
    if (s == "tower") return &towerMC;
    if (s == "hull") return &hullMC;
    if (s == "wheels") return &wheelsMC;
    if (s == "tracks") return &tracksMC;
    if (s == "silencer") return &silencerMC;
    if (s == "sticker") return &stickerMC;
    return nullptr;
}

TankTuningVisualisation::Part TankTuningVisualisation::pictureOf(const std::string& slot) const {
    const Part* p = field(slot);
    return p ? *p : nullptr;
}

std::shared_ptr<platform::GlowFilter> TankTuningVisualisation::glowOf(const std::string& slot) const {
    auto p = pictureOf(slot);
    return p ? p->filter() : nullptr;
}

void TankTuningVisualisation::onReset() {
    for (auto a : TankVO::ACCESSORY_SLOTS)
        if (auto* s = modifiedVO->slot(a); s && empty(*s)) *s = "set0";
}

// Unlike onReset(), this also overwrites accessories that hold a real set; the core slots keep
// their values.
void TankTuningVisualisation::onHardReset() {
    for (auto a : TankVO::ACCESSORY_SLOTS) *modifiedVO->slot(a) = "set0";
}

// Each call makes a new holder, so an earlier one has to be hidden first. The new holder has no
// position or mask yet: the caller sets both afterwards. Drawing comes before addListeners(),
// which attaches to the pictures that draw() has just made.
void TankTuningVisualisation::show(const std::shared_ptr<platform::DisplayObjectContainer>& container) {
    visualsHolderMC = platform::Sprite::make();
    visualsHolderMC->setName("visualsHolderMC");
    draw();
    addListeners();
    if (container) container->addChild(visualsHolderMC);
}

void TankTuningVisualisation::hide() {
    // Does nothing when the holder has no parent, so a second call in a row has no effect.
    if (!visualsHolderMC || !visualsHolderMC->parent()) return;
    visualsHolderMC->removeFromParent();
    removeListeners();
    cleanVisuals();
}

void TankTuningVisualisation::draw() {
    if (!visualsHolderMC) return;
    const std::string model = originalVO ? originalVO->name : modifiedVO->name;
    using Fn = TankFactory::Part (*)(const std::string&, const TankFactory::Set&, bool);
    // The row order is the stacking order, as each picture is added over the ones before it. The
    // rows must name the same slots as DRAW_ORDER, or cleanVisuals() would leave old pictures in
    // the holder.
    const std::pair<const char*, Fn> makers[] = {
        {"bumper", TankFactory::retrieveBumper},     {"exhaust", TankFactory::retrieveExhaust},
        {"head", TankFactory::retrieveHead},         {"hood", TankFactory::retrieveHood},
        {"spoiler", TankFactory::retrieveSpoiler},   {"silencer", TankFactory::retrieveSilencer},
        {"cannon", TankFactory::retrieveCannon},     {"hull", TankFactory::retrieveHull},
        {"tracks", TankFactory::retrieveTracks},     {"wheels", TankFactory::retrieveWheels},
        {"tower", TankFactory::retrieveTower},       {"sticker", TankFactory::retrieveSticker},
    };
    for (const auto& [slot, make] : makers) {
        const TankVO::Slot& set = *modifiedVO->slot(slot);
        auto picture = isAccessory(slot) && set == "set0" ? TankFactory::retrieveAccessoryPlaceholder(slot, model)
                                                          : make(model, set, false);
        picture->setName(std::string(slot) + "MC");
        picture->setTouchGroup(true);
        picture->setPixelHitTest(true);
        *field(slot) = picture;
        visualsHolderMC->addChild(picture);
        // The hull row comes before the wheels row, so hullMC is already the new picture here. The
        // tower and the sticker are still to come and end up above the flaps.
        if (std::string(slot) == "wheels" && hullMC && hullMC->getChildByName("mudflaps")) {
            // A second hull of the same set gives its mudflaps, laid over the tracks and wheels.
            auto second = TankFactory::retrieveHull(model, modifiedVO->hull, false);
            if (auto flaps = second->getChildByName("mudflaps")) {
                flaps->removeFromParent();
                // The flaps were placed relative to their hull, so the hull's position is added: a
                // hull at x 40 with flaps at x 5 puts them at x 45 in the holder.
                flaps->setPosition(hullMC->x() + flaps->x(), hullMC->y() + flaps->y());
                flaps->setPixelHitTest(true);
                mudFlap = flaps;
                visualsHolderMC->addChild(flaps);
            }
        }
    }
    setOutlines();
}

void TankTuningVisualisation::cleanVisuals() {
    removeOutlines();
    for (const char* slot : DRAW_ORDER) {
        Part* p = field(slot);
        if (*p && (*p)->parent()) (*p)->removeFromParent();
    }
    if (mudFlap && mudFlap->parent()) mudFlap->removeFromParent();
    // draw() sets mudFlap only for a hull that has mudflaps; without the reset, the old flaps
    // would still be wired and lit after a change to a hull without them.
    mudFlap.reset();
}

void TankTuningVisualisation::addListeners() {
    // Dropping the old reactions first means a repeated call does not make one tap count twice.
    removeListeners();
    std::weak_ptr<TankTuningVisualisation> weak = weak_from_this();
    auto wire = [&](const std::shared_ptr<platform::DisplayObject>& picture, const std::string& slot) {
        if (!picture) return;
        _partReactions.on<platform::Event>(*picture, TouchEvent::CLICK, weak,
                                           [slot](TankTuningVisualisation& self, platform::Event&) { self.onPartTapped(slot); });
        _partReactions.on<platform::Event>(*picture, TouchEvent::ROLL_OVER, weak,
                                           [slot](TankTuningVisualisation& self, platform::Event&) { self.onPartOver(slot); });
        _partReactions.on<platform::Event>(*picture, TouchEvent::ROLL_OUT, weak,
                                           [slot](TankTuningVisualisation& self, platform::Event&) { self.onPartOut(slot); });
    };
    for (const char* slot : DRAW_ORDER) wire(*field(slot), slot);
    // The flaps are no slot of their own, so they answer as the hull.
    wire(mudFlap, "hull");
}

void TankTuningVisualisation::removeListeners() { _partReactions.endScheduled(); }

void TankTuningVisualisation::glow(const std::shared_ptr<platform::DisplayObject>& picture, bool on, int strength) {
    if (!picture) return;
    auto filter = picture->filter();
    // The filter stays on the picture and is reused, so a tween starts from the strength shown at
    // that moment. Switching off fades blur and strength to 0 but leaves the filter attached.
    if (!filter) {
        filter = std::make_shared<platform::GlowFilter>(0xFF0000, 1.0f, 0.0f, 0.0f, 0.0f);
        picture->setFilter(filter);
    }
    const double blur = on ? 2 : 0;
    _calls.tween(filter, 0.1, {{"alpha", 1}, {"blurX", blur}, {"blurY", blur}, {"strength", on ? strength : 0}});
}

// Placeholders are marked by alpha (0.5 plain, 1 highlighted) and real parts by glow, so clearing
// the outlines has to handle both.
void TankTuningVisualisation::removeOutlines() {
    for (auto a : TankVO::ACCESSORY_SLOTS) {
        auto picture = pictureOf(std::string(a));
        if (!picture) continue;
        const auto* set = modifiedVO->slot(a);
        if (set && *set == "set0") picture->setAlpha(0.5f);
        else glow(picture, false, 0);
    }
    for (const char* core : CORE_SLOTS) glow(pictureOf(core), false, 0);
    glow(mudFlap, false, 0);
}

// Glows on core slots are not cleared here, so removeOutlines() has to run first when the slot
// changes, or the previous core part stays lit.
void TankTuningVisualisation::setOutlines() {
    for (auto a : TankVO::ACCESSORY_SLOTS) {
        auto picture = pictureOf(std::string(a));
        if (!picture) continue;
        const auto* set = modifiedVO->slot(a);
        if (set && *set == "set0") picture->setAlpha(0.5f);
        else glow(picture, false, 0);
    }
    // An empty slot name has no picture, so highlight() returns without doing anything.
    highlight(editedSlot);
    highlight(hoveredSlot);
}

void TankTuningVisualisation::highlight(const std::string& slot) {
    auto picture = pictureOf(slot);
    if (!picture) return;
    const auto* set = modifiedVO->slot(slot);
    if (isAccessory(slot) && set && *set == "set0") {
        picture->setAlpha(1.0f);
        return;
    }
    // An edited tower gets 100 even when it is also hovered, because the test looks at editedSlot
    // and not at which call this is. A tower that is only hovered gets 10, like an edited hull.
    const int strength = slot == "tower" && slot == editedSlot ? editedTowerStrength : blurStrength;
    glow(picture, true, strength);
    if (slot == "hull") glow(mudFlap, true, strength);
}

void TankTuningVisualisation::setLeftMask(std::shared_ptr<platform::DisplayObject> maskClip) {
    mask = std::move(maskClip);
    addMasks();
}

void TankTuningVisualisation::addMasks() {
    // Nothing happens until both mask and holder exist. A mask set before show() needs another
    // call afterwards, since show() does not apply it.
    if (!mask || !visualsHolderMC) return;
    mask->setCacheAsBitmap(true);
    visualsHolderMC->setCacheAsBitmap(true);
    visualsHolderMC->setMask(mask);
}

void TankTuningVisualisation::onPartChange() {
    if (auto workshop = TuningOverlay::instance()) workshop->refreshPartsScrollbar(editedSlot);
}

// A slot name the working copy does not know changes nothing, not even the modified flag. Without
// a holder the new set is stored but not drawn.
void TankTuningVisualisation::changePartInSlot(const std::string& slot, const std::string& set) {
    auto* s = modifiedVO->slot(slot);
    if (!s) return;
    *s = set;
    modified = true;
    refresh();
}

// Reactions go before the pictures they hang on and return once the new ones exist. The holder
// itself is kept, and with it its position and mask.
void TankTuningVisualisation::refresh() {
    if (!visualsHolderMC) return;
    removeListeners();
    cleanVisuals();
    draw();
    addListeners();
}

void TankTuningVisualisation::saveVO() {
    if (!originalVO) return;
    // The working copy keeps its "set0" values, so it can still be drawn after a save. The
    // modified flag is left for the caller to clear.
    originalVO->copyValuesFrom(*modifiedVO);
    for (const char* a : SAVED_AS_NONE)
        if (auto* s = originalVO->slot(a); s && *s == "set0") s->reset();
}

void TankTuningVisualisation::onPartTapped(const std::string& slot) {
    platform::Log::info("TankTuningVisualisation picked " + slot);
    TuningSoundPlayer::playSound(slot);
    // Must be set before onPartChange(), which passes editedSlot to the strip.
    editedSlot = slot;
    onPartChange();
}

void TankTuningVisualisation::onPartOver(const std::string& slot) {
    hoveredSlot = slot;
    removeOutlines();
    setOutlines();
}

void TankTuningVisualisation::onPartOut(const std::string& slot) {
    // The roll-out of one part may arrive after the roll-over of the next: over tower, then out of
    // hull, must leave the tower hovered.
    if (hoveredSlot == slot) hoveredSlot.clear();
    removeOutlines();
    setOutlines();
}

} // namespace game
