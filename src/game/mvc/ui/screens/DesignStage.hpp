#pragma once

namespace game {

// Places on the menus' 760 x 590 design stage, and its slides: the middle of the stage; where a
// screen waits (a y above the stage, or an x left of it) and how long it takes to slide in or out.
inline constexpr float DESIGN_CENTRE_X = 380;
inline constexpr float DESIGN_CENTRE_Y = 295;
inline constexpr float SCREEN_OFF_STAGE = -700;
inline constexpr double SCREEN_SLIDE_SECONDS = 0.5;

} // namespace game
