#pragma once

#include <cstddef>
#include <string_view>

// How deeply a JSON text nests its lists and records: the deepest nesting of '[' and '{' outside
// strings (0 for a plain value), measured on the text in one pass. Stored records and settings that
// nest deeper than LIMIT are unreadable to the game (walking them would recurse once per level), so
// the targets expect them refused and kept aside whole, and never walk them with their own checks.
class JsonNesting {
public:
    static constexpr std::size_t LIMIT = 256;

    static std::size_t depth(std::string_view text);
    static bool within(std::string_view text) { return depth(text) <= LIMIT; }
};
