/*
 * Computes a grid of spectrum levels from samples and draws it as a labelled picture with cairo.
 * compute fixes the grid size and top frequency first, because hzOfRow needs them to decide which
 * spectrum lines belong to each row. It then transforms one frame per column and channel and
 * stores decibels. writePng reads that grid through at and places its frequency marks with
 * rowOfHz, the inverse of hzOfRow, so marks and pixels share one scale.
 */
#include "soundsynth/Spectrogram.hpp"

#include "soundsynth/SoundMeter.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <stdexcept>

namespace soundsynth {
namespace {

constexpr double PI = 3.14159265358979323846;
constexpr std::size_t N = 4096;

// Floor (black) - deep blue - red - yellow - white at 0 dB.
void colourOf(double db, double& r, double& g, double& b) {
    // Maps the floor to 0 and 0 dB to 1. A level of -55 dB gives 0.45, halfway between the stops
    // at 0.3 and 0.6, and so an even blend of blue and red.
    const double t = std::clamp((db - Spectrogram::FLOOR_DB) / -Spectrogram::FLOOR_DB, 0.0, 1.0);
    struct Stop {
        double at, r, g, b;
    };
    static const Stop stops[] = {{0, 0, 0, 0}, {0.3, 0.1, 0.05, 0.45}, {0.6, 0.8, 0.1, 0.2}, {0.85, 1, 0.8, 0.1}, {1, 1, 1, 1}};
    for (std::size_t i = 1; i < std::size(stops); ++i) {
        // The stops rise strictly, so the first one at or above t closes the right interval and
        // the division below is never by zero.
        if (t <= stops[i].at) {
            const Stop &a = stops[i - 1], &c = stops[i];
            const double u = (t - a.at) / (c.at - a.at);
            r = a.r + (c.r - a.r) * u;
            g = a.g + (c.g - a.g) * u;
            b = a.b + (c.b - a.b) * u;
            return;
        }
    }
    // t is at most 1 and the last stop sits at 1, so only a level that is not a number comes this
    // far.
    r = g = b = 1;
}

} // namespace

// Equal steps in row multiply the frequency by an equal factor. Row may be fractional or slightly
// outside the grid, which compute uses for band edges. A single row has no span to divide by and
// stands at LOW_HZ.
double Spectrogram::hzOfRow(double row) const {
    if (rows <= 1) return LOW_HZ;
    return LOW_HZ * std::pow(topHz / LOW_HZ, row / double(rows - 1));
}

// With 300 rows up to 20000 Hz, 300 Hz lands on row 105.9. Frequencies at or under LOW_HZ go to
// row 0, but those above topHz give a row past the top, so the caller has to check.
double Spectrogram::rowOfHz(double hz) const {
    if (rows <= 1 || hz <= LOW_HZ) return 0;
    return std::log(hz / LOW_HZ) / std::log(topHz / LOW_HZ) * double(rows - 1);
}

Spectrogram Spectrogram::compute(const std::vector<double>& samples, int channels, int rate, int columns, int rows) {
    Spectrogram s;
    // Unusable arguments give a spectrogram with no rows, no columns and no levels.
    if (channels <= 0 || rate <= 0 || columns <= 0 || rows <= 0) return s;
    s.columns = columns;
    s.rows = rows;
    // Must be set, like rows, before hzOfRow is called below.
    s.topHz = std::min(HIGH_HZ, rate / 2.0);
    const std::size_t frames = samples.size() / std::size_t(channels);
    s.seconds = double(frames) / rate;
    s.db.assign(std::size_t(rows) * std::size_t(columns), FLOOR_DB);

    std::vector<double> window(N);
    double windowSum = 0;
    for (std::size_t i = 0; i < N; ++i) {
        window[i] = 0.5 - 0.5 * std::cos(2 * PI * double(i) / N);
        windowSum += window[i];
    }
    // A full-scale sine gives a line of amplitude windowSum / 2.
    const double fullScale = (windowSum / 2) * (windowSum / 2);
    // The spectrum lines each row covers: from its lower band edge to the next row's.
    const auto rowCount = static_cast<std::size_t>(rows);
    std::vector<std::size_t> lo(rowCount), hi(rowCount);
    for (int row = 0; row < rows; ++row) {
        const double a = s.hzOfRow(row - 0.5), b = s.hzOfRow(row + 0.5);
        lo[std::size_t(row)] = std::clamp<std::size_t>(std::size_t(std::floor(a * N / rate)), 1, N / 2 - 1);
        hi[std::size_t(row)] = std::clamp<std::size_t>(std::size_t(std::ceil(b * N / rate)), lo[std::size_t(row)], N / 2 - 1);
    }
    std::vector<std::complex<double>> buf(N);
    std::vector<double> power(N / 2);
    for (int col = 0; col < columns; ++col) {
        // The half step puts the centre in the middle of the column's share of the sound: with 900
        // columns over 44100 frames, column 0 is centred on frame 24.
        const long long centre = (long long)((double(col) + 0.5) / columns * double(frames));
        std::fill(power.begin(), power.end(), 0.0);
        for (int c = 0; c < channels; ++c) {
            for (std::size_t i = 0; i < N; ++i) {
                const long long at = centre - (long long)N / 2 + (long long)i;
                const double v = at >= 0 && at < (long long)frames
                                     ? samples[std::size_t(at) * std::size_t(channels) + std::size_t(c)]
                                     : 0.0;
                // Assigning a real number also clears the imaginary part, which still holds the
                // previous transform.
                buf[i] = v * window[i];
            }
            SoundMeter::fft(buf);
            // Adds power rather than amplitude, so channels in opposite phase do not cancel out.
            for (std::size_t k = 0; k < N / 2; ++k) power[k] += std::norm(buf[k]);
        }
        for (int row = 0; row < rows; ++row) {
            double best = 0;
            for (std::size_t k = lo[std::size_t(row)]; k <= hi[std::size_t(row)]; ++k) best = std::max(best, power[k]);
            // Silence skips the logarithm, and the maximum below lifts very faint levels to the
            // floor.
            const double db = best > 0 ? 10 * std::log10(best / fullScale) : FLOOR_DB;
            s.db[std::size_t(row) * std::size_t(columns) + std::size_t(col)] = std::max(FLOOR_DB, db);
        }
    }
    return s;
}

void Spectrogram::writePng(const std::string& path, const std::string& title) const {
    const int left = 64, right = 16, top = 28, bottom = 36;
    const int width = left + columns + right, height = top + rows + bottom;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.12);
    cairo_paint(cr);

    // Cairo requires pending drawing to be flushed before the pixels are touched directly, and the
    // surface to be marked dirty afterwards.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int row = 0; row < rows; ++row) {
        // Turns the grid over, as image lines count from the top and row 0 belongs at the bottom.
        // The stride is in bytes and comes from cairo, which may pad a line.
        auto* line = reinterpret_cast<uint32_t*>(data + std::size_t(top + rows - 1 - row) * std::size_t(stride));
        for (int col = 0; col < columns; ++col) {
            double r, g, b;
            colourOf(at(col, row), r, g, b);
            // An RGB24 pixel is a 32-bit word with red, green and blue in its lower three bytes.
            line[left + col] = (uint32_t(r * 255) << 16) | (uint32_t(g * 255) << 8) | uint32_t(b * 255);
        }
    }
    cairo_surface_mark_dirty(surface);

    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
    cairo_set_line_width(cr, 1);
    // Here y is the text's baseline; x is its right end or its middle, depending on alignRight.
    auto label = [&](double x, double y, const std::string& text, bool alignRight) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, text.c_str(), &e);
        cairo_move_to(cr, alignRight ? x - e.x_advance : x - e.x_advance / 2, y);
        cairo_show_text(cr, text.c_str());
    };
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
    for (double hz : {50.0, 100.0, 300.0, 1000.0, 3000.0, 10000.0}) {
        // A low sample rate lowers topHz, and marks beyond it would fall above the plot.
        if (hz > topHz) continue;
        const double y = top + rows - 1 - rowOfHz(hz) + 0.5;
        cairo_move_to(cr, left - 5, y);
        cairo_line_to(cr, left, y);
        cairo_stroke(cr);
        char text[32];
        std::snprintf(text, sizeof text, hz >= 1000 ? "%.0f kHz" : "%.0f Hz", hz >= 1000 ? hz / 1000 : hz);
        label(left - 8, y + 4, text, true);
    }
    // Widens the spacing for longer sounds to keep labels apart: a 3 s sound gets a mark each 0.25
    // s, 13 in all.
    const double step = seconds > 20 ? 5 : seconds > 5 ? 1 : seconds > 1 ? 0.25 : 0.1;
    // The small allowance saves the last mark from rounding: three steps of 0.1 add up to slightly
    // more than 0.3. An empty sound gets no marks, which also avoids dividing by zero seconds.
    for (double t = 0; seconds > 0 && t <= seconds + 1e-9; t += step) {
        const double x = left + t / seconds * columns + 0.5;
        cairo_move_to(cr, x, top + rows);
        cairo_line_to(cr, x, top + rows + 5);
        cairo_stroke(cr);
        char text[32];
        std::snprintf(text, sizeof text, step < 1 ? "%.2f s" : "%.0f s", t);
        label(x, top + rows + 18, text, false);
    }
    // Where a phone speaker stops.
    const double y300 = top + rows - 1 - rowOfHz(300) + 0.5;
    const double dash[] = {6, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_source_rgb(cr, 0.3, 1, 0.4);
    cairo_move_to(cr, left, y300);
    cairo_line_to(cr, left + columns, y300);
    cairo_stroke(cr);
    // Back to solid lines, as the dash pattern stays set on the context.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    cairo_set_font_size(cr, 13);
    cairo_move_to(cr, left, 18);
    cairo_show_text(cr, title.c_str());

    // The surface holds its own reference and outlives the context. It is released before the
    // status is tested, so the throw does not leak it.
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path + ": " + cairo_status_to_string(status));
    }
}

} // namespace soundsynth
