/*
 * Keeps one table per kind of part library, all keyed by model id and empty until initialize runs.
 * The accessors hand out references to the shared tables, so a later reset empties what their
 * holders see.
 */
#include "game/mvc/data/tuning/TuningTanksPartsProvider.hpp"

#include <array>

namespace game {
namespace {
// TABLES comes last because it is the count that sizes the array; a new table belongs before it.
enum { MODELS, PIVOTS, WHEELS, CANNONS, HULLS, TOWERS, TRACKS, TABLES };
std::array<TuningTanksPartsProvider::Table, TABLES>& tables() {
    static std::array<TuningTanksPartsProvider::Table, TABLES> t;
    return t;
}
} // namespace

void TuningTanksPartsProvider::initialize() {
    auto& t = tables();
    // Class names are the id plus a fixed ending, so "Comet" gets "CometHulls" and "CometTracks";
    // a model added here needs clips named that way.
    for (const char* m : {"Cromwell", "Sherman", "Comet", "Firefly", "Pershing", "T26"}) {
        const std::string id = m;
        t[MODELS][id] = id + "Default";
        t[PIVOTS][id] = id + "Pivots";
        t[WHEELS][id] = id + "Wheels";
        t[CANNONS][id] = id + "Cannons";
        t[HULLS][id] = id + "Hulls";
        t[TOWERS][id] = id + "Towers";
        t[TRACKS][id] = id + "Tracks";
    }
}

const TuningTanksPartsProvider::Table& TuningTanksPartsProvider::tankModels() { return tables()[MODELS]; }
const TuningTanksPartsProvider::Table& TuningTanksPartsProvider::pivots() { return tables()[PIVOTS]; }
const TuningTanksPartsProvider::Table& TuningTanksPartsProvider::wheels() { return tables()[WHEELS]; }
const TuningTanksPartsProvider::Table& TuningTanksPartsProvider::cannons() { return tables()[CANNONS]; }
const TuningTanksPartsProvider::Table& TuningTanksPartsProvider::hulls() { return tables()[HULLS]; }
const TuningTanksPartsProvider::Table& TuningTanksPartsProvider::towers() { return tables()[TOWERS]; }
const TuningTanksPartsProvider::Table& TuningTanksPartsProvider::tracks() { return tables()[TRACKS]; }
void TuningTanksPartsProvider::reset() { tables() = {}; }

} // namespace game
