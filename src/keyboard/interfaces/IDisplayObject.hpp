#pragma once

#include "platform/display/DisplayObject.hpp"

namespace game {

// What the keyboard's parts may ask of a display object: the whole property set and geometry of
// the display tree's node (placement, size, visibility, events, hit tests).
using IDisplayObject = platform::DisplayObject;

} // namespace game
