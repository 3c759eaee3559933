#pragma once

#include <functional>

namespace game {

// What the player's tank asks of the HUD: whether a tap on the fire button fires, whether a shot
// of the chosen kind is left, and the HUD's part before a turn and once a shell is out. The tank is
// handed one at construction (or none, in a battle without a HUD: then no shot is ever allowed).
class TankHud {
public:
    virtual ~TankHud() = default;

    // False while a HUD panel takes the taps meant for the battle.
    virtual bool tapFires() const = 0;
    // True when the chosen kind has a shot left (a refused shot is the tank's to report).
    virtual bool shotPermission() = 0;
    // The shell of the permitted shot exists: the HUD counts it.
    virtual void onFire() = 0;
    // Runs `done` once the HUD has shown what it explains before a turn (at once when nothing).
    virtual void beforeTurn(std::function<void()> done) = 0;
    // The tank is ready to aim: the HUD shows the shells unloaded.
    virtual void aimingStarts() = 0;
    // The tank's entry is over: the pause button shows.
    virtual void entryDone() = 0;
};

} // namespace game
