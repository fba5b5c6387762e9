/*
 * Plain value types for 2D layout: points, axis-aligned boxes and affine transforms, all in
 * doubles. A box starts empty and grows by uniting with others, and a transform carries a box over
 * by mapping its corners and boxing the results. Transforms chain outermost first, so a child's
 * path is parent * child.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace plat {

struct Point {
    double x = 0;
    double y = 0;
};

// Axis-aligned rectangle; an empty one (w or h <= 0 after a union of nothing) is `empty`.
struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    bool empty = true;

    static Rect of(double x, double y, double w, double h) { return Rect{x, y, w, h, false}; }
    bool contains(Point p) const { return !empty && p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    bool intersects(const Rect& o) const {
        return !empty && !o.empty && x <= o.x + o.w && o.x <= x + w && y <= o.y + o.h && o.y <= y + h;
    }
    Point centre() const { return Point{x + w / 2, y + h / 2}; }
    // The flag, not the size, marks emptiness: a zero-size box at one point still counts. Uniting
    // the box (0, 0, 0, 0) with the point (5, 3) gives w 5 and h 3.
    void unite(const Rect& o) {
        if (o.empty) return;
        if (empty) {
            *this = o;
            return;
        }
        // The far edges are worked out before x and y move, as they depend on the old origin.
        double x2 = std::max(x + w, o.x + o.w), y2 = std::max(y + h, o.y + o.h);
        x = std::min(x, o.x);
        y = std::min(y, o.y);
        w = x2 - x;
        h = y2 - y;
    }
    void include(Point p) { unite(Rect{p.x, p.y, 0, 0, false}); }
};

// 2x3 affine transform: maps local to parent as p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Transform of(double x, double y, double scaleX, double scaleY, double rotationDeg) {
        double r = rotationDeg * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        return Transform{cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
    }
    Point apply(Point p) const { return Point{a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this after inner: first inner, then this
    Transform operator*(const Transform& in) const {
        return Transform{a * in.a + c * in.b, b * in.a + d * in.b,        a * in.c + c * in.d,
                         b * in.c + d * in.d, a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
    }
    Transform inverse() const {
        double det = a * d - b * c;
        // A transform squashed flat, say by a scale of 0, cannot be undone; the zero result sends
        // every point to (0, 0).
        if (det == 0) return Transform{0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return Transform{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    Rect applyRect(const Rect& r) const {
        if (r.empty) return r;
        // The result encloses the turned box, so it can be larger: 10 x 10 turned by 45 degrees is
        // about 14.14 wide.
        Rect out;
        out.include(apply({r.x, r.y}));
        out.include(apply({r.x + r.w, r.y}));
        out.include(apply({r.x, r.y + r.h}));
        out.include(apply({r.x + r.w, r.y + r.h}));
        return out;
    }
};

}  // namespace plat
