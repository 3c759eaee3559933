/*
 * Formats durations as clock text and deletes substrings; neither function keeps state between
 * calls.
 */
#include "game/mvc/utils/StringUtils.hpp"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

namespace game {

namespace {

std::string group(double value) {
    char buffer[64];
    // "%.0f" rounds to the nearest number, so the value is floored first: 59.7 must read 59, not
    // 60.
    std::snprintf(buffer, sizeof buffer, "%02.0f", std::floor(value));
    return buffer;
}

char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

} // namespace

std::string StringUtils::convertTime(double seconds) {
    double s = std::isfinite(seconds) ? std::fabs(seconds) : 0.0;
    std::vector<std::string> groups = {
        group(s / 86400.0 / 7.0),
        group(std::fmod(s / 86400.0, 7.0)),
        group(std::fmod(s / 3600.0, 24.0)),
        group(std::fmod(s / 60.0, 60.0)),
        group(std::fmod(s, 60.0)),
    };
    // Stops at index 3, so minutes and seconds stay even when zero: 5 gives 00, 00, 00, 00, 05 and
    // reads "00:05".
    size_t first = 0;
    while (first < 3 && groups[first] == "00") ++first;
    std::string text;
    for (size_t i = first; i < groups.size(); ++i) {
        if (!text.empty()) text += ':';
        text += groups[i];
    }
    return text;
}

std::string StringUtils::remove(std::string_view text, std::string_view piece, bool caseSensitive) {
    // An empty piece would match everywhere without moving `i`, and the loop below would never
    // end.
    if (piece.empty()) return std::string(text);
    std::string out;
    size_t i = 0;
    // One pass over the original text: a piece that only forms once another is deleted stays, so
    // removing "ab" from "aabb" leaves "ab".
    while (i < text.size()) {
        bool match = i + piece.size() <= text.size();
        for (size_t k = 0; match && k < piece.size(); ++k)
            match = caseSensitive ? text[i + k] == piece[k] : lower(text[i + k]) == lower(piece[k]);
        if (match) {
            i += piece.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

} // namespace game
