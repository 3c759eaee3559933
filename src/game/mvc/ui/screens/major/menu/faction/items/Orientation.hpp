#pragma once

#include "platform/core/Subscription.hpp"
#include "platform/display/Sprite.hpp"

#include <memory>
#include <vector>

namespace platform {
class DisplayObject;
} // namespace platform

namespace game {

// The carousel's page dots: one active dot among inactive ones, the dot at place i at x 28 i. A tap
// on an inactive dot sends a bubbling OrientationEvent with its place (0-based).
class Orientation final : public platform::Sprite {
public:
    static std::shared_ptr<Orientation> make(int numberOfItems);

    void firstElement();
    void nextElement();
    // One place left; from the first place it goes before the last of the other dots.
    void previousElement();
    void gotoPosition(int place);
    int activePlace() const;

private:
    Orientation() = default;
    void moveActive(int place);
    void placeRow();

    int _numberOfItems = 0;
    std::vector<std::shared_ptr<platform::DisplayObject>> _itemsArray;
    std::shared_ptr<platform::DisplayObject> _activeElement;
    std::vector<platform::Subscription> _listeners;
};

} // namespace game
