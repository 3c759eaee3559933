/*
 * Searches for winning shot sequences by playing them through ForkedPlays and comparing the
 * results. solve works one shot deeper per round: it plays a grid of last shots after each kept
 * sequence, refines around the best when none wins, and either returns the steadiest win or
 * carries a few differing sequences into the next round. singleShots plays the same kind of grid
 * from the level's start and only counts wins. Both rely on results coming back in the order of
 * the shots handed over.
 */
#include "LevelSolver.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace levelcheck {

namespace {

// Aims are kept to hundredths, so the stored numbers read back as the very values played.
double hundredths(double v) { return std::round(v * 100) / 100; }
// Clamped first and rounded after, so an aim nudged past a limit lands on the limit instead of
// being dropped.
double clampAngle(double a) { return hundredths(std::clamp(a, TurnPlayer::MIN_ANGLE, TurnPlayer::MAX_ANGLE)); }
double clampPower(double p) { return hundredths(std::clamp(p, TurnPlayer::MIN_POWER, TurnPlayer::MAX_POWER)); }

} // namespace

LevelSolver::LevelSolver(ForkedPlays& plays, Options options) : _plays(plays), _options(options) {}

// Builds the grid for the kinds that still have ammunition. With step 1 the angles lie 2.5 degrees
// apart with eleven powers each; a larger step thins out both.
std::vector<PlannedShot> LevelSolver::candidates(const TurnPlayer::Ammo& left, int step) const {
    std::vector<PlannedShot> out;
    for (std::int32_t kind = 0; kind < 4; ++kind) {
        if (left[size_t(kind)] <= 0) continue;
        // Kind 3 is tried at full power only, which leaves room for angles twice as dense.
        if (kind == 3) {
            for (double a = TurnPlayer::MIN_ANGLE; a <= TurnPlayer::MAX_ANGLE + 1e-9; a += 1.25 * step)
                out.push_back({kind, a, TurnPlayer::MAX_POWER, -1});
            continue;
        }
        // The small tolerance keeps the upper limit in the grid when repeated addition lands a
        // hair above it.
        for (double a = TurnPlayer::MIN_ANGLE; a <= TurnPlayer::MAX_ANGLE + 1e-9; a += 2.5 * step)
            for (int p = 0; p <= 10; p += step) {
                // p counts tenths of the power range. A step that does not divide 10 misses full
                // power: step 3 tries p = 0, 3, 6 and 9.
                const double power = clampPower(TurnPlayer::MIN_POWER + p * (TurnPlayer::MAX_POWER - TurnPlayer::MIN_POWER) / 10);
                out.push_back({kind, a, power, -1});
                // Kind 1 is played twice per aim, with press -1 and with press 15; around tries
                // further press values later.
                if (kind == 1) out.push_back({kind, a, power, 15});
            }
    }
    return out;
}

// Lays a 5 by 5 pattern of offsets around a shot, without its centre: 24 neighbours, or 4 for kind
// 3, whose power stays fixed. Near a limit clamping can make several neighbours equal.
std::vector<PlannedShot> LevelSolver::around(const PlannedShot& shot, double angleStep, double powerStep) const {
    std::vector<PlannedShot> out;
    for (int da = -2; da <= 2; ++da)
        for (int dp = -2; dp <= 2; ++dp) {
            if (da == 0 && dp == 0) continue;
            if (shot.kind == 3 && dp != 0) continue;
            PlannedShot s = shot;
            s.angle = clampAngle(shot.angle + da * angleStep);
            if (shot.kind != 3) s.power = clampPower(shot.power + dp * powerStep);
            out.push_back(s);
        }
    // Other press values are tried at the unchanged angle and power, not combined with the offsets
    // above.
    if (shot.kind == 1)
        for (int press : {-1, 8, 15, 22, 30})
            if (press != shot.press) {
                PlannedShot s = shot;
                s.press = press;
                out.push_back(s);
            }
    return out;
}

LevelSolver::SingleShots LevelSolver::singleShots(const std::string& level, const TurnPlayer::Ammo& granted, bool untilWon) {
    SingleShots out;
    const std::vector<PlannedShot> grid = candidates(granted);
    // One build of the level plays the grid a batch at a time.
    constexpr size_t BATCH = 96;
    // The empty sequence means each shot is played as the first one. With untilWon there can be
    // fewer results than grid shots, so the loop runs over the results, and result i belongs to
    // grid[i].
    const auto results = _plays.runRounds(level, {}, grid, BATCH, untilWon);
    for (size_t i = 0; i < results.size(); ++i) {
        ++out.tried;
        if (!results[i].won) continue;
        ++out.won;
        if (!out.winner) out.winner = grid[i];
    }
    return out;
}

std::optional<LevelSolver::Solution> LevelSolver::solve(const std::string& level, const TurnPlayer::Ammo& granted) {
    // Cleared so that best() speaks of this search and not of an earlier level.
    _best = PlayResult{};
    const int total = std::accumulate(granted.begin(), granted.end(), 0);
    // The search starts from one state: no shots fired and all ammunition left. With nothing
    // granted the loop below never runs and no solution is returned.
    std::vector<State> beam{State{{}, granted, 0}};
    for (int depth = 1; depth <= std::min(total, _options.maxShots); ++depth) {
        // The state is an index into the current beam, so a Tried is meaningful only until the
        // beam is replaced at the end of the round.
        struct Tried {
            size_t state;
            PlannedShot shot;
            PlayResult result;
        };
        std::vector<Tried> tried;
        // Groups the jobs by state, so that all last shots sharing the same earlier shots go out
        // in one call. Results are appended to tried; plays that were not built or got stuck are
        // left out.
        auto runAll = [&](const std::vector<std::pair<size_t, PlannedShot>>& jobs) {
            for (size_t b = 0; b < beam.size(); ++b) {
                std::vector<PlannedShot> lasts;
                for (const auto& [state, shot] : jobs)
                    if (state == b) lasts.push_back(shot);
                if (lasts.empty()) continue;
                auto results = _plays.runAfter(level, beam[b].shots, lasts);
                for (size_t i = 0; i < lasts.size(); ++i)
                    if (results[i].built && !results[i].stuck) tried.push_back({b, lasts[i], results[i]});
            }
        };
        std::vector<std::pair<size_t, PlannedShot>> jobs;
        for (size_t b = 0; b < beam.size(); ++b)
            for (const PlannedShot& shot : candidates(beam[b].left, _options.step)) jobs.push_back({b, shot});
        runAll(jobs);
        // Taken before any refinement, so only the regular grid counts. Dropped plays still count
        // in the divisor: 12 wins out of 400 jobs give 0.03.
        double window = 0;
        if (depth == 1 && !tried.empty())
            window = double(std::count_if(tried.begin(), tried.end(), [](const Tried& t) { return t.result.won; })) /
                     double(jobs.size());

        auto byScore = [](const Tried& a, const Tried& b) { return a.result.score > b.result.score; };
        auto anyWon = [&] { return std::any_of(tried.begin(), tried.end(), [](const Tried& t) { return t.result.won; }); };
        if (!anyWon()) {
            // Refine around the best few, finer and finer.
            for (double step : {1.0, 0.4}) {
                // Sorted again on each pass, so the second, finer pass starts from the best of the
                // grid and the first pass together. The offsets reach 2.5 degrees at first, then 1
                // degree.
                std::sort(tried.begin(), tried.end(), byScore);
                jobs.clear();
                for (size_t i = 0; i < std::min<size_t>(6, tried.size()); ++i)
                    for (const PlannedShot& s : around(tried[i].shot, 1.25 * step, 1.2 * step)) jobs.push_back({tried[i].state, s});
                runAll(jobs);
                if (anyWon()) break;
            }
        }
        for (const Tried& t : tried)
            if (!_best.built || t.result.score > _best.score) _best = t.result;

        if (anyWon()) {
            // A steady win keeps winning when the last shot is nudged by half a degree or half a unit
            // of power either way; of the quickest winners the steadiest is kept.
            auto steadiness = [&](const Tried& t) {
                std::vector<PlannedShot> nudged;
                for (auto [da, dp] : {std::pair{-0.5, 0.0}, {0.5, 0.0}, {0.0, -0.5}, {0.0, 0.5}}) {
                    PlannedShot s = t.shot;
                    s.angle = clampAngle(s.angle + da);
                    // For kind 3 the power stays as it is, so two of its four plays repeat the
                    // shot itself.
                    if (s.kind != 3) s.power = clampPower(s.power + dp);
                    nudged.push_back(s);
                }
                int steady = 0;
                for (const PlayResult& r : _plays.runAfter(level, beam[t.state].shots, nudged)) steady += r.won ? 1 : 0;
                return steady;
            };
            std::optional<Solution> best;
            std::optional<Tried> bestTried;
            // Tests at most the eight quickest winners and stops at one that holds all four
            // nudges. Only a strictly steadier one replaces the current best, so ties go to the
            // quicker: with 2, 3, 3 and 4 the second and then the fourth are taken.
            auto pickFrom = [&](std::vector<Tried> winners) {
                std::sort(winners.begin(), winners.end(),
                          [](const Tried& a, const Tried& b) { return a.result.wonFrame < b.result.wonFrame; });
                for (size_t w = 0; w < std::min<size_t>(8, winners.size()) && (!best || best->steady < 4); ++w) {
                    const int steady = steadiness(winners[w]);
                    if (!best || steady > best->steady) {
                        best = Solution{beam[winners[w].state].shots, winners[w].result, steady, window};
                        best->shots.push_back(winners[w].shot);
                        bestTried = winners[w];
                    }
                }
            };
            std::vector<Tried> winners;
            for (const Tried& t : tried)
                if (t.result.won) winners.push_back(t);
            pickFrom(winners);
            // best is set here, because a win exists and the first winner tested is always taken.
            if (best->steady < 3) {
                // A narrow win: look closely around it for one that holds better.
                const size_t before = tried.size();
                jobs.clear();
                for (const PlannedShot& s : around(bestTried->shot, 0.25, 0.25)) jobs.push_back({bestTried->state, s});
                runAll(jobs);
                // runAll appends, so everything from the old size on comes from this close look.
                // best carries over, and a new shot must beat its steadiness to replace it.
                std::vector<Tried> near;
                for (size_t i = before; i < tried.size(); ++i)
                    if (tried[i].result.won) near.push_back(tried[i]);
                pickFrom(near);
            }
            // Returning at the first depth that holds a win is what keeps the number of shots low;
            // deeper sequences are never played.
            return best;
        }

        // The next beam: the best plays with different outcomes.
        std::sort(tried.begin(), tried.end(), byScore);
        std::vector<State> next;
        std::vector<double> seen;
        for (const Tried& t : tried) {
            if (int(next.size()) >= _options.beam) break;
            // Equal scores are taken as the same outcome, so near-identical plays do not fill the
            // beam and crowd out different ones.
            bool same = std::any_of(seen.begin(), seen.end(), [&](double s) { return std::fabs(s - t.result.score) < 1e-6; });
            if (same) continue;
            seen.push_back(t.result.score);
            State s{beam[t.state].shots, beam[t.state].left, t.result.score};
            s.shots.push_back(t.shot);
            // Ammunition is tracked per sequence, so the next grid offers only the kinds this one
            // still has.
            --s.left[size_t(t.shot.kind)];
            next.push_back(std::move(s));
        }
        // Happens when no play of this round was usable; there is nothing left to extend.
        if (next.empty()) break;
        beam = std::move(next);
    }
    return std::nullopt;
}

} // namespace levelcheck
