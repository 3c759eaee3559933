/*
 * Scans the text once, byte by byte, and follows quotes and backslashes so that brackets inside
 * strings are not counted.
 */
#include "platform/core/JsonDepth.hpp"

namespace platform {

std::size_t JsonDepth::of(std::string_view text, std::size_t limit) {
    std::size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '[':
        case '{':
            if (++depth > deepest) {
                deepest = depth;
                // With a limit of 256 the 257th nested bracket returns 257, which is enough for
                // within() to answer false.
                if (deepest > limit) return deepest;
            }
            break;
        case ']':
        case '}':
            // A stray closer is ignored: depth is unsigned and would wrap below 0.
            if (depth > 0) --depth;
            break;
        default: break;
        }
    }
    return deepest;
}

} // namespace platform
