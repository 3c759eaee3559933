/*
 * Turns interleaved samples into loudness, spectrum and silence figures. The loudness path filters
 * each channel, adds the squares into one power value per frame, and averages that power over
 * gated blocks. The spectrum path cuts each channel into windowed frames, transforms them two at a
 * time and sorts the line energies into bands. SoundMeter::measure runs both paths and adds peak
 * and silence. Nothing is kept between calls: filter state lives in local Biquads, so calls on
 * different sounds do not affect each other.
 */
#include "soundsynth/SoundMeter.hpp"

#include <algorithm>
#include <cmath>
#include <complex>

namespace soundsynth {
namespace {

constexpr double PI = 3.14159265358979323846;

// The cut-off keeps the logarithm away from zero, and 1e-12 is itself -120 dB, so the scale meets
// FLOOR_DB without a jump.
double toDb(double power) { return power > 1e-12 ? 10 * std::log10(power) : SoundMeter::FLOOR_DB; }

// A second-order filter section with a0 already divided out. The default coefficients pass the
// input through unchanged. z1 and z2 carry the history from sample to sample, so each channel
// needs its own instance and must be fed in time order.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;
    double run(double x) {
        const double y = b0 * x + z1;
        // z1 must be updated first, because it needs the z2 left by the previous sample.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of the K-weighting at any sample rate: the head's high shelf (+4 dB above
// about 1.7 kHz) and the low-frequency roll-off (high-pass near 38 Hz).
Biquad kShelf(int rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    // The tangent bends the analogue frequency so that the corner lands on f0 after the bilinear
    // transform, whatever the rate.
    const double k = std::tan(PI * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    Biquad f;
    // The coefficients give a gain of exactly 1 at 0 Hz and vh, about 1.58, at the Nyquist
    // frequency.
    f.b0 = (vh + vb * k / q + k * k) / a0;
    f.b1 = 2 * (k * k - vh) / a0;
    f.b2 = (vh - vb * k / q + k * k) / a0;
    f.a1 = 2 * (k * k - 1) / a0;
    f.a2 = (1 - k / q + k * k) / a0;
    return f;
}

// Second-order high-pass with its gain normalised to 1 at the Nyquist frequency; the b terms sum
// to zero, so a constant offset dies out. f0 must lie below rate / 2, where the tangent is still
// positive.
Biquad highPass(int rate, double f0, double q) {
    const double k = std::tan(PI * f0 / rate);
    const double a0 = 1 + k / q + k * k;
    Biquad f;
    f.b0 = 1 / a0;
    f.b1 = -2 / a0;
    f.b2 = 1 / a0;
    f.a1 = 2 * (k * k - 1) / a0;
    f.a2 = (1 - k / q + k * k) / a0;
    return f;
}

Biquad kHighPass(int rate) {
    // Only the poles are normalised in this stage, as the weighting defines it.
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(PI * f0 / rate);
    const double a0 = 1 + k / q + k * k;
    Biquad f;
    f.b0 = 1;
    f.b1 = -2;
    f.b2 = 1;
    f.a1 = 2 * (k * k - 1) / a0;
    f.a2 = (1 - k / q + k * k) / a0;
    return f;
}

// K-weighted power per frame (channels summed), optionally after the 300 Hz phone high-pass.
std::vector<double> weightedPower(const std::vector<double>& x, int channels, int rate, bool phone) {
    // Integer division leaves out an incomplete last frame. A channel count of zero gives an empty
    // result, which gatedLoudness reports as the floor.
    const std::size_t frames = channels > 0 ? x.size() / std::size_t(channels) : 0;
    std::vector<double> power(frames, 0.0);
    for (int c = 0; c < channels; ++c) {
        // Fresh filters for each channel, so one channel's history does not leak into the next.
        Biquad shelf = kShelf(rate), low = kHighPass(rate);
        // Fourth-order Butterworth: two sections with the poles' own Q.
        Biquad p1 = highPass(rate, 300, 0.5411961), p2 = highPass(rate, 300, 1.3065630);
        for (std::size_t i = 0; i < frames; ++i) {
            double v = x[i * std::size_t(channels) + std::size_t(c)];
            if (phone) v = p2.run(p1.run(v));
            v = low.run(shelf.run(v));
            // Channels add with equal weight, so the same signal in two channels reads about 3 dB
            // louder than in one.
            power[i] += v * v;
        }
    }
    return power;
}

double gatedLoudness(const std::vector<double>& power, int rate) {
    if (power.empty()) return SoundMeter::FLOOR_DB;
    std::vector<double> prefix(power.size() + 1, 0.0);
    // With running sums a block's total is one subtraction, so overlapping blocks do not add up
    // their frames again.
    for (std::size_t i = 0; i < power.size(); ++i) prefix[i + 1] = prefix[i] + power[i];
    // At 44100 Hz a block is 17640 frames and the hop 4410. A shorter sound shrinks the block to
    // its own length, and the hop stays at least 1 so that the loop below advances.
    const std::size_t block = std::min(power.size(), std::size_t(rate * 0.4));
    const std::size_t hop = std::max<std::size_t>(1, block / 4);
    std::vector<double> blocks;
    for (std::size_t start = 0; start + block <= power.size(); start += hop) {
        blocks.push_back((prefix[start + block] - prefix[start]) / double(block));
    }
    // Averages the power, not the decibels, of the blocks louder than the gate. Returns 0 when no
    // block passes, which the callers below read as silence.
    auto meanAbove = [&](double gateDb) {
        double sum = 0;
        std::size_t n = 0;
        for (double b : blocks) {
            if (-0.691 + toDb(b) > gateDb) {
                sum += b;
                ++n;
            }
        }
        return n ? sum / double(n) : 0.0;
    };
    const double ungated = meanAbove(-70);
    if (ungated <= 0) return SoundMeter::FLOOR_DB;
    // The second gate hangs on the first result: an ungated mean power of 0.01 reads -20.691 dB,
    // so blocks at or under -30.691 dB drop out.
    const double gated = meanAbove(-0.691 + toDb(ungated) - 10);
    return gated > 0 ? -0.691 + toDb(gated) : SoundMeter::FLOOR_DB;
}

} // namespace

void SoundMeter::fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Puts the elements in bit-reversed order, with j counting upwards from the top bit. For n =
    // 8, i = 1 meets j = 4 and swaps; at i = 4, j is 1 and the test i < j stops the pair from
    // being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Joins transforms of half the length into longer ones, doubling each round. The result is not
    // scaled by n, so callers must compare energies with each other or divide by a reference.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * PI / double(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wn = 1;
            for (std::size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k], v = a[i + k + len / 2] * wn;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                wn *= w;
            }
        }
    }
}

double SoundMeter::loudness(const std::vector<double>& samples, int channels, int rate) {
    return gatedLoudness(weightedPower(samples, channels, rate, false), rate);
}

double SoundMeter::phoneLoudness(const std::vector<double>& samples, int channels, int rate) {
    return gatedLoudness(weightedPower(samples, channels, rate, true), rate);
}

namespace {

// The energy of the spectrum lines from each edge up to the next (Hann-windowed 4096-point
// frames, half overlapping, every channel), for edges rising from 0 Hz.
std::vector<double> energyAbove(const std::vector<double>& samples, int channels, int rate, const std::vector<double>& edges) {
    constexpr std::size_t N = 4096;
    std::vector<double> energy(edges.size(), 0.0);
    const std::size_t frames = channels > 0 ? samples.size() / std::size_t(channels) : 0;
    if (frames == 0) return energy;
    std::vector<double> window(N);
    // Dividing by N rather than N - 1 makes two windows half a frame apart add up to exactly 1.
    for (std::size_t i = 0; i < N; ++i) window[i] = 0.5 - 0.5 * std::cos(2 * PI * double(i) / N);
    std::vector<std::size_t> cuts;
    for (double hz : edges) cuts.push_back(std::size_t(std::ceil(hz * N / rate)));
    // The windowed frames of every channel; frames start half a frame before the sound so that its
    // first and last samples count fully.
    struct Frame {
        int channel;
        long long start;
    };
    std::vector<Frame> all;
    for (int c = 0; c < channels; ++c)
        for (long long start = -(long long)N / 2; start < (long long)frames; start += N / 2) all.push_back({c, start});
    // Positions before the start or after the end of the sound read as silence.
    auto sample = [&](const Frame& f, std::size_t i) {
        const long long at = f.start + (long long)i;
        return at >= 0 && at < (long long)frames ? samples[std::size_t(at) * std::size_t(channels) + std::size_t(f.channel)]
                                                 : 0.0;
    };
    // Two real frames go through one transform, one as its real part and one as its imaginary part:
    // the two spectra's energies at line k sum to (|Z[k]|^2 + |Z[N-k]|^2) / 2.
    std::vector<std::complex<double>> buf(N);
    for (std::size_t f = 0; f < all.size(); f += 2) {
        // With an odd number of frames the last one goes alone with a zero imaginary part, and the
        // energy formula still holds.
        const bool pair = f + 1 < all.size();
        for (std::size_t i = 0; i < N; ++i)
            buf[i] = {sample(all[f], i) * window[i], pair ? sample(all[f + 1], i) * window[i] : 0.0};
        SoundMeter::fft(buf);
        std::size_t band = 0;
        for (std::size_t k = 1; k < N / 2; ++k) {
            while (band + 1 < cuts.size() && k >= cuts[band + 1]) ++band;
            energy[band] += (std::norm(buf[k]) + std::norm(buf[N - k])) / 2;
        }
    }
    return energy;
}

} // namespace

double SoundMeter::shareAbove(const std::vector<double>& samples, int channels, int rate, double hz) {
    const auto e = energyAbove(samples, channels, rate, {0, hz});
    // Silence has no energy to divide by and gives a share of 0.
    return e[0] + e[1] > 0 ? e[1] / (e[0] + e[1]) : 0;
}

std::array<double, BAND_COUNT> SoundMeter::bandShares(const std::vector<double>& samples, int channels, int rate) {
    std::vector<double> edges = {0};
    edges.insert(edges.end(), BAND_EDGES_HZ.begin(), BAND_EDGES_HZ.end());
    const auto e = energyAbove(samples, channels, rate, edges);
    double all = 0;
    for (double v : e) all += v;
    std::array<double, BAND_COUNT> shares{};
    for (std::size_t b = 0; b < BAND_COUNT; ++b) shares[b] = all > 0 ? e[b] / all : 0;
    return shares;
}

SoundMeasure SoundMeter::measure(const std::vector<double>& samples, int channels, int rate) {
    SoundMeasure m;
    if (channels <= 0 || rate <= 0) return m;
    const std::size_t frames = samples.size() / std::size_t(channels);
    m.lengthMs = double(frames) * 1000.0 / rate;
    double peak = 0;
    for (double v : samples) peak = std::max(peak, std::abs(v));
    // A peak of 1e-6 is -120 dB, the same floor as for loudness.
    m.peakDb = peak > 1e-6 ? 20 * std::log10(peak) : FLOOR_DB;
    m.loudnessDb = loudness(samples, channels, rate);
    m.phoneDb = phoneLoudness(samples, channels, rate);
    m.bands = bandShares(samples, channels, rate);
    m.shareAbove300 = m.bands[2] + m.bands[3] + m.bands[4];  // the bands from 300 Hz up
    // About 0.00316 of full scale: in 16-bit samples 104 counts as loud and 103 does not.
    const double quiet = std::pow(10.0, -50 / 20.0);
    auto loudFrame = [&](std::size_t f) {
        for (int c = 0; c < channels; ++c)
            if (std::abs(samples[f * std::size_t(channels) + std::size_t(c)]) > quiet) return true;
        return false;
    };
    std::size_t first = 0;
    while (first < frames && !loudFrame(first)) ++first;
    // Stops at first, so a silent sound has its whole length as leading silence and none as
    // trailing silence.
    std::size_t last = frames;
    while (last > first && !loudFrame(last - 1)) --last;
    m.leadSilenceMs = double(first) * 1000.0 / rate;
    m.tailSilenceMs = double(frames - last) * 1000.0 / rate;
    return m;
}

SoundMeasure SoundMeter::measure(const std::vector<short>& samples, int channels, int rate) {
    std::vector<double> x(samples.size());
    // Maps -32768 to exactly -1; the largest positive sample lands just under 1.
    for (std::size_t i = 0; i < samples.size(); ++i) x[i] = samples[i] / 32768.0;
    return measure(x, channels, rate);
}

} // namespace soundsynth
