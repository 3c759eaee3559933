#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// How deeply a JSON text nests its lists and records, measured on the text before it is parsed.
// Stored records and settings deeper than MAX are refused as unreadable: copying, walking and
// writing such a value would recurse once per level and overflow the stack.
class JsonDepth final {
public:
    static constexpr std::size_t MAX = 256;

    // The deepest nesting of '[' and '{' outside strings (0 for a plain value). Stops counting once
    // past `limit`, so any text is measured in one pass.
    static std::size_t of(std::string_view text, std::size_t limit = MAX);
    static bool within(std::string_view text, std::size_t limit = MAX) { return of(text, limit) <= limit; }
};

} // namespace platform
