/*
 * Turns a constant table of models into factory tanks and keeps each built tank in a map, so
 * repeated requests share one object. A row with a sticker becomes a tank with part sets, and a
 * row without one gets only the class of its ready-made picture. Since callers share the object, a
 * change to it shows everywhere.
 */
#include "game/mvc/data/tanks/TankTypes.hpp"

#include "cfg/enum/TankModelsEnum.hpp"

#include <algorithm>
#include <map>

namespace game {
namespace {

struct ModelRow {
    const char* id;
    const char* sticker;  // nullptr: a fixed model
    int unlockedAt;
    const char* dummy;
};

constexpr ModelRow MODELS[] = {
    {"Cromwell", "set1", 1, nullptr},  {"T26", "set1", 2, nullptr},
    {"Sherman", "set2", 3, nullptr},   {"Comet", "set1", 4, nullptr},
    {"Firefly", "set1", 5, nullptr},   {"Pershing", "set2", 6, nullptr},
    {"PanzerI", nullptr, 0, "DummyPanzerI"},     {"PanzerII", nullptr, 0, "DummyPanzerII"},
    {"PanzerIII", nullptr, 0, "DummyPanzerIII"}, {"PanzerIV", nullptr, 0, "DummyPanzerIV"},
    {"Panther", nullptr, 0, "DummyPanther"},     {"T28", nullptr, 0, "DummyT28"},
    {"T34", nullptr, 0, "DummyT34"},             {"T37", nullptr, 0, "DummyT37"},
    {"T50", nullptr, 0, "DummyT50"},
};

std::map<std::string, std::shared_ptr<TankVO>>& table() {
    static std::map<std::string, std::shared_ptr<TankVO>> t;
    return t;
}

std::shared_ptr<TankVO> build(const ModelRow& row) {
    auto tank = TankVO::make();
    tank->name = row.id;
    tank->displayedName = row.id;
    tank->unlockedAt = row.unlockedAt;
    if (row.sticker) {
        // The accessory slots other than head stay none; head gets "set0", which also stands for
        // no accessory.
        tank->cannon = tank->hull = tank->tower = tank->tracks = tank->wheels = tank->head = "set0";
        tank->sticker = row.sticker;
    } else {
        tank->dummyMCClass = row.dummy;
    }
    return tank;
}

} // namespace

std::shared_ptr<TankVO> TankTypes::getTank(const std::string& modelId) {
    auto& t = table();
    auto it = t.find(modelId);
    if (it != t.end()) return it->second;
    for (const auto& row : MODELS) {
        // Only a known id adds an entry, so failed lookups don't grow the map.
        if (modelId == row.id) return t[modelId] = build(row);
    }
    return nullptr;
}

// The answer comes from the enum's list, not from the table above.
bool TankTypes::isModelId(const std::string& name) {
    const auto& ids = cfg::TankModelsEnum::values();
    return std::find(ids.begin(), ids.end(), name) != ids.end();
}

const std::vector<std::string>& TankTypes::modelIds() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> v;
        for (const auto& row : MODELS) v.push_back(row.id);
        return v;
    }();
    return ids;
}

// Tanks already handed out live on with their holders, but the next getTank builds a new object.
void TankTypes::reset() { table().clear(); }

} // namespace game
