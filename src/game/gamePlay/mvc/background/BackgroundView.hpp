#pragma once

#include "game/gamePlay/mvc/core/AbstractGpuView.hpp"
#include "vo/LevelVO.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class GamePlayView;

// The far scenery: six layer sprites, entries 0-5 of the battle's `parallaxLayers`. Layer 0 holds the
// sky picture (moved into the unzoomed sky container the first time a level's sky is set, and kept
// there); layers 1-5 the strips from farthest to nearest, in world pixels. In the menus layers 0-2
// hold the three menu pictures instead.
class BackgroundView final : public AbstractGpuView {
public:
    static constexpr int LAYERS = 6;
    // Strips are stored at a quarter of their shown size.
    static constexpr double STRIP_SCALE = 4;
    static constexpr double SKY_Y = 150;

    // The sky picture of each time of day.
    static const std::array<std::string, 5> SKY_TEXTURES;
    // Strip keys by location (0-5) and layer (1-5); "" leaves the layer empty.
    static const std::array<std::array<std::string, 5>, 6> SCENERY;
    // The layer keys of "layers.xml" for layers 1-5.
    static const std::array<std::string, 5> LAYER_KEYS;
    // The menu pictures of layers 0, 1 and 2.
    static const std::array<std::string, 3> MENU_TEXTURES;
    // How far the strips lean from the time's light toward the sky colour by time of day (noon: not
    // at all); the farthest strip takes the full amount, the nearest none: it stands in the light.
    static const std::array<double, 5> TIME_TINTS;
    // The tint of strip layer 1-5 at a time of day (0xRRGGBB; white leaves the picture as drawn).
    static std::uint32_t stripTint(int layer, int timeOfDay);

    static std::shared_ptr<BackgroundView> make(std::shared_ptr<platform::EventDispatcher> model,
                                                std::shared_ptr<IGpuController> controller, GamePlayView& battleView,
                                                std::vector<std::shared_ptr<platform::Sprite>>& parallaxLayers);

    std::array<std::shared_ptr<platform::Sprite>, LAYERS> layers;

    // Builds the level backdrop: the sky of its time of day, the strips of its location.
    void setImage(const vo::LevelVO& level);
    // The three menu pictures at the device height, layers 3-5 emptied.
    void setMenuBackground();
    // Sets the gameplay music for the location, and gives the strips' y by layer key from
    // "layers.xml" (empty for a location without a `background`).
    std::map<std::string, int> getLayerConfig(int location);

private:
    BackgroundView(std::shared_ptr<platform::EventDispatcher> model, GamePlayView& battleView)
        : AbstractGpuView(std::move(model)), _battleView(battleView) {}
    void resetLayer(int index);

    GamePlayView& _battleView;
};

} // namespace game
