#pragma once

#include <string>
#include <string_view>

namespace game {

class StringUtils final {
public:
    // Seconds as a clock text "ww:dd:hh:mm:ss": the sign is dropped, fractions are cut, every group
    // has at least two digits, and leading "00" groups among weeks, days and hours are left out
    // (5 -> "00:05", 3600 -> "01:00:00", 90061 -> "01:01:01:01"). A value that is not finite reads
    // as 0.
    static std::string convertTime(double seconds);

    // The text with every occurrence of `piece` deleted; letter case is ignored when
    // caseSensitive is false. An empty piece deletes nothing.
    static std::string remove(std::string_view text, std::string_view piece, bool caseSensitive = true);
};

} // namespace game
