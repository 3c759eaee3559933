#pragma once

// Packs rectangles into pages no larger than a maximum size. Rows ("shelves") are filled left to
// right with the tallest rectangles first; the page width is chosen among a few candidates to keep
// the page area small. Deterministic: equal input gives equal output.

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace tools {

struct PackRect {
    int width = 0;    // without padding
    int height = 0;
    int x = 0;        // result: position of the rectangle's top-left pixel
    int y = 0;
    int page = 0;     // result: page index
};

struct PackPage {
    int width = 0;
    int height = 0;
};

class ShelfPacker {
public:
    ShelfPacker(int maxSize, int padding) : _maxSize(maxSize), _padding(padding) {}

    // Places every rectangle. Returns false when one rectangle alone cannot fit a page.
    // With allowSplit false, everything must fit one page (returns false otherwise).
    bool pack(std::vector<PackRect>& rects, std::vector<PackPage>& pages, bool allowSplit) const {
        pages.clear();
        for (const PackRect& r : rects) {
            if (r.width + 2 * _padding > _maxSize || r.height + 2 * _padding > _maxSize) return false;
        }
        std::vector<std::size_t> order(rects.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            if (rects[a].height != rects[b].height) return rects[a].height > rects[b].height;
            return rects[a].width > rects[b].width;
        });

        std::vector<std::size_t> remaining = order;
        while (!remaining.empty()) {
            PackPage best;
            std::vector<std::size_t> bestPlaced;
            long long bestArea = -1;
            for (int width : candidateWidths(rects, remaining)) {
                std::vector<std::size_t> placed;
                int height = 0;
                layout(rects, remaining, width, placed, height, false);
                bool better = false;
                if (placed.size() > bestPlaced.size()) {
                    better = true;
                } else if (placed.size() == bestPlaced.size()) {
                    better = bestArea < 0 || score(width, height) < bestArea;
                }
                if (better) {
                    bestPlaced = placed;
                    best = {width, height};
                    bestArea = score(width, height);
                }
            }
            if (bestPlaced.empty()) return false;
            if (!allowSplit && bestPlaced.size() != remaining.size()) return false;
            // Lay out again with the chosen width to write the positions.
            std::vector<std::size_t> placed;
            int height = 0;
            layout(rects, remaining, best.width, placed, height, true);
            const int pageIndex = static_cast<int>(pages.size());
            for (std::size_t i : placed) rects[i].page = pageIndex;
            best.height = height;
            pages.push_back(best);
            std::vector<std::size_t> rest;
            for (std::size_t i : remaining) {
                if (std::find(placed.begin(), placed.end(), i) == placed.end()) rest.push_back(i);
            }
            remaining.swap(rest);
        }
        return true;
    }

private:
    // Smaller is better: the longer side first (square-ish pages), then the area.
    static long long score(int width, int height) {
        const long long side = std::max(width, height);
        return side * side * 4 + static_cast<long long>(width) * height;
    }

    std::vector<int> candidateWidths(const std::vector<PackRect>& rects,
                                     const std::vector<std::size_t>& items) const {
        long long area = 0;
        int widest = 0;
        for (std::size_t i : items) {
            const int w = rects[i].width + 2 * _padding;
            const int h = rects[i].height + 2 * _padding;
            area += static_cast<long long>(w) * h;
            widest = std::max(widest, w);
        }
        std::vector<int> widths;
        int start = 16;
        while (start < widest) start *= 2;
        for (int w = start; w <= _maxSize; w *= 2) widths.push_back(w);
        // A width near the square root of the area often wastes less than a power of two.
        int root = 1;
        while (static_cast<long long>(root) * root < area) ++root;
        root = std::max(widest, root + root / 8);
        if (root <= _maxSize) widths.push_back(root);
        if (widths.empty()) widths.push_back(_maxSize);
        return widths;
    }

    // Fills shelves of the given width from the top; stops adding shelves beyond the page height.
    void layout(std::vector<PackRect>& rects, const std::vector<std::size_t>& items, int width,
                std::vector<std::size_t>& placed, int& usedHeight, bool write) const {
        int x = 0, y = 0, shelfHeight = 0;
        usedHeight = 0;
        for (std::size_t i : items) {
            const int w = rects[i].width + 2 * _padding;
            const int h = rects[i].height + 2 * _padding;
            if (w > width) continue;
            if (x + w > width) {
                y += shelfHeight;
                x = 0;
                shelfHeight = 0;
            }
            if (y + h > _maxSize) continue;  // goes to a later page
            if (write) {
                rects[i].x = x + _padding;
                rects[i].y = y + _padding;
            }
            placed.push_back(i);
            x += w;
            shelfHeight = std::max(shelfHeight, h);
            usedHeight = std::max(usedHeight, y + h);
        }
    }

    int _maxSize;
    int _padding;
};

} // namespace tools
