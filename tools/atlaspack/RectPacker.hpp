#pragma once

// Packs rectangles into pages no larger than a maximum size, wasting as little of each page as it
// can: a page's pixels are memory the game holds for as long as it draws any frame of it.
//
// Each rectangle goes where its bottom edge lies highest (then leftmost) among the free spaces
// left (the free space is kept as the list of maximal empty rectangles, so a gap beside a tall
// frame is filled by later, smaller ones); rows of frames of one height are tried too. The page
// width is chosen among a few candidates and the rectangles are tried in a few orders; the page of
// the fewest pixels wins. Deterministic: equal input gives equal output.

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

class RectPacker {
public:
    RectPacker(int maxSize, int padding) : _maxSize(maxSize), _padding(padding) {}

    // Places every rectangle. Returns false when one rectangle alone cannot fit a page.
    // With allowSplit false, everything must fit one page (returns false otherwise).
    bool pack(std::vector<PackRect>& rects, std::vector<PackPage>& pages, bool allowSplit) const {
        pages.clear();
        for (const PackRect& r : rects) {
            if (r.width + 2 * _padding > _maxSize || r.height + 2 * _padding > _maxSize) return false;
        }
        std::vector<std::size_t> remaining(rects.size());
        std::iota(remaining.begin(), remaining.end(), std::size_t{0});
        while (!remaining.empty()) {
            Layout best;
            for (int width : candidateWidths(rects, remaining)) {
                for (const Order order : {Order::Height, Order::Area, Order::Width}) {
                    Layout tried = layout(rects, sorted(rects, remaining, order), width);
                    if (better(tried, best)) best = std::move(tried);
                }
                Layout shelves = shelfLayout(rects, sorted(rects, remaining, Order::Height), width);
                if (better(shelves, best)) best = std::move(shelves);
            }
            if (best.placed.empty()) return false;
            if (!allowSplit && best.placed.size() != remaining.size()) return false;
            const int pageIndex = static_cast<int>(pages.size());
            std::vector<bool> done(rects.size(), false);
            for (const Placed& p : best.placed) {
                rects[p.index].x = p.x + _padding;
                rects[p.index].y = p.y + _padding;
                rects[p.index].page = pageIndex;
                done[p.index] = true;
            }
            pages.push_back({best.width, best.height});
            std::erase_if(remaining, [&](std::size_t i) { return done[i]; });
        }
        return true;
    }

private:
    struct Space {
        int x = 0, y = 0, width = 0, height = 0;
        bool contains(const Space& o) const {
            return o.x >= x && o.y >= y && o.x + o.width <= x + width && o.y + o.height <= y + height;
        }
        bool overlaps(const Space& o) const {
            return o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height;
        }
    };
    struct Placed {
        std::size_t index = 0;
        int x = 0, y = 0;  // of the padded cell
    };
    struct Layout {
        std::vector<Placed> placed;
        int width = 0, height = 0;  // the page: the bounds of what was placed
    };
    enum class Order { Height, Area, Width };

    // More placed rectangles first, then the smaller score.
    static bool better(const Layout& a, const Layout& b) {
        if (a.placed.size() != b.placed.size()) return a.placed.size() > b.placed.size();
        return !b.placed.empty() && score(a.width, a.height) < score(b.width, b.height);
    }

    // Smaller is better: the area, then the longer side.
    static long long score(int width, int height) {
        return static_cast<long long>(width) * height * 65536 + std::max(width, height);
    }

    int padded(int size) const { return size + 2 * _padding; }

    std::vector<std::size_t> sorted(const std::vector<PackRect>& rects, std::vector<std::size_t> items,
                                    Order order) const {
        const auto key = [&](std::size_t i) {
            const long long w = rects[i].width, h = rects[i].height;
            switch (order) {
            case Order::Height: return std::pair{h, w};
            case Order::Area: return std::pair{w * h, std::max(w, h)};
            case Order::Width: return std::pair{w, h};
            }
            return std::pair{h, w};
        };
        std::stable_sort(items.begin(), items.end(), [&](std::size_t a, std::size_t b) { return key(a) > key(b); });
        return items;
    }

    std::vector<int> candidateWidths(const std::vector<PackRect>& rects,
                                     const std::vector<std::size_t>& items) const {
        long long area = 0;
        int widest = 0;
        for (std::size_t i : items) {
            const int w = padded(rects[i].width), h = padded(rects[i].height);
            area += static_cast<long long>(w) * h;
            widest = std::max(widest, w);
        }
        std::vector<int> widths;
        int start = 16;
        while (start < widest) start *= 2;
        for (int w = start; w <= _maxSize; w *= 2) widths.push_back(w);
        // Widths near the square root of the area often waste less than a power of two.
        int root = 1;
        while (static_cast<long long>(root) * root < area) ++root;
        for (const int w : {root, root + root / 16, root + root / 8, root + root / 4}) {
            const int fit = std::max(widest, w);
            if (fit <= _maxSize) widths.push_back(fit);
        }
        if (widths.empty()) widths.push_back(_maxSize);
        std::sort(widths.begin(), widths.end());
        widths.erase(std::unique(widths.begin(), widths.end()), widths.end());
        return widths;
    }

    // Places the items in order on a page `width` wide and at most the maximum size tall; those
    // that find no room are left for a later page.
    Layout layout(const std::vector<PackRect>& rects, const std::vector<std::size_t>& items, int width) const {
        Layout out;
        std::vector<Space> free{{0, 0, width, _maxSize}};
        for (std::size_t i : items) {
            const int w = padded(rects[i].width), h = padded(rects[i].height);
            const Space* where = nullptr;
            for (const Space& s : free) {
                if (s.width < w || s.height < h) continue;
                if (!where || s.y + h < where->y + h || (s.y == where->y && s.x < where->x)) where = &s;
            }
            if (!where) continue;
            const Space cell{where->x, where->y, w, h};
            out.placed.push_back({i, cell.x, cell.y});
            out.width = std::max(out.width, cell.x + w);
            out.height = std::max(out.height, cell.y + h);
            carve(free, cell);
        }
        return out;
    }

    // Rows filled left to right, each as tall as its tallest item: with the items tallest first,
    // sometimes tighter than the free spaces above when many frames share a height.
    Layout shelfLayout(const std::vector<PackRect>& rects, const std::vector<std::size_t>& items, int width) const {
        Layout out;
        int x = 0, y = 0, shelfHeight = 0;
        for (std::size_t i : items) {
            const int w = padded(rects[i].width), h = padded(rects[i].height);
            if (w > width) continue;
            if (x + w > width) {
                y += shelfHeight;
                x = 0;
                shelfHeight = 0;
            }
            if (y + h > _maxSize) continue;  // goes to a later page
            out.placed.push_back({i, x, y});
            x += w;
            shelfHeight = std::max(shelfHeight, h);
            out.width = std::max(out.width, x);
            out.height = std::max(out.height, y + h);
        }
        return out;
    }

    // Takes the cell out of the free spaces: each space it overlaps leaves up to four maximal
    // spaces around it; spaces inside others go.
    static void carve(std::vector<Space>& free, const Space& cell) {
        std::vector<Space> next;
        next.reserve(free.size() + 4);
        for (const Space& s : free) {
            if (!s.overlaps(cell)) {
                next.push_back(s);
                continue;
            }
            if (cell.x > s.x) next.push_back({s.x, s.y, cell.x - s.x, s.height});
            if (cell.x + cell.width < s.x + s.width)
                next.push_back({cell.x + cell.width, s.y, s.x + s.width - cell.x - cell.width, s.height});
            if (cell.y > s.y) next.push_back({s.x, s.y, s.width, cell.y - s.y});
            if (cell.y + cell.height < s.y + s.height)
                next.push_back({s.x, cell.y + cell.height, s.width, s.y + s.height - cell.y - cell.height});
        }
        free.clear();
        for (std::size_t a = 0; a < next.size(); ++a) {
            bool inside = false;
            for (std::size_t b = 0; b < next.size() && !inside; ++b) {
                if (a == b) continue;
                // Of two equal spaces the first stays.
                inside = next[b].contains(next[a]) && (!next[a].contains(next[b]) || b < a);
            }
            if (!inside) free.push_back(next[a]);
        }
    }

    int _maxSize;
    int _padding;
};

} // namespace tools
