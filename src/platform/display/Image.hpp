#pragma once

#include "platform/display/Quad.hpp"
#include "platform/display/Texture.hpp"

#include <memory>

namespace platform {

// A textured quad. Its size is the texture's (untrimmed) size unless changed; the colour tints
// the texture (white shows it unchanged). Texture coordinates run 0..1 across the texture per
// corner, so an image can show part of its texture stretched over the whole quad.
class Image : public Quad {
public:
    // A texture with an atlas pivot gives the image that pivot.
    static std::shared_ptr<Image> make(std::shared_ptr<Texture> texture) {
        return std::shared_ptr<Image>(new Image(std::move(texture)));
    }

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    // Keeps the current size; call readjustSize() to take the new texture's size.
    void setTexture(std::shared_ptr<Texture> t);
    void readjustSize();

    Point texCoords(int corner) const { return _texCoords[size_t(corner & 3)]; }
    void setTexCoords(int corner, float u, float v);

    TextureSmoothing smoothing() const { return _smoothing; }
    void setSmoothing(TextureSmoothing s) { _smoothing = s; contentChanged(); }

    void render(RenderSupport& support, float parentAlpha) override;
    void prefetchPictures() const override;
    // Under the pixel test (setPixelHitTest on it or an ancestor) a point over a fully transparent
    // pixel of the texture, or outside a trimmed texture's stored region, is no hit.
    std::shared_ptr<DisplayObject> hitTest(const Point& local, bool forTouch = true) override;
    // The alpha (0..255) of the texture's pixel under a local point; 0 outside the picture.
    int alphaAt(const Point& local) const;

protected:
    explicit Image(std::shared_ptr<Texture> texture);

private:
    std::shared_ptr<Texture> _texture;
    std::array<Point, 4> _texCoords{Point(0, 0), Point(1, 0), Point(0, 1), Point(1, 1)};
    TextureSmoothing _smoothing = TextureSmoothing::Bilinear;
};

} // namespace platform
