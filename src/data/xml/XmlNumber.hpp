#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace data {

// The one rule by which every XML document of the game is read.
//
// - Spaces, tabs and line breaks around the text are ignored; text that is empty after that counts
//   as missing.
// - number(): a decimal number ("12", "-1.9", "1e20", "+3", ".5"). Missing reads as 0; text that is
//   not a number as a whole reads as not-a-number. Hexadecimal is not accepted.
// - int32(): the same number cut toward zero and wrapped modulo 2^32 into the signed 32-bit range
//   ("4294967297" gives 1, "2147483648" gives -2147483648). Missing, not-a-number and infinities
//   give 0. No value, however large, is undefined behaviour.
// - text(): the text as it stands, or the empty text when missing.
// - boolean(): true exactly when the text is "true".
class XmlNumber final {
public:
    static double number(const char* text);  // nullptr = missing
    static std::int32_t int32(const char* text);
    static std::int32_t int32(double value);

    static double number(pugi::xml_attribute attribute);
    static double number(pugi::xml_node element);  // the element's own text
    static std::int32_t int32(pugi::xml_attribute attribute);
    static std::int32_t int32(pugi::xml_node element);
    static std::string text(pugi::xml_attribute attribute);
    static bool boolean(pugi::xml_attribute attribute);

    // The root element of a document, or the node itself when it is an element already.
    static pugi::xml_node root(pugi::xml_node documentOrElement);
};

} // namespace data
