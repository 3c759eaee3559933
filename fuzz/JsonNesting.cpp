/*
 * Counts open brackets outside quoted text and keeps the peak: [{"a":"["}] gives 2.
 */
#include "fuzz/JsonNesting.hpp"

std::size_t JsonNesting::depth(std::string_view text) {
    std::size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is used up here, so \" does not close the string.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Without the check above, a stray closer at zero would wrap the unsigned count.
            --depth;
        }
    }
    return deepest;
}
