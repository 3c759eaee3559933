/*
 * Looks up a level's rows in the unlock table, records what they grant and builds the description
 * with its preview picture. Parts and paint jobs go through partRule, which leaves owned sets
 * alone; tanks are opened through their group. The description is filled in even when the player
 * already owned the set.
 */
#include "game/mvc/data/tuning/TuningUnlocker.hpp"

#include "cfg/loaders/ConfigLoader.hpp"
#include "game/mvc/data/tanks/TankGroupsProvider.hpp"
#include "game/mvc/data/tanks/TankTypes.hpp"
#include "game/mvc/data/tuning/TankFactory.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "platform/core/Log.hpp"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

using SP = StorageServiceProvider;

// Not a pure query: when the slot has no list yet, an empty array is put in its place and the set
// counts as not owned.
bool owned(const std::string& slot, const std::string& set) {
    auto parts = SP::getTankParts();
    if (!parts || !parts->is_object()) return false;
    auto& list = (*parts)[slot];
    if (!list.is_array()) {
        list = platform::StoreValue::array();
        return false;
    }
    return std::find(list.begin(), list.end(), platform::StoreValue(set)) != list.end();
}

// The early return keeps a set that is already owned from being highlighted and animated a second
// time.
void partRule(const std::string& slot, const std::string& set) {
    if (owned(slot, set)) return;
    SP::addHilightOnPartUnlock(slot, set);
    SP::addQueuedAnimationOnPartUnlock(slot, set);
    SP::unlockPart(slot, set);
}

std::string upper(std::string s) {
    // The cast matters because toupper is undefined for negative values, which a plain char can
    // hold.
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

UnlockedVO TuningUnlocker::unlock(int level) {
    UnlockedVO vo;
    const auto& doc = cfg::ConfigLoader::unlocks;
    if (!doc) return vo;
    // Levels are compared as text, so a row matches level 7 only when its attribute reads exactly
    // "7".
    const std::string wanted = std::to_string(level);
    // The loop doesn't stop at the first match: each row of the level takes effect, and a later
    // one overwrites the message and picture of an earlier one.
    for (const pugi::xml_node row : doc->document_element().children("unlock")) {
        if (wanted != row.attribute("level").value()) continue;
        const std::string type = row.attribute("type").value();
        const std::string name = row.attribute("name").value();
        if (type == "part") {
            const std::string slot = row.attribute("group").value();
            vo.mc = TankFactory::retrievePartBySlotAndName(slot, "Cromwell", name, true, true);
            vo.partName = name;
            vo.partSlot = slot;
            vo.isPart = true;
            vo.message = upper(slot) + " UNLOCKED";
            partRule(slot, name);
        } else if (type == "paintjob") {
            // A paint job is stored as a set of the same name in three slots, each tested for
            // ownership separately.
            partRule("hull", name);
            partRule("tower", name);
            partRule("cannon", name);
            // The preview is painted on a copy: the factory Cromwell stays as it is.
            auto preview = TankVO::make();
            if (auto factory = TankTypes::getTank("Cromwell")) preview->copyValuesFrom(*factory);
            preview->hull = preview->cannon = preview->tower = name;
            vo.mc = platform::Sprite::make();
            vo.setTank(TankFactory::retrieveTankSpritesheet(preview, 1, true), preview);
            vo.partName = name;
            vo.partSlot = "hull";
            vo.isPaintjob = true;
            vo.message = "PAINTJOB UNLOCKED";
        } else if (type == "tank") {
            auto tank = TankTypes::getTank(name);
            if (!tank) {
                // An unknown tank name ends the call before anything is recorded for this row, and
                // the level's remaining rows are not read.
                platform::Log::error("Tank name is probably incorrect, please double check it");
                return vo;
            }
            partRule("sticker", tank->sticker.value_or(""));
            TankGroupsProvider::unlockTankByName(name);
            SP::addQueuedAnimationOnTankUnlock(name);
            SP::addHilightOnTankUnlock(name);
            vo.goesToGarage = true;
            vo.tankName = name;
            vo.isTank = true;
            vo.message = tank->displayedName + " UNLOCKED";
            vo.mc = platform::Sprite::make();
            vo.setTank(TankFactory::retrieveTankSpritesheet(tank, 1), tank);
        }
    }
    return vo;
}

std::vector<UnlockedVO> TuningUnlocker::unlockLevels(int oldLevel, int newLevel) {
    std::vector<UnlockedVO> out;
    // Going from level 3 to 5 applies 4 and then 5; with newLevel not above oldLevel the result is
    // empty.
    for (int level = oldLevel + 1; level <= newLevel; ++level) out.push_back(unlock(level));
    return out;
}

} // namespace game
