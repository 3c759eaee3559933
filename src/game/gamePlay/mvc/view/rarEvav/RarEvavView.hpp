#pragma once

#include "game/gamePlay/mvc/core/AbstractGpuView.hpp"

#include <memory>

namespace platform {
class Image;
class Sprite;
} // namespace platform

namespace game {

// Rar Evav on the battlefield: `body`, a free sprite holding the picture "RarEvav" with its pivot
// on the picture's bottom edge, is the view's only child. The controller tilts the body along the
// ground and moves (and mirrors) the view; the view itself is never rotated.
class RarEvavView final : public AbstractGpuView {
public:
    static inline const char* TEXTURE = "RarEvav";

    static std::shared_ptr<RarEvavView> make(std::shared_ptr<platform::EventDispatcher> model,
                                             std::shared_ptr<IGpuController> controller);

    std::shared_ptr<platform::Sprite> body;
    // The picture inside the body; null when the texture is not packaged (logged once).
    std::shared_ptr<platform::Image> image;

private:
    explicit RarEvavView(std::shared_ptr<platform::EventDispatcher> model) : AbstractGpuView(std::move(model)) {}
};

} // namespace game
