/*
 * Copies images and quads into a list of finished corners and replays that list through
 * RenderSupport::drawQuad. Positions, texture coordinates, colours and alphas are worked out when
 * a quad is added, so rendering only multiplies in the batch's own alpha. An entry shares
 * ownership of its root texture, which keeps it alive until reset().
 */
#include "platform/display/QuadBatch.hpp"

#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"

namespace platform {

void QuadBatch::addImage(const Image& image, float alpha, const Matrix* matrix) {
    if (!image.texture()) return;
    const Texture& t = *image.texture();
    Point uv[4];
    for (int i = 0; i < 4; ++i) {
        const Point tc = image.texCoords(i);
        uv[i] = t.rootUv(tc.x, tc.y);
    }
    add(image, &t, uv, alpha, matrix);
}

void QuadBatch::addQuad(const Quad& quad, float alpha, const Matrix* matrix) {
    const Point uv[4];
    add(quad, nullptr, uv, alpha, matrix);
}

void QuadBatch::add(const Quad& quad, const Texture* texture, const Point uv[4], float alpha, const Matrix* matrix) {
    // A given matrix replaces the quad's own transform; the two are not combined.
    const Matrix m = matrix ? *matrix : quad.transformationMatrix();
    float x0 = 0, y0 = 0, w = quad.quadWidth(), h = quad.quadHeight();
    // A texture with a frame stores part of its nominal area, so the corners shrink to that part.
    // With width 100, frame x -10, 80 native pixels at scale 1 and a quad 200 wide, sx is 2 and
    // the picture spans 20 to 180.
    if (texture && texture->frame()) {
        const float sx = texture->width() > 0 ? w / texture->width() : 0;
        const float sy = texture->height() > 0 ? h / texture->height() : 0;
        x0 = -texture->frame()->x * sx;
        y0 = -texture->frame()->y * sy;
        w = texture->nativeWidth() / texture->scale() * sx;
        h = texture->nativeHeight() / texture->scale() * sy;
    }
    const Point pos[4] = {{x0, y0}, {x0 + w, y0}, {x0, y0 + h}, {x0 + w, y0 + h}};
    Entry e;
    if (texture) e.texture = texture->rootPtr();
    const float a = alpha * quad.alpha();
    for (int i = 0; i < 4; ++i)
        e.corners[i] = {m.transformPoint(pos[i]), uv[i], quad.vertexColor(i), a * quad.vertexAlpha(i)};
    _quads.push_back(std::move(e));
    contentChanged();
}

void QuadBatch::reset() {
    _quads.clear();
    contentChanged();
}

Rectangle QuadBatch::getBounds(const DisplayObject* targetSpace) const {
    // Without entries the start values below would come out as a rectangle of negative size.
    if (_quads.empty()) return DisplayObject::getBounds(targetSpace);
    const Matrix m = getTransformationMatrix(targetSpace);
    float l = 1e30f, t = 1e30f, r = -1e30f, b = -1e30f;
    for (const auto& q : _quads)
        for (const auto& c : q.corners) {
            const Point p = m.transformPoint(c.position);
            l = std::min(l, p.x); r = std::max(r, p.x);
            t = std::min(t, p.y); b = std::max(b, p.y);
        }
    return Rectangle(l, t, r - l, b - t);
}

void QuadBatch::render(RenderSupport& support, float parentAlpha) {
    const float a = parentAlpha * alpha();
    RenderSupport::Vertex v[4];
    for (const auto& q : _quads) {
        for (int i = 0; i < 4; ++i) {
            v[i] = q.corners[i];
            v[i].alpha *= a;
        }
        // The corners hold root coordinates already, so the root texture is passed.
        support.drawQuad(q.texture.get(), v, _smoothing);
    }
}

} // namespace platform
