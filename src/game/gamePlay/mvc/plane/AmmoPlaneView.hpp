#pragma once

#include "game/gamePlay/mvc/core/AbstractGpuView.hpp"

#include <memory>

namespace platform {
class Image;
class MovieClip;
} // namespace platform

namespace game {

class AmmoPlaneController;
class AmmoPlaneModel;

// The supply plane: `body`, the "SupplyPlane" frames at 24 a second, playing on the animation
// clock from the moment the view is made. `ammoBox` is a free sprite of the pool holding, back to
// front, the "SupplyBox" clip (one frame per shell kind, stopped) hanging below `parashoot`; both
// are centred on the sprite's middle, where its pivot x is (pivot y 0: the box swings from the
// parachute's top).
class AmmoPlaneView final : public AbstractGpuView {
public:
    static constexpr float FPS = 24;

    static std::shared_ptr<AmmoPlaneView> make(const std::shared_ptr<AmmoPlaneModel>& model,
                                               const std::shared_ptr<AmmoPlaneController>& controller);
    ~AmmoPlaneView() override;

    std::shared_ptr<platform::MovieClip> body;
    std::shared_ptr<platform::Sprite> ammoBox;
    std::shared_ptr<platform::MovieClip> boxClip;
    std::shared_ptr<platform::Image> parashoot;

    // The box shows shell kind `kind` (frames from 0).
    void updateFrame(int kind);
    // The plane's width unmirrored.
    float planeWidth() const { return _planeWidth; }

private:
    using AbstractGpuView::AbstractGpuView;
    void build();

    float _planeWidth = 0;
};

} // namespace game
