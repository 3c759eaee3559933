#pragma once

#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/mvc/utils/MenuBattle.hpp"
#include "platform/display/Sprite.hpp"

#include <memory>
#include <vector>

namespace game {

class AmmoPlaneController;
class AmmoPlaneModel;
class AmmoPlaneView;
class BackgroundController;
class BackgroundModel;
class BackgroundView;
struct Battlefield;
class BushController;
class BushModel;
class BushView;
class CloudsController;
class CloudsModel;
class CloudsView;
class CustomFonts;
class ExplodeParticle;
class ForegroundController;
class ForegroundModel;
class ForegroundView;
class GamePlayController;
class GamePlayElementsModel;
class GamePlayView;
class GameplayCollectionsModel;
class LevelsModel;
class PlayerModel;
class RarEvavController;
class RarEvavModel;
class RarEvavView;
class ShotControl;

// The battle root: the first child of the battle layer. It holds the battle's models, controllers
// and views for the whole run, made in a fixed order (which is the order of their listeners on the
// mission model); `init` builds the rest once the packaged assets are in. Nothing looks the root
// up: each part is handed what it uses when it is made (its models, the battlefield the bunker,
// the shells and the world are made in, a layer of the mission view, the HUD behind the small
// interfaces TankHud and MissionHud); the menus get what they use of it as a MenuBattle.
class GpuGamePlay final : public platform::Sprite, public MenuBattle {
public:
    static std::shared_ptr<GpuGamePlay> make() { return std::shared_ptr<GpuGamePlay>(new GpuGamePlay()); }
    ~GpuGamePlay() override;

    // What the bunker, the shells and the physics world are made in; made by `init` once the layers
    // exist, and let go last, after everything made with it.
    std::shared_ptr<const Battlefield> battlefield;
    // The mission model: every battle component hears the mission's events on it.
    std::shared_ptr<GamePlayModel> gamePlayModel;
    std::shared_ptr<GamePlayController> gamePlayController;
    std::shared_ptr<GamePlayView> gamePlayView;
    std::shared_ptr<LevelsModel> levelsModel;
    std::shared_ptr<GamePlayElementsModel> gamePlayElementsModel;
    std::shared_ptr<GameplayCollectionsModel> gameplayCollectionsModel;
    // The scenery triads: backdrop, clouds, ground and bushes.
    std::shared_ptr<BackgroundModel> backgroundModel;
    std::shared_ptr<BackgroundController> backgroundController;
    std::shared_ptr<BackgroundView> backgroundView;
    std::shared_ptr<CloudsModel> cloudsModel;
    std::shared_ptr<CloudsController> cloudsController;
    std::shared_ptr<CloudsView> cloudsView;
    std::shared_ptr<ForegroundModel> foregroundModel;
    std::shared_ptr<ForegroundController> foregroundController;
    std::shared_ptr<ForegroundView> foregroundView;
    std::shared_ptr<BushModel> bushModel;
    std::shared_ptr<BushController> bushController;
    std::shared_ptr<BushView> bushView;
    // The villain's triad.
    std::shared_ptr<RarEvavModel> rarEvavModel;
    std::shared_ptr<RarEvavController> rarEvavController;
    std::shared_ptr<RarEvavView> rarEvavView;
    // The supply plane.
    std::shared_ptr<AmmoPlaneModel> planeModel;
    std::shared_ptr<AmmoPlaneController> planeController;
    std::shared_ptr<AmmoPlaneView> planeView;
    // The free-sprite pool's start size and growth step.
    static constexpr int MAX_SPRITES = 20;
    static constexpr int GROWTH_VALUE = MAX_SPRITES / 2;
    // The parallax layers (the backdrop's six, then the bush strip; read by the camera) and the live
    // debris particles (added to and updated by the world).
    std::vector<std::shared_ptr<platform::Sprite>> parallaxLayers;
    std::vector<std::shared_ptr<ExplodeParticle>> explodeParticles;
    // Made with the root, so that the battle fonts are known before any text field asks.
    std::shared_ptr<CustomFonts> fonts;
    // The mission view's layers the battle draws into: the bunker elements, the tank and the shells;
    // the aiming preview and the shells' traces; pickups and explosion clips.
    std::shared_ptr<platform::Sprite> gameElementsContainer;
    std::shared_ptr<platform::Sprite> trajectoryContainer;
    std::shared_ptr<platform::Sprite> collectionsContainer;
    // Contact rules, explosion clips and the split of an explosive shell; made by `init`.
    std::shared_ptr<ShotControl> shotControl;

    // Builds the battle once (the physics world among it); a second call does nothing.
    void init();
    bool initialized() const { return _initialized; }

    LevelsModel& battleLevels() override { return *levelsModel; }
    std::vector<std::weak_ptr<platform::DisplayObject>> backdropLayers() const override;
    bool closeShellHelp() override;
    std::string attemptEndScreen() const override;

protected:
    GpuGamePlay();

private:
    // The player's tank, made inside the mission model's set-up.
    std::shared_ptr<PlayerModel> makePlayer();

    bool _initialized = false;
};

} // namespace game
