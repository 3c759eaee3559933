/*
 * Keeps the stored levels section and the progress tree in memory matched, with nodes named by
 * keys such as F1, M1 and L1. initialize() has to add the tree's nodes first, because loadLevels()
 * looks them up and copies lock, score and medal into them. The later writers change the stored
 * section and not the tree. They reach it through levelsSection() and storedLevel(), so a missing
 * or damaged node is made whole before it is written, and then feed the section back.
 */
#include "game/mvc/data/persistence/PersistentLevels.hpp"

#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/persistence/PersistentStats.hpp"
#include "game/mvc/data/persistence/SectionRepair.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "platform/core/Log.hpp"

namespace game {

using platform::StoreValue;

namespace {

constexpr int F = LevelsDataProvider::FACTIONS, M = LevelsDataProvider::MISSIONS, L = LevelsDataProvider::LEVELS;

std::string key(char c, int n) { return std::string(1, c) + std::to_string(n); }

// The default lock of a node: only F1, its M1 and that mission's L1 start open.
bool defaultLocked(int f, int m = 1, int l = 1) { return !(f == 1 && m == 1 && l == 1); }

// A section that is missing or not an object is replaced by the full default tree. The new record
// is not fed to storage here, so the caller has to feed it after making its change.
RecordSection levelsSection() {
    auto levels = StorageServiceProvider::getLevels();
    if (!levels || !levels->is_object()) {
        levels = std::make_shared<StoreValue>(StoreValue::object());
        PersistentLevels::makeDefaultLevels(*levels);
    }
    return levels;
}

// The stored level node, made whole when it is missing or damaged.
StoreValue& storedLevel(StoreValue& levels, int f, int m, int l, SectionRepair& repair) {
    // Works from the faction down to the level, since a parent must be an object before a child
    // can be found in it. The dotted path, such as F1.M2.L3.score, serves only to name the node in
    // the repair report.
    const std::string fk = key('F', f), mk = key('M', m), lk = key('L', l);
    StoreValue& faction = repair.record(levels, fk, fk);
    // The mission and level arguments default to 1, so one rule serves the three depths:
    // defaultLocked(1) is false and defaultLocked(2) is true.
    repair.boolean(faction, "locked", defaultLocked(f), fk + ".locked");
    StoreValue& mission = repair.record(faction, mk, fk + "." + mk);
    repair.boolean(mission, "locked", defaultLocked(f, m), fk + "." + mk + ".locked");
    const std::string path = fk + "." + mk + "." + lk;
    StoreValue& level = repair.record(mission, lk, path);
    repair.boolean(level, "locked", defaultLocked(f, m, l), path + ".locked");
    repair.integer(level, "score", 0, path + ".score");
    repair.integer(level, "medal", 0, path + ".medal");
    return level;
}

} // namespace

void PersistentLevels::initialize() {
    auto tree = LevelsDataProvider::levelsData();
    for (int f = 1; f <= F; ++f) {
        auto faction = tree->addFaction(f);
        for (int m = 1; m <= M; ++m) {
            auto mission = faction->addMission(m);
            for (int l = 1; l <= L; ++l) mission->addLevel(l);
        }
    }
}

// Writes the same fields that storedLevel() checks. A field added to one has to be added to the
// other, or a fresh record would lack it or leave it unchecked.
void PersistentLevels::makeDefaultLevels(StoreValue& record) {
    for (int f = 1; f <= F; ++f) {
        StoreValue faction = StoreValue::object();
        faction["locked"] = defaultLocked(f);
        for (int m = 1; m <= M; ++m) {
            StoreValue mission = StoreValue::object();
            mission["locked"] = defaultLocked(f, m);
            for (int l = 1; l <= L; ++l) {
                StoreValue level = StoreValue::object();
                level["locked"] = defaultLocked(f, m, l);
                level["score"] = 0;
                level["medal"] = 0;
                mission[key('L', l)] = std::move(level);
            }
            faction[key('M', m)] = std::move(mission);
        }
        record[key('F', f)] = std::move(faction);
    }
}

void PersistentLevels::loadLevels() {
    auto levels = StorageServiceProvider::getLevels();
    // A missing section marks the player as new. The defaults are fed first and then read by the
    // loop below just like a stored section.
    if (!levels) {
        levels = std::make_shared<StoreValue>(StoreValue::object());
        makeDefaultLevels(*levels);
        StorageServiceProvider::feedLevels(levels);
        new_user = true;
    }
    platform::Log::info(std::string("[PersistentLevels] new_user = ") + (new_user ? "true" : "false"));
    SectionRepair repair("PersistentLevels");
    auto tree = LevelsDataProvider::levelsData();
    for (int f = 1; f <= F; ++f) {
        auto faction = tree->getFaction(f);
        for (int m = 1; m <= M; ++m) {
            auto mission = faction->getMission(m);
            for (int l = 1; l <= L; ++l) {
                // storedLevel() returns with lock, score and medal present and of the right type,
                // which the typed reads below rely on.
                StoreValue& stored = storedLevel(*levels, f, m, l, repair);
                auto node = mission->getLevel(l);
                node->locked = stored["locked"].get<bool>();
                node->score = stored["score"].get<int>();
                node->medal = stored["medal"].get<int>();
            }
            // The storedLevel() calls in the loop above have already repaired this mission and its
            // lock, so it can be read by key without another check.
            mission->locked = (*levels)[key('F', f)][key('M', m)]["locked"].get<bool>();
        }
        faction->locked = (*levels)[key('F', f)]["locked"].get<bool>();
    }
    repair.report();
}

void PersistentLevels::unlock(int f, int m, int l) {
    auto levels = levelsSection();
    SectionRepair repair("PersistentLevels");
    // Opening a level also opens the mission and faction that contain it; otherwise the level
    // would be stored as open inside a locked parent.
    storedLevel(*levels, f, m, l, repair)["locked"] = false;
    (*levels)[key('F', f)]["locked"] = false;
    (*levels)[key('F', f)][key('M', m)]["locked"] = false;
    repair.report();
    StorageServiceProvider::feedLevels(levels);
}

// Stores the score as given, even when it is lower than the old one. The total comes from
// LevelsDataProvider and not from the argument, so the data behind getScore() has to be current
// before this call.
void PersistentLevels::saveLevelScore(int f, int m, int l, int score) {
    auto levels = levelsSection();
    SectionRepair repair("PersistentLevels");
    storedLevel(*levels, f, m, l, repair)["score"] = score;
    repair.report();
    StorageServiceProvider::feedLevels(levels);
    auto stats = StorageServiceProvider::getGameStats();
    if (!stats || !stats->is_object()) {
        stats = std::make_shared<StoreValue>(StoreValue::object());
        PersistentStats::makeDefaultStats(*stats);
    }
    (*stats)["totalScore"] = LevelsDataProvider::getScore();
    StorageServiceProvider::feedGameStats(stats);
}

// Replaces the stored medal without comparing, so a caller that wants to keep the best one has to
// decide that beforehand.
void PersistentLevels::saveLevelMedal(int f, int m, int l, int medal) {
    auto levels = levelsSection();
    SectionRepair repair("PersistentLevels");
    storedLevel(*levels, f, m, l, repair)["medal"] = medal;
    repair.report();
    StorageServiceProvider::feedLevels(levels);
}

} // namespace game
