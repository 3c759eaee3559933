#pragma once

#include <array>
#include <complex>
#include <cstddef>
#include <string>
#include <vector>

namespace soundsynth {

// Measures a sound as a listener hears it. Samples are interleaved frames in -1..1.
//
// - Loudness is the integrated loudness of ITU-R BS.1770: K-weighted, in 400 ms blocks a quarter
//   apart, gated at -70 dB and then 10 dB under the ungated mean, in dB (LUFS). A sound shorter
//   than a block is measured as one block of its own length, so a click is not diluted by silence.
// - The phone figure is the same loudness after a 300 Hz high-pass (fourth-order Butterworth): what
//   a phone or laptop speaker, which gives next to nothing below 300 Hz, leaves of the sound.
// - The share above 300 Hz is the part of the sound's energy in spectrum lines above 300 Hz
//   (Hann-windowed 4096-point frames, half overlapping).
// - The band shares split the same spectrum at 150, 300, 1000 and 3000 Hz: the part of the energy
//   in each of the five bands, low to high, summing to 1. They tell apart sounds of one loudness.
// - Leading and trailing silence are the time before the first and after the last sample louder
//   than -50 dBFS.
constexpr std::size_t BAND_COUNT = 5;
constexpr std::array<double, BAND_COUNT - 1> BAND_EDGES_HZ = {150, 300, 1000, 3000};

struct SoundMeasure {
    double peakDb = -120;
    double loudnessDb = -120;
    double phoneDb = -120;
    double shareAbove300 = 0;
    std::array<double, BAND_COUNT> bands{};
    double leadSilenceMs = 0;
    double tailSilenceMs = 0;
    double lengthMs = 0;
};

class SoundMeter {
public:
    static constexpr double FLOOR_DB = -120;

    static SoundMeasure measure(const std::vector<double>& samples, int channels, int rate);
    static SoundMeasure measure(const std::vector<short>& samples, int channels, int rate);

    static double loudness(const std::vector<double>& samples, int channels, int rate);
    static double phoneLoudness(const std::vector<double>& samples, int channels, int rate);
    static double shareAbove(const std::vector<double>& samples, int channels, int rate, double hz);
    static std::array<double, BAND_COUNT> bandShares(const std::vector<double>& samples, int channels, int rate);

    // The discrete Fourier transform in place; the size is a power of two.
    static void fft(std::vector<std::complex<double>>& a);
};

} // namespace soundsynth
