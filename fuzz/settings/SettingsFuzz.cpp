// The settings reader on any text, with every getter on every key: a file is either refused as a
// whole (empty settings, an error that quotes no value) or read so that each getter answers the
// value the file holds at that key when it is of the getter's kind, and its fallback otherwise.
#include "fuzz/FuzzTarget.hpp"
#include "platform/core/JsonDepth.hpp"
#include "platform/settings/Settings.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using platform::Settings;
using nlohmann::json;

const char* const FALLBACK = "\x01 fallback";

// What the file holds at a dotted path, walking objects only (nullptr when nothing is there).
const json* at(const json& doc, std::string_view path) {
    const json* node = &doc;
    while (!path.empty()) {
        const auto dot = path.find('.');
        if (!node->is_object()) return nullptr;
        auto it = node->find(std::string(path.substr(0, dot)));
        if (it == node->end()) return nullptr;
        node = &*it;
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return node;
}

void collectStrings(const json& node, std::vector<std::string>& values, std::vector<std::string>& keys, int depth) {
    if (depth > 64) return;
    if (node.is_string()) values.push_back(node.get<std::string>());
    if (node.is_object())
        for (auto it = node.begin(); it != node.end(); ++it) keys.push_back(it.key());
    if (node.is_structured())
        for (const json& child : node) collectStrings(child, values, keys, depth + 1);
}

// Every getter on `path`; `stored` is what the file holds there (nullptr when nothing).
void checkGetters(const Settings& s, std::string_view path, const json* stored) {
    const std::string text = s.getString(path, FALLBACK);
    if (stored && stored->is_string()) BRUM_FUZZ_CHECK(text == stored->get<std::string>());
    else BRUM_FUZZ_CHECK(text == FALLBACK);

    const auto integer = s.getInteger(path);
    BRUM_FUZZ_CHECK(integer.has_value() == (stored && stored->is_number_integer()));
    // A whole number is answered as the file gives it, never wrapped.
    if (integer) BRUM_FUZZ_CHECK(*stored == json(*integer));

    const bool yes = s.getBoolean(path, true), no = s.getBoolean(path, false);
    if (stored && stored->is_boolean()) BRUM_FUZZ_CHECK(yes == stored->get<bool>() && no == yes);
    else BRUM_FUZZ_CHECK(yes && !no);

    const std::vector<std::string> list = s.getStringList(path);
    std::vector<std::string> expected;
    if (stored && stored->is_array())
        for (const json& item : *stored)
            if (item.is_string()) expected.push_back(item.get<std::string>());
    BRUM_FUZZ_CHECK(list == expected);

    BRUM_FUZZ_CHECK(s.has(path) == (stored && !stored->is_null() && !stored->is_object()));
}

} // namespace

BRUM_FUZZ_TARGET("settings") {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Settings s = Settings::parse(text, "fuzz.json");
    // A file nesting deeper than the limit is refused as a whole, and not walked here either.
    if (!platform::JsonDepth::within(text)) {
        BRUM_FUZZ_CHECK(!s.ok() && s.empty() && s.unknownKeys().empty());
        BRUM_FUZZ_CHECK(s.error().rfind("settings: fuzz.json", 0) == 0);
        return;
    }

    if (!s.ok()) {
        BRUM_FUZZ_CHECK(s.empty() && s.unknownKeys().empty());
        for (const Settings::Key& key : Settings::knownKeys()) checkGetters(s, key.path, nullptr);
        // The error names the file, a position or a key, never a value of the file: with the
        // phrases of the messages and every name taken out, no text value of 8 bytes or more is left.
        BRUM_FUZZ_CHECK(s.error().rfind("settings: fuzz.json", 0) == 0);
        json doc = json::parse(text, nullptr, false);
        if (doc.is_discarded()) return;
        std::vector<std::string> values, names = {"settings: fuzz.json", " is not valid JSON (line ", ", column ",
            "; no settings are used and the file is left as it is", " must hold one JSON object", "' must be ",
            "an object", "a text", "a whole number", "true or false", "a list of texts", " nests deeper than ",
            " levels", " holds a number out of range", " cannot be read as JSON"};
        for (const Settings::Key& key : Settings::knownKeys()) names.emplace_back(key.path);
        collectStrings(doc, values, names, 0);
        std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
        std::string rest = s.error();
        for (const std::string& name : names)
            for (std::size_t p = name.empty() ? std::string::npos : rest.find(name); p != std::string::npos;
                 p = rest.find(name, p + 1))
                rest.replace(p, name.size(), std::string(1, '\0'));
        for (const std::string& v : values)
            if (v.size() >= 8) BRUM_FUZZ_CHECK(rest.find(v) == std::string::npos);
        return;
    }

    // A file that was read is valid JSON holding one object.
    const json doc = json::parse(text);
    BRUM_FUZZ_CHECK(doc.is_object());
    for (const Settings::Key& key : Settings::knownKeys()) {
        const json* stored = at(doc, key.path);
        checkGetters(s, key.path, stored);
        // Every known key holds its own kind or nothing.
        if (stored && !stored->is_null()) {
            switch (key.kind) {
            case Settings::Kind::Text: BRUM_FUZZ_CHECK(stored->is_string()); break;
            case Settings::Kind::Integer: BRUM_FUZZ_CHECK(stored->is_number_integer()); break;
            case Settings::Kind::Boolean: BRUM_FUZZ_CHECK(stored->is_boolean()); break;
            case Settings::Kind::TextList: BRUM_FUZZ_CHECK(stored->is_array()); break;
            }
        }
    }
    for (const std::string& unknown : s.unknownKeys()) {
        bool known = false;
        for (const Settings::Key& key : Settings::knownKeys()) known = known || key.path == unknown;
        BRUM_FUZZ_CHECK(!known);
        checkGetters(s, unknown, at(doc, unknown));
    }
    checkGetters(s, "", &doc);
}
