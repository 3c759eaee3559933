#pragma once

#include "game/mvc/data/tuning/TankSpritesheetVO.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"

#include <memory>
#include <string>

namespace platform {
class Shape;
class Texture;
}

namespace game {

// The tank view's helpers: the fire texture of a skin, the aim tool's assembly, and the pictures
// the view takes from the packaged assets.
class TankViewUtils final {
public:
    // The fire image: the tank's garage picture at 0.8 with a yellow silhouette of itself 5 px to
    // the right behind it and the fire gradient over its silhouette, 100 px of margin above;
    // rendered once per skin, in two steps a caller may draw on two frames (each costs about half
    // of the whole): the silhouette canvas of the garage picture (laid out for a body of these
    // bounds and this aim), then the cover drawn through it. The yellow shape, the gradient and the
    // cover are the caller's working objects, kept for reuse.
    struct FireSilhouette {
        std::shared_ptr<platform::Sprite> picture;
        std::shared_ptr<platform::Texture> canvas;
    };
    static FireSilhouette drawFireSilhouette(const platform::Rectangle& bodyBounds, const TankSpritesheetVO& sheet,
                                             double aimRotation);
    static std::shared_ptr<platform::Texture> drawFireCover(const FireSilhouette& silhouette,
                                                            std::shared_ptr<platform::Shape>& yellowRect,
                                                            std::shared_ptr<platform::DisplayObject>& gradient,
                                                            std::shared_ptr<platform::Sprite>& tankCover);
    // Arrow behind the body, both centred vertically and smoothed; the body shows the right half of
    // its texture, so widening it stretches that half.
    static void setUpAimTool(platform::Sprite& tool, platform::Image& arrow, platform::Image& corpus);

    // A texture of the packaged assets; a missing one is logged once by name and stands in as a
    // blank of the given size, so that the battle still runs.
    static std::shared_ptr<platform::Texture> texture(const std::string& name, int width = 8, int height = 8);
    // A clip of the editor library drawn into a bitmap (a blank of the given size when missing).
    static std::shared_ptr<platform::Texture> clipTexture(const std::string& className, int width, int height);
    // Fire textures made so far in this run.
    static int fireTexturesMade();

private:
    static void shiftChildrenRight(platform::DisplayObjectContainer& clip, double dx);
};

} // namespace game
