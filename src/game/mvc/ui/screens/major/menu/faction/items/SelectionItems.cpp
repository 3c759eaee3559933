/*
 * Holds the building blocks of the selection panels: two shared helpers for taps and library
 * clips, the page dots, the mission card and the level buttons. Dots, cards and locks get their
 * clips through `selectionClip` and cope with a null result. Taps travel outwards: a dot
 * dispatches an event with its place, while cards and level buttons call the handler given at
 * construction with their number. Lock states are read or passed in once, at construction, so a
 * change in the levels data needs new items.
 */
#include "game/mvc/ui/screens/major/menu/faction/items/SelectionItems.hpp"

#include "game/mvc/data/levels/FactionVO.hpp"
#include "game/mvc/data/levels/LevelVO.hpp"
#include "game/mvc/data/levels/LevelsData.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/levels/MissionVO.hpp"
#include "game/mvc/events/OrientationEvent.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "game/mvc/ui/buttons/MenuButton.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/text/TextField.hpp"

#include <algorithm>
#include <array>

namespace game {

// Drops the event, so handlers need no event parameter. `object` is dereferenced unchecked and
// must not be null; the callers here keep the returned subscription in their `_listeners`.
platform::Subscription onTap(const std::shared_ptr<platform::DisplayObject>& object, std::function<void()> handler) {
    return object->addEventListener(platform::TouchEvent::CLICK, [handler = std::move(handler)](platform::Event&) { handler(); });
}

// Null covers both an absent library and an unknown class. Each caller picks its own fallback:
// dots use an empty sprite, padlocks are left out.
std::shared_ptr<platform::EditorClip> selectionClip(const std::string& className) {
    const auto& library = platform::ClipLibrary::shared();
    if (!library || !library->hasClass(className)) {
        platform::Log::warn("[Menu] no clip class " + className);
        return nullptr;
    }
    return library->create(className);
}

// ---- Orientation ------------------------------------------------------------------------------

std::shared_ptr<Orientation> Orientation::make(int numberOfItems) {
    std::shared_ptr<Orientation> dots(new Orientation());
    dots->setName("Orientation");
    // At least one, because the active dot is created whatever count is asked for.
    dots->_numberOfItems = std::max(1, numberOfItems);
    std::shared_ptr<platform::DisplayObject> active = selectionClip("OrientationActive");
    // An empty sprite takes the place of a missing clip, so the number of places and the index
    // arithmetic stay right.
    if (!active) active = platform::Sprite::make();
    active->setName("active");
    active->setUseHandCursor(true);
    dots->_listeners.push_back(active->addEventListener(platform::TouchEvent::ROLL_OVER, [](platform::Event&) { SoundsPlayer::playUIHover(); }));
    dots->_activeElement = active;
    dots->_itemsArray.push_back(active);
    dots->addChild(active);
    // The row owns the dots and their listeners point back to it; holding it weakly avoids a cycle
    // that would keep the row alive.
    std::weak_ptr<Orientation> weak = dots;
    for (int i = 1; i < dots->_numberOfItems; ++i) {
        std::shared_ptr<platform::DisplayObject> dot = selectionClip("OrientationInactive");
        if (!dot) dot = platform::Sprite::make();
        dot->setName("dot" + std::to_string(i));
        dot->setUseHandCursor(true);
        std::weak_ptr<platform::DisplayObject> weakDot = dot;
        dots->_listeners.push_back(dot->addEventListener(platform::TouchEvent::ROLL_OVER, [](platform::Event&) { SoundsPlayer::playUIHover(); }));
        dots->_listeners.push_back(onTap(dot, [weak, weakDot] {
            auto self = weak.lock();
            auto tapped = weakDot.lock();
            if (!self || !tapped) return;
            // Searched on each tap instead of captured as `i`, since a dot's place changes
            // whenever the active dot passes it. With the active dot at place 2 of three, "dot1"
            // reports 0 and "dot2" reports 1.
            const auto it = std::find(self->_itemsArray.begin(), self->_itemsArray.end(), tapped);
            if (it == self->_itemsArray.end()) return;
            OrientationEvent event(int(it - self->_itemsArray.begin()));
            self->dispatchEvent(event);
        }));
        dots->_itemsArray.push_back(dot);
        dots->addChild(dot);
    }
    dots->placeRow();
    return dots;
}

int Orientation::activePlace() const {
    return int(std::find(_itemsArray.begin(), _itemsArray.end(), _activeElement) - _itemsArray.begin());
}

void Orientation::firstElement() { moveActive(0); }
// Stops at the last place instead of wrapping round: of five dots, place 4 stays 4.
void Orientation::nextElement() { moveActive(std::min(activePlace() + 1, _numberOfItems - 1)); }
void Orientation::previousElement() {
    // From place 3 this gives 2. From place 0 it gives -1, which selects the other branch: five
    // dots lead to place 3.
    const int place = activePlace() - 1;
    // Before the last of the other dots.
    moveActive(place < 0 ? std::max(0, _numberOfItems - 2) : place);
}
void Orientation::gotoPosition(int place) { moveActive(place); }

void Orientation::moveActive(int place) {
    // Relies on the active dot being in the vector, as erasing the end iterator is undefined.
    // `make` puts it there first, and each move inserts it again.
    _itemsArray.erase(std::find(_itemsArray.begin(), _itemsArray.end(), _activeElement));
    // The size is already one smaller here, and inserting at that size appends. Negative places
    // become 0.
    place = std::clamp(place, 0, int(_itemsArray.size()));
    _itemsArray.insert(_itemsArray.begin() + place, _activeElement);
    placeRow();
}

void Orientation::placeRow() {
    // Positions follow the vector order alone, so this has to run after each change to it: places
    // 0, 1 and 2 land at x 0, 28 and 56.
    for (std::size_t i = 0; i < _itemsArray.size(); ++i) _itemsArray[i]->setPosition(28.0f * float(i), 0);
}

// ---- FactionMapItem ---------------------------------------------------------------------------

namespace {

// Null at any step of the lookup, from the data down to the mission, comes back as null, so
// callers need a single check.
std::shared_ptr<MissionVO> missionOf(int faction, int mission) {
    auto data = LevelsDataProvider::levelsData();
    auto f = data ? data->getFaction(faction) : nullptr;
    return f ? f->getMission(mission) : nullptr;
}

bool levelUnlocked(const std::shared_ptr<MissionVO>& mission, int level) {
    // An unknown level counts as locked, just as a missing mission does.
    auto vo = mission ? mission->getLevel(level) : nullptr;
    return vo && !vo->locked;
}

} // namespace

void FactionMapItem::setMedalsForLevel(const std::shared_ptr<platform::EditorClip>& medals, int faction, int mission) {
    if (!medals) return;
    static constexpr std::array<int, 5> levels = {5, 9, 13, 17, 21};
    const auto vo = missionOf(faction, mission);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        auto medal = medals->getClipByName("m" + std::to_string(i + 1));
        // Medals are only ever lit here, never put back, so the clip should arrive showing its
        // unlit frames.
        if (medal && levelUnlocked(vo, levels[i])) medal->gotoAndStop(4);
    }
}

FactionMapItem::FactionMapItem(std::shared_ptr<platform::EditorClip> card, int faction, int mission, Handler clickHandler,
                               const std::string& place)
    : _faction(faction), _levelNbr(mission), _mc(std::move(card)), _clickHandler(std::move(clickHandler)) {
    // Without a clip nothing is wired and `_locked` keeps its default of false.
    if (!_mc) return;
    if (auto text = std::dynamic_pointer_cast<platform::TextField>(_mc->getChildByName("place"))) text->setText(place);
    _mc->setUseHandCursor(true);
    _mc->setTouchGroup(true);
    _oryginalScale = _mc->scaleX();
    setMedalsForLevel(_mc->getClipByName("medals"), faction, mission);
    const auto vo = missionOf(faction, mission);
    // A mission that cannot be found is shown as locked rather than left tappable.
    _locked = !vo || vo->locked;
    if (LevelsDataProvider::unlockedMission() == mission) {
        // Cleared at once, so that building the map again does not replay the opening padlock and
        // the jingle.
        LevelsDataProvider::setUnlockedMission(0);
        lockk = selectionClip("PadlockMC");
        if (lockk) {
            lockk->setPosition(-41, -56);
            _mc->addChild(lockk);
            if (auto insides = lockk->getClipByName("insides")) insides->gotoAndPlay(1);
        }
        SoundsPlayer::playMissionUnlockJingle();
    }
    if (_locked) {
        lockk = selectionClip("PadlockMC");
        if (lockk) {
            lockk->setPosition(-41, -56);
            _mc->addChild(lockk);
            if (auto insides = lockk->getClipByName("insides")) insides->gotoAndStop(1);
        }
        _listeners.push_back(onTap(_mc, [] { SoundsPlayer::playUIDenied(); }));
        return;
    }
    // The card's own listeners refer to it weakly, so they do not keep it alive.
    std::weak_ptr<platform::EditorClip> weak = _mc;
    const float scale = _oryginalScale;
    _listeners.push_back(_mc->addEventListener(platform::TouchEvent::ROLL_OVER, [weak, scale](platform::Event&) {
        auto card = weak.lock();
        if (!card) return;
        SoundsPlayer::playUIHover();
        // Raises the card above its siblings before it grows to 1.1 times its size; rolling out
        // restores the scale but not the order.
        if (auto* parent = card->parent()) parent->setChildIndex(card, parent->numChildren() - 1);
        card->setScale(1.1f * scale);
    }));
    _listeners.push_back(_mc->addEventListener(platform::TouchEvent::ROLL_OUT, [weak, scale](platform::Event&) {
        if (auto card = weak.lock()) card->setScale(scale);
    }));
    _listeners.push_back(onTap(_mc, [this] { tap(); }));
}

void FactionMapItem::tap() {
    // A locked card's listener plays the denied sound without coming through here; this check
    // covers direct calls of `tap`.
    if (_locked) {
        SoundsPlayer::playUIDenied();
        return;
    }
    // Stored before the handler runs, so code started by the handler finds the chosen mission
    // already set.
    LevelsDataProvider::setCurMissionNum(_levelNbr);
    SoundsPlayer::playClick();
    if (_clickHandler) _clickHandler(_levelNbr);
}

// ---- Level buttons ----------------------------------------------------------------------------

SingleFactionMapItem::SingleFactionMapItem(std::shared_ptr<platform::EditorClip> clip, std::function<void(int)> clickHandler,
                                           int sublevelNbr)
    : _clickHandler(std::move(clickHandler)), _sublevelNbr(sublevelNbr) {
    // Made in the body because `_mc` is declared before the members its lambda reads; by now both
    // are set. The lambda holds `this`, so the item must not change its address.
    _mc = std::make_unique<MenuButton>(std::move(clip), [this](platform::Event&) {
        if (_clickHandler) _clickHandler(_sublevelNbr);
    });
}

SingleFactionMapItem::~SingleFactionMapItem() = default;

// Level 7 shows frame 7 of the number clip, locked or not. Only the unlocked path creates `_item`,
// and destroying this object destroys that button wrapper too, so the owner keeps it as long as
// taps are wanted.
LevelBtn::LevelBtn(int level, bool locked, const std::shared_ptr<platform::EditorClip>& clip, std::function<void(int)> clickHandler) {
    if (!clip) return;
    if (auto number = clip->getClipByName("levelNum")) number->gotoAndStop(level);
    if (locked) {
        if (auto lock = selectionClip("LevelLock")) {
            lock->setName("LevelLock");
            clip->addChild(lock);
            UIMaker::makeDisabledUIElement(lock);
        }
        return;
    }
    _item = std::make_unique<SingleFactionMapItem>(clip, std::move(clickHandler), level);
}

LevelBtn::~LevelBtn() = default;

} // namespace game
