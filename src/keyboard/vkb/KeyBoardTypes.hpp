/*
 * These strings are the keys of KeyBoardUI's layout table, and a caller puts one into
 * Target::keyboardType to choose the layout the panel builds.
 */
#pragma once

#include <string>

namespace game {

// The names of the keyboard's six layouts.
struct KeyBoardTypes {
    static inline const std::string NUMBER_PAD = "number_pad";
    static inline const std::string NUMERIC = "numeric";
    static inline const std::string NUMERIC_ALT = "numeric_alt";
    static inline const std::string ALPHABETS_LOWER = "alphabets_lower";
    static inline const std::string ALPHABETS_UPPER = "alphabets_upper";
    static inline const std::string ALPHANUM_UPPER = "alphanum_upper";
};

} // namespace game
