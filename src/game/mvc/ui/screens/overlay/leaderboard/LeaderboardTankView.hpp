#pragma once

#include "game/mvc/data/tanks/TankVO.hpp"
#include "platform/display/Sprite.hpp"

#include <memory>

namespace game {

// The static picture of one tank built from its part pictures, as the start screen shows the
// selected tank and the leaderboard the tank of a row. The picture is `holder`, which callers
// place, scale and add where they want it; its y is already set so that the tank stands on the
// line y 355 of its parent (355 - the model's height), its x is left at 0.
//
// The constructor changes the tank it is given: the accessory slots holding "set0" become empty
// (TankVO::test), so they draw nothing. Parts go into `holder` back to front: bumper, exhaust,
// head, hood, spoiler, silencer, cannon, hull, tracks, wheels, the hull's mudflaps, tower, sticker.
// The mudflaps are those of a second hull picture, at the hull's place, so that they hang over the
// wheels; a hull without mudflaps adds none. A part that has nothing to draw (an empty slot, a set
// the libraries lack) stays out of `holder`, so that it takes no room in its bounds; its field
// still holds the empty clip. Nothing is kept of the tank after the constructor.
class LeaderboardTankView final {
public:
    using Part = std::shared_ptr<platform::Sprite>;

    // The line the tank's tracks stand on, in the holder's parent.
    static constexpr double GROUND_Y = 355;

    explicit LeaderboardTankView(const std::shared_ptr<TankVO>& tank);
    LeaderboardTankView(const LeaderboardTankView&) = delete;
    LeaderboardTankView& operator=(const LeaderboardTankView&) = delete;

    // Takes `holder` out of its parent, if it has one.
    void destroy();

    Part bumperMC, exhaustMC, headMC, hoodMC, spoilerMC, cannonMC, towerMC, hullMC, wheelsMC, tracksMC, silencerMC;
    std::shared_ptr<platform::DisplayObject> mudFlap;  // nullptr for a hull without mudflaps
    Part stickerMC;
    std::shared_ptr<platform::Sprite> holder;
};

} // namespace game
