/*
 * Sorts sounds into mix groups by name and holds the level targets that measured sounds are
 * compared with. groupOf turns a name into a group and target looks up that group's figures; the
 * other functions build on these two. The synthesiser asks loudnessFor for a level before
 * rendering, while figures, table and check work afterwards on measured rows. The two sides use
 * different references: loudnessFor counts from the constant WEAPONS_DB, check from the measured
 * mean of the weapon rows. Nothing is kept between calls except the constant target table.
 */
#include "soundsynth/MixGroups.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace soundsynth {
namespace {

// Searching backwards from position 0 can match at position 0 alone, so the rest of the string is
// not scanned.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Takes doubles only, so a format string must use floating-point conversions; unused arguments are
// ignored. Text past 255 characters is cut off, which is why callers join sound names on with +
// instead of passing them through here.
std::string format(const char* fmt, double a = 0, double b = 0, double c = 0, double d = 0) {
    char buf[256];
    std::snprintf(buf, sizeof buf, fmt, a, b, c, d);
    return buf;
}

} // namespace

// The tests run from top to bottom and the first match wins. Msc_Jingle_ must stay ahead of Msc_,
// or jingles would be filed as music. "Sfx_Weapon" has no closing underscore, so longer words that
// begin with it match too. A name that fits no test falls into OTHER and takes that group's
// target.
MixGroups::Group MixGroups::groupOf(const std::string& name) {
    if (startsWith(name, "Msc_Jingle_")) return JINGLES;
    if (startsWith(name, "Msc_")) return MUSIC;
    if (startsWith(name, "Sfx_Weapon") || startsWith(name, "Sfx_Explosion_")) return WEAPONS;
    if (startsWith(name, "Sfx_Impact_") || startsWith(name, "Sfx_Destruction_")) return IMPACTS;
    if (startsWith(name, "Sfx_Zombie_")) return VOICES;
    if (startsWith(name, "Sfx_Menu_") || startsWith(name, "Sfx_Ui_") || startsWith(name, "Sfx_Typewriter_") ||
        startsWith(name, "Sfx_Score_") || startsWith(name, "Sfx_Collect_") || contains(name, "_Counter_")) {
        return UI;
    }
    if (startsWith(name, "Sfx_Tuning_") || startsWith(name, "Sfx_Mechanic_")) return WORKSHOP;
    return OTHER;
}

const MixGroups::Target& MixGroups::target(Group group) {
    // Indexed by the Group value, so the entries must stay in the order of the enum. The fields
    // are label, hasLoudness, offsetDb and minShare300.
    static const Target targets[GROUP_COUNT] = {
        {"weapons and explosions", true, 0, 0.35}, {"impacts and destruction", true, -3, 0.35},
        {"zombie voices", true, -5, 0},            {"UI", true, -12, 0},
        {"theatre and menu music", true, -7, 0},   {"jingles", true, -6, 0},
        {"workshop", true, -8, 0},                 {"tank and world effects", true, -5, 0},
    };
    // The clamp keeps a stray value inside the table: GROUP_COUNT itself (8) gives entry 7, the
    // one for OTHER.
    return targets[std::clamp(int(group), 0, GROUP_COUNT - 1)];
}

bool MixGroups::loudnessFor(const std::string& name, double& db) {
    const Target& t = target(groupOf(name));
    if (!t.hasLoudness) return false;
    // With WEAPONS_DB at -14, a UI sound (offset -12) is aimed at -26 dB and an impact (offset -3)
    // at -17 dB.
    db = WEAPONS_DB + t.offsetDb;
    return true;
}

double MixGroups::bandDistance(const SoundMeasure& a, const SoundMeasure& b) {
    double sum = 0;
    for (std::size_t i = 0; i < BAND_COUNT; ++i) sum += std::abs(a.bands[i] - b.bands[i]);
    // Energy that leaves one band turns up in another and is counted twice, hence the half. Shares
    // of 0.5, 0.5 against 0.3, 0.7 differ by 0.2 + 0.2, which gives a distance of 0.2.
    return sum / 2;
}

// Gathers sums and extremes per group in one pass, then turns the sums into means. A group without
// rows gets no entry, so callers have to look before they use at().
std::map<MixGroups::Group, MixGroups::GroupFigures> MixGroups::figures(const std::vector<Row>& rows) {
    std::map<Group, GroupFigures> out;
    for (const auto& r : rows) {
        auto& g = out[groupOf(r.name)];
        // The first row seeds the extremes. Starting from the default 0 would leave loudnessMax at
        // 0 for a group whose levels are all negative, and shareMin at 0 for any group.
        if (g.count == 0) {
            g.loudnessMin = g.loudnessMax = r.m.loudnessDb;
            g.shareMin = r.m.shareAbove300;
        }
        ++g.count;
        g.loudnessMin = std::min(g.loudnessMin, r.m.loudnessDb);
        g.loudnessMax = std::max(g.loudnessMax, r.m.loudnessDb);
        g.loudnessMean += r.m.loudnessDb;
        g.phoneMean += r.m.phoneDb;
        g.shareMin = std::min(g.shareMin, r.m.shareAbove300);
        g.shareMean += r.m.shareAbove300;
        g.peakMax = std::max(g.peakMax, r.m.peakDb);
    }
    // Up to here the mean fields hold sums. The count is at least 1, because an entry is created
    // only when a row is added to it. The loudness mean is a plain average of dB values, not of
    // energies.
    for (auto& [group, g] : out) {
        g.loudnessMean /= g.count;
        g.phoneMean /= g.count;
        g.shareMean /= g.count;
    }
    return out;
}

std::string MixGroups::table(const std::vector<Row>& rows) {
    const auto all = figures(rows);
    std::string out = "group                    sounds  loudness dB (min mean max)  vs weapons  phone dB  "
                      ">300 Hz (min mean)  peak dBFS\n";
    // Without weapon rows the reference is 0, and the "vs weapons" column then shows the group's
    // own mean.
    const double ref = all.count(WEAPONS) ? all.at(WEAPONS).loudnessMean : 0;
    // The map is ordered by Group value, so the lines come out in enum order whatever the order of
    // the rows.
    for (const auto& [group, g] : all) {
        char buf[256];
        std::snprintf(buf, sizeof buf, "%-24s %6d  %7.1f %6.1f %6.1f        %+6.1f    %6.1f    %5.1f %% %5.1f %%   %6.1f\n",
                      target(group).label, g.count, g.loudnessMin, g.loudnessMean, g.loudnessMax,
                      g.loudnessMean - ref, g.phoneMean, 100 * g.shareMin, 100 * g.shareMean, g.peakMax);
        out += buf;
    }
    bool first = true;
    for (const auto& r : rows) {
        if (!startsWith(r.name, "Sfx_Weapon") || !contains(r.name, "_Fire_")) continue;
        if (first) out += "fire sounds by band (<150, 150-300, 300-1000, 1000-3000, >3000 Hz):\n";
        first = false;
        char buf[160];
        std::snprintf(buf, sizeof buf, "  %-24s [%2.0f, %2.0f, %2.0f, %2.0f, %2.0f] %%\n", r.name.c_str(), 100 * r.m.bands[0],
                      100 * r.m.bands[1], 100 * r.m.bands[2], 100 * r.m.bands[3], 100 * r.m.bands[4]);
        out += buf;
    }
    return out;
}

// Compares the rows one by one first, then the fire sounds in pairs, then the battle tracks as a
// set, then the groups. A sound that breaks several rules gets a line for each of them.
std::vector<std::string> MixGroups::check(const std::vector<Row>& rows) {
    std::vector<std::string> problems;
    const auto all = figures(rows);
    // The later at(WEAPONS) calls rely on this early return, as at() throws for a missing key.
    if (!all.count(WEAPONS)) return {"no weapon sounds to measure the mix against"};
    const double ref = all.at(WEAPONS).loudnessMean;
    // The extremes start the wrong way round: with no battle track the spread is hugely negative
    // and reports nothing, and with a single one it is 0.
    double theatreMin = 1e9, theatreMax = -1e9;
    std::string quietest, loudest;
    for (const auto& r : rows) {
        const Group group = groupOf(r.name);
        const Target& t = target(group);
        if (t.hasLoudness) {
            // If the weapons average -14.5 dB, a UI sound is wanted at -26.5 dB and passes between
            // -28.5 and -24.5 dB.
            const double want = ref + t.offsetDb;
            if (std::abs(r.m.loudnessDb - want) > TOLERANCE_DB) {
                problems.push_back(r.name + format(": loudness %.1f dB, its group sits at %.1f dB (%+.0f dB from the weapons)",
                                                   r.m.loudnessDb, want, t.offsetDb));
            }
        }
        // The 0.05 dB of slack lets a sound that equals the reference up to rounding pass.
        if (group != WEAPONS && r.m.loudnessDb > ref + 0.05) {
            problems.push_back(r.name + format(": loudness %.1f dB, louder than the weapons (%.1f dB)", r.m.loudnessDb, ref));
        }
        if (t.minShare300 > 0 && r.m.shareAbove300 < t.minShare300) {
            problems.push_back(r.name + format(": %.1f %% of its energy above 300 Hz, at least %.0f %% carries on a small speaker",
                                               100 * r.m.shareAbove300, 100 * t.minShare300));
        }
        if (r.m.peakDb >= PEAK_CEILING_DB) problems.push_back(r.name + format(": peak %.2f dBFS, over -1 dBFS", r.m.peakDb));
        if (r.loop && std::max(r.m.leadSilenceMs, r.m.tailSilenceMs) > LOOP_SILENCE_MS) {
            problems.push_back(r.name + format(": the loop starts in %.1f ms and ends in %.1f ms of silence",
                                               r.m.leadSilenceMs, r.m.tailSilenceMs));
        }
        if (startsWith(r.name, "Msc_Bg_")) {
            if (r.m.loudnessDb < theatreMin) theatreMin = r.m.loudnessDb, quietest = r.name;
            if (r.m.loudnessDb > theatreMax) theatreMax = r.m.loudnessDb, loudest = r.name;
            // The gap is taken from the mean of the weapons group, so changing one weapon sound
            // shifts the result for the battle tracks as well.
            const double gap = all.at(WEAPONS).phoneMean - r.m.phoneDb;
            if (gap > THEATRE_PHONE_GAP_DB) {
                problems.push_back(r.name + format(": %.1f dB on a phone speaker, %.1f dB under the weapons (at most %.0f dB)",
                                                   r.m.phoneDb, gap, THEATRE_PHONE_GAP_DB));
            }
        }
    }
    // Each shell kind fires with a sound of its own.
    std::vector<const Row*> fire;
    for (const auto& r : rows)
        if (startsWith(r.name, "Sfx_Weapon") && contains(r.name, "_Fire_")) fire.push_back(&r);
    // Starting j after i visits each pair once and never compares a sound with itself: four fire
    // sounds make six pairs.
    for (std::size_t i = 0; i < fire.size(); ++i) {
        for (std::size_t j = i + 1; j < fire.size(); ++j) {
            const double d = bandDistance(fire[i]->m, fire[j]->m);
            if (d < FIRE_DISTINCT) {
                problems.push_back(fire[i]->name + " and " + fire[j]->name +
                                   format(" sound alike: their band shares differ by %.1f %% of the energy, at least %.0f %%",
                                          100 * d, 100 * FIRE_DISTINCT));
            }
        }
    }
    if (theatreMax - theatreMin > THEATRE_SPREAD_DB) {
        problems.push_back(format("the theatres differ by %.1f dB (", theatreMax - theatreMin) + quietest + " to " + loudest +
                           format("), at most %.1f dB", THEATRE_SPREAD_DB));
    }
    const double weaponsPhone = all.at(WEAPONS).phoneMean;
    for (const auto& [group, g] : all) {
        // A tie counts as a miss here, since the weapons have to be strictly louder than the other
        // groups.
        if (group != WEAPONS && g.phoneMean >= weaponsPhone) {
            problems.push_back(std::string("on a phone speaker the ") + target(group).label +
                               format(" (%.1f dB) are as loud as the weapons (%.1f dB)", g.phoneMean, weaponsPhone));
        }
    }
    return problems;
}

} // namespace soundsynth
