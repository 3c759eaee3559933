/*
 * Checks that the battle fonts are registered and paints the icon tile pixel by pixel. The tile is
 * drawn on the first request and kept as a master. Callers receive copies, so nothing they draw
 * reaches the master or another caller.
 */
#include "game/gamePlay/CustomFonts.hpp"

#include "platform/core/Log.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/text/TextField.hpp"

#include <algorithm>
#include <cmath>

namespace game {

bool CustomFonts::registerFonts() const {
    bool all = true;
    // The loop goes on after a miss, so one call logs every absent face.
    for (const std::string* name : {&BLUE, &ORANGE, &YELLOW}) {
        if (platform::TextField::getBitmapFont(*name)) continue;
        platform::Log::warn("[CustomFonts] the battle font " + *name + " is not loaded");
        all = false;
    }
    return all;
}

namespace {

// The tile once, drawn from the kit's values: khaki fill, a lighter rim along the top, the outline,
// 12 px corners.
std::shared_ptr<platform::BitmapData> drawTile() {
    constexpr int S = CustomFonts::ICON_SIZE;
    constexpr double R = 12, OUTLINE = 3;
    constexpr std::uint32_t KHAKI = 0xFFC8B27A, LIGHT = 0xFFE3D3A0, LINE = 0xFF2A2118;
    auto tile = platform::BitmapData::make(S, S);
    for (int y = 0; y < S; ++y) {
        for (int x = 0; x < S; ++x) {
            // Distances are measured from the pixel's centre, hence the half.
            const double px = x + 0.5, py = y + 0.5;
            // Distance inside the rounded square (negative outside).
            const double cx = std::clamp(px, R, S - R), cy = std::clamp(py, R, S - R);
            // Clamping gives the centre of the nearest corner's arc. Pixel (0, 0) has its centre
            // 16.3 from (12, 12), so `corner` is about -4.3 and the pixel is left unpainted.
            const double corner = R - std::hypot(px - cx, py - cy);
            const double edge = std::min({px, py, S - px, S - py});
            const double inside = (px < R || px > S - R) && (py < R || py > S - R) ? corner : edge;
            if (inside <= 0) continue;
            std::uint32_t colour = KHAKI;
            // Along the top edge, rows 0 to 2 (py up to 2.5) become outline, row 3 (py 3.5) the
            // light rim, and row 4 onwards khaki.
            if (inside <= OUTLINE) colour = LINE;
            else if (py <= OUTLINE + 1 && inside > OUTLINE) colour = LIGHT;
            tile->setPixel32(x, y, colour);
        }
    }
    return tile;
}

} // namespace

std::shared_ptr<platform::BitmapData> CustomFonts::ICON_BG() {
    static const std::shared_ptr<platform::BitmapData> tile = drawTile();
    auto copy = platform::BitmapData::make(tile->width(), tile->height());
    std::copy(tile->data().begin(), tile->data().end(), copy->pixels());
    // The pixels were written through a raw pointer, so the bitmap is told of the change
    // explicitly.
    copy->markChanged();
    return copy;
}

} // namespace game
