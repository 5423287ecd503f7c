/*
 * Small value types for placing and colouring scene objects, with Lerp to blend numbers and
 * vectors. Defaults are neutral: zero for vectors and rectangles, opaque white for Color, identity
 * for Mat4. Matrix products apply right to left, so in parent * local a point goes through local
 * first.
 */
#pragma once

#include <array>
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }  // component-wise, as anchors need
  bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vec2 xy() const { return {x, y}; }
  bool operator==(const Vec3&) const = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

// Axis-aligned rectangle: position is the minimum corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // All four edges count as inside, so a point on the border shared by two touching rectangles is
  // in both.
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  bool operator==(const Rect&) const = default;
};

// Column-major 4x4 affine matrix (the last row stays 0 0 0 1); points are column vectors.
struct Mat4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  // Columns lie one after another: at(0, 3), the x translation, is m[12].
  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }

  static Mat4 Translate(Vec3 t);
  static Mat4 Scale(Vec3 s);
  // Rotation from Euler angles in degrees, applied z, then x, then y.
  static Mat4 Rotate(Vec3 eulerDegrees);
  // Translate(t) * Rotate(eulerDegrees) * Scale(s).
  static Mat4 TRS(Vec3 t, Vec3 eulerDegrees, Vec3 s);

  Mat4 operator*(const Mat4& o) const;
  Vec3 MultiplyPoint(Vec3 p) const;
  // Leaves out the translation that MultiplyPoint adds, so it suits directions and axis lengths,
  // not positions.
  Vec3 MultiplyVector(Vec3 v) const;
  Mat4 AffineInverse() const;
  Vec3 translation() const { return {at(0, 3), at(1, 3), at(2, 3)}; }
};

// t is not clamped: Lerp(10, 20, 1.5) gives 25, past the end value.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }

}  // namespace engine
