#pragma once

#include "platform/display/BitmapData.hpp"
#include "platform/display/Point.hpp"

#include <memory>

namespace game {

// A tank drawn for battle: the barrel, body and head pictures at one scale, where the head and the
// barrel go on the body picture, the rotation points, heights and the body's horizontal shift.
struct TankSpritesheetVO {
    std::shared_ptr<platform::BitmapData> cannon;  // cannon and silencer
    std::shared_ptr<platform::BitmapData> body;    // 400 x (200 x scale), transparent
    std::shared_ptr<platform::BitmapData> head;    // blank when the tank has no head
    int cannonHeight = 0;
    platform::Point cannonRotPoint;
    platform::Point bodyRotPoint;  // bottom centre of the tracks
    int bodyHeight = 0;
    platform::Point headPos;    // in the body picture's frame
    platform::Point cannonPos;  // in the body picture's frame
    int bodyOffX = 0;
    // True when the tank has a head part: the head is then drawn as its own picture.
    bool headless = false;
};

} // namespace game
