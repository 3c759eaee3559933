/*
 * Checks stored values node by node and puts a default where one is missing or of the wrong type.
 * A good value is returned as found; otherwise the node is noted and overwritten in its parent, so
 * the parent holds the asked type after the call. The notes gather in the instance until report()
 * logs them. The flag for the kept copy is shared between instances, so repairs in several
 * sections lead to one copy attempt until the flag is reset.
 */
#include "game/mvc/data/persistence/SectionRepair.hpp"

#include "game/mvc/services/OfflineStorage.hpp"
#include "platform/core/Log.hpp"

#include <climits>

namespace game {

using platform::StoreValue;

namespace {
bool& keptCopy() {
    static bool kept = false;
    return kept;
}
} // namespace

void SectionRepair::resetKeptCopy() { keptCopy() = false; }

void SectionRepair::note(const std::string& path, const StoreValue* found) {
    _repairs.push_back(path + (found ? std::string(" (was ") + found->type_name() + ")" : std::string(" (missing)")));
}

bool SectionRepair::boolean(StoreValue& parent, const std::string& key, bool fallback, const std::string& path) {
    auto it = parent.find(key);
    if (it != parent.end() && it->is_boolean()) return it->get<bool>();
    // The note comes before the write because it names the type of the old value, which the
    // assignment replaces.
    note(path, it != parent.end() ? &*it : nullptr);
    parent[key] = fallback;
    return fallback;
}

int SectionRepair::integer(StoreValue& parent, const std::string& key, int fallback, const std::string& path) {
    auto it = parent.find(key);
    if (it != parent.end() && it->is_number_integer()) {
        // Read as 64 bits first, so that a stored 3000000000 is seen not to fit an int and is
        // replaced by the fallback instead of being cut down.
        const long long v = it->get<long long>();
        if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
    }
    note(path, it != parent.end() ? &*it : nullptr);
    parent[key] = fallback;
    return fallback;
}

std::string SectionRepair::text(StoreValue& parent, const std::string& key, const std::string& fallback,
                                const std::string& path) {
    auto it = parent.find(key);
    if (it != parent.end() && it->is_string()) return it->get<std::string>();
    note(path, it != parent.end() ? &*it : nullptr);
    parent[key] = fallback;
    return fallback;
}

// A replaced node is an empty object, so the caller has to check its fields next. The reference
// points into `parent`, and changes made through it reach the section.
StoreValue& SectionRepair::record(StoreValue& parent, const std::string& key, const std::string& path) {
    auto it = parent.find(key);
    if (it != parent.end() && it->is_object()) return *it;
    note(path, it != parent.end() ? &*it : nullptr);
    StoreValue& node = parent[key];
    node = StoreValue::object();
    return node;
}

StoreValue& SectionRepair::textList(StoreValue& parent, const std::string& key, const StoreValue& fallback,
                                    const std::string& path) {
    auto it = parent.find(key);
    if (it == parent.end() || !it->is_array()) {
        note(path, it != parent.end() ? &*it : nullptr);
        StoreValue& node = parent[key];
        node = fallback;
        return node;
    }
    // A stored ["10", 50, "100"] becomes ["10", "100"] with a single note; a list of texts alone
    // is left as it is.
    StoreValue kept = StoreValue::array();
    for (const auto& entry : *it) {
        if (entry.is_string()) kept.push_back(entry);
    }
    if (kept.size() != it->size()) {
        note(path + " entries", &*it);
        *it = kept;
    }
    return *it;
}

void SectionRepair::report() {
    if (_repairs.empty()) return;
    std::string list;
    // Eight repairs at most are spelled out: ten of them give eight names and then "(10 in all)".
    for (size_t i = 0; i < _repairs.size() && i < 8; ++i) list += (i ? ", " : "") + _repairs[i];
    if (_repairs.size() > 8) list += ", ... (" + std::to_string(_repairs.size()) + " in all)";
    platform::Log::warn("[" + _section + "] stored section repaired with defaults: " + list);
    if (!keptCopy()) {
        // The flag is set before the copy is tried, so an attempt that yields no copy is not
        // repeated by a later report.
        keptCopy() = true;
        if (auto store = OfflineStorage::localStore()) {
            auto copy = store->keepCopy(OfflineStorage::STORE_NAME);
            if (!copy.empty()) platform::Log::warn("[" + _section + "] the record as stored is kept as " + copy.string());
        }
    }
}

} // namespace game
