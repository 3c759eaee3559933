#pragma once

#include "platform/core/Subscription.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
class EditorClip;
} // namespace platform

namespace game {

// Shared by the menu bars and the selection panels: a tap (press and release inside) on `object`.
platform::Subscription onTap(const std::shared_ptr<platform::DisplayObject>& object, std::function<void()> handler);
// A new clip of a class of the clip library (null, with a warning, when the class is missing).
std::shared_ptr<platform::EditorClip> selectionClip(const std::string& className);

} // namespace game
