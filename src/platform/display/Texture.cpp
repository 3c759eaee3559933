/*
 * Creates textures and decides when the pixels of a picture file are in memory. The pixels and
 * their state flags live on the root, and the source methods go through root() first, so
 * sub-textures share one bitmap. prefetch() or decodeAhead() asks the store for a decode, source()
 * takes the result, directly or through takeReadyPictures(), and releaseSource() or returnToFile()
 * lets it go. The flags and the list of awaited roots have no lock.
 */
#include "platform/display/Texture.hpp"

#include "platform/core/Log.hpp"
#include "platform/display/PictureStore.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace platform {

std::shared_ptr<Texture> Texture::fromBitmapData(std::shared_ptr<BitmapData> bitmap, float scale) {
    if (!bitmap) return nullptr;
    std::shared_ptr<Texture> t(new Texture());
    t->_scale = scale > 0.0f ? scale : 1.0f;
    t->_region = Rectangle(0, 0, float(bitmap->width()), float(bitmap->height()));
    t->_source = std::move(bitmap);
    return t;
}

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, float scale) {
    return fromBitmapData(BitmapData::fromSurface(surface), scale);
}

std::shared_ptr<Texture> Texture::fromFile(const std::string& path, float scale) {
    int width = 0, height = 0;
    std::string error;
    if (!BitmapData::check(path, &width, &height, &error)) {
        Log::error("BitmapData: " + error);
        return nullptr;
    }
    // An absolute path keeps a later decode independent of the working directory; if it cannot be
    // formed, the path is used as given.
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return fromPictureFile(ec ? path : absolute.string(), width, height, scale);
}

std::shared_ptr<Texture> Texture::fromPictureFile(std::string path, int width, int height, float scale) {
    if (path.empty() || width <= 0 || height <= 0) return nullptr;
    std::shared_ptr<Texture> t(new Texture());
    t->_scale = scale > 0.0f ? scale : 1.0f;
    t->_region = Rectangle(0, 0, float(width), float(height));
    t->_file = std::move(path);
    return t;
}

// The result refers to the root's own pointer, so it turns null once releaseSource() succeeds. A
// caller that copies it keeps the pixels alive and thereby blocks that release. A failure is
// remembered, so later calls return null without trying or logging again.
const std::shared_ptr<BitmapData>& Texture::source() const {
    const Texture& r = root();
    if (!r._source && !r._file.empty() && !r._decodeFailed) {
        ++r._decodes;
        std::string error;
        auto bitmap = PictureStore::instance().take(r._file, &error);
        if (!bitmap) {
            Log::error("BitmapData: " + error);
        } else if (bitmap->width() != int(r._region.width) || bitmap->height() != int(r._region.height)) {
            Log::error("BitmapData: '" + r._file + "' changed size since it was loaded");
            bitmap.reset();
        }
        if (bitmap) r._source = std::move(bitmap);
        else r._decodeFailed = true;
    }
    return r._source;
}

bool Texture::hasSource() const {
    const Texture& r = root();
    return r._source || (!r._file.empty() && !r._decodeFailed);
}

bool Texture::releaseSource() const {
    const Texture& r = root();
    // A use count of 1 means only the root holds the bitmap. A revision other than 0 means changed
    // pixels, which decoding the file again would not bring back.
    if (r._file.empty() || !r._source || r._source.use_count() != 1 || r._source->revision() != 0) return false;
    r._source.reset();
    r._released = true;
    return true;
}

void Texture::returnToFile() const {
    const Texture& r = root();
    if (r._file.empty() || (r._source && r._source->revision() != 0)) return;
    // This must come before the resets below, because it reads _asked, _source and _released to
    // tell whether the store may still hold pixels for this root.
    r.dropDecodedAhead();
    r._source.reset();
    r._released = false;
    r._asked = false;
    r._awaited = false;
    ++r._returns;
}

// Only roots ever get _asked set, so destroying a sub-texture drops nothing from the store.
Texture::~Texture() { dropDecodedAhead(); }

void Texture::dropDecodedAhead() const {
    // Pixels decoded ahead for a picture that went before it was drawn are of no use to anyone.
    if (_asked && !_source && !_released && !PictureStore::instanceGone()) PictureStore::instance().drop(_file);
}

void Texture::prefetch() const {
    const Texture& r = root();
    if (r._file.empty() || r._source || r._decodeFailed || r._released || r._asked) return;
    r._asked = true;
    PictureStore::instance().prefetch(r._file);
}

namespace {
// Roots that decodeAhead() asked for and whose pixels are not taken yet.
std::vector<std::weak_ptr<const Texture>>& awaited() {
    static std::vector<std::weak_ptr<const Texture>> roots;
    return roots;
}
// Whether a renderer takes the pictures each frame: a process that never draws a frame (a battle
// run without a screen) has nobody to take them, and decodes nothing ahead.
bool g_framesTake = false;
} // namespace

void Texture::decodeAhead(bool first) const {
    const Texture& r = root();
    if (!g_framesTake || r._file.empty() || r._source || r._decodeFailed || r._released || r._awaited) return;
    // Asked before and not taken: the store let the pixels go when no frame took them.
    PictureStore& store = PictureStore::instance();
    // A request the store still holds is repeated only to move it forward with `first`.
    if (!r._asked || !store.holds(r._file) || first) store.prefetch(r._file, first);
    r._asked = true;
    r._awaited = true;
    // The weak pointer lets a texture die while it waits; takeReadyPictures() then discards the
    // entry.
    awaited().push_back(r.weak_from_this());
}

void Texture::takeReadyPictures() {
    g_framesTake = true;
    auto& roots = awaited();
    if (roots.empty()) return;
    PictureStore& store = PictureStore::instance();
    // A root can be listed twice, when it was returned to its file and asked for again between two
    // frames. The first entry to be taken clears _awaited, and the second is then erased by the
    // check on that flag.
    std::erase_if(roots, [&](const std::weak_ptr<const Texture>& weak) {
        const auto root = weak.lock();
        if (root && !root->_awaited) return true;  // given back to its file meanwhile
        // The entry waits for a later frame only while there is still something to take; a root
        // that got its pixels or failed meanwhile is finished with below.
        if (root && !root->_source && !root->_decodeFailed && !store.ready(root->_file)) return false;
        if (root) {
            root->source();
            root->_awaited = false;
        }
        return true;
    });
}

std::shared_ptr<Texture> Texture::fromColor(int width, int height, uint32_t argb, float scale) {
    const float s = scale > 0.0f ? scale : 1.0f;
    // Sizes round to whole pixels, at least 1: 3 points at scale 0.5 become int(1.5 + 0.5) = 2
    // pixels, so width() then reports 4 points.
    return fromBitmapData(BitmapData::make(std::max(1, int(width * s + 0.5f)), std::max(1, int(height * s + 0.5f)), argb), s);
}

std::shared_ptr<Texture> Texture::fromTexture(const std::shared_ptr<Texture>& parent, const Rectangle& region,
                                              std::optional<Rectangle> frame) {
    if (!parent) return nullptr;
    std::shared_ptr<Texture> t(new Texture());
    // Linking to the parent's root keeps the chain one level deep, even for a region of a region.
    // The offsets add up in root pixels: with scale 0.5, a parent region at x 100 and region.x 20
    // give 100 + 20 * 0.5 = 110.
    t->_root = parent->rootPtr();
    const float s = parent->scale();
    t->_region = Rectangle(parent->_region.x + region.x * s, parent->_region.y + region.y * s, region.width * s,
                           region.height * s);
    t->_frame = frame;
    return t;
}

std::shared_ptr<const Texture> Texture::rootPtr() const {
    if (_root) return _root;
    return shared_from_this();
}

Point Texture::rootUv(float u, float v) const {
    const Texture& r = root();
    // The lower bound of 1 avoids dividing by zero. For a region at x 50, 20 wide, in a root 200
    // wide, u 0.5 gives (50 + 10) / 200 = 0.3.
    const float w = std::max(1.0f, r._region.width), h = std::max(1.0f, r._region.height);
    return {(_region.x + u * _region.width) / w, (_region.y + v * _region.height) / h};
}

} // namespace platform
