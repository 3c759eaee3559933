/*
 * Reduces each numeric read to two functions: number(const char*) judges the text and
 * int32(double) does the wrapping. The attribute and element overloads only fetch the text,
 * passing nullptr for a missing node, so both kinds of source follow the same rule.
 */
#include "data/xml/XmlNumber.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace data {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The result points into the caller's text and must not outlive it.
std::string_view trimmed(const char* text) {
    std::string_view s(text);
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

} // namespace

double XmlNumber::number(const char* text) {
    if (text == nullptr) return 0.0;
    std::string_view s = trimmed(text);
    if (s.empty()) return 0.0;
    bool negative = false;
    // from_chars accepts no leading plus, so the sign is taken off here and applied at the end. A
    // lone sign is refused before front() could be called on an empty view.
    if (s.front() == '+' || s.front() == '-') {
        negative = s.front() == '-';
        s.remove_prefix(1);
        if (s.empty() || s.front() == '+' || s.front() == '-') return std::numeric_limits<double>::quiet_NaN();
    }
    // Only digits, a point and an exponent make a decimal number here; from_chars alone would also
    // take "inf" and "nan".
    if (!(std::isdigit(static_cast<unsigned char>(s.front())) || s.front() == '.'))
        return std::numeric_limits<double>::quiet_NaN();
    double value = 0.0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // The whole text has to be used up: "12px" stops at the p and is refused.
    if (end != s.data() + s.size()) return std::numeric_limits<double>::quiet_NaN();
    // from_chars leaves `value` unchanged in this case, so the exponent's sign decides: "1e-400"
    // gives 0 and "1e400" gives infinity.
    if (error == std::errc::result_out_of_range) {
        // Too large becomes infinite and too small becomes zero, as a double conversion would.
        std::size_t e = s.find_first_of("eE");
        bool tiny = e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (error != std::errc()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return negative ? -value : value;
}

std::int32_t XmlNumber::int32(double value) {
    if (!std::isfinite(value)) return 0;
    double cut = std::trunc(value);
    double wrapped = std::fmod(cut, 4294967296.0);  // exact for every double
    // Brings the value into the signed range before the cast, which is undefined outside it. For
    // -1.9 the steps are -1, then 4294967295, then -1 again.
    if (wrapped < 0) wrapped += 4294967296.0;
    if (wrapped >= 2147483648.0) wrapped -= 4294967296.0;
    return static_cast<std::int32_t>(wrapped);
}

std::int32_t XmlNumber::int32(const char* text) {
    return int32(number(text));
}

double XmlNumber::number(pugi::xml_attribute attribute) {
    return number(attribute ? attribute.value() : nullptr);
}

double XmlNumber::number(pugi::xml_node element) {
    return number(element ? element.text().get() : nullptr);
}

std::int32_t XmlNumber::int32(pugi::xml_attribute attribute) {
    return int32(attribute ? attribute.value() : nullptr);
}

std::int32_t XmlNumber::int32(pugi::xml_node element) {
    return int32(element ? element.text().get() : nullptr);
}

std::string XmlNumber::text(pugi::xml_attribute attribute) {
    return attribute ? std::string(attribute.value()) : std::string();
}

bool XmlNumber::boolean(pugi::xml_attribute attribute) {
    // The text is not trimmed and case counts, so "True", " true" and "1" are all false.
    return attribute && std::string_view(attribute.value()) == "true";
}

pugi::xml_node XmlNumber::root(pugi::xml_node node) {
    if (node.type() != pugi::node_document) return node;
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element) return child;
    // Without a root element the caller gets an empty node, whose children all read as missing.
    return {};
}

} // namespace data
