#pragma once

#include "game/gamePlay/mvc/core/AbstractGpuController.hpp"
#include "game/gamePlay/mvc/core/AbstractGpuView.hpp"
#include "game/gamePlay/utils/GroundFactory.hpp"
#include "platform/core/Subscription.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/vector/Graphics.hpp"

#include <array>
#include <memory>
#include <vector>

namespace platform {
class Image;
class Texture;
} // namespace platform

namespace game {

class GamePlayModel;
class GpuGamePlay;
class RarEvavController;

// The ground's view: the two ground images (half-resolution textures shown x 2), in the battle
// view's foreground container.
class ForegroundView final : public AbstractGpuView {
public:
    static std::shared_ptr<ForegroundView> make(std::shared_ptr<platform::EventDispatcher> model,
                                                std::shared_ptr<IGpuController> controller);

private:
    explicit ForegroundView(std::shared_ptr<platform::EventDispatcher> model) : AbstractGpuView(std::move(model)) {}
};

// The ground of the current level. At every start the outline becomes the red scan shape, its scan
// bitmap and the surface points (every 100 px), the ten strata with their decorations, and two
// 1024 x 1024 textures of them at half scale; the previous level's textures go first. An end
// releases the textures, images and decorations (the scan bitmap, the strata and the surface points
// stay until the next start); a restart keeps everything. The surface points are handed on
// to the villain's controller last.
class ForegroundController final : public AbstractGpuController {
public:
    static constexpr int POINT_DISTANCE = 100;
    static constexpr int DECORATION_SPACING = 10;
    // Half the width kept free of decorations around the tank's spot (world pixels): half a hull
    // (400 wide) and a margin.
    static constexpr double TANK_SPOT_HALF_WIDTH = 240;

    static std::shared_ptr<ForegroundController> make(std::shared_ptr<platform::EventDispatcher> model);

    // Follows the starts and ends of the mission model (listened to weakly on this controller's
    // behalf).
    void listenTo(GamePlayModel& model);

    std::shared_ptr<GroundScan> foregroundBMD;
    platform::Graphics shapeToScan;
    const std::vector<GroundFactory::SurfacePoint>& surfacePoints() const { return _surfacePoints; }
    const std::array<platform::Graphics, 10>& strata() const { return _strata; }
    // The decorations of the current level, children of the off-screen picture.
    const std::shared_ptr<platform::Sprite>& decorations() const { return _decorations; }
    // The two ground textures (null once released).
    const std::array<std::shared_ptr<platform::Texture>, 2>& textures() const { return _textures; }
    // Told of the surface points at the end of every start (it reverses them in place on a level
    // fired right to left).
    std::weak_ptr<RarEvavController> rarEvavController;

    void buildGround(const vo::LevelVO& level);
    void releaseGround();

private:
    explicit ForegroundController(std::shared_ptr<platform::EventDispatcher> model)
        : AbstractGpuController(std::move(model)) {}
    void releaseTextures();

    std::array<platform::Graphics, 10> _strata;
    std::shared_ptr<platform::Sprite> _decorations = platform::Sprite::make();
    std::array<std::shared_ptr<platform::Texture>, 2> _textures;
    std::array<std::shared_ptr<platform::Image>, 2> _images;
    std::vector<GroundFactory::SurfacePoint> _surfacePoints;
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
