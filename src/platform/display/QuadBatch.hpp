#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/display/RenderSupport.hpp"

#include <memory>
#include <vector>

namespace platform {

class Image;
class Quad;

// Many quads drawn together: adding an image or quad copies its corners (through its transform,
// or a given matrix) into the batch, so the original can be moved and added again. Quads of one
// texture are sent as one draw call. reset() empties the batch for reuse.
class QuadBatch final : public DisplayObject {
public:
    static std::shared_ptr<QuadBatch> make() { return std::shared_ptr<QuadBatch>(new QuadBatch()); }

    // The image as it lies in the batch's space: its own transform, or the matrix when given.
    void addImage(const Image& image, float alpha = 1.0f, const Matrix* matrix = nullptr);
    void addQuad(const Quad& quad, float alpha = 1.0f, const Matrix* matrix = nullptr);
    void reset();
    int numQuads() const { return int(_quads.size()); }

    TextureSmoothing smoothing() const { return _smoothing; }
    void setSmoothing(TextureSmoothing s) { _smoothing = s; contentChanged(); }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(RenderSupport& support, float parentAlpha) override;

private:
    QuadBatch() = default;
    void add(const Quad& quad, const Texture* texture, const Point uv[4], float alpha, const Matrix* matrix);

    struct Entry {
        std::shared_ptr<const Texture> texture;  // root texture, or null for plain colour
        RenderSupport::Vertex corners[4];
    };
    std::vector<Entry> _quads;
    TextureSmoothing _smoothing = TextureSmoothing::Bilinear;
};

} // namespace platform
