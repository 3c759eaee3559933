/*
 * Holds one optional record section and reads integer counters from it, answering 0 when the
 * section, the key or an integer value is missing.
 */
#include "game/mvc/data/collections/CollectionsData.hpp"

namespace game {
namespace {
// Built on first use, so it's ready whenever a caller arrives.
RecordSection& held() {
    static RecordSection s;
    return s;
}
} // namespace

void CollectionsData::feedObject(RecordSection section) { held() = std::move(section); }

int CollectionsData::getCollectable(const std::string& key) {
    const auto& s = held();
    if (!s || !s->is_object()) return 0;
    auto it = s->find(key);
    return it != s->end() && it->is_number_integer() ? it->get<int>() : 0;
}

void CollectionsData::reset() { held().reset(); }

} // namespace game
