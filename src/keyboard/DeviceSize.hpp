#pragma once

#include <functional>

namespace game {

// The device's size as the keyboard lays itself out by it: the width and height in pixels, and the
// scales from the design size of the keys to the device. The keyboard is handed a source and reads
// it at every build, so it may be handed one before the device has been measured.
struct DeviceSize {
    double width = 0;
    double height = 0;
    double scaleX = 0;
    double scaleY = 0;
};
using DeviceSizeSource = std::function<DeviceSize()>;

} // namespace game
