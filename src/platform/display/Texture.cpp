#include "platform/display/Texture.hpp"

#include <algorithm>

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
    return fromBitmapData(BitmapData::load(path), scale);
}

std::shared_ptr<Texture> Texture::fromColor(int width, int height, uint32_t argb, float scale) {
    const float s = scale > 0.0f ? scale : 1.0f;
    return fromBitmapData(BitmapData::make(std::max(1, int(width * s + 0.5f)), std::max(1, int(height * s + 0.5f)), argb), s);
}

std::shared_ptr<Texture> Texture::fromTexture(const std::shared_ptr<Texture>& parent, const Rectangle& region,
                                              std::optional<Rectangle> frame) {
    if (!parent) return nullptr;
    std::shared_ptr<Texture> t(new Texture());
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
    const float w = std::max(1.0f, r._region.width), h = std::max(1.0f, r._region.height);
    return {(_region.x + u * _region.width) / w, (_region.y + v * _region.height) / h};
}

} // namespace platform
