/*
 * Builds a row of dots whose left-to-right order is the order of one vector. The active dot is an
 * element of that vector; paging takes it out, inserts it at another index and lays the row out
 * again, so the inactive dots shift around it. A tap moves nothing here: it only dispatches the
 * tapped place, and the row changes when one of the stepping methods is called.
 */
#include "game/mvc/ui/screens/major/menu/faction/items/Orientation.hpp"

#include "game/mvc/events/OrientationEvent.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "game/mvc/ui/screens/major/menu/MenuClips.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/display/TouchEvent.hpp"

#include <algorithm>
#include <string>

namespace game {

std::shared_ptr<Orientation> Orientation::make(int numberOfItems) {
    std::shared_ptr<Orientation> dots(new Orientation());
    dots->setName("Orientation");
    // Zero or a negative count still gives a row with the active dot alone.
    dots->_numberOfItems = std::max(1, numberOfItems);
    std::shared_ptr<platform::DisplayObject> active = selectionClip("OrientationActive");
    if (!active) active = platform::Sprite::make();
    active->setName("active");
    active->setUseHandCursor(true);
    dots->_listeners.push_back(active->addEventListener(platform::TouchEvent::ROLL_OVER, [](platform::Event&) { SoundsPlayer::playUIHover(); }));
    dots->_activeElement = active;
    dots->_itemsArray.push_back(active);
    dots->addChild(active);
    // Listeners sit on children that the row owns, so a strong pointer here would form an
    // ownership cycle.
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
            // The place is looked up at tap time because moves shift the dots: when the active dot
            // goes from 0 to 2, "dot1" slips from place 1 to 0.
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
void Orientation::nextElement() { moveActive(std::min(activePlace() + 1, _numberOfItems - 1)); }
void Orientation::previousElement() {
    // With five dots, place 0 leads to place 3; with one dot the result stays 0.
    const int place = activePlace() - 1;
    // Before the last of the other dots.
    moveActive(place < 0 ? std::max(0, _numberOfItems - 2) : place);
}
void Orientation::gotoPosition(int place) { moveActive(place); }

void Orientation::moveActive(int place) {
    _itemsArray.erase(std::find(_itemsArray.begin(), _itemsArray.end(), _activeElement));
    // Clamped after the removal, so the upper bound means "append": of five dots four remain, and
    // a request for 9 becomes 4, the last place.
    place = std::clamp(place, 0, int(_itemsArray.size()));
    _itemsArray.insert(_itemsArray.begin() + place, _activeElement);
    placeRow();
}

void Orientation::placeRow() {
    for (std::size_t i = 0; i < _itemsArray.size(); ++i) _itemsArray[i]->setPosition(28.0f * float(i), 0);
}

} // namespace game
