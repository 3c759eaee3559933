#pragma once

#include "game/gamePlay/mvc/core/AbstractGpuView.hpp"
#include "vo/LevelVO.hpp"

#include <array>
#include <memory>
#include <string>

namespace game {

// Three bands of clouds, each two sprites of the same picture side by side (layer1 and layer1B,
// layer2 and layer2B, layer3 and layer3B), in the battle view's clouds container.
class CloudsView final : public AbstractGpuView {
public:
    struct Band {
        const char* texture;
        double scale;
        double y;
        double drift;
    };
    static const std::array<Band, 3> BANDS;
    // How far a band's second copy reaches back over the first (layer pixels, about a texel of the
    // picture): copies laid exactly edge to edge leave a faint line of sky where the two edges
    // share a screen pixel.
    static constexpr double COPY_OVERLAP = 4;

    static std::shared_ptr<CloudsView> make(std::shared_ptr<platform::EventDispatcher> model,
                                            std::shared_ptr<IGpuController> controller);

    std::shared_ptr<platform::Sprite> layer1, layer1B, layer2, layer2B, layer3, layer3B;
    // The two sprites of band 0-2.
    std::array<std::shared_ptr<platform::Sprite>, 2> band(int index) const;

    // Two pictures per band at the band's scale and y, the second copy right after the first,
    // COPY_OVERLAP over it.
    void setUpImages(const vo::LevelVO& level);

private:
    explicit CloudsView(std::shared_ptr<platform::EventDispatcher> model) : AbstractGpuView(std::move(model)) {}
};

} // namespace game
