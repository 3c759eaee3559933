#pragma once

#include "platform/clips/ClipDocument.hpp"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace platform {

// Cross-checks clip documents against what exists: every image's texture, every text field's font
// and every nested clip's class; no class may contain itself. Each problem is one message of the
// form "file:line: what is wrong".
class ClipValidator final {
public:
    // Answers whether a texture (font) of that name exists; unset checks are skipped.
    std::function<bool(const std::string&)> hasTexture;
    std::function<bool(const std::string&)> hasFont;

    std::vector<std::string> validate(const std::vector<ClipDocument>& documents) const;

    // Names of classes that contain themselves, through any chain of nested clips.
    static std::set<std::string> recursiveClasses(const std::vector<const ClipClassDef*>& classes);
};

} // namespace platform
