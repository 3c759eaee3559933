/*
 * Checks affine matrix arithmetic and the bounds that display objects report in different
 * coordinate spaces. Matrices are tested alone first, then through a table that places a quad
 * under a transformed parent on a stage, and last through size setters on a container. Expected
 * rectangles are worked out by hand and compared through one shared helper, which allows for float
 * rounding.
 */
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

#include <numbers>

using namespace platform;

namespace {
constexpr float PI = std::numbers::pi_v<float>;

void expectRect(const Rectangle& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}
} // namespace

TEST(Geometry, MatrixConcatInvertAndRectBounds) {
    Matrix m = Matrix::scaling(2, 3);
    // Each concat applies after what the matrix already holds, so the order is scale, rotate,
    // translate; another order would give other numbers below.
    m.concat(Matrix::rotation(PI / 2)).concat(Matrix::translation(10, 20));
    const Point p = m.transformPoint(1, 1);  // (2,3) -> rotated (-3,2) -> (7,22)
    EXPECT_NEAR(p.x, 7, 1e-4f);
    EXPECT_NEAR(p.y, 22, 1e-4f);
    const Point back = m.inverted().transformPoint(p);
    EXPECT_NEAR(back.x, 1, 1e-4f);
    EXPECT_NEAR(back.y, 1, 1e-4f);
    // The unit square becomes 2 x 3, the quarter turn puts it at x -3..0 and y 0..2, and the
    // translation moves it to x 7..10 and y 20..22.
    expectRect(m.transformRect(Rectangle(0, 0, 1, 1)), 7, 20, 3, 2);
}

// Each row places a 100 x 50 quad inside a parent and reads bounds in several spaces.
TEST(Geometry, BoundsAndTransformTable) {
    struct Row {
        const char* what;
        float px, py, pScale, pRot;          // parent
        float x, y, sx, sy, rot, pivX, pivY;  // quad
        Rectangle inParent, inStage;
    };
    // In the last row a half turn maps the quad to x -100..0 and y -50..0, and the parent's offset
    // of 100 brings it to x 0..100 and y 50..100.
    const Row rows[] = {
        {"plain", 0, 0, 1, 0, 10, 20, 1, 1, 0, 0, 0, {10, 20, 100, 50}, {10, 20, 100, 50}},
        {"scaled", 0, 0, 1, 0, 10, 20, 2, 0.5f, 0, 0, 0, {10, 20, 200, 25}, {10, 20, 200, 25}},
        {"pivot centre", 0, 0, 1, 0, 50, 50, 1, 1, 0, 50, 25, {0, 25, 100, 50}, {0, 25, 100, 50}},
        {"rotated quarter", 0, 0, 1, 0, 0, 0, 1, 1, PI / 2, 0, 0, {-50, 0, 50, 100}, {-50, 0, 50, 100}},
        {"negative scale", 0, 0, 1, 0, 0, 0, -1, 1, 0, 0, 0, {-100, 0, 100, 50}, {-100, 0, 100, 50}},
        {"nested", 100, 100, 2, 0, 10, 0, 1, 1, 0, 0, 0, {10, 0, 100, 50}, {120, 100, 200, 100}},
        {"nested rotated parent", 100, 100, 1, PI, 0, 0, 1, 1, 0, 0, 0, {0, 0, 100, 50}, {0, 50, 100, 50}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        auto stage = Stage::make();
        auto parent = Sprite::make();
        parent->setPosition(r.px, r.py);
        parent->setScale(r.pScale);
        parent->setRotation(r.pRot);
        // The expected stage rectangles count only the parent's and the quad's transforms, so they
        // hold only while this layer adds none of its own.
        stage->battleLayer()->addChild(parent);
        auto q = Quad::make(100, 50);
        q->setPosition(r.x, r.y);
        q->setScaleX(r.sx);
        q->setScaleY(r.sy);
        q->setRotation(r.rot);
        q->setPivot(r.pivX, r.pivY);
        parent->addChild(q);
        expectRect(q->bounds(), r.inParent.x, r.inParent.y, r.inParent.width, r.inParent.height);
        expectRect(q->getBounds(stage.get()), r.inStage.x, r.inStage.y, r.inStage.width, r.inStage.height);
        // In its own space the quad's position, scale, rotation and pivot drop out.
        expectRect(q->getBounds(q.get()), 0, 0, 100, 50);
        // The quad is still the only child here, so the parent's bounds must equal the quad's.
        expectRect(parent->getBounds(stage.get()), r.inStage.x, r.inStage.y, r.inStage.width, r.inStage.height);
        // localToGlobal and globalToLocal are inverse, and agree with the bounds.
        const Point g = q->localToGlobal(Point(30, 20));
        const Point l = q->globalToLocal(g);
        EXPECT_NEAR(l.x, 30, 1e-3f);
        EXPECT_NEAR(l.y, 20, 1e-3f);
        EXPECT_TRUE(q->getBounds(stage.get()).contains(g));
        // Bounds in a sibling's space go through the common parent.
        auto sibling = Sprite::make();
        sibling->setPosition(5, 5);
        parent->addChild(sibling);
        const Rectangle inSibling = q->getBounds(sibling.get());
        // The sibling is only moved by (5, 5), so the rectangle shifts by that much and keeps its
        // size.
        expectRect(inSibling, r.inParent.x - 5, r.inParent.y - 5, r.inParent.width, r.inParent.height);
    }
}

TEST(Geometry, WidthAndHeightScaleAndContainersCountEveryChild) {
    auto s = Sprite::make();
    auto a = Quad::make(10, 10);
    auto b = Quad::make(10, 10);
    b->setPosition(30, 40);
    b->setVisible(false);
    b->setAlpha(0);
    s->addChild(a);
    s->addChild(b);
    // Invisible and transparent children still count in the bounds.
    expectRect(s->getBounds(s.get()), 0, 0, 40, 50);
    // The children span 40 x 50 unscaled, so a width of 80 means a scale of 2.
    s->setWidth(80);
    EXPECT_FLOAT_EQ(s->scaleX(), 2);
    s->setScaleY(0);
    s->setHeight(25);  // a zero scale can be set back to a size
    EXPECT_FLOAT_EQ(s->scaleY(), 0.5f);
    expectRect(s->bounds(), 0, 0, 80, 25);
    // An empty container has an empty rectangle at its origin.
    auto empty = Sprite::make();
    empty->setPosition(7, 9);
    expectRect(empty->bounds(), 7, 9, 0, 0);
    // Rotations stay in -pi..pi.
    a->setRotation(3 * PI);
    // 3 * PI is the same angle as PI, and rounding may leave it at either end of the range, hence
    // the absolute value.
    EXPECT_NEAR(std::abs(a->rotation()), PI, 1e-4f);
}
