#pragma once

#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "platform/display/Sprite.hpp"

#include <memory>

namespace game {

class ForegroundController;
class GamePlayElementsModel;
class LevelsModel;
class ShotControl;

// The battle root: the first child of the battle layer. It holds the battle's models, controllers
// and views for the whole run, made in a fixed order (which is the order of their listeners on the
// mission model); `init` builds the rest once the packaged assets are in.
class GpuGamePlay : public platform::Sprite {
public:
    static std::shared_ptr<GpuGamePlay> make() { return std::shared_ptr<GpuGamePlay>(new GpuGamePlay()); }
    ~GpuGamePlay() override;

    // The battle root in use (the last one initialised that still exists), or nullptr.
    static GpuGamePlay* current();

    // The mission model: every battle component hears the mission's events on it.
    std::shared_ptr<GamePlayModel> gamePlayModel;
    std::shared_ptr<LevelsModel> levelsModel;
    std::shared_ptr<GamePlayElementsModel> gamePlayElementsModel;
    std::shared_ptr<ForegroundController> foregroundController;
    // The layer holding the bunker elements' containers.
    std::shared_ptr<platform::Sprite> gameElementsContainer;
    // The shells' traces and the aiming preview; the explosion clips above the bunker.
    std::shared_ptr<platform::Sprite> trajectoryContainer;
    std::shared_ptr<platform::Sprite> collectionsContainer;
    // Contact rules, explosion clips and the split of an explosive shell; made by `init`.
    std::shared_ptr<ShotControl> shotControl;

    // Builds the battle once (the physics world among it); a second call does nothing.
    void init();
    bool initialized() const { return _initialized; }

protected:
    GpuGamePlay();

private:
    bool _initialized = false;
};

} // namespace game
