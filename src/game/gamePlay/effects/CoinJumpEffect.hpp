#pragma once

#include <memory>

namespace platform {
class DisplayObjectContainer;
}

namespace game {

class GamePlayModel;

// The points and XP of destroyed elements, paid through icons that jump out of the place of
// destruction, land beside it, rest and fly off the top to the score (left) and the XP (right).
//
// - Elements are gathered in two batches: parts (coins and stars, a full batch of 12 leaves at
//   once) and soldiers (medals and XP stars, a full batch of 4). 0.5 s after any element the part
//   batch leaves, 0.2 s after any element the soldier batch, when they hold anything.
// - A batch takes a free pair of icons of its kind (the last freed first); with none free it takes
//   a new pair from the pools, so its amounts are always paid.
// - A drop to the landing point of 0 px or less (the ground beside the element lies higher) takes
//   0.1 s.
// - Rewards belong to the attempt that earned them: at a "gameStart", "gameReset" or "gameEnd"
//   batches not yet launched and icons resting or flying pay nothing; the icons go back to their
//   stacks at scale 0.
// - Amounts are paid on arrival, through the mission's addScore; each collect sound plays on one
//   channel at a time.
class CoinJumpEffect final {
public:
    static constexpr int PART_BATCH = 12;
    static constexpr int SOLDIER_BATCH = 4;
    static constexpr double PART_FLUSH = 0.5;
    static constexpr double SOLDIER_FLUSH = 0.2;
    static constexpr double LEAST_LAUNCH_DELAY = 0.034;
    static constexpr double LEAST_DROP_TIME = 0.1;
    static constexpr double SIDE_OFFSET = 150;
    static constexpr double FLIGHT_TIME = 2;

    // Once per battle root, after its pools are filled: the icon pairs go to `layer`.
    static void init(GamePlayModel& mission, platform::DisplayObjectContainer& layer, int soldierPairs = 10,
                     int partPairs = 30);
    // One destroyed element at world point (x, y): a part of material 0-2, or a soldier of rank 0-3.
    static void start(double x, double y, int material, bool isSoldier, double launchDelay = 0);
    static void gameReset() {}

    static int freePairs(bool soldiers);
    // Icons out of their stacks (jumping, resting or flying).
    static int iconsOut();
};

} // namespace game
