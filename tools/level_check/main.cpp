// level_check: checks the level document. Without options, every static rule of every level; with
// --settle, each level is also built on the game's code, woken and left to stand for 5 s; --solve
// searches for shots that win each playable level and stores them beside the document; --replay
// plays the stored shots and fails a level they no longer win.
// Prints one line per problem ("F1M2L3: rule: detail"); exits 1 when there is any, 2 on bad use or
// an unreadable file.
#include "ForkedPlays.hpp"
#include "LevelDesign.hpp"
#include "LevelRules.hpp"
#include "LevelSettle.hpp"
#include "LevelSolver.hpp"
#include "Solutions.hpp"

#include "battle_sim/BattleSim.hpp"
#include "cfg/loaders/CoreAssetsLoader.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/PictureStore.hpp"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <thread>
#include <vector>

namespace {

int usage(FILE* to) {
    std::fprintf(to, "usage: level_check [--settle | --solve [--quick] | --replay SOLUTIONS | --single-shot [--every N]]\n"
                     "                   [--level NAME] [--mission FxMy] [--out SOLUTIONS] [--jobs N] [--assets DIR] FILE\n"
                     "  checks every level of the level document FILE against the level rules\n"
                     "  --settle      also build each level, wake every body and run 5 s with no shot:\n"
                     "                an element that moves more than 8 px, leaves the walls, overlaps the\n"
                     "                ground or another element, or breaks, fails its level\n"
                     "  --solve       search for shots that win each level within the shots it\n"
                     "                grants and store them in --out (default: FILE with .solutions.json\n"
                     "                for .xml); levels left out by --level or --mission keep their entry\n"
                     "  --replay SOLUTIONS  play the stored shots of each level, a turn after the\n"
                     "                world came to rest; a level they do not win, or that has none, fails\n"
                     "  --quick       with --solve: shots are tried on a grid half as fine and two\n"
                     "                sequences are kept from shot to shot\n"
                     "  --single-shot from mission 3 on, play every shot of the search's first grid (each\n"
                     "                granted kind over its angles and powers) alone; a mission where more\n"
                     "                than a third of the levels fall to one shot fails\n"
                     "  --every N     with --single-shot: only levels 1, 1+N, 1+2N... of each mission, played\n"
                     "                and told; a mission's third is judged only with N = 1\n"
                     "  --level NAME  only this level (e.g. F1M2L3)\n"
                     "  --mission FxMy  only the 21 levels of this mission (e.g. F1M2)\n"
                     "  --jobs N      plays run side by side (default: the processors less one)\n"
                     "  --assets DIR  packaged assets folder (default: the build's assets beside tools/)\n"
                     "exit status: 0 all levels pass, 1 a level fails (named with the rule), 2 bad use\n");
    return to == stdout ? 0 : 2;
}

struct MissionFigures {
    int levels = 0, solved = 0, used = 0, granted = 0;
    int oneShot = 0;  // levels won with a single shot
    double window = 0;  // summed over the solved levels
};

void printFigures(const std::map<std::string, MissionFigures>& figures, const char* verb) {
    for (const auto& [mission, f] : figures)
        std::printf("level_check: %s: %d of %d levels %s, %d with one shot, %d shots used of %d granted; on average "
                    "%.1f%% of first shots win alone\n",
                    mission.c_str(), f.solved, f.levels, verb, f.oneShot, f.used, f.granted,
                    f.solved ? 100.0 * f.window / f.solved : 0.0);
}

// --single-shot: how many of the jobs play one level's shots side by side; the rest play other levels.
constexpr int SHOTS_PER_LANE = 2;

std::string missionOf(const std::string& level) { return level.substr(0, level.find('L')); }

levelcheck::TurnPlayer::Ammo grantedOf(const vo::LevelVO& level) {
    levelcheck::TurnPlayer::Ammo ammo{0, 0, 0, 0};
    for (size_t k = 0; k < level.ammo.size() && k < 4; ++k) ammo[k] = std::max(0, level.ammo[k].shots);
    return ammo;
}

// The rules hold each count to LevelRules::MAX_SHOTS, so the sum fits.
int total(const levelcheck::TurnPlayer::Ammo& ammo) {
    const long long sum = (long long)ammo[0] + ammo[1] + ammo[2] + ammo[3];
    return int(std::min<long long>(sum, INT_MAX));
}

struct Options {
    std::string file, level, mission, assets, replay, out;
    bool settle = false, solve = false, singleShot = false, quick = false;
    int jobs = 1;
    int every = 1;  // --single-shot: every n-th level of a mission
    bool wanted(const std::string& name) const {
        if (!level.empty() && name != level) return false;
        if (!mission.empty() && missionOf(name) != mission) return false;
        return true;
    }
    const std::string& filter() const { return level.empty() ? mission : level; }
};

// --settle: each wanted level built, woken and left to stand, the levels dealt to lanes side by
// side, each settling its levels one after another.
int settleLevels(const Options& o, const std::vector<std::string>& names, bool problems) {
    std::string error;
    levelcheck::LevelSettle settler;
    if (!settler.setUp(o.assets, o.file, &error)) {
        std::fprintf(stderr, "level_check: %s\n", error.c_str());
        return 2;
    }
    std::vector<std::string> wanted;
    for (const std::string& name : names)
        if (o.wanted(name)) wanted.push_back(name);
    if (wanted.empty()) {
        std::fprintf(stderr, "level_check: no level named %s\n", o.filter().c_str());
        return 2;
    }
    // What a lane hands back of one level: its problems as the lines printed, and the largest move
    // of its elements when it stands and no level the lane settled before moved as far.
    struct Settled {
        bool done = false;  // false where the lane died
        int problems = 0;
        bool largest = false;
        double move = 0;
        char lines[16384] = {};
    };
    const auto settled = levelcheck::ForkedPlays::sideBySide<Settled>(wanted.size(), o.jobs, [&](size_t i) {
        Settled out;
        out.done = true;
        const auto results = settler.settle(wanted[i]);
        out.problems = int(results.size());
        std::string lines;
        for (const auto& r : results) lines += r.level + ": " + r.rule + ": " + r.detail + "\n";
        if (lines.size() >= sizeof out.lines) lines = lines.substr(0, sizeof out.lines - 32) + "...\n";
        lines.copy(out.lines, sizeof out.lines - 1);
        out.largest = results.empty() && settler.figures().largestMoveLevel == wanted[i];
        out.move = settler.figures().largestMove;
        return out;
    });
    size_t failed = 0;
    levelcheck::LevelSettle::Figures figures;
    for (size_t i = 0; i < wanted.size(); ++i) {
        const Settled& s = settled[i];
        if (!s.done) {
            std::printf("%s: settle: the level could not be settled\n", wanted[i].c_str());
            ++failed;
            continue;
        }
        std::printf("%s", s.lines);
        if (s.problems) ++failed;
        if (s.largest && (s.move > figures.largestMove || figures.largestMoveLevel.empty()))
            figures = {s.move, wanted[i]};
    }
    if (failed) {
        std::fprintf(stderr, "level_check: %zu of %zu levels do not stand\n", failed, wanted.size());
        return 1;
    }
    if (problems) return 1;
    std::printf("level_check: %zu levels stand; the largest settling move is %.1f px (%s)\n", wanted.size(),
                figures.largestMove, figures.largestMoveLevel.c_str());
    return 0;
}

// --solve: a search per wanted level; the file is written after each level, so an
// interrupted search keeps what it found.
int solveLevels(const Options& o, const std::vector<const vo::LevelVO*>& playable, levelcheck::ForkedPlays& plays) {
    std::string error, out = o.out;
    std::map<std::string, MissionFigures> figures;
    if (out.empty()) {
        out = o.file;
        if (out.size() > 4 && out.compare(out.size() - 4, 4, ".xml") == 0) out.resize(out.size() - 4);
        out += ".solutions.json";
    }
    std::map<std::string, levelcheck::StoredSolution> stored;
    if (std::filesystem::exists(out)) {
        std::string tank;
        auto existing = levelcheck::Solutions::read(out, &error, &tank);
        if (!existing) {
            // Never overwrite a file we could not read.
            std::fprintf(stderr, "level_check: %s\n", error.c_str());
            return 2;
        }
        if (tank != battle_sim::BattleSim::TANK) {
            // Shots of another tank would be mixed with this one's.
            std::fprintf(stderr, "level_check: %s holds shots fired from %s, not from %s; solve into another file (--out)\n",
                         out.c_str(), tank.empty() ? "no named tank" : tank.c_str(), battle_sim::BattleSim::TANK.c_str());
            return 2;
        }
        stored = std::move(*existing);
    }
    levelcheck::LevelSolver::Options options;
    if (o.quick) options.beam = 2, options.step = 2;
    levelcheck::LevelSolver solver(plays, options);
    int unsolved = 0;
    for (const vo::LevelVO* l : playable) {
        const auto granted = grantedOf(*l);
        const std::uint64_t before = plays.playsRun();
        auto solution = solver.solve(l->levelName, granted);
        MissionFigures& f = figures[missionOf(l->levelName)];
        ++f.levels;
        f.granted += total(granted);
        if (!solution) {
            ++unsolved;
            stored.erase(l->levelName);
            std::printf("%s: solve: no win found within %d shots (best play killed %d of %d) after %llu plays\n",
                        l->levelName.c_str(), total(granted), solver.best().killed, solver.best().soldiers,
                        static_cast<unsigned long long>(plays.playsRun() - before));
        } else {
            ++f.solved;
            f.oneShot += solution->shots.size() == 1 ? 1 : 0;
            f.used += int(solution->shots.size());
            f.window += solution->window;
            stored[l->levelName] = {solution->shots, solution->result.wonFrame, solution->steady, solution->window};
            std::printf("%s: won with %zu of %d shots at frame %llu, steady %d/4, %.1f%% of first shots win, "
                        "after %llu plays\n",
                        l->levelName.c_str(), solution->shots.size(), total(granted),
                        static_cast<unsigned long long>(solution->result.wonFrame), solution->steady,
                        100.0 * solution->window, static_cast<unsigned long long>(plays.playsRun() - before));
        }
        std::fflush(stdout);
        if (!levelcheck::Solutions::write(out, stored, battle_sim::BattleSim::TANK, &error)) {
            std::fprintf(stderr, "level_check: %s\n", error.c_str());
            return 2;
        }
    }
    printFigures(figures, "solved");
    std::printf("level_check: solutions in %s\n", out.c_str());
    return unsolved ? 1 : 0;
}

// --replay: the stored shots of every wanted level, checked, then played.
int replayLevels(const Options& o, const std::vector<vo::LevelVO>& levels, const std::vector<const vo::LevelVO*>& playable,
                 levelcheck::ForkedPlays& plays) {
    std::string error;
    std::map<std::string, MissionFigures> figures;
    std::string tank;
    auto solutions = levelcheck::Solutions::read(o.replay, &error, &tank);
    if (!solutions) {
        std::fprintf(stderr, "level_check: %s\n", error.c_str());
        return 2;
    }
    if (tank != battle_sim::BattleSim::TANK) {
        std::fprintf(stderr, "level_check: %s: the shots were fired from %s, not from the tank played here, %s\n",
                     o.replay.c_str(), tank.empty() ? "no named tank" : ("\"" + tank + "\"").c_str(),
                     battle_sim::BattleSim::TANK.c_str());
        return 2;
    }
    int failed = 0, drifted = 0;
    for (const auto& [name, s] : *solutions) {
        bool known = false;
        for (const vo::LevelVO& l : levels) known = known || l.levelName == name;
        if (!known) {
            std::printf("%s: replay: no level of that name in %s\n", name.c_str(), o.file.c_str());
            ++failed;
        }
    }
    // Every play is checked before any runs, then all run side by side.
    std::vector<const vo::LevelVO*> toPlay;
    for (const vo::LevelVO* l : playable) {
        MissionFigures& f = figures[missionOf(l->levelName)];
        ++f.levels;
        const auto granted = grantedOf(*l);
        f.granted += total(granted);
        auto it = solutions->find(l->levelName);
        auto fail = [&](const std::string& why) {
            std::printf("%s: replay: %s\n", l->levelName.c_str(), why.c_str());
            ++failed;
        };
        if (it == solutions->end()) {
            fail("no stored solution");
            continue;
        }
        levelcheck::TurnPlayer::Ammo used{0, 0, 0, 0};
        std::string bad;
        for (const auto& shot : it->second.shots) {
            if (bad.empty()) bad = levelcheck::TurnPlayer::checkShot(shot);
            if (bad.empty() && ++used[size_t(shot.kind)] > granted[size_t(shot.kind)])
                bad = "more shots of kind " + std::to_string(shot.kind) + " than the " + std::to_string(granted[size_t(shot.kind)]) + " granted";
        }
        if (it->second.shots.empty()) bad = "the solution has no shot";
        if (!bad.empty()) {
            fail(bad);
            continue;
        }
        toPlay.push_back(l);
    }
    // One child per level, up to --jobs at once.
    std::vector<levelcheck::ForkedPlays::Play> jobsToRun;
    std::vector<std::string> levelNames;
    for (const vo::LevelVO* l : toPlay) {
        jobsToRun.push_back({l->levelName, solutions->at(l->levelName).shots});
        levelNames.push_back(l->levelName);
    }
    const auto results = plays.run(jobsToRun);
    for (size_t i = 0; i < toPlay.size(); ++i) {
        const auto& r = results[i];
        const std::string& name = levelNames[i];
        if (!r.built) std::printf("%s: replay: the level could not be played\n", name.c_str()), ++failed;
        else if (r.stuck) std::printf("%s: replay: shot %d never came to rest\n", name.c_str(), r.shotsFired), ++failed;
        else if (!r.won)
            std::printf("%s: replay: not won: %d of %d soldiers killed with %d shots\n", name.c_str(), r.killed, r.soldiers,
                        r.shotsFired),
                ++failed;
        else {
            MissionFigures& f = figures[missionOf(name)];
            ++f.solved;
            f.oneShot += r.shotsFired == 1 ? 1 : 0;
            f.used += r.shotsFired;
            f.window += solutions->at(name).window;
            // Still a win, but the battle no longer plays out as when the shots were found.
            const std::uint64_t stored = solutions->at(name).wonAt;
            if (stored && stored != r.wonFrame) ++drifted;
        }
    }
    printFigures(figures, "won");
    if (drifted)
        std::printf("level_check: %d levels were won at another frame than when their shots were found\n", drifted);
    if (failed) {
        std::fprintf(stderr, "level_check: %d levels fail their replay\n", failed);
        return 1;
    }
    std::printf("level_check: every stored solution wins its level\n");
    return 0;
}

// --single-shot: from mission 3 on, a mission fails when more than a third of its levels fall to one
// shot of the search's first grid. A level's search stops at its first win.
int singleShotLevels(const Options& o, const std::vector<const vo::LevelVO*>& playable, battle_sim::BattleSim& sim) {
    constexpr int FIRST_MISSION = 3;
    struct Tally {
        int levels = 0, oneShot = 0;
        size_t plays = 0;
    };
    std::vector<const vo::LevelVO*> searched;
    for (const vo::LevelVO* l : playable) {
        const std::string& name = l->levelName;
        const size_t m = name.find('M'), n = name.find('L');
        const int mission = std::atoi(name.c_str() + m + 1), number = std::atoi(name.c_str() + n + 1);
        if (mission >= FIRST_MISSION && (number - 1) % o.every == 0) searched.push_back(l);
    }
    // While one level is built and brought to its first turn, the shots of another are played: the
    // levels are searched in lanes side by side, the jobs shared among them.
    struct Searched {
        bool done = false;  // false where the lane died
        levelcheck::LevelSolver::SingleShots shots;
    };
    const int lanes = std::max(1, o.jobs / SHOTS_PER_LANE);
    const auto searches = levelcheck::ForkedPlays::sideBySide<Searched>(searched.size(), lanes, [&](size_t i) {
        levelcheck::ForkedPlays plays(sim, std::max(1, o.jobs / lanes));
        return Searched{true, levelcheck::LevelSolver(plays).singleShots(searched[i]->levelName, grantedOf(*searched[i]), true)};
    });
    std::map<std::string, Tally> missions;
    int unsearched = 0;
    for (size_t i = 0; i < searched.size(); ++i) {
        const std::string& name = searched[i]->levelName;
        const auto& found = searches[i].shots;
        if (!searches[i].done) {
            std::printf("%s: single shot: the search died before it ended\n", name.c_str());
            ++unsearched;
        }
        Tally& t = missions[missionOf(name)];
        ++t.levels;
        t.plays += found.tried;
        if (found.winner) {
            ++t.oneShot;
            std::printf("%s: single shot: kind %d at angle %.2f, power %.2f wins alone\n", name.c_str(), found.winner->kind,
                        found.winner->angle, found.winner->power);
        }
    }
    if (missions.empty()) {
        std::fprintf(stderr, "level_check: no level of mission %d or later among those asked for\n", FIRST_MISSION);
        return 2;
    }
    // A sample of a mission says nothing of its third: it is played and told, and fails nothing.
    const bool whole = o.every == 1;
    int failed = 0;
    for (const auto& [mission, t] : missions) {
        const bool tooMany = whole && 3 * t.oneShot > t.levels;
        std::printf("%s: %s: %d of %d levels fall to one shot (%zu single shots played)%s\n", mission.c_str(),
                    tooMany ? "single shot" : "ok", t.oneShot, t.levels, t.plays, tooMany ? ", more than a third" : "");
        failed += tooMany ? 1 : 0;
    }
    if (unsearched) std::fprintf(stderr, "level_check: the search of %d levels died\n", unsearched);
    if (failed) std::fprintf(stderr, "level_check: %d missions fall to single shots too often\n", failed);
    if (failed || unsearched) return 1;
    if (whole) std::printf("level_check: no mission falls to single shots in more than a third of its levels\n");
    else std::printf("level_check: every %d-th level played; a mission's third is judged only on all its levels\n", o.every);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Options o;
    o.jobs = std::max(1, int(std::thread::hardware_concurrency()) - 1);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") return usage(stdout);
        if (a == "--settle") o.settle = true;
        else if (a == "--solve") o.solve = true;
        else if (a == "--quick") o.quick = true;
        else if (a == "--single-shot") o.singleShot = true;
        else if (a == "--level" || a == "--assets" || a == "--mission" || a == "--replay" || a == "--out" || a == "--jobs" ||
                 a == "--every") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                std::fprintf(stderr, "level_check: %s needs a value\n", a.c_str());
                return usage(stderr);
            }
            const std::string& v = args[++i];
            if (a == "--level") o.level = v;
            else if (a == "--assets") o.assets = v;
            else if (a == "--mission") o.mission = v;
            else if (a == "--replay") o.replay = v;
            else if (a == "--out") o.out = v;
            else {
                char* end = nullptr;
                long n = std::strtol(v.c_str(), &end, 10);
                const long most = a == "--jobs" ? 256 : long(levelcheck::LevelRules::LEVELS);
                if (*end != 0 || n < 1 || n > most) {
                    std::fprintf(stderr, "level_check: %s needs a whole number from 1 to %ld, not '%s'\n", a.c_str(), most, v.c_str());
                    return 2;
                }
                (a == "--jobs" ? o.jobs : o.every) = int(n);
            }
        } else if (!a.empty() && a[0] == '-') {
            std::fprintf(stderr, "level_check: unknown option %s\n", a.c_str());
            return usage(stderr);
        } else if (o.file.empty()) o.file = a;
        else return usage(stderr);
    }
    if (o.file.empty()) return usage(stderr);
    if (int(o.settle) + int(o.solve) + int(!o.replay.empty()) + int(o.singleShot) > 1) {
        std::fprintf(stderr, "level_check: --settle, --solve, --replay and --single-shot go one at a time\n");
        return 2;
    }

    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_file(o.file.c_str());
    if (!parsed) {
        std::fprintf(stderr, "level_check: %s: %s at offset %lld\n", o.file.c_str(), parsed.description(),
                     static_cast<long long>(parsed.offset));
        return 2;
    }
    // The parser's own warnings come back as problems; keep stderr for the tool's lines.
    platform::Log::setStderrEnabled(false);
    const auto problems = levelcheck::LevelRules::check(document);
    for (const auto& problem : problems) std::printf("%s\n", levelcheck::LevelRules::describe(problem).c_str());
    // The design of the whole campaign, over the levels as the game reads them; a level it faults can
    // still be played, so only the plain check fails on it.
    std::vector<levelcheck::LevelDesign::MissionRow> table;
    std::vector<levelcheck::LevelRules::Problem> design;
    {
        std::vector<std::string> ignored;
        design = levelcheck::LevelDesign::check(cfg::CoreAssetsLoader::loadXMLGameData(document, &ignored), &table);
    }
    std::printf("%s", levelcheck::LevelDesign::describe(table).c_str());
    for (const auto& problem : design) std::printf("%s\n", levelcheck::LevelRules::describe(problem).c_str());
    std::vector<std::string> names;
    for (pugi::xml_node node : document.document_element().children())
        if (node.type() == pugi::node_element) names.push_back(node.attribute("name").value());
    if (!problems.empty() || !design.empty())
        std::fprintf(stderr, "level_check: %s: %zu problems in %zu levels\n", o.file.c_str(), problems.size() + design.size(),
                     names.size());
    else
        std::printf("level_check: %s: %zu levels keep every rule\n", o.file.c_str(), names.size());
    if (!o.settle && !o.solve && o.replay.empty() && !o.singleShot) return problems.empty() && design.empty() ? 0 : 1;
    if (!problems.empty() && !o.settle) return 1;

    if (o.assets.empty()) {
        std::error_code ec;
        std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
        o.assets = (exe.parent_path().parent_path() / "assets").string();
    }
    // Every level built draws its pictures. Decoded and kept here as the battle is set up, each
    // child copies them rather than inflating every file again.
    platform::PictureStore::instance().setKeptBytes(std::size_t{1} << 30);
    if (o.settle) return settleLevels(o, names, !problems.empty());

    // Solving and replaying play each level in children forked from one set-up battle.
    std::string error;
    battle_sim::BattleSim sim;
    if (!sim.setUp(o.assets, 1, &error) || !sim.loadLevels(o.file, &error)) {
        std::fprintf(stderr, "level_check: %s\n", error.c_str());
        return 2;
    }
    std::vector<const vo::LevelVO*> playable;
    for (const vo::LevelVO& l : sim.levels())
        if (o.wanted(l.levelName)) playable.push_back(&l);
    if (playable.empty()) {
        std::fprintf(stderr, "level_check: no level named %s\n", o.filter().c_str());
        return 2;
    }
    levelcheck::ForkedPlays::compactForForks();
    levelcheck::ForkedPlays plays(sim, o.jobs);
    if (o.singleShot) return singleShotLevels(o, playable, sim);
    return o.solve ? solveLevels(o, playable, plays) : replayLevels(o, sim.levels(), playable, plays);
}
