#pragma once

#include <memory>
#include <vector>

namespace platform {
class Sprite;
}

namespace game {

class ExplodeParticle;
class GamePlayElementsModel;
class GamePlayModel;
class LevelsModel;

// What the bunker's elements, the shells and the physics world are made in: the mission they report
// to, the models they score into, the clock and stage they hear, and the layers they draw into. The
// battle root fills it once its mission view has made the layers, and outlives everything made with
// it; the layers never change for the run.
struct Battlefield final {
    GamePlayModel& mission;
    LevelsModel& levels;
    GamePlayElementsModel& elements;
    // The battle root: its enter-frame paces the world's teardown; presses on its stage split shells.
    platform::Sprite& clock;
    // The bunker elements, the tank and the shells; the aiming preview and the shells' traces;
    // pickups and explosion clips.
    std::shared_ptr<platform::Sprite> elementsLayer;
    std::shared_ptr<platform::Sprite> tracesLayer;
    std::shared_ptr<platform::Sprite> collectionsLayer;
    // The live debris particles (added to by a destruction, updated by the world).
    std::vector<std::shared_ptr<ExplodeParticle>>& particles;
};

} // namespace game
