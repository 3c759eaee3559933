#pragma once

#include <cmath>

namespace platform {

// A point or a 2D vector in some display object's coordinate space.
struct Point {
    float x = 0.0f;
    float y = 0.0f;

    Point() = default;
    Point(float px, float py) : x(px), y(py) {}

    float length() const { return std::sqrt(x * x + y * y); }
    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    Point operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }

    static float distance(const Point& a, const Point& b) { return (a - b).length(); }
};

} // namespace platform
