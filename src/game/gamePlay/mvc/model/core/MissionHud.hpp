#pragma once

#include <memory>

namespace platform {
class DisplayObject;
}

namespace game {

// What the mission model asks of the HUD over a mission's life; the battle root hands the HUD in.
class MissionHud {
public:
    virtual ~MissionHud() = default;

    // The HUD as drawn: the mission puts it on the menu layer at a start and takes it off at an end.
    virtual std::shared_ptr<platform::DisplayObject> hudObject() = 0;
    // A mission starts: the pause button hides until the tank is in.
    virtual void missionStarts() = 0;
    // The mission restarts: its pop-ups and combo texts go and the pause button shows.
    virtual void missionRestarts() = 0;
    // The level is built: the enemies are counted and the shells laid out.
    virtual void levelBuilt() = 0;
    // The mission has ended: its pop-ups go.
    virtual void missionEnds() = 0;
};

} // namespace game
