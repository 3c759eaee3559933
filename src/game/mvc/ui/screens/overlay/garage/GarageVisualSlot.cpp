/*
 * Runs one garage slot from filling to tap. The garage fills a slot with setTankData, which sets
 * texts, lock, ribbon and star, and then calls one of the refresh methods; these go through
 * setState, which draws the bay and picks the single tap handler for that state. Taps change the
 * selected or edited tank, move the shared star and open tuning through the overlay system. The
 * outline clip carries all the pointer listeners, and its look follows the tank's selected mark.
 * cleanUpSlot empties the slot so that it can be filled again.
 */
#include "game/mvc/ui/screens/overlay/garage/GarageVisualSlot.hpp"

#include "game/mvc/data/tanks/EditedTankVO.hpp"
#include "game/mvc/data/tanks/SelectedTankVO.hpp"
#include "game/mvc/data/tuning/TankFactory.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "game/mvc/ui/screens/overlay/garage/GarageOverlay.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/text/TextField.hpp"

#include <algorithm>
#include <cmath>

namespace game {

using platform::TouchEvent;
using platform::TouchPhase;

GarageVisualSlot::Clip GarageVisualSlot::starMC;

namespace {

const std::string STOCK = "mod_0";

void removeFromParent(const std::shared_ptr<platform::DisplayObject>& object) {
    if (object && object->parent()) object->removeFromParent();
}

OverlaySystem* overlays() { return ScreensManager::instance().overlay(); }

} // namespace

std::shared_ptr<GarageVisualSlot> GarageVisualSlot::make(Clip slotArea, Clip outline, Clip lock, Clip hilight, Text name,
                                                         Text level, Clip blueFill) {
    auto slot = std::shared_ptr<GarageVisualSlot>(new GarageVisualSlot());
    slot->slotMC = std::move(slotArea);
    slot->outline = std::move(outline);
    slot->lock = std::move(lock);
    slot->hilight = std::move(hilight);
    slot->name = std::move(name);
    slot->level = std::move(level);
    slot->blueFilling = std::move(blueFill);
    // init takes weak_from_this, which works only once a shared pointer owns the slot, so it runs
    // here and not in the constructor.
    slot->init();
    return slot;
}

void GarageVisualSlot::init() {
    const auto& library = platform::ClipLibrary::shared();
    slotUnderlayMC = library->create("SlotFreeUnderlayMC");
    tuneSign = library->create("TuneSignMC");
    shadeCircle = library->create("ShadeCircle");
    // These clips only decorate the slot; with touch off they cannot catch the taps meant for the
    // outline.
    for (const auto& passive : {lock, hilight, slotUnderlayMC, tuneSign, shadeCircle})
        if (passive) passive->setTouchable(false);
    if (slotUnderlayMC) slotUnderlayMC->setX(1);
    if (!outline) return;
    outline->setTouchGroup(true);
    outline->gotoAndStop(1);
    // The outline is also the tap area, so this class hides it through alpha and never through its
    // visibility.
    outline->setAlpha(0);
    // The slot owns the outline and the outline's listeners refer back to the slot; a strong
    // pointer here would keep both alive for ever. The subscriptions in _pointer last as long as
    // the slot, unlike those in _taps, which each state replaces.
    std::weak_ptr<GarageVisualSlot> weak = weak_from_this();
    _pointer.push_back(outline->addEventListener(TouchEvent::ROLL_OVER, [weak](platform::Event&) {
        if (auto self = weak.lock()) self->onOver();
    }));
    _pointer.push_back(outline->addEventListener(TouchEvent::ROLL_OUT, [weak](platform::Event&) {
        if (auto self = weak.lock()) self->onOut();
    }));
    _pointer.push_back(outline->addEventListener(TouchEvent::TOUCH, [weak](platform::Event& e) {
        auto self = weak.lock();
        auto* touch = dynamic_cast<TouchEvent*>(&e);
        if (self && touch && touch->phase() == TouchPhase::Began) self->onPress();
    }));
}

void GarageVisualSlot::setShade(Clip cover) {
    shade = std::move(cover);
    if (shade) shade->setTouchable(false);
}

std::shared_ptr<TankVO> GarageVisualSlot::tank() const {
    return groupData ? groupData->getByAccessor(accessor) : nullptr;
}

// The stock tank's name stands for the whole group, also in a variant's slot, since the stored
// lists and the level table are looked up by it.
std::string GarageVisualSlot::model() const {
    return groupData && groupData->mod_0 ? groupData->mod_0->name : std::string();
}

bool GarageVisualSlot::isSelected() const {
    auto t = tank();
    return t && t->markedAsSelected;
}

bool GarageVisualSlot::hasFreeVariant() const {
    if (!groupData) return false;
    return (groupData->mod_1 && groupData->mod_1->temporal) || (groupData->mod_2 && groupData->mod_2->temporal);
}

std::shared_ptr<GarageOverlay> GarageVisualSlot::liveGarage() const { return _owner.lock(); }

// Returns a copy, so callers may change the stored list while they hold the names. Entries that
// are not strings are skipped.
std::vector<std::string> GarageVisualSlot::storedList(const char* key) {
    std::vector<std::string> names;
    auto tanks = StorageServiceProvider::getTanks();
    if (!tanks || !tanks->is_object()) return names;
    auto it = tanks->find(key);
    if (it == tanks->end() || !it->is_array()) return names;
    for (const auto& entry : *it)
        if (entry.is_string()) names.push_back(entry.get<std::string>());
    return names;
}

// A missing list reads as empty, so every model then counts as locked.
bool GarageVisualSlot::isLocked(const std::string& model) {
    const auto unlocked = storedList("defaultTanks");
    return std::find(unlocked.begin(), unlocked.end(), model) == unlocked.end();
}

void GarageVisualSlot::clearHilight(const std::string& model) {
    auto tanks = StorageServiceProvider::getTanks();
    if (!tanks || !tanks->is_object()) return;
    auto it = tanks->find("hilights");
    if (it == tanks->end() || !it->is_array()) return;
    auto& list = *it;
    const auto before = list.size();
    // Going backwards, an erase shifts only entries already visited, and every duplicate goes: A,
    // B, A loses index 2, then index 0. The test comes before the decrement, so the unsigned index
    // never wraps inside the body.
    for (std::size_t i = list.size(); i-- > 0;)
        if (list[i].is_string() && list[i].get<std::string>() == model) list.erase(i);
    // The file is written only when something was really removed.
    if (list.size() != before) StorageServiceProvider::saveFile();
}

// Must come before the refresh calls: the tap handler depends on the accessor and the picture on
// the group stored here. The slot's owner should be set by then too, or the tune button is left as
// it is.
void GarageVisualSlot::setTankData(const std::shared_ptr<TankGroup>& group, const std::string& variant,
                                   const Levels& levels) {
    accessor = variant;
    groupData = group;
    auto t = tank();
    if (t && t->markedAsSelected) {
        // Only a selected stock tank decides the tune button here: it shows when one of the
        // group's variants is marked temporal. A selected variant leaves the button alone.
        if (accessor == STOCK) {
            if (auto garage = liveGarage()) {
                if (hasFreeVariant()) garage->showButton();
                else garage->hideButton();
            }
        }
        if (starMC && slotMC) slotMC->addChild(starMC);
        resetOutline();
    }
    const std::string modelName = model();
    if (name && t) name->setText(t->name);
    if (level) {
        auto it = levels.find(modelName);
        // A model without an entry in the level table shows this text instead.
        level->setText(it != levels.end() ? it->second : "999");
    }
    _unlocking = false;
    if (!lock) return;
    const bool locked = isLocked(modelName);
    // The lock test comes first, so a queued model that is still locked keeps its closed lock and
    // stays in the queue.
    if (locked) {
        lock->gotoAndStop(1);
        lock->setVisible(true);
    } else {
        const auto queue = storedList("queue");
        if (std::find(queue.begin(), queue.end(), modelName) != queue.end()) {
            // The name was just found in the queue, so the tanks section exists and is an object.
            // The whole queue is emptied and saved before the animation starts, so the next fill
            // finds nothing in it and the opening is not played again.
            auto tanks = StorageServiceProvider::getTanks();
            (*tanks)["queue"] = platform::StoreValue::array();
            StorageServiceProvider::saveFile();
            lock->setVisible(true);
            lock->gotoAndPlay(1);
            _unlocking = true;
        } else {
            lock->gotoAndStop(1);
            lock->setVisible(false);
        }
    }
    if (hilight) {
        const auto hilights = storedList("hilights");
        // The ribbon needs both an unlocked model and an entry in the list; a locked model keeps
        // its entry for later.
        hilight->setVisible(!locked && std::find(hilights.begin(), hilights.end(), modelName) != hilights.end());
    }
}

void GarageVisualSlot::showUnderlay() {
    if (slotMC && slotUnderlayMC) slotMC->addChild(slotUnderlayMC);
}

void GarageVisualSlot::setState(State state, bool lights) {
    _state = state;
    enabledOutline = lights;
    // Dropping the former state's subscription first keeps one tap from running two handlers.
    _taps.clear();
    std::weak_ptr<GarageVisualSlot> weak = weak_from_this();
    // Wraps a member function as a listener that holds the slot weakly, so a tap after the slot is
    // gone does nothing.
    auto onTap = [weak](void (GarageVisualSlot::*handler)()) {
        return [weak, handler](platform::Event&) {
            if (auto self = weak.lock()) (self.get()->*handler)();
        };
    };
    // Denial is the default: the states that set no handler of their own answer a tap with the
    // denied sound.
    void (GarageVisualSlot::*handler)() = &GarageVisualSlot::slotUnavailableHandler;
    switch (state) {
    case State::Selectable:
        refreshVisualisation();
        handler = accessor == STOCK ? &GarageVisualSlot::parentSlotSelectHandler : &GarageVisualSlot::childSlotSelectHandler;
        if (shade) shade->setVisible(false);
        break;
    case State::Tuneable:
        // The underlay goes in before the sign, because a child added later lies on top.
        showUnderlay();
        if (slotMC && tuneSign) {
            tuneSign->setPosition((slotMC->width() - tuneSign->width()) / 2, (slotMC->height() - tuneSign->height()) / 2);
            slotMC->addChild(tuneSign);
        }
        handler = &GarageVisualSlot::childSlotTuneHandler;
        if (shade) shade->setVisible(false);
        break;
    case State::Buyable:
        refreshVisualisation();
        break;
    case State::ParentBuyable:
    case State::Unavailable:
        showUnderlay();
        if (shade) shade->setVisible(true);
        break;
    case State::None:
        break;
    }
    if (outline) _taps.push_back(outline->addEventListener(TouchEvent::CLICK, onTap(handler)));
    resetOutline();
}

void GarageVisualSlot::refreshParentSlotAsSelectable() { setState(State::Selectable, true); }
void GarageVisualSlot::refreshChildSlotAsSelectable() { setState(State::Selectable, true); }
void GarageVisualSlot::refreshChildSlotAsTuneable() { setState(State::Tuneable, true); }
void GarageVisualSlot::refreshParentSlotAsBuyable() { setState(State::Buyable, false); }
void GarageVisualSlot::refreshChildSlotAsParentBuyable() { setState(State::ParentBuyable, false); }
void GarageVisualSlot::refreshSlotAsUnavalable() { setState(State::Unavailable, false); }

// Replaces the bay's picture with the tank's current one, shrunk to fit, never enlarged. A tank
// that names a dummy clip uses that clip; any other is assembled by TankFactory and gets a shade
// circle beneath it.
void GarageVisualSlot::refreshVisualisation() {
    auto t = tank();
    if (!t || !slotMC) return;
    const float slotW = slotMC->width(), slotH = slotMC->height();
    const double boxW = std::trunc(slotW - 20), boxH = std::trunc(slotH - 20);
    removeFromParent(shadeCircle);
    removeFromParent(tankVisual);
    tankVisual.reset();
    const bool fixed = !t->dummyMCClass.empty();
    std::shared_ptr<platform::DisplayObject> picture;
    if (fixed) {
        picture = platform::ClipLibrary::shared()->create(t->dummyMCClass);
    } else {
        picture = TankFactory::retrieveGarageTankVisualisation(t, t->head && *t->head == "set0").picture;
    }
    if (!picture) return;
    picture->setTouchable(false);
    const auto bounds = picture->getBounds(picture.get());
    double s = 1;
    // The width is fitted first, then the height, which must leave 14 pixels of the box free. In a
    // slot of 136 by 120 the box is 116 by 100; a picture of 116 by 172 passes on width, but its
    // height must fit 86, so the scale is 0.5.
    if (bounds.width > boxW && bounds.width > 0) s = boxW / bounds.width;
    if (bounds.height * s > boxH - 14 && bounds.height > 0) s = std::min(s, (boxH - 14) / bounds.height);
    picture->setScaleX(float(s));
    picture->setScaleY(float(s));
    // Subtracting the scaled bounds cancels the picture's own origin. The picture is centred
    // across the box and stands at its bottom, with an assembled tank 5 pixels higher. The 58 by
    // 86 picture from the example above, with bounds from zero, lands at x 39 and y 9.
    picture->setX(float(-bounds.x * s + 10 + (boxW - bounds.width * s) / 2));
    picture->setY(float(-bounds.y * s + boxH - bounds.height * s - (fixed ? 0 : 5)));
    if (!fixed && shadeCircle) {
        shadeCircle->setPosition((slotW - shadeCircle->width()) / 2, float(boxH - shadeCircle->height() / 2 - 5));
        // Added before the picture, so the circle lies under the tank.
        slotMC->addChild(shadeCircle);
    }
    slotMC->addChild(picture);
    tankVisual = picture;
    // The star stays above the picture.
    if (starMC && starMC->parent() == slotMC.get()) slotMC->addChild(starMC);
}

// Brings back the resting look after a hover or press: frame 1, lit for the selected tank and
// clear for the others.
void GarageVisualSlot::resetOutline() {
    if (!outline) return;
    outline->gotoAndStop(1);
    outline->setAlpha(isSelected() ? 1.0f : 0.0f);
}

// A selected slot is already lit, so hovering only plays the sound, even where the outline is not
// enabled.
void GarageVisualSlot::onOver() {
    if (isSelected()) {
        SoundsPlayer::playUIHover();
        return;
    }
    if (!enabledOutline || !outline) return;
    outline->gotoAndStop(2);
    outline->setAlpha(1);
    SoundsPlayer::playUIHover();
}

void GarageVisualSlot::onOut() {
    if (!enabledOutline || !outline || isSelected()) return;
    outline->setAlpha(0);
}

void GarageVisualSlot::onPress() {
    if (!enabledOutline || !outline) return;
    outline->gotoAndStop(3);
    outline->setAlpha(1);
}

// The listeners made in init stay, but the tap handler goes, so a tap does nothing until the next
// setState.
void GarageVisualSlot::cleanUpSlot() {
    groupData.reset();
    removeFromParent(slotUnderlayMC);
    // Only this slot's bay: the star of a newer garage is never taken from it.
    if (starMC && slotMC && starMC->parent() == slotMC.get()) starMC->removeFromParent();
    removeFromParent(tuneSign);
    removeFromParent(tankVisual);
    removeFromParent(shadeCircle);
    tankVisual.reset();
    if (blueFilling) blueFilling->setAlpha(0);
    if (name) name->setText("");
    if (level) level->setText("");
    _taps.clear();
    _state = State::None;
    _unlocking = false;
}

// The first tap selects the stock tank; a tap on the tank already selected opens tuning, but only
// when the group has a temporal variant.
void GarageVisualSlot::parentSlotSelectHandler() {
    SoundsPlayer::playClick();
    auto t = tank();
    if (!t) return;
    if (t->markedAsSelected) {
        // The press left the outline on frame 3, and no other refresh follows on this path.
        resetOutline();
        if (!hasFreeVariant()) return;
        clearHilight(model());
        if (hilight) hilight->setVisible(false);
        if (auto* o = overlays()) o->tuning();
        return;
    }
    // The outlines are lit from the tanks' selected marks, so the choice is made before
    // refreshAllOutlines runs.
    SelectedTankVO::setSelectedTank(t, true);
    if (starMC && slotMC) slotMC->addChild(starMC);
    if (auto garage = liveGarage()) {
        if (hasFreeVariant()) garage->showButton();
        else garage->hideButton();
        garage->refreshAllOutlines();
    }
}

void GarageVisualSlot::childSlotSelectHandler() {
    SoundsPlayer::playClick();
    auto t = tank();
    if (!t) return;
    auto garage = liveGarage();
    if (garage) garage->showButton();
    // A selected variant goes straight to tuning, with no test for temporal variants, and the
    // selection below is still made afterwards.
    if (t->markedAsSelected)
        if (auto* o = overlays()) o->tuning();
    SelectedTankVO::setSelectedTank(t, true);
    if (starMC && slotMC) slotMC->addChild(starMC);
    // Asked again because tuning may have been opened above; the outlines are refreshed only if
    // this garage is still the overlay system's own.
    auto* o = overlays();
    if (garage && o && o->garageOverlay == garage) garage->refreshAllOutlines();
}

void GarageVisualSlot::childSlotTuneHandler() {
    SoundsPlayer::playClick();
    if (!groupData) return;
    clearHilight(model());
    // The group and variant to edit are set before tuning opens, so that they are in place when it
    // starts.
    EditedTankVO::setEditedTank(groupData, accessor);
    if (auto* o = overlays()) o->tuning();
}

void GarageVisualSlot::slotUnavailableHandler() { SoundsPlayer::playUIDenied(); }

std::string GarageVisualSlot::describe() const {
    std::string text;
    switch (_state) {
    case State::Selectable: text = "selectable"; break;
    case State::Tuneable: text = "tuneable"; break;
    case State::Buyable: text = "buyable"; break;
    case State::ParentBuyable: text = "parent-buyable"; break;
    case State::Unavailable: text = "unavailable"; break;
    case State::None: text = "none"; break;
    }
    // Read from where the star really hangs and not from the tank's selected mark, so the log
    // shows what is on the screen.
    if (starMC && slotMC && starMC->parent() == slotMC.get()) text += ",selected";
    if (hilight && hilight->visible()) text += ",new";
    if (_unlocking) text += ",unlocking";
    return text;
}

} // namespace game
