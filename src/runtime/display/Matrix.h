#pragma once
#include <cairo.h>

#include "runtime/display/Point.h"
#include "runtime/display/Rectangle.h"

namespace rt {

// 2D affine transform (x' = a x + c y + tx, y' = b x + d y + ty), a thin face over cairo_matrix_t.
// concat(m) applies this first, then m, as the game's original runtime did.
class Matrix {
 public:
  Matrix() { cairo_matrix_init_identity(&m_); }
  Matrix(double a, double b, double c, double d, double tx, double ty) { cairo_matrix_init(&m_, a, b, c, d, tx, ty); }
  static Matrix fromCairo(const cairo_matrix_t& m);
  // The gradient box of linear gradient fills: maps -819.2..819.2 onto the box, rotated by radians.
  static Matrix gradientBox(double width, double height, double rotation = 0, double tx = 0, double ty = 0);

  double a() const { return m_.xx; }
  double b() const { return m_.yx; }
  double c() const { return m_.xy; }
  double d() const { return m_.yy; }
  double tx() const { return m_.x0; }
  double ty() const { return m_.y0; }

  Matrix& translate(double dx, double dy);
  Matrix& scale(double sx, double sy);
  Matrix& rotate(double radians);
  Matrix& concat(const Matrix& then);
  Matrix inverted() const;  // identity when not invertible
  bool isIdentity() const;
  // Cairo refuses a singular matrix for good, so callers skip drawing through one.
  bool isInvertible() const;

  Point transformPoint(Point p) const;
  Point deltaTransformPoint(Point p) const;
  Rectangle transformRect(const Rectangle& r) const;  // bounding box of the transformed corners

  const cairo_matrix_t& cairo() const { return m_; }
  bool operator==(const Matrix& o) const;

 private:
  cairo_matrix_t m_;
};

}  // namespace rt
