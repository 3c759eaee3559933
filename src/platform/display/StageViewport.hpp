#pragma once

#include "platform/display/Matrix.hpp"
#include "platform/display/Point.hpp"

namespace platform {

// Where the stage lies on the drawable: scaled uniformly to fit, centred, with bars on the two
// sides that do not fit (letterboxing). Window coordinates (SDL's mouse positions, in window
// points) map to drawable pixels first, which differ on high-density screens.
struct StageViewport {
    float scale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;

    static StageViewport fit(float stageWidth, float stageHeight, int drawableWidth, int drawableHeight);

    // Stage coordinates to drawable pixels.
    Matrix stageToDrawable() const { return Matrix(scale, 0, 0, scale, offsetX, offsetY); }
    Point drawableToStage(const Point& drawable) const {
        return {(drawable.x - offsetX) / scale, (drawable.y - offsetY) / scale};
    }

    // The one mapping used for input: window point -> drawable pixel -> stage point.
    static Point windowToStage(const Point& window, int windowWidth, int windowHeight, int drawableWidth,
                               int drawableHeight, float stageWidth, float stageHeight);
    // Its inverse: where a stage point lies in window coordinates (a scripted tap by name).
    static Point stageToWindow(const Point& stage, int windowWidth, int windowHeight, int drawableWidth,
                               int drawableHeight, float stageWidth, float stageHeight);
};

} // namespace platform
