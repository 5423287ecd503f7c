#include "engine/scene/Math.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}

Mat4 Mat4::Translate(Vec3 t) {
  Mat4 r;
  r.at(0, 3) = t.x;
  r.at(1, 3) = t.y;
  r.at(2, 3) = t.z;
  return r;
}

Mat4 Mat4::Scale(Vec3 s) {
  Mat4 r;
  r.at(0, 0) = s.x;
  r.at(1, 1) = s.y;
  r.at(2, 2) = s.z;
  return r;
}

Mat4 Mat4::Rotate(Vec3 e) {
  auto axis = [](int a, float degrees) {
    Mat4 r;
    if (degrees == 0) return r;
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    int i = (a + 1) % 3, j = (a + 2) % 3;
    r.at(i, i) = c;
    r.at(i, j) = -s;
    r.at(j, i) = s;
    r.at(j, j) = c;
    return r;
  };
  return axis(1, e.y) * axis(0, e.x) * axis(2, e.z);
}

// Built directly rather than as three products: every object placed in a frame makes one.
Mat4 Mat4::TRS(Vec3 t, Vec3 e, Vec3 s) {
  Mat4 r;
  if (e.x == 0 && e.y == 0 && e.z == 0) {
    r.at(0, 0) = s.x;
    r.at(1, 1) = s.y;
    r.at(2, 2) = s.z;
  } else {
    r = Rotate(e);
    const float scale[3] = {s.x, s.y, s.z};
    for (int col = 0; col < 3; ++col)
      for (int row = 0; row < 3; ++row) r.at(row, col) *= scale[col];
  }
  r.at(0, 3) = t.x;
  r.at(1, 3) = t.y;
  r.at(2, 3) = t.z;
  return r;
}

// Both affine: the last row of the product is 0 0 0 1 again, and the terms it would add are zeros.
Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 3; ++row)
      r.at(row, col) = at(row, 0) * o.at(0, col) + at(row, 1) * o.at(1, col) + at(row, 2) * o.at(2, col);
  for (int row = 0; row < 3; ++row) r.at(row, 3) += at(row, 3);
  return r;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
  return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
          at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
          at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Vec3 Mat4::MultiplyVector(Vec3 v) const {
  return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
          at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Mat4 Mat4::AffineInverse() const {
  // Invert the 3x3 part by cofactors, then the translation.
  float a = at(0, 0), b = at(0, 1), c = at(0, 2);
  float d = at(1, 0), e = at(1, 1), f = at(1, 2);
  float g = at(2, 0), h = at(2, 1), i = at(2, 2);
  float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  float det = a * A + b * B + c * C;
  Mat4 r;
  if (det == 0) {
    // Degenerate (a zero scale): nothing maps back, every point goes to the origin.
    for (int col = 0; col < 4; ++col)
      for (int row = 0; row < 3; ++row) r.at(row, col) = 0;
    return r;
  }
  float inv = 1.0f / det;
  r.at(0, 0) = A * inv;
  r.at(1, 0) = B * inv;
  r.at(2, 0) = C * inv;
  r.at(0, 1) = -(b * i - c * h) * inv;
  r.at(1, 1) = (a * i - c * g) * inv;
  r.at(2, 1) = -(a * h - b * g) * inv;
  r.at(0, 2) = (b * f - c * e) * inv;
  r.at(1, 2) = -(a * f - c * d) * inv;
  r.at(2, 2) = (a * e - b * d) * inv;
  Vec3 t = r.MultiplyVector(translation());
  r.at(0, 3) = -t.x;
  r.at(1, 3) = -t.y;
  r.at(2, 3) = -t.z;
  return r;
}

}  // namespace engine
