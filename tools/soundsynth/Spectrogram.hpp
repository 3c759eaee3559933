#pragma once

#include <string>
#include <vector>

namespace soundsynth {

// A picture of a sound's spectrum over time, to look at what a recipe makes.
//
// Columns are evenly spaced over the sound's length, each the spectrum of a Hann-windowed
// 4096-point frame centred on it (channels summed in power). Rows run on a logarithmic frequency
// scale from `LOW_HZ` (row 0, the bottom) to `HIGH_HZ` or the Nyquist frequency, whichever is
// lower; a row holds the strongest spectrum line in its band. Levels are dB of a full-scale sine:
// a full-scale tone reads about 0 dB at its frequency.
struct Spectrogram {
    static constexpr double LOW_HZ = 30;
    static constexpr double HIGH_HZ = 20000;
    static constexpr double FLOOR_DB = -100;

    int columns = 0;
    int rows = 0;
    double seconds = 0;
    double topHz = HIGH_HZ;
    std::vector<double> db; // rows * columns, row by row from the bottom

    double at(int column, int row) const { return db[std::size_t(row) * std::size_t(columns) + std::size_t(column)]; }
    double hzOfRow(double row) const;
    double rowOfHz(double hz) const;

    // Samples are interleaved frames in -1..1.
    static Spectrogram compute(const std::vector<double>& samples, int channels, int rate, int columns, int rows);

    // Draws it as a PNG: level as colour from the floor (black) through blue, red and yellow to
    // white at 0 dB, with the frequency and time scales and a line at 300 Hz, where a phone
    // speaker stops giving sound. Throws std::runtime_error when the file cannot be written.
    void writePng(const std::string& path, const std::string& title) const;
};

} // namespace soundsynth
