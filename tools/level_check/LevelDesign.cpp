/*
 * Finds levels of one faction that share a layout and missions that do not grow harder, working on
 * levels already loaded. Each layout is first brought to a common form, moved to its own corner
 * and sorted by x, so that two of them can be compared element by element. The check first sums
 * figures per mission and groups levels by faction, then compares layouts inside a faction, then
 * compares the two ends of a mission. The rows it fills on the way become the table that can be
 * printed as text.
 */
#include "LevelDesign.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace levelcheck {

namespace {

struct Placed {
    int kind;  // the item id; every soldier look counts as one
    int material;
    int rotation;  // degrees, a half turn being the same block
    // After layoutOf these are offsets from the layout's own corner: x is zero or more, y zero or
    // less, since y grows downwards.
    double x, y;
};

bool isSoldier(int id) { return id >= 1000 && id <= 1015; }
bool isBlock(int id) { return id >= 0 && id <= 5; }

// The layout set by its lowest left corner, seen as it stands or in a mirror.
std::vector<Placed> layoutOf(const vo::LevelVO& level, bool mirrored) {
    std::vector<Placed> out;
    for (const vo::ElementVO& e : level.gameElements) {
        if (e.itemID == vo::ElementVO::TANK_ID) continue;
        // Brings any angle into 0..179: -90 becomes 90 and 270 becomes 90. The last remainder is
        // taken after rounding, because 179.6 rounds to 180, which is the same block as 0.
        const int rotation = int(std::lround(std::fmod(std::fmod(e.rot, 180) + 180, 180))) % 180;
        out.push_back({isSoldier(e.itemID) ? 1000 : e.itemID, e.material, rotation, mirrored ? -e.xPos : e.xPos, e.yPos});
    }
    // Without this the corner below would be read from an element that is not there; a level with
    // nothing but a tank ends here.
    if (out.empty()) return out;
    double left = out[0].x, bottom = out[0].y;
    // The lowest element has the largest y, hence max for the bottom and min for the left.
    for (const Placed& p : out) left = std::min(left, p.x), bottom = std::max(bottom, p.y);
    for (Placed& p : out) p.x -= left, p.y -= bottom;
    // The search in matches needs this order by x.
    std::sort(out.begin(), out.end(), [](const Placed& a, const Placed& b) { return a.x < b.x; });
    return out;
}

// Pairs every element of one layout with a different element of the other. The sizes are equal, so
// once each element of the first has found a partner none of the second is left over.
bool matches(const std::vector<Placed>& a, const std::vector<Placed>& b) {
    if (a.size() != b.size()) return false;
    std::vector<bool> used(b.size(), false);
    for (const Placed& p : a) {
        bool found = false;
        // b is sorted by x: only the stretch within the offset is looked at.
        auto from = std::lower_bound(b.begin(), b.end(), p.x - LevelDesign::SAME_OFFSET,
                                     [](const Placed& q, double x) { return q.x < x; });
        for (auto it = from; it != b.end() && it->x <= p.x + LevelDesign::SAME_OFFSET; ++it) {
            const size_t i = size_t(it - b.begin());
            // An element already paired is passed over, so two blocks at one place need two blocks
            // at the other.
            if (used[i] || it->kind != p.kind || it->material != p.material || it->rotation != p.rotation) continue;
            if (std::fabs(it->y - p.y) > LevelDesign::SAME_OFFSET) continue;
            used[i] = true;
            found = true;
            break;
        }
        if (!found) return false;
    }
    return true;
}

struct Name {
    int faction = 0, mission = 0, level = 0;
};

bool parse(const std::string& text, Name& name) {
    return std::sscanf(text.c_str(), "F%dM%dL%d", &name.faction, &name.mission, &name.level) == 3;
}

} // namespace

LevelDesign::Figures LevelDesign::figuresOf(const vo::LevelVO& level) {
    Figures f;
    for (const vo::ElementVO& e : level.gameElements) {
        if (isBlock(e.itemID)) {
            ++f.blocks;
            // Materials 0..3 weigh 1..4; a value outside that range is pulled to the nearest end,
            // so 7 weighs 4.
            f.strength += std::clamp(e.material, 0, 3) + 1;
        } else if (isSoldier(e.itemID)) {
            ++f.soldiers;
        }
    }
    for (const vo::AmmoVO& a : level.ammo) f.granted += std::max(0, a.shots);
    return f;
}

bool LevelDesign::sameLayout(const vo::LevelVO& a, const vo::LevelVO& b) {
    // Turning one of the two is enough, and each is set by its own corner after the turn, so where
    // the layout stands in the field does not matter.
    const auto as = layoutOf(a, false);
    return matches(as, layoutOf(b, false)) || matches(as, layoutOf(b, true));
}

std::vector<LevelRules::Problem> LevelDesign::check(const std::vector<vo::LevelVO>& levels, std::vector<MissionRow>* table) {
    std::vector<LevelRules::Problem> problems;
    // The keys sort by faction and then mission, which gives the table and the difficulty problems
    // their campaign order.
    std::map<std::pair<int, int>, MissionRow> rows;
    std::map<int, std::vector<size_t>> byFaction;
    std::vector<Name> names(levels.size());
    for (size_t i = 0; i < levels.size(); ++i) {
        Name& n = names[i];
        // A level whose name does not give three numbers has no mission to belong to and takes no
        // part in any comparison.
        if (!parse(levels[i].levelName, n)) continue;
        MissionRow& row = rows[{n.faction, n.mission}];
        row.mission = "F" + std::to_string(n.faction) + "M" + std::to_string(n.mission);
        ++row.levels;
        const Figures f = figuresOf(levels[i]);
        // With 21 levels in a mission, levels 1 to 7 add to the first figures and 15 to 21 to the
        // last; 8 to 14 add to neither.
        Figures* third = n.level <= THIRD ? &row.first : n.level > LevelRules::LEVELS - THIRD ? &row.last : nullptr;
        if (third) {
            third->blocks += f.blocks;
            third->strength += f.strength;
            third->soldiers += f.soldiers;
            third->granted += f.granted;
        }
        // The hand-made first mission of faction 1 teaches with layouts it repeats on purpose.
        if (!(n.faction == 1 && n.mission == 1)) byFaction[n.faction].push_back(i);
    }
    for (const auto& [faction, members] : byFaction) {
        // Both views of every layout are built once here, as the loops below look at every pair of
        // levels in the faction.
        std::vector<std::vector<Placed>> layouts, mirrored;
        for (size_t i : members) {
            layouts.push_back(layoutOf(levels[i], false));
            mirrored.push_back(layoutOf(levels[i], true));
        }
        for (size_t a = 0; a < members.size(); ++a) {
            const vo::LevelVO& level = levels[members[a]];
            // Goes over all the others, not just later ones, so both levels of a matching pair are
            // reported. The break keeps it to one problem a level, naming the first match.
            for (size_t b = 0; b < members.size(); ++b) {
                if (a == b || !(matches(layouts[a], layouts[b]) || matches(layouts[a], mirrored[b]))) continue;
                problems.push_back({level.levelName, "layout",
                                    "the same elements, materials and places (within " + std::to_string(int(SAME_OFFSET)) +
                                        " px) as " + levels[members[b]].levelName});
                ++rows[{names[members[a]].faction, names[members[a]].mission}].repeated;
                break;
            }
        }
    }
    for (auto& [key, row] : rows) {
        // Sums over a mission with too few or too many levels would not compare like with like.
        if (row.levels != LevelRules::LEVELS) continue;
        // One of the three figures growing is enough to pass; soldiers are shown in the table but
        // not weighed here.
        if (row.last.strength <= row.first.strength && row.last.blocks <= row.first.blocks &&
            row.last.granted <= row.first.granted)
            problems.push_back({row.mission, "difficulty",
                                "its last " + std::to_string(THIRD) + " levels have no more blocks, no stronger materials and "
                                "no more shots to fire than its first " + std::to_string(THIRD)});
    }
    if (table) {
        table->clear();
        for (auto& [key, row] : rows) table->push_back(row);
    }
    return problems;
}

std::string LevelDesign::describe(const std::vector<MissionRow>& table) {
    std::string out = "mission  levels  repeated  blocks first/last  strength first/last  soldiers first/last  shots first/last\n";
    char line[200];
    for (const MissionRow& r : table) {
        // The rows hold sums over THIRD levels, so dividing gives the average a level: 70 blocks
        // print as 10.0.
        std::snprintf(line, sizeof line, "%-8s %6d %9d %11.1f / %-5.1f %11.1f / %-5.1f %12.1f / %-5.1f %9.1f / %.1f\n",
                      r.mission.c_str(), r.levels, r.repeated, r.first.blocks / double(THIRD), r.last.blocks / double(THIRD),
                      r.first.strength / double(THIRD), r.last.strength / double(THIRD), r.first.soldiers / double(THIRD),
                      r.last.soldiers / double(THIRD), r.first.granted / double(THIRD), r.last.granted / double(THIRD));
        out += line;
    }
    return out;
}

} // namespace levelcheck
