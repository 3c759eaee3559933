/*
 * Scales and centres the stage on the drawable and converts points between window and stage. Both
 * conversions call fit() afresh, so they undo each other only when given the same sizes.
 */
#include "platform/display/StageViewport.hpp"

#include <algorithm>

namespace platform {

StageViewport StageViewport::fit(float stageWidth, float stageHeight, int drawableWidth, int drawableHeight) {
    StageViewport v;
    // A size of zero or less keeps scale 1 and no offset, so drawableToStage() has no zero to
    // divide by.
    if (stageWidth <= 0 || stageHeight <= 0 || drawableWidth <= 0 || drawableHeight <= 0) return v;
    // The smaller ratio lets the whole stage fit: 760x590 on 1520x1280 gives ratios 2 and about
    // 2.17, so scale 2, offsetX 0 and offsetY (1280 - 1180) / 2 = 50.
    v.scale = std::min(drawableWidth / stageWidth, drawableHeight / stageHeight);
    v.offsetX = (drawableWidth - stageWidth * v.scale) / 2;
    v.offsetY = (drawableHeight - stageHeight * v.scale) / 2;
    return v;
}

Point StageViewport::windowToStage(const Point& window, int windowWidth, int windowHeight, int drawableWidth,
                                   int drawableHeight, float stageWidth, float stageHeight) {
    const float sx = windowWidth > 0 ? float(drawableWidth) / windowWidth : 1.0f;
    const float sy = windowHeight > 0 ? float(drawableHeight) / windowHeight : 1.0f;
    const Point drawable(window.x * sx, window.y * sy);
    return fit(stageWidth, stageHeight, drawableWidth, drawableHeight).drawableToStage(drawable);
}

Point StageViewport::stageToWindow(const Point& stage, int windowWidth, int windowHeight, int drawableWidth,
                                   int drawableHeight, float stageWidth, float stageHeight) {
    const StageViewport v = fit(stageWidth, stageHeight, drawableWidth, drawableHeight);
    const Point drawable(stage.x * v.scale + v.offsetX, stage.y * v.scale + v.offsetY);
    // A zero size on either side gives factor 1, which avoids a division by zero.
    const float sx = drawableWidth > 0 && windowWidth > 0 ? float(windowWidth) / drawableWidth : 1.0f;
    const float sy = drawableHeight > 0 && windowHeight > 0 ? float(windowHeight) / drawableHeight : 1.0f;
    return {drawable.x * sx, drawable.y * sy};
}

} // namespace platform
