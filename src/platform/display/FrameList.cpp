/*
 * Cuts the drawing of a recorded frame down to what is needed, by comparing rectangles and draw
 * states. hideCovered() flags the draws that a later opaque one covers, and changedBetween()
 * leaves flagged draws out while it pairs two lists through sameDraw() and unites the bounds of
 * the draws left unpaired. The flags are read as they stand, so hideCovered() has to run on a list
 * beforehand for its result to count in the comparison.
 */
#include "platform/display/FrameList.hpp"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

bool empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// An empty rectangle adds nothing, so a union can start from {0, 0, 0, 0} without being stretched
// to the origin: united with {50, 50, 10, 10} it gives {50, 50, 10, 10}.
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    if (empty(a)) return b;
    if (empty(b)) return a;
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

} // namespace

int FrameList::hideCovered() {
    // The largest opaque rectangles drawn later than the draw looked at.
    constexpr size_t MAX_COVERS = 8;
    std::vector<SDL_Rect> covers;
    int hiddenCount = 0;
    // Goes from the last draw to the first, so that covers holds only rectangles drawn later than
    // the item being tested.
    for (size_t k = items.size(); k-- > 0;) {
        DrawItem& item = items[k];
        // One cover must hold the whole bounds; two that do so only together leave the draw
        // visible.
        item.hidden = empty(item.bounds) ||
                      std::any_of(covers.begin(), covers.end(), [&](const SDL_Rect& c) { return contains(c, item.bounds); });
        if (item.hidden) {
            ++hiddenCount;
            continue;
        }
        if (empty(item.cover)) continue;
        if (std::any_of(covers.begin(), covers.end(), [&](const SDL_Rect& c) { return contains(c, item.cover); })) continue;
        const long long area = (long long)item.cover.w * item.cover.h;
        if (covers.size() < MAX_COVERS) {
            covers.push_back(item.cover);
        } else {
            auto smallest = std::min_element(covers.begin(), covers.end(), [](const SDL_Rect& a, const SDL_Rect& b) {
                return (long long)a.w * a.h < (long long)b.w * b.h;
            });
            // Forgetting a small cover can only leave a covered draw unhidden, so the limit costs
            // some drawing but does not change the picture.
            if ((long long)smallest->w * smallest->h < area) *smallest = item.cover;
        }
    }
    return hiddenCount;
}

bool FrameList::sameDraw(size_t i, const FrameList& other, size_t j) const {
    const DrawItem& a = items[i];
    const DrawItem& b = other.items[j];
    if (a.kind != b.kind || a.owner != b.owner || a.revision != b.revision || a.texture != b.texture ||
        a.blend != b.blend || a.scale != b.scale || a.clipped != b.clipped || !sameRect(a.bounds, b.bounds))
        return false;
    if (a.clipped && !sameRect(a.clip, b.clip)) return false;
    switch (a.kind) {
    case DrawItem::Kind::Triangles:
        // Compares the corners themselves, not firstVertex: the same triangles may start at
        // different places in the two lists.
        return a.vertexCount == b.vertexCount &&
               std::memcmp(vertices.data() + a.firstVertex, other.vertices.data() + b.firstVertex,
                           sizeof(SDL_Vertex) * a.vertexCount) == 0;
    case DrawItem::Kind::Copy:
    case DrawItem::Kind::Fill:
        return a.copied == b.copied && a.sentBlend == b.sentBlend && a.r == b.r && a.g == b.g && a.b == b.b &&
               a.a == b.a && sameRect(a.src, b.src) && a.dst.x == b.dst.x && a.dst.y == b.dst.y &&
               a.dst.w == b.dst.w && a.dst.h == b.dst.h && a.flip == b.flip;
    }
    return false;
}

SDL_Rect FrameList::changedBetween(const FrameList& before, const FrameList& after) {
    std::vector<size_t> was, now;
    for (size_t i = 0; i < before.items.size(); ++i)
        if (!before.items[i].hidden) was.push_back(i);
    for (size_t i = 0; i < after.items.size(); ++i)
        if (!after.items[i].hidden) now.push_back(i);
    size_t head = 0;
    while (head < was.size() && head < now.size() && after.sameDraw(now[head], before, was[head])) ++head;
    size_t tail = 0;
    // The tail may not reach into the matched head, or one draw would be paired twice. With A, B,
    // C before and A, X, C after, head and tail are both 1 and the result unites the bounds of B
    // and X.
    while (tail < was.size() - head && tail < now.size() - head &&
           after.sameDraw(now[now.size() - 1 - tail], before, was[was.size() - 1 - tail]))
        ++tail;
    SDL_Rect changed{0, 0, 0, 0};
    for (size_t k = head; k < was.size() - tail; ++k) changed = unite(changed, before.items[was[k]].bounds);
    for (size_t k = head; k < now.size() - tail; ++k) changed = unite(changed, after.items[now[k]].bounds);
    return changed;
}

} // namespace platform
