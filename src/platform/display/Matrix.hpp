/*
 * Holds a 2D affine transform and the arithmetic to build, combine, invert and apply it. Scaling
 * and rotating go through concat(), so successive calls take effect in the order they are written.
 * The methods that return Matrix& change the object and can be chained, while then() and
 * inverted() work on a copy.
 */
#pragma once

#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

#include <cmath>

namespace platform {

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
// concat(m) appends m: the result first applies this matrix, then m.
struct Matrix {
    // (a, b) is where the unit x vector lands and (c, d) where the unit y vector does; the
    // defaults are the identity.
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    Matrix() = default;
    Matrix(float pa, float pb, float pc, float pd, float ptx, float pty)
        : a(pa), b(pb), c(pc), d(pd), tx(ptx), ty(pty) {}

    static Matrix translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(float radians) {
        const float cs = std::cos(radians), sn = std::sin(radians);
        return {cs, sn, -sn, cs, 0, 0};
    }

    void identity() { *this = Matrix(); }
    // The comparison is exact, so a matrix turned and turned back may fail it through rounding.
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }

    Matrix& concat(const Matrix& m) {
        // Built whole before it is assigned, because each term needs the old fields; m may
        // therefore be this same matrix. Order matters: translation(10, 0) followed by scaling(2,
        // 2) has tx 20, the reverse has tx 10.
        const Matrix r{a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c,
                       c * m.b + d * m.d, tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
        *this = r;
        return *this;
    }
    // This matrix followed by m, as a new value.
    Matrix then(const Matrix& m) const { Matrix r = *this; return r.concat(m); }

    // Same result as concat(translation(x, y)), whose linear part leaves the other fields
    // unchanged.
    Matrix& translate(float x, float y) { tx += x; ty += y; return *this; }
    Matrix& scale(float sx, float sy) { return concat(scaling(sx, sy)); }
    Matrix& rotate(float radians) { return concat(rotation(radians)); }

    float determinant() const { return a * d - b * c; }
    // Inverts in place; a singular matrix becomes a matrix that maps everything to NaN-free zero.
    Matrix& invert() {
        const float det = determinant();
        // Avoids dividing by zero; with the linear part zero, each finite point maps to (-tx,
        // -ty).
        if (det == 0.0f) { *this = Matrix(0, 0, 0, 0, -tx, -ty); return *this; }
        // With a = d = 2 and tx = 10, det is 4 and the inverse has a = 0.5 and tx = -5: x 3 goes
        // to 16 and back to 3.
        const Matrix r{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
        *this = r;
        return *this;
    }
    Matrix inverted() const { Matrix r = *this; return r.invert(); }

    Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point transformPoint(float x, float y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    // Leaves out tx and ty, as suits distances and directions.
    Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }

    // The axis-aligned bounds of a transformed rectangle.
    Rectangle transformRect(const Rectangle& r) const {
        // A rotation can make any corner the outermost, so all four are needed: a 10 x 20
        // rectangle at the origin after a quarter turn gives about {-20, 0, 20, 10}.
        const Point p0 = transformPoint(r.x, r.y), p1 = transformPoint(r.right(), r.y);
        const Point p2 = transformPoint(r.x, r.bottom()), p3 = transformPoint(r.right(), r.bottom());
        const float l = std::fmin(std::fmin(p0.x, p1.x), std::fmin(p2.x, p3.x));
        const float rr = std::fmax(std::fmax(p0.x, p1.x), std::fmax(p2.x, p3.x));
        const float t = std::fmin(std::fmin(p0.y, p1.y), std::fmin(p2.y, p3.y));
        const float bb = std::fmax(std::fmax(p0.y, p1.y), std::fmax(p2.y, p3.y));
        return {l, t, rr - l, bb - t};
    }

    bool operator==(const Matrix& m) const {
        return a == m.a && b == m.b && c == m.c && d == m.d && tx == m.tx && ty == m.ty;
    }
};

} // namespace platform
