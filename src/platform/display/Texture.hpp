#pragma once

#include "platform/display/BitmapData.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

#include <memory>
#include <optional>
#include <string>

struct SDL_Surface;

namespace platform {

// A picture that display objects draw. A root texture owns its source bitmap, so the renderer can
// upload it again whenever the GPU copy is lost; a sub-texture is a region of a root texture (an
// atlas frame) with an optional frame for trimmed pictures.
//
// Sizes are in points: pixels of the source divided by the scale factor (a half-size atlas has
// scale 0.5, so its pictures measure the same as the full-size ones).
class Texture : public std::enable_shared_from_this<Texture> {
public:
    static std::shared_ptr<Texture> fromBitmapData(std::shared_ptr<BitmapData> bitmap, float scale = 1.0f);
    // Copies the surface's pixels; nullptr for a null surface.
    static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, float scale = 1.0f);
    // nullptr (and a log line naming the file) when the image cannot be read.
    static std::shared_ptr<Texture> fromFile(const std::string& path, float scale = 1.0f);
    // A region of another texture, in that texture's points. The frame (points, x and y <= 0)
    // places the region inside the untrimmed picture.
    static std::shared_ptr<Texture> fromTexture(const std::shared_ptr<Texture>& parent, const Rectangle& region,
                                                std::optional<Rectangle> frame = std::nullopt);
    // A single-colour texture of the given size in points.
    static std::shared_ptr<Texture> fromColor(int width, int height, uint32_t argb, float scale = 1.0f);

    // Size of the picture (the untrimmed frame when there is one) in points.
    float width() const { return _frame ? _frame->width : _region.width / scale(); }
    float height() const { return _frame ? _frame->height : _region.height / scale(); }
    // Size of the stored region in source pixels.
    float nativeWidth() const { return _region.width; }
    float nativeHeight() const { return _region.height; }
    float scale() const { return _root ? _root->_scale : _scale; }

    // The region in the root's source pixels.
    const Rectangle& region() const { return _region; }
    const std::optional<Rectangle>& frame() const { return _frame; }

    // The pivot given by the atlas (points), taken over by images made from this texture.
    const std::optional<Point>& pivot() const { return _pivot; }
    void setPivot(std::optional<Point> p) { _pivot = p; }

    bool isRoot() const { return !_root; }
    const Texture& root() const { return _root ? *_root : *this; }
    std::shared_ptr<const Texture> rootPtr() const;
    // The root's source bitmap. Change its pixels and call markChanged() to update the texture.
    const std::shared_ptr<BitmapData>& source() const { return root()._source; }

    // Maps (u, v) in 0..1 across this texture's region to 0..1 across the root's bitmap.
    Point rootUv(float u, float v) const;

private:
    Texture() = default;

    std::shared_ptr<BitmapData> _source;   // root only
    std::shared_ptr<const Texture> _root;  // sub-textures only
    float _scale = 1.0f;
    Rectangle _region;
    std::optional<Rectangle> _frame;
    std::optional<Point> _pivot;
};

} // namespace platform
