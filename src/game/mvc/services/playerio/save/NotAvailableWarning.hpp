#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class ClipLibrary;
class Sprite;
class Stage;
} // namespace platform

namespace game {

// The notice that the on-line save is out of reach and progress stays on this device: the clip
// "WarningPlayerIONotAvailable" centred on a black shade at half opacity over the whole stage, put
// on top of the stage. Its closeBtn (a three-state button) opens the product's web site through
// `openSite` and takes the shade away. Answers the shade, or none when the library has no clip.
std::shared_ptr<platform::Sprite> showNotAvailableWarning(platform::Stage& stage, const platform::ClipLibrary& library,
                                                          std::function<void()> openSite);

// Opens the product's web site of the settings when it is an http or https address; else logs.
void openProductWebSite();

} // namespace game
