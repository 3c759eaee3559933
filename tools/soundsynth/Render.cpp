/*
 * Turns a parsed recipe block into 16-bit samples. render picks the path: renderSound draws layers
 * and their repeats, renderMusic first collects notes and then sounds them. Both read parameter
 * text through Params, fill an InstanceSpec, and let renderInstance mix it into one Buffer, which
 * finish then levels, fades and converts. Random numbers come from Rng generators whose seeds
 * start from the sound's name, so a recipe renders the same way each time. The order of the draws
 * is part of the result: reading a random parameter earlier or later changes the sound.
 */
#include "soundsynth/Render.hpp"

#include "soundsynth/MixGroups.hpp"
#include "soundsynth/SoundMeter.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

namespace soundsynth {
namespace {

constexpr double PI = 3.14159265358979323846;

// ---------------------------------------------------------------------------------------------
// Deterministic random numbers (splitmix64).
struct Rng {
    uint64_t state;
    // Equal seeds give equal sequences. A seed of 0 is swapped for a fixed constant.
    explicit Rng(uint64_t seed) : state(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    uint64_t next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Drops 11 of the 64 bits and divides the remaining 53 by 2^53, which a double holds exactly,
    // so the result lies in 0 to 1 with 1 left out.
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double a, double b) { return a + (b - a) * uniform(); }
    double bipolar() { return uniform() * 2 - 1; }
};

// Mixes in one byte at a time by xor and multiply, so the order of characters matters. Going
// through unsigned char keeps bytes above 127 from being sign-extended, which would make the hash
// differ between platforms.
uint64_t hashText(const std::string& s, uint64_t h = 1469598103934665603ull) {
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

[[noreturn]] void fail(const Recipe& r, int line, const std::string& why) {
    throw std::runtime_error(r.file + ":" + std::to_string(line) + ": " + why);
}

// std::stod stops quietly at the first character it can't use, so the count of characters read is
// compared with the length: "3x" is refused instead of being read as 3. Empty text is refused too.
// All failures end in the same message with the recipe's position.
double number(const std::string& s, const Recipe& r, int line) {
    try {
        std::size_t used = 0;
        const double v = std::stod(s, &used);
        if (used != s.size()) throw std::invalid_argument(s);
        return v;
    } catch (const std::exception&) {
        fail(r, line, "not a number: '" + s + "'");
    }
}

// Returns at least one piece, so callers may read element 0 without a check. Empty pieces are
// kept: "a,,b" gives three, and the empty one fails later if it is read as a number.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Parameter values: "3", "2~5" (random in range), "a|b|c" (one of), "300>80" (sweep from-to).
struct Param {
    double from = 0, to = 0;
    bool sweep = false;
    double at(double u) const { return sweep ? from + (to - from) * u : from; }
    // Moves by equal ratios, which the ear hears as an even slide. Halfway through 300>80 it gives
    // about 155, where the linear version gives 190. A ratio needs both ends above zero; otherwise
    // the linear path is used.
    double atExp(double u) const {
        if (!sweep) return from;
        if (from > 0 && to > 0) return from * std::pow(to / from, u);
        return at(u);
    }
};

// The parameters of one rendered instance, with random draws made once per instance.
class Params {
public:
    Params(const std::map<std::string, std::string>& values, Rng& rng, const Recipe& r, int line)
        : _values(values), _rng(rng), _recipe(r), _line(line) {}

    bool has(const std::string& k) const { return _values.count(k) != 0; }
    std::string text(const std::string& k, const std::string& fallback) {
        auto it = _values.find(k);
        if (it == _values.end()) return fallback;
        return choose(it->second);
    }
    Param param(const std::string& k, double fallback) {
        auto it = _values.find(k);
        Param p;
        if (it == _values.end()) {
            p.from = p.to = fallback;
            return p;
        }
        // The signs bind in the order | then > then ~. So "300~400>80|200" is either a sweep from
        // a random 300 to 400 down to 80, or a steady 200.
        const std::string v = choose(it->second);
        const auto parts = split(v, '>');
        if (parts.size() > 2) fail(_recipe, _line, "a sweep has two ends: " + k + "=" + v);
        p.from = scalar(parts[0]);
        if (parts.size() == 2) {
            p.to = scalar(parts[1]);
            p.sweep = true;
        } else {
            p.to = p.from;
        }
        return p;
    }
    // For parameters that do not sweep: the second end of a sweep is still parsed and drawn, then
    // ignored.
    double value(const std::string& k, double fallback) { return param(k, fallback).from; }
    std::vector<double> list(const std::string& k) {
        std::vector<double> out;
        auto it = _values.find(k);
        if (it == _values.end()) return out;
        // List items may use ~ but not |, since they skip choose() and the text goes straight to
        // the number parser.
        for (auto& part : split(it->second, ',')) out.push_back(scalar(part));
        return out;
    }
    std::pair<double, double> pair(const std::string& k) {
        auto l = list(k);
        // A missing key gives rate 0 and depth 0, and the depth of 0 is what switches the effect
        // off in renderInstance.
        if (l.empty()) return {0, 0};
        if (l.size() != 2) fail(_recipe, _line, k + " takes RATE,DEPTH");
        return {l[0], l[1]};
    }

private:
    // Takes no draw when there is no |, so turning a plain value into a choice shifts the draws
    // that follow it. The min keeps the index on the last option at most.
    std::string choose(const std::string& v) {
        if (v.find('|') == std::string::npos) return v;
        auto options = split(v, '|');
        return options[std::min(options.size() - 1, std::size_t(_rng.uniform() * options.size()))];
    }
    double scalar(const std::string& s) {
        const auto tilde = s.find('~');
        if (tilde == std::string::npos) return number(s, _recipe, _line);
        const double a = number(s.substr(0, tilde), _recipe, _line);
        const double b = number(s.substr(tilde + 1), _recipe, _line);
        return _rng.range(a, b);
    }

    const std::map<std::string, std::string>& _values;
    Rng& _rng;
    const Recipe& _recipe;
    int _line;
};

// ---------------------------------------------------------------------------------------------
// Building blocks.

// State-variable filter (trapezoidal), stable under fast cutoff sweeps.
struct Svf {
    double ic1 = 0, ic2 = 0;
    double low = 0, band = 0, high = 0;
    void run(double x, double cutoff, double q, double rate) {
        // The tangent below grows without limit as the cutoff nears half the sample rate, so the
        // cutoff is held just under it. The lower end keeps a sweep that reaches 0 Hz usable.
        cutoff = std::clamp(cutoff, 10.0, rate * 0.49);
        const double g = std::tan(PI * cutoff / rate);
        const double k = 1.0 / std::max(q, 0.1);
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = x - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        low = v2;
        band = v1;
        high = x - k * v1 - v2;
    }
};

// Correction for the jump in a saw or square wave, which would otherwise alias. It is non-zero
// only within one sample either side of the phase wrap. At phase 0 it returns -1, which puts the
// saw at -1 + 1 = 0, the middle of its jump. With dt at 0 neither branch is taken, so nothing is
// divided by zero.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

struct Vowel {
    double f1, f2, f3;
};

// The three numbers are the centre frequencies in Hz of the resonances that renderInstance tunes
// its formant filters to.
Vowel vowelFormants(const std::string& v, const Recipe& r, int line) {
    static const std::map<std::string, Vowel> table = {
        {"a", {800, 1150, 2900}}, {"e", {480, 1720, 2520}}, {"i", {300, 2200, 2960}},
        {"o", {480, 820, 2600}},  {"u", {330, 700, 2500}},  {"m", {250, 1200, 2200}},
    };
    auto it = table.find(v);
    if (it == table.end()) fail(r, line, "unknown vowel '" + v + "' (a e i o u m)");
    return it->second;
}

// Smooth random wander in -1..1, a new target every 1/rate seconds, cosine-interpolated.
struct Wander {
    Rng rng;
    double rate;
    double prev, next, phase = 0;
    Wander(uint64_t seed, double r) : rng(seed), rate(std::max(r, 0.1)) {
        prev = rng.bipolar();
        next = rng.bipolar();
    }
    double step(double sampleRate) {
        phase += rate / sampleRate;
        if (phase >= 1) {
            phase -= 1;
            prev = next;
            next = rng.bipolar();
        }
        // The cosine weight runs from 0 to 1 and is flat at both ends, so the curve has no corner
        // where one target hands over to the next.
        const double m = (1 - std::cos(PI * phase)) * 0.5;
        return prev + (next - prev) * m;
    }
};

// ---------------------------------------------------------------------------------------------
// One sounding instance: oscillator or noise, pitch and filter sweeps, envelope, effects.
// The buffer holds one or two channels; in two, `pan` places a sample (-1 left, 1 right, the
// centre at full level in both).
class Buffer {
public:
    // At least one channel is made, which lets the other code read data[0] without asking.
    Buffer(std::size_t frames, int channels, bool wrap)
        : data(std::size_t(std::max(channels, 1)), std::vector<double>(frames, 0.0)), _wrap(wrap) {}
    void add(long long index, double v, double pan = 0) {
        const long long n = (long long)data[0].size();
        if (n == 0) return;
        // A wrapping buffer folds positions round its length, which lets the tail of a loop sound
        // over its beginning: in 100 frames, 105 lands on 5 and -3 on 97. The second step is
        // needed because % keeps the sign in C++. Without wrapping, samples outside the buffer are
        // dropped.
        if (_wrap) {
            index %= n;
            if (index < 0) index += n;
        } else if (index < 0 || index >= n) {
            return;
        }
        if (data.size() == 1) {
            data[0][std::size_t(index)] += v;
            return;
        }
        data[0][std::size_t(index)] += v * std::min(1.0, 1 - pan);
        data[1][std::size_t(index)] += v * std::min(1.0, 1 + pan);
    }
    bool wraps() const { return _wrap; }
    std::vector<std::vector<double>> data;

private:
    bool _wrap;
};

// Settings of one instance with all random choices already made. specFrom fills it in, and
// renderMusic then overwrites timing, pitch, gain and pan for its notes. Times are in seconds and
// frequencies in Hz.
struct InstanceSpec {
    std::string kind;
    double at = 0;
    double len = 0.2;
    double gain = 1;
    double pan = 0;
    Param freq;
    double sweepTime = 0; // 0: over the whole length
    double sweepCurve = 1;
    // The -1 for hold and release means "not set"; envelope expects real values, which specFrom
    // works out from the length.
    double attack = 0.002, decay = 0, sustain = 1, hold = -1, release = -1, curve = 2;
    Param lp, hp, bp;
    bool hasLp = false, hasHp = false, hasBp = false;
    double q = 0.707;
    std::pair<double, double> vib{0, 0}, trem{0, 0};
    double drive = 0;
    double duty = 0.5;
    double modRatio = 0;
    Param modIndex;
    std::vector<double> ratios;
    double partialDecay = 0;
    std::string vowelFrom, vowelTo;
    double wob = 0, wobRate = 6;
    double breath = 0;
    double density = 400;
    double bits = 0;
};

// Goes from 0 to 1 over the attack, down to `sustain` over the decay, stays there for `hold`, then
// falls to 0 over the release. `t` is made relative to the current stage as it goes. The instance
// is silent from `len` on, even if the stages add up to more.
double envelope(const InstanceSpec& s, double t) {
    if (t < 0 || t >= s.len) return 0;
    // The small floor here and for the release below prevents a division by zero when a recipe
    // sets them to 0.
    const double a = std::max(s.attack, 1e-4);
    if (t < a) return t / a;
    t -= a;
    if (s.decay > 0 && t < s.decay) return 1 - (1 - s.sustain) * (t / s.decay);
    t -= s.decay;
    const double hold = s.hold;
    if (t < hold) return s.sustain;
    t -= hold;
    const double r = std::max(s.release, 1e-4);
    const double x = std::clamp(1 - t / r, 0.0, 1.0);
    // The exponent shapes the fall: with the default curve of 2, half the release time leaves a
    // quarter of the sustain level.
    return s.sustain * std::pow(x, s.curve);
}

// Adds one instance to the buffer sample by sample: pitch, waveform, breath, formants, filters,
// drive, bit reduction, tremolo, envelope. Changing this order changes the sound, as drive and bit
// reduction are not linear. The seed alone decides the random numbers used here, so instances do
// not affect one another.
void renderInstance(const InstanceSpec& s, Buffer& out, int rate, uint64_t seed, const Recipe& recipe, int line) {
    const std::size_t n = std::size_t(std::max(0.0, s.len) * rate);
    if (n == 0) return;
    Rng rng(seed);
    Wander wander(seed ^ 0xABCDEFull, s.wobRate);
    Svf lpf, hpf, bpf, f1, f2, f3;
    // A random starting phase keeps instances that start together from lining up and adding to a
    // sharp common peak. The tones in `partials` start at phase 0 instead.
    double phase = rng.uniform(), modPhase = 0;
    std::vector<double> partialPhase(s.ratios.size(), 0.0);
    double pink[7] = {0, 0, 0, 0, 0, 0, 0};
    double brown = 0;
    double held = 0;
    double holdCount = 0;
    Vowel va{}, vb{};
    const bool formant = !s.vowelFrom.empty();
    if (formant) {
        va = vowelFormants(s.vowelFrom, recipe, line);
        vb = vowelFormants(s.vowelTo.empty() ? s.vowelFrom : s.vowelTo, recipe, line);
    }
    const double sweepT = s.sweepTime > 0 ? s.sweepTime : s.len;
    // Dividing by tanh(drive) maps an input of 1 back to 1, so more drive thickens the sound
    // without lowering its full-scale level.
    const double driveNorm = s.drive > 0 ? std::tanh(s.drive) : 1;
    const long long start = (long long)std::llround(s.at * rate);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        const double u = std::clamp(t / s.len, 0.0, 1.0);
        // Progress of the sweep, which can end before the sound does; from then on it stays at 1
        // and the final value holds. A curve above 1 delays the movement, one below 1 brings it
        // forward.
        const double us = std::pow(std::clamp(t / sweepT, 0.0, 1.0), s.sweepCurve);
        double f = s.freq.atExp(us);
        // The depth is a fraction of the pitch: a depth of 0.02 on 440 Hz swings between 431.2 and
        // 448.8 Hz.
        if (s.vib.second > 0) f *= 1 + s.vib.second * std::sin(2 * PI * s.vib.first * t);
        if (s.wob > 0) f *= 1 + s.wob * wander.step(rate);
        f = std::max(f, 0.0);
        const double dt = f / rate;
        double v = 0;
        const std::string& k = s.kind;
        // The kind is tested for every sample, and an unknown one is reported from the last branch
        // on the first sample.
        if (k == "sine") {
            double ph = phase;
            if (s.modRatio > 0) {
                // The index is in radians while phases are counted in cycles, hence the division
                // by 2 pi. The modulator runs at modRatio times the current pitch and so follows
                // sweeps and vibrato.
                ph += s.modIndex.at(u) * std::sin(2 * PI * modPhase) / (2 * PI);
                modPhase += f * s.modRatio / rate;
                modPhase -= std::floor(modPhase);
            }
            v = std::sin(2 * PI * ph);
        } else if (k == "tri") {
            v = 4 * std::abs(phase - 0.5) - 1;
        } else if (k == "saw") {
            // The correction is subtracted because the saw jumps downwards when its phase wraps.
            v = 2 * phase - 1 - polyBlep(phase, dt);
        } else if (k == "square") {
            // The square has two edges: it rises at phase 0 and falls at `duty`. The second
            // correction uses a phase shifted so that it wraps at the falling edge, and has the
            // opposite sign.
            v = (phase < s.duty ? 1.0 : -1.0) + polyBlep(phase, dt) -
                polyBlep(std::fmod(phase + 1 - s.duty, 1.0), dt);
        } else if (k == "noise" || k == "pink" || k == "brown" || k == "crush") {
            const double w = rng.bipolar();
            if (k == "noise") {
                v = w;
            } else if (k == "pink") {
                // A row of one-pole filters with different corner frequencies, summed so that the
                // level falls gently towards the highs.
                pink[0] = 0.99886 * pink[0] + w * 0.0555179;
                pink[1] = 0.99332 * pink[1] + w * 0.0750759;
                pink[2] = 0.96900 * pink[2] + w * 0.1538520;
                pink[3] = 0.86650 * pink[3] + w * 0.3104856;
                pink[4] = 0.55000 * pink[4] + w * 0.5329522;
                pink[5] = -0.7616 * pink[5] - w * 0.0168980;
                v = (pink[0] + pink[1] + pink[2] + pink[3] + pink[4] + pink[5] + pink[6] + w * 0.5362) * 0.2;
                // Set after the sum has been taken, so this term adds the previous sample's noise
                // to the next one.
                pink[6] = w * 0.115926;
            } else if (k == "brown") {
                // A running sum of noise with a slight leak; the division pulls it back towards 0
                // so that it can't drift away.
                brown = (brown + 0.02 * w) / 1.002;
                v = brown * 3.5;
            } else {
                // Sample-and-hold noise at the pitch `f`: gritty, crunchy texture.
                holdCount -= f / rate;
                // The counter starts at 0, so the first sample already takes a fresh value.
                // Carrying the remainder over by adding 1 keeps the average rate right when the
                // period is not a whole number of samples.
                if (holdCount <= 0) {
                    holdCount += 1;
                    held = w;
                }
                v = held;
            }
        } else if (k == "dust") {
            // Sparse clicks of random height, `density` per second.
            v = rng.uniform() < s.density / rate ? rng.bipolar() : 0.0;
            // Makes up for how rare the clicks are. Their height reaches 4 before filters and
            // envelope, so drive or bit reduction meets them well above full scale.
            v *= 4;
        } else if (k == "partials") {
            double sum = 0, norm = 0;
            for (std::size_t p = 0; p < s.ratios.size(); ++p) {
                // Later partials start quieter: 1, 0.625, 0.45 and so on. Since the decay is
                // multiplied by the ratio, higher partials also die away sooner, as in struck
                // metal.
                const double amp = 1.0 / (1.0 + 0.6 * double(p));
                const double decay = std::exp(-t * s.partialDecay * s.ratios[p]);
                sum += amp * decay * std::sin(2 * PI * partialPhase[p]);
                norm += amp;
                partialPhase[p] += f * s.ratios[p] / rate;
                partialPhase[p] -= std::floor(partialPhase[p]);
            }
            // Dividing by the summed amplitudes keeps the level about the same however many ratios
            // are given. An empty list leaves the sum at 0 and gives silence.
            v = norm > 0 ? sum / norm * 1.5 : 0;
        } else {
            fail(recipe, line, "unknown layer kind '" + k + "'");
        }
        phase += dt;
        // Keeps the phase in 0 to 1, the range the waveforms and polyBlep expect.
        phase -= std::floor(phase);
        if (s.breath > 0) v = v * (1 - s.breath) + s.breath * rng.bipolar();
        if (formant) {
            const double m = u;
            // Glides from the first vowel to the second over the whole length of the instance,
            // regardless of the sweep time.
            const double g1 = va.f1 + (vb.f1 - va.f1) * m, g2 = va.f2 + (vb.f2 - va.f2) * m,
                         g3 = va.f3 + (vb.f3 - va.f3) * m;
            // The three resonances run side by side on the same input and are then mixed, with the
            // higher ones quieter.
            f1.run(v, g1, 6, rate);
            f2.run(v, g2, 8, rate);
            f3.run(v, g3, 10, rate);
            v = (f1.band * 1.0 + f2.band * 0.6 + f3.band * 0.3) * 1.6;
        }
        if (s.hasHp) {
            hpf.run(v, s.hp.atExp(us), s.q, rate);
            v = hpf.high;
        }
        if (s.hasBp) {
            // Uses a q of at least 0.5, since the band output gets weaker as q falls.
            bpf.run(v, s.bp.atExp(us), std::max(s.q, 0.5), rate);
            v = bpf.band;
        }
        if (s.hasLp) {
            lpf.run(v, s.lp.atExp(us), s.q, rate);
            v = lpf.low;
        }
        if (s.drive > 0) v = std::tanh(s.drive * v) / driveNorm;
        if (s.bits > 0) {
            // For 4 bits there are 2^3 = 8 steps on each side of zero, so the signal moves in
            // jumps of 1/8.
            const double steps = std::pow(2.0, s.bits - 1);
            v = std::round(v * steps) / steps;
        }
        // The gain swings between 1 and 1 minus the depth, so tremolo only ever takes level away
        // for depths up to 1.
        if (s.trem.second > 0) v *= 1 - s.trem.second * (0.5 + 0.5 * std::sin(2 * PI * s.trem.first * t));
        // The envelope comes after drive and bit reduction, so a fading sound keeps its character
        // instead of getting cleaner or coarser as it fades.
        v *= envelope(s, t) * s.gain;
        out.add(start + (long long)i, v, s.pan);
    }
}

// Reads the parameters of one instance in a fixed order. Those written with ~ or | take draws as
// they are read, so moving these lines changes how recipes with random values sound.
InstanceSpec specFrom(const std::string& kind, Params& p, double atBase) {
    InstanceSpec s;
    s.kind = kind;
    s.at = atBase + p.value("at", 0);
    // The floor keeps the length above zero, which the progress calculation in renderInstance
    // divides by.
    s.len = std::max(0.001, p.value("len", 0.2));
    s.gain = p.value("gain", 1);
    s.pan = std::clamp(p.value("pan", 0), -1.0, 1.0);
    s.freq = p.param("f", 440);
    s.sweepTime = p.value("sweep", 0);
    s.sweepCurve = std::max(0.05, p.value("sc", 1));
    s.attack = p.value("a", 0.002);
    s.decay = p.value("d", 0);
    s.sustain = p.value("s", 1);
    s.curve = p.value("k", 2);
    // Without `r`, the release takes all the time left after attack and decay, and the hold comes
    // out as 0. With len 0.2, a 0.002 and r 0.05, the hold fills the gap with 0.148 s. Release has
    // to be worked out first because hold depends on it.
    s.release = p.has("r") ? p.value("r", 0) : std::max(0.0, s.len - s.attack - s.decay);
    s.hold = p.has("h") ? p.value("h", 0) : std::max(0.0, s.len - s.attack - s.decay - s.release);
    // The flag says whether the filter runs at all. As the parameter is read only if the key
    // exists, the fallback values in these three lines are never used.
    if ((s.hasLp = p.has("lp"))) s.lp = p.param("lp", 20000);
    if ((s.hasHp = p.has("hp"))) s.hp = p.param("hp", 20);
    if ((s.hasBp = p.has("bp"))) s.bp = p.param("bp", 1000);
    s.q = p.value("q", 0.707);
    s.vib = p.pair("vib");
    s.trem = p.pair("trem");
    s.drive = p.value("drive", 0);
    // Keeps both halves of a square wave wide enough to be heard; at 0 or 1 it would turn into a
    // constant.
    s.duty = std::clamp(p.value("duty", 0.5), 0.05, 0.95);
    s.modRatio = p.value("mod", 0);
    s.modIndex = p.param("idx", 0);
    s.ratios = p.list("ratios");
    if (kind == "partials" && s.ratios.empty()) s.ratios = {1, 2.76, 5.40, 8.93};
    s.partialDecay = p.value("pd", 0);
    const std::string vowel = p.text("vowel", "");
    if (!vowel.empty()) {
        // "a>o" glides from one vowel to the other. With one vowel vowelTo stays empty, and
        // renderInstance uses the first for both ends.
        const auto parts = split(vowel, '>');
        s.vowelFrom = parts[0];
        if (parts.size() > 1) s.vowelTo = parts[1];
    }
    s.wob = p.value("wob", 0);
    s.wobRate = p.value("wobrate", 6);
    s.breath = std::clamp(p.value("breath", 0), 0.0, 1.0);
    s.density = p.value("dens", 400);
    s.bits = p.value("bits", 0);
    return s;
}

// ---------------------------------------------------------------------------------------------
// Finishing: DC removal, normalisation, edge fades, 16-bit conversion.

void removeDc(std::vector<double>& x, int rate, bool loop) {
    const double r = std::exp(-2 * PI * 12.0 / rate);
    double px = 0, py = 0;
    auto pass = [&](bool write) {
        for (double& v : x) {
            const double y = v - px + r * py;
            px = v;
            py = y;
            if (write) v = y;
        }
    };
    if (loop) pass(false); // settle the filter on the loop itself, so its end meets its start
    pass(true);
}

// Holds every frame under `ceiling`: the gain falls in a short ramp ahead of a peak and recovers
// over about 40 ms, so a shot's first crack is tamed without flattening the body behind it.
void limit(std::vector<std::vector<double>>& x, int rate, double ceiling) {
    const std::size_t n = x[0].size();
    // One gain curve is shared by all channels, taken from the loudest of them in each frame, so
    // limiting one side does not shift the stereo image.
    std::vector<double> gain(n, 1.0);
    for (std::size_t i = 0; i < n; ++i) {
        double need = 0;
        for (auto& c : x) need = std::max(need, std::abs(c[i]));
        if (need > ceiling) gain[i] = ceiling / need;
    }
    // The largest rise or fall per frame, about 1/66 at 44100 Hz. A peak that needs a gain of 0.5
    // therefore starts to pull the level down some 33 frames ahead.
    const double ramp = 1.0 / std::max(1.0, rate * 0.0015);
    // Runs backwards so that a frame knows about the peaks after it. This pass and the next one
    // only ever lower the gain, so no frame ends up above the ceiling.
    for (std::size_t i = n - 1; i-- > 0;) gain[i] = std::min(gain[i], gain[i + 1] + ramp);
    const double recover = 1 - std::exp(-1.0 / (rate * 0.04));
    // Runs forwards and lets the gain climb back by a fixed fraction of what is missing, which
    // gives a quick start and a slow finish.
    for (std::size_t i = 1; i < n; ++i) gain[i] = std::min(gain[i], gain[i - 1] + (1 - gain[i - 1]) * recover);
    for (auto& c : x)
        for (std::size_t i = 0; i < n; ++i) c[i] *= gain[i];
}

// Puts the samples of one frame next to each other, the layout in which the loudness measurement
// is given them.
std::vector<double> interleave(const std::vector<std::vector<double>>& x) {
    const std::size_t n = x[0].size(), channels = x.size();
    std::vector<double> out(n * channels);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t c = 0; c < channels; ++c) out[i * channels + c] = x[c][i];
    return out;
}

// A sound's level: either to its mix group's loudness (`groupDb`, with the limiter holding the
// peaks under -1 dBFS), or to the recipe's own peak and loudest 50 ms.
struct Level {
    double peak = 0.85;
    double loud = 0.32;
    bool toGroup = false;
    double groupDb = 0;
};

constexpr double GROUP_CEILING = 0.86; // -1.3 dBFS: under -1 dBFS after 16-bit rounding

// Takes the samples by value because it changes them in place. DC goes first so that an offset
// does not count as level; the edge fades come after levelling, followed by the clamp and
// rounding.
std::vector<int16_t> finish(std::vector<std::vector<double>> x, int rate, bool loop, const Level& level) {
    for (auto& c : x) removeDc(c, rate, loop);
    if (level.toGroup) {
        // The limiter lowers the loudness it is given, so aim again at what is left.
        const auto source = x;
        double gain = 1;
        for (int pass = 0; pass < 8; ++pass) {
            // Each pass starts again from the untouched source with a better gain. Limiting the
            // previous result again would stack one limiter on top of another.
            x = source;
            for (auto& c : x)
                for (double& v : c) v *= gain;
            limit(x, rate, GROUP_CEILING);
            const double measured = SoundMeter::loudness(interleave(x), int(x.size()), rate);
            // At the meter's floor there is nothing to aim with: the miss would be huge and the
            // gain would shoot up.
            if (measured <= SoundMeter::FLOOR_DB) break;
            const double miss = level.groupDb - measured;
            if (std::abs(miss) < 0.05) break;
            // Converts the miss from dB to a factor; 6 dB too quiet means about twice the gain.
            // The loop stops within 0.05 dB or after eight passes, as a heavily limited sound may
            // never reach its target.
            gain *= std::pow(10.0, miss / 20);
        }
    } else {
        double peak = 0;
        for (auto& c : x)
            for (double v : c) peak = std::max(peak, std::abs(v));
        double loud = 0;
        const std::size_t win = std::size_t(rate / 20);
        if (level.loud > 0 && !x[0].empty()) {
            double acc = 0;
            const auto& m = x[0];
            for (std::size_t i = 0; i < m.size(); ++i) {
                // Sliding sum of squares over a 50 ms window: the new sample is added and the one
                // that leaves is taken off. Until the window is full, the divisor is the number of
                // samples seen. Rounding can push the sum just below zero, which the max keeps
                // away from the square root.
                acc += m[i] * m[i];
                if (i >= win) acc -= m[i - win] * m[i - win];
                const double n = double(std::min(i + 1, win));
                loud = std::max(loud, std::sqrt(std::max(acc, 0.0) / n));
            }
        }
        double gain = peak > 1e-9 ? level.peak / peak : 0;
        if (level.loud > 0 && loud > 1e-9) gain = std::min(gain, level.loud / loud);
        for (auto& c : x)
            for (double& v : c) v *= gain;
    }
    const std::size_t frames = x[0].size();
    // Loops are left alone because a fade at either end would make a dip each time they come
    // round. Other sounds get about 0.8 ms in and 6 ms out, so they neither start nor stop with a
    // click.
    if (!loop) {
        for (auto& c : x) {
            // Limited to the number of frames, so that a very short sound is not indexed past its
            // ends.
            const std::size_t fadeIn = std::min<std::size_t>(frames, std::size_t(rate * 0.0008));
            for (std::size_t i = 0; i < fadeIn; ++i) c[i] *= double(i) / double(fadeIn);
            const std::size_t fadeOut = std::min<std::size_t>(frames, std::size_t(rate * 0.006));
            for (std::size_t i = 0; i < fadeOut; ++i) c[frames - 1 - i] *= double(i) / double(fadeOut);
        }
    }
    const double ceiling = level.toGroup ? GROUP_CEILING : 0.97;
    std::vector<int16_t> out(frames * x.size());
    for (std::size_t i = 0; i < frames; ++i) {
        for (std::size_t c = 0; c < x.size(); ++c) {
            const double v = std::clamp(x[c][i], -ceiling, ceiling);
            // The clamp keeps the value under full scale, so the product always fits in 16 bits.
            out[i * x.size() + c] = int16_t(std::lround(v * 32767.0));
        }
    }
    return out;
}

// A second-order Butterworth section (bilinear transform), low- or high-pass.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    Biquad(double hz, int rate, bool high) {
        // The tangent bends the frequency so that the corner lands exactly on `hz` in the sampled
        // filter.
        const double k = std::tan(PI * hz / rate), q = std::sqrt(0.5), norm = 1 / (1 + k / q + k * k);
        b0 = high ? norm : k * k * norm;
        b1 = high ? -2 * norm : 2 * b0;
        b2 = b0;
        a1 = 2 * (k * k - 1) * norm;
        a2 = (1 - k / q + k * k) * norm;
    }
    double step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older values have to be moved before the newer ones are overwritten.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// Voices a track for small speakers, which give next to nothing below 300 Hz: the lows are
// turned down, and their overtones (the lows saturated, then high-passed at 300 Hz) are added so
// that the bass line is still heard where its fundamentals are not. A loop is run through the
// filters twice, so that its end flows into its start.
void voiceForSmallSpeakers(std::vector<std::vector<double>>& x, int rate, bool loop) {
    constexpr double LOW_HZ = 320, OVERTONE_HZ = 300, LOW_CUT = 0.8, OVERTONES = 1.2;
    for (auto& c : x) {
        double power = 0;
        for (double v : c) power += v * v;
        const double rms = std::sqrt(power / double(std::max<std::size_t>(1, c.size())));
        // A silent channel has nothing to voice, and its level would be divided by in the next
        // step.
        if (rms <= 1e-9) continue;
        // Ties the saturation to the track's own level, so quiet and loud mixes get the same
        // overtones; dividing by it again restores the level. With an RMS of 0.1 the drive is 5,
        // and a low of 0.2 becomes tanh(1) / 5, about 0.15.
        const double drive = 0.5 / rms;
        Biquad low(LOW_HZ, rate, false), overtone(OVERTONE_HZ, rate, true);
        auto pass = [&](bool write) {
            for (double& v : c) {
                const double lows = low.step(v);
                const double tones = overtone.step(std::tanh(lows * drive) / drive);
                // The first pass of a loop only settles the filters. If it wrote its results, the
                // second pass would voice a track that had been voiced already.
                if (write) v = v - LOW_CUT * lows + OVERTONES * tones;
            }
        };
        if (loop) pass(false);
        pass(true);
    }
}

Level levelFor(const std::string& name, double peak, double loud) {
    Level level;
    level.peak = peak;
    level.loud = loud;
    // loudnessFor also fills in groupDb, so the flag and the target are set in one step.
    level.toGroup = MixGroups::loudnessFor(name, level.groupDb);
    return level;
}

// ---------------------------------------------------------------------------------------------
// Effects: `sound` blocks.

Rendered renderSound(const Recipe& r, std::size_t variant) {
    // The variant's own name seeds its draws and picks its mix group, so the members of a family
    // differ although they share one body.
    const std::string& name = r.names[variant];
    int rate = 44100;
    // A length of -1 stands for "not given"; it is then worked out from the instances once they
    // are drawn.
    double length = -1, tail = 0.05, peak = 0.85, loud = 0.32;
    bool loop = false;
    std::vector<const RecipeLine*> layers;
    for (const auto& l : r.body) {
        if (l.head == "rate") {
            if (l.words.size() != 1) fail(r, l.line, "rate takes one value");
            rate = int(number(l.words[0], r, l.line));
            if (rate != 44100 && rate != 22050) fail(r, l.line, "rate is 44100 or 22050");
        } else if (l.head == "length") {
            if (l.words.size() != 1) fail(r, l.line, "length takes seconds");
            length = number(l.words[0], r, l.line);
        } else if (l.head == "tail") {
            tail = number(l.words.at(0), r, l.line);
        } else if (l.head == "loop") {
            loop = true;
        } else if (l.head == "level") {
            if (l.words.empty() || l.words.size() > 2) fail(r, l.line, "level takes PEAK [LOUDNESS]");
            peak = number(l.words[0], r, l.line);
            // With one value the loudness limit is switched off, rather than left at its default.
            loud = l.words.size() > 1 ? number(l.words[1], r, l.line) : 0;
            if (!(peak > 0 && peak < 0.97)) fail(r, l.line, "peak must lie in (0, 0.97)");
        } else {
            // A head that is not a setting counts as a layer, so a misspelt setting shows up later
            // as an unknown layer kind.
            layers.push_back(&l);
        }
    }
    if (layers.empty()) fail(r, r.line, "a sound needs at least one layer");
    // Layers of a loop wrap round its end, so the length can't be derived from where they stop.
    if (loop && length <= 0) fail(r, r.line, "a loop needs an explicit length");

    const uint64_t nameSeed = hashText(name);
    // Draw every instance first, so the length can follow from them.
    std::vector<std::pair<InstanceSpec, std::pair<uint64_t, int>>> instances;
    for (std::size_t li = 0; li < layers.size(); ++li) {
        const RecipeLine& l = *layers[li];
        // Each layer has its own generator, seeded by its position. Editing one layer leaves the
        // draws of the others alone, but inserting one ahead of them shifts their numbers.
        Rng rng(nameSeed ^ (0x1000193ull * (li + 1)));
        Params base(l.values, rng, r, l.line);
        const int repeat = std::max(1, int(std::lround(base.value("repeat", 1))));
        const double every = base.value("every", 0.1);
        const double jitter = base.value("jitter", 0);
        const double pstep = base.value("pstep", 1);
        const double gstep = base.value("gstep", 1);
        double at = 0;
        for (int k = 0; k < repeat; ++k) {
            // The layer is read afresh for each repeat, so a value such as 2~5 gets a new draw
            // each time. Repeat, every, jitter, pstep and gstep were drawn once, before the loop.
            Params p(l.values, rng, r, l.line);
            InstanceSpec s = specFrom(l.head, p, at + (k > 0 ? jitter * rng.bipolar() : 0));
            // Steps pitch and gain by a constant factor per repeat: with f=400 and pstep=0.5 the
            // repeats sound at 400, 200 and 100 Hz.
            const double pm = std::pow(pstep, k);
            s.freq.from *= pm;
            s.freq.to *= pm;
            s.gain *= std::pow(gstep, k);
            instances.push_back({s, {rng.next(), l.line}});
            // Moves on by the plain interval. Jitter shifts a single repeat without adding up, and
            // the first one is not jittered.
            at += every;
        }
    }
    if (length <= 0) {
        double end = 0;
        // The latest end counts, not that of the last layer. Three repeats of 0.3 s at 0.1 s
        // intervals end at 0.5 s, and the default tail makes the sound 0.55 s long.
        for (auto& [s, seed] : instances) end = std::max(end, s.at + s.len);
        length = end + tail;
    }
    Buffer buf(std::size_t(length * rate), 1, loop);
    for (auto& [s, seed] : instances) renderInstance(s, buf, rate, seed.first, r, seed.second);
    Rendered out;
    out.sampleRate = rate;
    out.loop = loop;
    out.samples = finish(std::move(buf.data), rate, loop, levelFor(name, peak, loud));
    return out;
}

// ---------------------------------------------------------------------------------------------
// Music: `music` blocks.

struct Scale {
    int root = 0; // semitone, C = 0
    std::vector<int> steps;
    // Turns a scale index, which may be negative or go past one octave, into a MIDI number.
    int midi(int index, int octave) const {
        const int n = int(steps.size());
        // Division rounded downwards, which C++ does not do for negative numbers. In C major at
        // octave 4, index -1 gives octave -1 and position 6, so 59, the B below middle C (60).
        const int oct = (index >= 0 ? index / n : -((-index + n - 1) / n));
        const int pos = index - oct * n;
        return 12 * (octave + 1) + root + steps[std::size_t(pos)] + 12 * oct;
    }
};

int noteLetter(char c) {
    switch (c) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return -1;
    }
}

// "C#4" -> midi number; "C#" (no octave) -> pitch class with octave -1.
int parseNote(const std::string& s, const Recipe& r, int line, bool needOctave) {
    if (s.empty() || noteLetter(s[0]) < 0) fail(r, line, "bad note '" + s + "'");
    int v = noteLetter(s[0]);
    std::size_t i = 1;
    if (i < s.size() && s[i] == '#') {
        ++v;
        ++i;
    } else if (i < s.size() && s[i] == 'b') {
        --v;
        ++i;
    }
    if (i == s.size()) {
        if (needOctave) fail(r, line, "note '" + s + "' needs an octave");
        // Adding 12 first keeps "Cb" from going negative: -1 becomes 11, the same pitch class as
        // B.
        return (v + 12) % 12;
    }
    const int oct = int(number(s.substr(i), r, line));
    // Middle C, "C4", is 60 and "C#4" is 61. A flat on C drops into the octave below by itself:
    // "Cb4" is 59.
    return 12 * (oct + 1) + v;
}

// Note 69 is the A at 440 Hz, and 12 semitones double the frequency; note 60 gives about 261.6 Hz.
double midiFreq(double m) { return 440.0 * std::pow(2.0, (m - 69) / 12.0); }

// Drum sounds, as layer lines at a given velocity.
std::vector<std::map<std::string, std::string>> drumLayers(const std::string& kind, const Recipe& r, int line) {
    using M = std::map<std::string, std::string>;
    // The values are written as recipe text so that they go through Params and specFrom like any
    // layer. The "_" key carries the layer kind and is taken out before that. Keys not given here
    // take the defaults of specFrom.
    if (kind == "kick") return {M{{"_", "sine"}, {"f", "140>42"}, {"sweep", "0.09"}, {"len", "0.32"}, {"a", "0.001"}, {"drive", "1.5"}},
                                M{{"_", "noise"}, {"len", "0.012"}, {"lp", "3000"}, {"gain", "0.25"}}};
    if (kind == "snare") return {M{{"_", "noise"}, {"len", "0.18"}, {"bp", "2500"}, {"q", "0.7"}, {"k", "3"}, {"gain", "0.7"}},
                                 M{{"_", "tri"}, {"f", "200>160"}, {"len", "0.09"}, {"gain", "0.6"}}};
    if (kind == "roll") return {M{{"_", "noise"}, {"len", "0.07"}, {"bp", "2800"}, {"q", "0.8"}, {"k", "2"}, {"gain", "0.45"}}};
    if (kind == "hat") return {M{{"_", "noise"}, {"len", "0.04"}, {"hp", "7000"}, {"k", "3"}, {"gain", "0.35"}}};
    if (kind == "openhat") return {M{{"_", "noise"}, {"len", "0.22"}, {"hp", "6500"}, {"k", "2"}, {"gain", "0.3"}}};
    if (kind == "shaker") return {M{{"_", "noise"}, {"len", "0.07"}, {"a", "0.02"}, {"bp", "6000"}, {"q", "1.2"}, {"gain", "0.35"}}};
    if (kind == "tom") return {M{{"_", "sine"}, {"f", "180>110"}, {"len", "0.3"}, {"a", "0.001"}, {"gain", "0.8"}},
                               M{{"_", "noise"}, {"len", "0.03"}, {"lp", "1500"}, {"gain", "0.2"}}};
    if (kind == "lowtom") return {M{{"_", "sine"}, {"f", "110>70"}, {"len", "0.4"}, {"a", "0.001"}, {"gain", "0.9"}},
                                  M{{"_", "noise"}, {"len", "0.03"}, {"lp", "1000"}, {"gain", "0.2"}}};
    if (kind == "timp") return {M{{"_", "sine"}, {"f", "98>92"}, {"len", "0.9"}, {"a", "0.002"}, {"k", "1.5"}, {"gain", "0.9"}},
                                M{{"_", "sine"}, {"f", "147>140"}, {"len", "0.5"}, {"a", "0.002"}, {"gain", "0.3"}},
                                M{{"_", "noise"}, {"len", "0.04"}, {"lp", "800"}, {"gain", "0.3"}}};
    if (kind == "clap") return {M{{"_", "noise"}, {"len", "0.12"}, {"bp", "1500"}, {"q", "1.5"}, {"k", "3"}, {"gain", "0.6"}}};
    if (kind == "rim") return {M{{"_", "tri"}, {"f", "900"}, {"len", "0.03"}, {"gain", "0.5"}},
                               M{{"_", "noise"}, {"len", "0.015"}, {"hp", "3000"}, {"gain", "0.3"}}};
    if (kind == "crash") return {M{{"_", "noise"}, {"len", "1.4"}, {"hp", "4000"}, {"k", "2.5"}, {"gain", "0.25"}}};
    fail(r, line, "unknown drum '" + kind + "'");
}

struct Note {
    double at;   // seconds
    double dur;  // seconds the key is held
    double midi;
    double vel;
};

// Works in two stages: each part is first turned into notes with times in seconds, which settles
// the track's length, and then the notes are rendered into a buffer of that length. Drum parts and
// pitched parts share the first stage and differ in the second.
Rendered renderMusic(const Recipe& r, std::size_t variant) {
    const std::string& name = r.names[variant];
    int rate = 44100;
    double tempo = 100, peak = 0.6, loud = 0.2, tail = 1.0;
    int bars = 0;
    bool loop = false, stereo = false;
    Scale scale{0, {0, 2, 4, 5, 7, 9, 11}};
    // Chords are scale degrees counted from 1, as musicians write them; chordAt turns them into
    // indexes from 0. One chord lasts one bar.
    std::vector<int> chords{1};
    std::vector<const RecipeLine*> parts;
    static const std::map<std::string, std::vector<int>> modes = {
        {"major", {0, 2, 4, 5, 7, 9, 11}},    {"minor", {0, 2, 3, 5, 7, 8, 10}},
        {"dorian", {0, 2, 3, 5, 7, 9, 10}},   {"phrygian", {0, 1, 3, 5, 7, 8, 10}},
        {"mixolydian", {0, 2, 4, 5, 7, 9, 10}}, {"harmonic", {0, 2, 3, 5, 7, 8, 11}},
        {"phrygdom", {0, 1, 4, 5, 7, 8, 10}}, {"lydian", {0, 2, 4, 6, 7, 9, 11}},
    };
    for (const auto& l : r.body) {
        if (l.head == "rate") {
            rate = int(number(l.words.at(0), r, l.line));
            if (rate != 44100 && rate != 22050) fail(r, l.line, "rate is 44100 or 22050");
        } else if (l.head == "tempo") {
            tempo = number(l.words.at(0), r, l.line);
        } else if (l.head == "bars") {
            bars = int(number(l.words.at(0), r, l.line));
        } else if (l.head == "loop") {
            loop = true;
        } else if (l.head == "stereo") {
            stereo = true;
        } else if (l.head == "tail") {
            tail = number(l.words.at(0), r, l.line);
        } else if (l.head == "level") {
            peak = number(l.words.at(0), r, l.line);
            loud = l.words.size() > 1 ? number(l.words[1], r, l.line) : 0;
            if (!(peak > 0 && peak < 0.97)) fail(r, l.line, "peak must lie in (0, 0.97)");
        } else if (l.head == "key") {
            if (l.words.size() != 2) fail(r, l.line, "key takes ROOT MODE");
            scale.root = parseNote(l.words[0], r, l.line, false);
            auto it = modes.find(l.words[1]);
            if (it == modes.end()) fail(r, l.line, "unknown mode '" + l.words[1] + "'");
            scale.steps = it->second;
        } else if (l.head == "chords") {
            chords.clear();
            for (auto& w : l.words) {
                // Bar lines in the chord list are there for the reader and have no effect.
                if (w == "|") continue;
                chords.push_back(int(number(w, r, l.line)));
            }
            if (chords.empty()) fail(r, l.line, "chords needs degrees");
        } else if (l.head == "part") {
            parts.push_back(&l);
        } else {
            fail(r, l.line, "unknown music line '" + l.head + "'");
        }
    }
    if (tempo < 30 || tempo > 300) fail(r, r.line, "tempo out of range");
    // At a tempo of 120 a step lasts 0.125 s and a bar of 16 steps 2 s.
    const double stepSec = 60.0 / tempo / 4.0; // sixteenth notes
    const int stepsPerBar = 16;
    if (loop && bars <= 0) fail(r, r.line, "a looping track needs its bar count");

    // The progression repeats when the bars outnumber the chords: with 1 4 5, bar 4 takes the
    // second entry and returns 3.
    auto chordAt = [&](int bar) { return chords[std::size_t(bar) % chords.size()] - 1; };

    // Collect notes of every part, then the length.
    struct PartNotes {
        const RecipeLine* line;
        std::vector<Note> notes;
        bool drum;
    };
    std::vector<PartNotes> all;
    double contentEnd = 0;
    const uint64_t nameSeed = hashText(name);
    for (std::size_t pi = 0; pi < parts.size(); ++pi) {
        const RecipeLine& l = *parts[pi];
        Rng rng(nameSeed ^ (0x51ED27ull * (pi + 1)) ^ hashText(l.get("seed", "0")));
        PartNotes pn{&l, {}, l.has("drum")};
        const int octave = int(number(l.get("oct", "4"), r, l.line));
        const double gate = number(l.get("gate", "0.9"), r, l.line);
        // Which bars the part plays in: "0-3,8-15" (default all).
        std::vector<std::pair<int, int>> on;
        if (l.has("bars")) {
            for (auto& range : split(l.get("bars"), ',')) {
                auto ends = split(range, '-');
                const int a = int(number(ends[0], r, l.line));
                const int b = ends.size() > 1 ? int(number(ends[1], r, l.line)) : a;
                // Bars count from 0 and both ends are included; a single number stands for that
                // one bar.
                on.push_back({a, b});
            }
        }
        auto plays = [&](int bar) {
            if (on.empty()) return true;
            for (auto& [a, b] : on)
                if (bar >= a && bar <= b) return true;
            return false;
        };
        if (l.has("seq")) {
            // Explicit notes: "C5:1 E5:0.5 r:0.5 C4+E4+G4:2" (beats).
            double beat = 0;
            for (auto& tok : split(l.get("seq"), ' ')) {
                if (tok.empty()) continue;
                const auto colon = tok.find(':');
                if (colon == std::string::npos) fail(r, l.line, "seq note '" + tok + "' needs :BEATS");
                const double beats = number(tok.substr(colon + 1), r, l.line);
                const std::string pitch = tok.substr(0, colon);
                // A rest adds no note, but its beats are still counted below.
                if (pitch != "r") {
                    // Notes joined by + share one start and length, which makes a chord. For a
                    // drum part the pitch is not parsed and any word but "r" is a hit.
                    for (auto& one : split(pitch, '+')) {
                        if (pn.drum) {
                            pn.notes.push_back({beat * 4 * stepSec, beats * 4 * stepSec * gate, 0, 1});
                        } else {
                            pn.notes.push_back(
                                {beat * 4 * stepSec, beats * 4 * stepSec * gate, double(parseNote(one, r, l.line, true)), 1});
                        }
                    }
                }
                beat += beats;
            }
            // Counts the full beats and not the gated note length, so a closing rest still makes
            // the track longer.
            contentEnd = std::max(contentEnd, beat * 4 * stepSec);
        } else {
            if (bars <= 0) fail(r, l.line, "a patterned part needs 'bars'");
            std::string rhythm = l.get("rhythm", "x...x...x...x...");
            // Here too bar lines are just for reading. They must go before the pattern is indexed,
            // or each would take up a step.
            rhythm.erase(std::remove(rhythm.begin(), rhythm.end(), '|'), rhythm.end());
            if (rhythm.empty()) fail(r, l.line, "empty rhythm");
            const std::string mode = pn.drum ? "drum" : l.get("notes", "root");
            const double density = number(l.get("density", "1"), r, l.line);
            const std::string form = l.get("form", "A");
            // Melody phrases: scale offsets from the chord root, one per step of a 4-bar phrase.
            std::map<char, std::vector<int>> phrases;
            // Builds a phrase the first time its letter comes up and reuses it afterwards, so a
            // form like AABA really does repeat its A. The seed depends on the name, the part's
            // seed and position, and the letter, not on when the phrase is first needed.
            auto phraseFor = [&](char letter) -> const std::vector<int>& {
                auto it = phrases.find(letter);
                if (it != phrases.end()) return it->second;
                std::string phraseKey = l.get("seed", "0");
                phraseKey.push_back('/');
                phraseKey.push_back(letter);
                Rng prng(nameSeed ^ hashText(phraseKey) ^ (pi * 7919));
                // The value -999 marks a step without a note. It lies far outside the clamped
                // range of -3 to 9, so it can't be mistaken for an offset.
                std::vector<int> ph(std::size_t(stepsPerBar * 4), -999);
                int cur = int(prng.uniform() * 3) * 2; // start on a chord tone
                for (int st = 0; st < stepsPerBar * 4; ++st) {
                    const char hit = rhythm[std::size_t(st) % rhythm.size()];
                    if (hit != 'x' && hit != 'o') continue;
                    // A low density thins the melody out, but hits on the first and third beat of
                    // a bar stay, so that the phrase keeps its footing. The draw is made before
                    // the step is looked at, so it is used up either way.
                    if (prng.uniform() > density && st % 8 != 0) continue;
                    if (st % 4 == 0) {
                        // On the beat: nearest chord tone (0, 2, 4, 7) to where the line is.
                        static const int tones[] = {-3, 0, 2, 4, 7, 9};
                        int best = 0;
                        double bestScore = 1e9;
                        for (int t : tones) {
                            // The random part, up to 2.5, lets a tone slightly further off win now
                            // and then. Without it the line would stick to the nearest chord tone.
                            const double score = std::abs(t - cur) + prng.uniform() * 2.5;
                            if (score < bestScore) {
                                bestScore = score;
                                best = t;
                            }
                        }
                        cur = best;
                    } else {
                        const double roll = prng.uniform();
                        // Off the beat the line mostly moves by one scale step, up or down with
                        // equal chance, and in one case out of five leaps by two.
                        cur += roll < 0.4 ? 1 : (roll < 0.8 ? -1 : (roll < 0.9 ? 2 : -2));
                    }
                    cur = std::clamp(cur, -3, 9);
                    ph[std::size_t(st)] = cur;
                }
                // Each phrase comes home: its last note is the chord's root.
                for (int st = stepsPerBar * 4 - 1; st >= 0; --st) {
                    if (ph[std::size_t(st)] != -999) {
                        ph[std::size_t(st)] = ph[std::size_t(st)] > 3 ? 7 : 0;
                        break;
                    }
                }
                // Handing out a reference is fine, as a std::map does not move its elements when
                // further phrases are added.
                return phrases[letter] = ph;
            };
            const int totalSteps = bars * stepsPerBar;
            int hitCount = 0;
            for (int st = 0; st < totalSteps; ++st) {
                const char c = rhythm[std::size_t(st) % rhythm.size()];
                if (c != 'x' && c != 'o') continue;
                const int bar = st / stepsPerBar;
                if (!plays(bar)) continue;
                // Dashes after a hit extend it: in "x--o" the first note lasts 3 steps. The
                // pattern repeats through the track, so a dash at its start extends a note from
                // the end of the previous round.
                int len = 1;
                while (st + len < totalSteps && rhythm[std::size_t(st + len) % rhythm.size()] == '-') ++len;
                const double vel = c == 'x' ? 1.0 : 0.55;
                const double at = st * stepSec;
                const double dur = len * stepSec * gate;
                const int root = chordAt(bar);
                // Takes an index into the scale and not a semitone count, so chords and melodies
                // stay in the key.
                auto push = [&](int idx) { pn.notes.push_back({at, dur, double(scale.midi(idx, octave)), vel}); };
                if (mode == "drum") {
                    pn.notes.push_back({at, dur, 0, vel});
                } else if (mode == "root") {
                    push(root);
                } else if (mode == "fifth") {
                    // Four scale steps above the root is the fifth of the chord. hitCount counts
                    // the hits that were played, so skipped bars do not upset the alternation.
                    push(hitCount % 2 == 0 ? root : root + 4);
                } else if (mode == "walk") {
                    static const int walk[] = {0, 4, 7, 4};
                    push(root + walk[hitCount % 4]);
                } else if (mode == "chord") {
                    // Every second scale step makes a triad: root 0 in C major gives C, E and G,
                    // and the mode decides whether it sounds major or minor.
                    push(root);
                    push(root + 2);
                    push(root + 4);
                } else if (mode == "arp") {
                    static const int arp[] = {0, 2, 4, 7, 4, 2};
                    push(root + arp[hitCount % 6]);
                } else if (mode == "melody") {
                    const int phraseIndex = bar / 4;
                    // One letter covers four bars, and the form starts over when the track is
                    // longer.
                    const char letter = form[std::size_t(phraseIndex) % form.size()];
                    const auto& ph = phraseFor(letter);
                    const int off = ph[std::size_t(st % (stepsPerBar * 4))];
                    if (off != -999) {
                        // Keep the tune within about an octave and a half of the key note.
                        int idx = root + off;
                        while (idx > 7) idx -= 7;
                        while (idx < -3) idx += 7;
                        push(idx);
                    }
                } else {
                    fail(r, l.line, "unknown notes mode '" + mode + "'");
                }
                ++hitCount;
            }
        }
        all.push_back(std::move(pn));
    }
    // A loop lasts exactly its bars, since anything added would break the beat at the seam; notes
    // that ring on wrap to the start. Eight bars at tempo 120 make 16 s. Other tracks run to the
    // end of their longest content and then add the tail.
    const double length = loop ? bars * stepsPerBar * stepSec
                               : (bars > 0 ? std::max(contentEnd, bars * stepsPerBar * stepSec) : contentEnd) + tail;
    Buffer buf(std::size_t(std::llround(length * rate)), stereo ? 2 : 1, loop);
    for (auto& pn : all) {
        const RecipeLine& l = *pn.line;
        // The part's line number in the file goes into the seed, so moving a block within its file
        // changes these draws.
        Rng rng(nameSeed ^ hashText(l.get("seed", "0")) ^ uint64_t(l.line));
        const double gain = number(l.get("gain", "0.3"), r, l.line);
        const double pan = std::clamp(number(l.get("pan", "0"), r, l.line), -1.0, 1.0);
        if (pn.drum) {
            const auto layers = drumLayers(l.get("drum"), r, l.line);
            for (auto& n : pn.notes) {
                for (auto& layer : layers) {
                    // A fresh copy for each hit, because the kind is removed from it below.
                    std::map<std::string, std::string> values = layer;
                    const std::string kind = values["_"];
                    values.erase("_");
                    Params p(values, rng, r, l.line);
                    InstanceSpec s = specFrom(kind, p, n.at);
                    // Each hit varies by up to 8 % either way, so repeated strokes do not sound
                    // mechanical. Multiplying keeps the balance between the layers of a drum.
                    s.gain *= gain * n.vel * (1 + 0.08 * rng.bipolar());
                    s.pan = pan;
                    renderInstance(s, buf, rate, rng.next(), r, l.line);
                }
            }
            continue;
        }
        const std::string wave = l.get("wave", "square");
        const double detune = number(l.get("detune", "0"), r, l.line);
        // In stereo the two detuned voices sit apart, `spread` either side of the part's place.
        const double spread = number(l.get("spread", stereo ? "0.6" : "0"), r, l.line);
        for (auto& n : pn.notes) {
            std::map<std::string, std::string> values = l.values;
            // These keys are handled for the part as a whole or are set per note below. What is
            // left, such as attack, filters and vibrato, goes to specFrom as for any layer.
            for (const char* drop : {"wave", "oct", "rhythm", "notes", "seq", "bars", "form", "seed", "density", "gate",
                                     "detune", "gain", "len", "at", "h", "f", "pan", "spread"})
                values.erase(drop);
            Params p(values, rng, r, l.line);
            InstanceSpec s = specFrom(wave, p, n.at);
            const double release = p.has("r") ? p.value("r", 0.1) : 0.08;
            s.release = release;
            // specFrom fitted hold and release to a length of its own; here the note decides. The
            // key is down for attack, decay and hold, and the release follows after it.
            s.hold = std::max(0.0, n.dur - s.attack - s.decay);
            // The length has to be the sum of the stages, or envelope would cut the release short.
            s.len = s.attack + s.decay + s.hold + s.release;
            s.gain = gain * n.vel;
            s.pan = pan;
            const double f = midiFreq(n.midi);
            s.freq = Param{f, f, false};
            if (l.has("glide")) {
                // A pitch fall or rise into the note, in semitones.
                const double semis = number(l.get("glide"), r, l.line);
                // Starts `glide` semitones away and arrives at the note within 80 ms: -12 begins
                // an octave below and rises.
                s.freq = Param{f * std::pow(2.0, semis / 12.0), f, true};
                s.sweepTime = std::min(0.08, s.len);
            }
            if (detune > 0) {
                InstanceSpec s2 = s;
                // Detune is a fraction of the pitch: 0.005 at 440 Hz gives voices at 442.2 and
                // 437.8 Hz, which beat against each other. The copy is taken first so that both
                // start from the same settings, and each is turned down to make room for two.
                s.freq.from *= 1 + detune;
                s.freq.to *= 1 + detune;
                s2.freq.from *= 1 - detune;
                s2.freq.to *= 1 - detune;
                s.gain *= 0.6;
                s2.gain *= 0.6;
                s.pan = std::clamp(pan + spread, -1.0, 1.0);
                s2.pan = std::clamp(pan - spread, -1.0, 1.0);
                renderInstance(s2, buf, rate, rng.next(), r, l.line);
            }
            renderInstance(s, buf, rate, rng.next(), r, l.line);
        }
    }
    Rendered out;
    out.sampleRate = rate;
    out.channels = stereo ? 2 : 1;
    out.loop = loop;
    // Has to come before finish, because voicing changes the loudness that finish sets. Jingles
    // are a group of their own and are not voiced.
    if (MixGroups::groupOf(name) == MixGroups::MUSIC) voiceForSmallSpeakers(buf.data, rate, loop);
    out.samples = finish(std::move(buf.data), rate, loop, levelFor(name, peak, loud));
    return out;
}

} // namespace

Rendered render(const Recipe& recipe, std::size_t variant) {
    // The variant is used as an index into the names on both paths, so it is checked once here.
    if (variant >= recipe.names.size()) throw std::runtime_error("no such variant");
    return recipe.kind == "music" ? renderMusic(recipe, variant) : renderSound(recipe, variant);
}

} // namespace soundsynth
