// The one rule by which every XML document is read, on any text: as an attribute, as an element's
// text and as a whole document of both, every way of asking gives the same answer, and an accepted
// number is the one the C library reads from the same text.
#include "data/xml/XmlNumber.hpp"
#include "fuzz/FuzzTarget.hpp"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using data::XmlNumber;

bool same(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// int32 of a value, reached another way: through a 64-bit integer where the value fits one.
bool wrapsAsInt64(double value, std::int32_t got) {
    if (!std::isfinite(value)) return got == 0;
    const double cut = std::trunc(value);
    if (std::fabs(cut) >= 9.0e18) return true;  // beyond a 64-bit integer: fmod is the only road
    return got == static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(cut)));
}

void checkText(const char* text) {
    const double value = XmlNumber::number(text);
    const std::int32_t whole = XmlNumber::int32(text);
    BRUM_FUZZ_CHECK(whole == XmlNumber::int32(value));
    BRUM_FUZZ_CHECK(wrapsAsInt64(value, whole));

    std::string trimmed(text);
    while (!trimmed.empty() && isSpace(trimmed.back())) trimmed.pop_back();
    std::size_t start = 0;
    while (start < trimmed.size() && isSpace(trimmed[start])) ++start;
    trimmed.erase(0, start);
    if (trimmed.empty()) {
        BRUM_FUZZ_CHECK(value == 0);
        return;
    }
    // Spaces around the text change nothing.
    BRUM_FUZZ_CHECK(same(XmlNumber::number(trimmed.c_str()), value));
    BRUM_FUZZ_CHECK(same(XmlNumber::number((" \t" + trimmed + "\n").c_str()), value));
    if (std::isnan(value)) return;
    // A number is decimal: never hexadecimal, never a spelt-out infinity.
    BRUM_FUZZ_CHECK(trimmed.find_first_of("xXiInN") == std::string::npos);
    // What is taken is what strtod takes; only the two ends of the range are the rule's own.
    if (std::isfinite(value) && value != 0) {
        char* end = nullptr;
        const double c = std::strtod(trimmed.c_str(), &end);
        BRUM_FUZZ_CHECK(*end == 0);
        BRUM_FUZZ_CHECK(c == value);
    }
}

} // namespace

BRUM_FUZZ_TARGET("xml_number") {
    // The text as a C string ends at its first zero byte, as it would in a document.
    const std::string text(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), size));
    checkText(text.c_str());
    BRUM_FUZZ_CHECK(XmlNumber::number(nullptr) == 0 && XmlNumber::int32(static_cast<const char*>(nullptr)) == 0);

    // The same text as an attribute and as an element's text.
    pugi::xml_document built;
    pugi::xml_node element = built.append_child("v");
    pugi::xml_attribute attribute = element.append_attribute("a");
    attribute.set_value(text.c_str());
    element.append_child(pugi::node_pcdata).set_value(text.c_str());
    const double value = XmlNumber::number(text.c_str());
    BRUM_FUZZ_CHECK(same(XmlNumber::number(attribute), value));
    BRUM_FUZZ_CHECK(same(XmlNumber::number(element), value));
    BRUM_FUZZ_CHECK(XmlNumber::int32(attribute) == XmlNumber::int32(value));
    BRUM_FUZZ_CHECK(XmlNumber::int32(element) == XmlNumber::int32(value));
    BRUM_FUZZ_CHECK(XmlNumber::text(attribute) == text);
    BRUM_FUZZ_CHECK(XmlNumber::boolean(attribute) == (text == "true"));
    BRUM_FUZZ_CHECK(XmlNumber::root(built) == element && XmlNumber::root(element) == element);
    // Missing attributes and elements read as missing.
    BRUM_FUZZ_CHECK(XmlNumber::number(element.attribute("missing")) == 0);
    BRUM_FUZZ_CHECK(XmlNumber::int32(element.child("missing")) == 0);
    BRUM_FUZZ_CHECK(!XmlNumber::boolean(element.attribute("missing")) && XmlNumber::text(element.attribute("missing")).empty());

    // The bytes as a document: every attribute and element of it, as the readers ask.
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return;
    struct Walker : pugi::xml_tree_walker {
        bool for_each(pugi::xml_node& node) override {
            if (node.type() != pugi::node_element) return true;
            BRUM_FUZZ_CHECK(same(XmlNumber::number(node), XmlNumber::number(node.text().get())));
            BRUM_FUZZ_CHECK(XmlNumber::int32(node) == XmlNumber::int32(XmlNumber::number(node)));
            checkText(node.text().get());
            for (pugi::xml_attribute a : node.attributes()) {
                BRUM_FUZZ_CHECK(same(XmlNumber::number(a), XmlNumber::number(a.value())));
                BRUM_FUZZ_CHECK(XmlNumber::int32(a) == XmlNumber::int32(a.value()));
                checkText(a.value());
            }
            return true;
        }
    } walker;
    document.traverse(walker);
    BRUM_FUZZ_CHECK(XmlNumber::root(document) == document.document_element());
}
