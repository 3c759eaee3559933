/*
 * Turns JSON text into a checked tree of values and answers dotted-path lookups on it. load()
 * reads the file and hands its text to parse(), which tests nesting depth, syntax, the top-level
 * type and the known keys, in that order. The result holds either the whole tree or just an error,
 * so after a failure the getters fall back as they do for an absent file. All getters go through
 * find() and test the stored type themselves instead of converting.
 */
#include "platform/settings/Settings.hpp"

#include "platform/core/JsonDepth.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/TextFile.hpp"

namespace platform {
namespace {

// Null matches no kind, so parse() lets null through before it asks. Integer takes 3 but not 3.0,
// which the library stores as a floating-point number. An empty array passes as a TextList.
bool kindMatches(const nlohmann::json& v, Settings::Kind kind) {
    switch (kind) {
    case Settings::Kind::Text: return v.is_string();
    case Settings::Kind::Integer: return v.is_number_integer();
    case Settings::Kind::Boolean: return v.is_boolean();
    case Settings::Kind::TextList:
        if (!v.is_array()) return false;
        for (const auto& item : v)
            if (!item.is_string()) return false;
        return true;
    }
    return false;
}

// The words finish the sentence "'<key>' must be ..." in parse()'s error.
const char* kindName(Settings::Kind kind) {
    switch (kind) {
    case Settings::Kind::Text: return "a text";
    case Settings::Kind::Integer: return "a whole number";
    case Settings::Kind::Boolean: return "true or false";
    case Settings::Kind::TextList: return "a list of texts";
    }
    return "?";
}

// Line and column (from 1) of a byte offset, so that a parse error can point into the file
// without quoting any of it.
std::pair<std::size_t, std::size_t> position(const std::string& text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

// Expects an object. An empty object, a null and an array each count as a leaf:
// {"a":{"b":1,"c":{}}} gives "a.b" and "a.c". The recursion is as deep as the nesting, which
// parse() has limited by then.
void collectLeaves(const nlohmann::json& node, const std::string& prefix,
                   std::vector<std::string>& out) {
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string path = prefix.empty() ? it.key() : prefix + "." + it.key();
        if (it.value().is_object() && !it.value().empty()) {
            collectLeaves(it.value(), path, out);
        } else {
            out.push_back(path);
        }
    }
}

} // namespace

// The order matters when several keys are wrong: parse() stops at the first one in this list and
// reports only that.
const std::vector<Settings::Key>& Settings::knownKeys() {
    static const std::vector<Key> keys = {
        {BACK_END_GAME_ID_RELEASE, Kind::Text},  {BACK_END_GAME_ID_TEST, Kind::Text},
        {BACK_END_GAME_ID_STAGING, Kind::Text},  {BACK_END_GAME_ID_LOCAL, Kind::Text},
        {BACK_END_GAME_ID_DESKTOP, Kind::Text},  {BACK_END_GAME_ID_DEV, Kind::Text},
        {SHARE_LINK, Kind::Text},                {SHARE_PICTURE_SERVER, Kind::Text},
        {SHARE_FAKE_PROFILE_ID, Kind::Integer},  {SHARE_TEST_PROFILE_EMAIL, Kind::Text},  {TEST_ASSET_SERVER, Kind::Text},
        {ADVERTS_PUBLISHER_ID, Kind::Text},      {ADVERTS_INTERSTITIAL_ID, Kind::Text},
        {ADVERTS_ENABLE_TEST_DEVICES, Kind::Boolean}, {ADVERTS_TEST_DEVICES, Kind::TextList},
        {ANALYTICS_PROJECT_ID, Kind::Text},      {ANALYTICS_APP_ID, Kind::Text},
        {ANALYTICS_API_KEY, Kind::Text},         {ANALYTICS_SENDER_ID, Kind::Text},
        {PRODUCT_WEB_SITE, Kind::Text},          {RENDERER_DRIVER_INFO, Kind::Text},
    };
    return keys;
}

Settings Settings::load(const std::string& path) {
    std::string text, why;
    const TextFile::Result read = TextFile::read(path, text, &why);
    if (read == TextFile::Result::Missing) return Settings();
    if (read != TextFile::Result::Read) {
        Settings s;
        s._error = "settings: " + Log::escape(path) + " " + TextFile::describe(read, why) + "; no settings are used";
        return s;
    }
    return parse(text, path);
}

Settings Settings::parse(const std::string& text, const std::string& sourceName) {
    Settings s;
    const std::string shownName = Log::escape(sourceName);
    const std::string keep = "; no settings are used and the file is left as it is";
    // Must come before the parser runs, so that too deep a text reaches neither it nor the
    // recursion in collectLeaves().
    if (!JsonDepth::within(text)) {
        s._error = "settings: " + shownName + " nests deeper than " + std::to_string(JsonDepth::MAX) +
                   " levels" + keep;
        return s;
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // The library's own message quotes the text around the fault, which may be a key.
        const auto [line, column] = position(text, e.byte == 0 ? 0 : e.byte - 1);
        // The library counts e.byte from 1, hence the subtraction above; 0 is kept as it is
        // because an unsigned 0 - 1 would wrap to a huge offset.
        s._error = "settings: " + shownName + " is not valid JSON (line " + std::to_string(line) +
                   ", column " + std::to_string(column) + ")" + keep;
        return s;
    } catch (const nlohmann::json::out_of_range&) {
        // A number too large for any number type ("1e400"); the message would quote it.
        s._error = "settings: " + shownName + " holds a number out of range" + keep;
        return s;
    } catch (const std::exception&) {
        // Covers other failures such as running out of memory; here too the exception's own
        // message stays out of the error.
        s._error = "settings: " + shownName + " cannot be read as JSON" + keep;
        return s;
    }
    // A bare array, number or null is valid JSON too, but has no keys for a path to start from.
    if (!doc.is_object()) {
        s._error = "settings: " + shownName + " must hold one JSON object" + keep;
        return s;
    }
    // From here on the tree sits in the result, so each later error has to replace the whole
    // object to keep the rule of no values beside an error.
    s._values = std::move(doc);

    for (const Key& key : knownKeys()) {
        // Every folder on the way to a known key must be an object when present.
        const nlohmann::json* node = &s._values;
        // For "backEnd.gameIds.release" the loop checks "backEnd" and then "backEnd.gameIds"; the
        // last part is left to the kind check below.
        std::string_view rest = key.path;
        std::string walked;
        for (auto dot = rest.find('.'); dot != std::string_view::npos; dot = rest.find('.')) {
            const std::string part(rest.substr(0, dot));
            walked += (walked.empty() ? "" : ".") + part;
            const auto it = node->find(part);
            // An absent or null folder means the key is simply not set, which is no error.
            if (it == node->end() || it->is_null()) break;
            if (!it->is_object()) {
                const std::string error = "settings: " + shownName + ": '" + Log::escape(walked) +
                                          "' must be an object" + keep;
                // This frees the tree that node and it point into, so neither may be used
                // afterwards.
                s = Settings();
                s._error = error;
                return s;
            }
            node = &*it;
            rest = rest.substr(dot + 1);
        }
        const nlohmann::json* v = s.find(key.path);
        // An explicit null counts as not set, whatever the kind.
        if (v && !v->is_null() && !kindMatches(*v, key.kind)) {
            const std::string error = "settings: " + shownName + ": '" + std::string(key.path) +
                                      "' must be " + kindName(key.kind) + keep;
            s = Settings();
            s._error = error;
            return s;
        }
    }
    // Unknown keys do not fail the load; they are only gathered by name, and their values stay
    // readable through the getters.
    std::vector<std::string> leaves;
    collectLeaves(s._values, "", leaves);
    for (const std::string& leaf : leaves) {
        bool known = false;
        for (const Key& key : knownKeys()) known = known || key.path == leaf;
        if (!known) s._unknownKeys.push_back(leaf);
    }
    return s;
}

// An empty path gives the root. For "share.link" the first round takes "share" and leaves "link";
// the second finds no dot, takes the rest and ends the loop. The pointer leads into _values and is
// good only until that changes.
const nlohmann::json* Settings::find(std::string_view path) const {
    const nlohmann::json* node = &_values;
    while (!path.empty()) {
        const auto dot = path.find('.');
        const std::string part(path.substr(0, dot));
        if (!node->is_object()) return nullptr;
        const auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return node;
}

// A folder or a null does not count as a value, but an empty text, a 0 or a false does.
bool Settings::has(std::string_view path) const {
    const nlohmann::json* v = find(path);
    return v && !v->is_null() && !v->is_object();
}

// Absent, null and wrong type all give the fallback, so has() is needed to tell an empty text from
// none.
std::string Settings::getString(std::string_view path, const std::string& fallback) const {
    const nlohmann::json* v = find(path);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

std::optional<std::int64_t> Settings::getInteger(std::string_view path) const {
    const nlohmann::json* v = find(path);
    if (v && v->is_number_integer()) return v->get<std::int64_t>();
    return std::nullopt;
}

bool Settings::getBoolean(std::string_view path, bool fallback) const {
    const nlohmann::json* v = find(path);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

// Items that are not texts are skipped. For a known list parse() has already refused them, so this
// matters only for other paths.
std::vector<std::string> Settings::getStringList(std::string_view path) const {
    std::vector<std::string> out;
    const nlohmann::json* v = find(path);
    if (v && v->is_array()) {
        for (const auto& item : *v)
            if (item.is_string()) out.push_back(item.get<std::string>());
    }
    return out;
}

} // namespace platform
