#pragma once

#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"

#include <memory>
#include <string>

namespace game {

// A new clip of the workshop's art by class name; none when the library has no such class.
inline std::shared_ptr<platform::EditorClip> tuningClip(const std::string& name) {
    const auto& library = platform::ClipLibrary::shared();
    return library && library->hasClass(name) ? library->create(name) : nullptr;
}

} // namespace game
