#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

// Where a level's ground is: one coverage byte per world pixel, pixel (x, y) = world point (x, y),
// 0 where there is no ground and 255 where the ground covers the pixel whole. Rows are `stride`
// bytes apart (the rasteriser's row length, at least the width).
class GroundScan final {
public:
    GroundScan(int width, int height, int stride)
        : _width(width > 0 ? width : 0), _height(height > 0 ? height : 0), _stride(stride > _width ? stride : _width),
          _coverage(std::size_t(_stride) * std::size_t(_height), 0) {}

    int width() const { return _width; }
    int height() const { return _height; }
    int stride() const { return _stride; }
    // 0 outside the scan.
    std::uint8_t coverage(int x, int y) const {
        if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
        return _coverage[std::size_t(y) * std::size_t(_stride) + std::size_t(x)];
    }
    // Covers (or clears, with 0) the pixels of the rectangle that lie inside the scan.
    void fill(int x, int y, int width, int height, std::uint8_t coverage) {
        for (int row = y < 0 ? 0 : y; row < y + height && row < _height; ++row)
            for (int column = x < 0 ? 0 : x; column < x + width && column < _width; ++column)
                _coverage[std::size_t(row) * std::size_t(_stride) + std::size_t(column)] = coverage;
    }
    std::uint8_t* rows() { return _coverage.data(); }

private:
    int _width, _height, _stride;
    std::vector<std::uint8_t> _coverage;
};

} // namespace game
