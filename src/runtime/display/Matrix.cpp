/*
 * Builds, combines and applies affine transforms through cairo's matrix functions. Translating,
 * scaling and rotating each make a small matrix and pass it to concat, which applies it after what
 * the matrix already does, so chained calls take effect in the order they are written. The mapping
 * methods leave the matrix unchanged.
 */
#include "runtime/display/Matrix.h"

#include <algorithm>
#include <cmath>

namespace rt {

Matrix Matrix::fromCairo(const cairo_matrix_t& m) { return Matrix(m.xx, m.yx, m.xy, m.yy, m.x0, m.y0); }

Matrix Matrix::gradientBox(double width, double height, double rotation, double tx, double ty) {
  Matrix m;
  // The order matters: size and turn the box around the origin, then move its centre into place.
  // With width 100 and no rotation, x = 819.2 scales to 50 and lands on tx + 100, the right edge.
  m.scale(width / 1638.4, height / 1638.4).rotate(rotation).translate(tx + width / 2, ty + height / 2);
  return m;
}

Matrix& Matrix::translate(double dx, double dy) { return concat(Matrix(1, 0, 0, 1, dx, dy)); }
Matrix& Matrix::scale(double sx, double sy) { return concat(Matrix(sx, 0, 0, sy, 0, 0)); }
Matrix& Matrix::rotate(double radians) {
  double c = std::cos(radians), s = std::sin(radians);
  return concat(Matrix(c, s, -s, c, 0, 0));
}

Matrix& Matrix::concat(const Matrix& then) {
  cairo_matrix_t out;
  cairo_matrix_multiply(&out, &m_, &then.m_);  // cairo: apply first argument first
  m_ = out;
  return *this;
}

Matrix Matrix::inverted() const {
  Matrix inv = *this;
  // The identity returned here looks like a valid result, so callers that must tell the cases
  // apart ask isInvertible() first.
  if (cairo_matrix_invert(&inv.m_) != CAIRO_STATUS_SUCCESS) return Matrix();
  return inv;
}

bool Matrix::isInvertible() const {
  const double det = m_.xx * m_.yy - m_.yx * m_.xy;
  // NaN != 0 is true, so the finite test is what rejects a NaN determinant.
  return std::isfinite(det) && det != 0;
}

bool Matrix::isIdentity() const { return *this == Matrix(); }

Point Matrix::transformPoint(Point p) const {
  cairo_matrix_transform_point(&m_, &p.x, &p.y);
  return p;
}

Point Matrix::deltaTransformPoint(Point p) const {
  cairo_matrix_transform_distance(&m_, &p.x, &p.y);
  return p;
}

Rectangle Matrix::transformRect(const Rectangle& r) const {
  if (r.isEmpty()) return {};
  Point corners[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}),
                      transformPoint({r.x, r.bottom()}), transformPoint({r.right(), r.bottom()})};
  // Any corner can become an extreme once rotated: a 2 x 1 box at the origin turned by 90 degrees
  // has corners (0,0), (0,2), (-1,0) and (-1,2), giving {-1, 0, 1, 2}.
  double l = corners[0].x, t = corners[0].y, rr = l, b = t;
  for (const Point& p : corners) {
    l = std::min(l, p.x), t = std::min(t, p.y), rr = std::max(rr, p.x), b = std::max(b, p.y);
  }
  return {l, t, rr - l, b - t};
}

bool Matrix::operator==(const Matrix& o) const {
  return m_.xx == o.m_.xx && m_.yx == o.m_.yx && m_.xy == o.m_.xy && m_.yy == o.m_.yy && m_.x0 == o.m_.x0 &&
         m_.y0 == o.m_.y0;
}

}  // namespace rt
