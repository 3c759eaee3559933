/*
 * Creates the parts record with one starting set per slot when none is stored, and otherwise
 * checks the stored lists through SectionRepair.
 */
#include "game/mvc/data/persistence/PersistentParts.hpp"

#include "game/mvc/data/persistence/SectionRepair.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"

namespace game {

using platform::StoreValue;

namespace {
constexpr const char* SLOTS[] = {"bumper", "cannon", "exhaust", "head", "hood", "hull",
                                 "silencer", "spoiler", "sticker", "tower", "tracks", "wheels"};
// Gives a list with one entry: "set1" for the sticker slot and "set0" for the others.
StoreValue defaultList(const std::string& slot) { return StoreValue::array({slot == "sticker" ? "set1" : "set0"}); }
} // namespace

void PersistentParts::makeDefaultParts(StoreValue& record) {
    for (const char* slot : SLOTS) record[slot] = defaultList(slot);
}

void PersistentParts::loadParts() {
    auto parts = StorageServiceProvider::getTankParts();
    if (!parts) {
        parts = std::make_shared<StoreValue>(StoreValue::object());
        makeDefaultParts(*parts);
        StorageServiceProvider::feedParts(parts);
        return;
    }
    SectionRepair repair("PersistentParts");
    for (const char* slot : SLOTS) repair.textList(*parts, slot, defaultList(slot), slot);
    for (const char* list : {"hilights", "queue"}) {
        // The defaults do not contain these two lists, so a missing one is normal and is not noted
        // as a repair.
        if (parts->contains(list)) repair.textList(*parts, list, StoreValue::array(), list);
    }
    repair.report();
}

} // namespace game
