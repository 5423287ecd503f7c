/*
 * Draws sprites and plain textures as quads, whole or partly filled. OnPopulateMesh trims the
 * position and uv rects by the same share, so a linear fill cuts the picture instead of squeezing
 * it; a radial fill goes to AddRadial as a fan. MeshSourceChanged compares the fields the mesh
 * depends on with those of the last call, so an unchanged mesh can be kept.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/app/App.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Image::SetSprite(const std::string& atlas, const std::string& name) {
  sprite_ = App::HasCurrent() ? App::Current().Service<AssetStore>().LoadSprite(atlas, name) : nullptr;
}

void Image::SetNativeSize() {
  if (sprite_) transform().SetSize(sprite_->size);
}

std::shared_ptr<Texture> Image::mainTexture() const {
  return sprite_ && sprite_->texture ? sprite_->texture : Texture::White();
}

bool Image::MeshSourceChanged() {
  // Runs before the IsExactly test, so the stored values are refreshed for derived classes too;
  // those report a change every time, as their own fields are not compared here.
  bool changed = source_.Changed({sprite_.get(), type, fillMethod, fillOrigin, fillAmount, fillClockwise});
  if (changed) sourceSprite_ = sprite_;
  return changed || !IsExactly<Image>();
}

void Image::OnPopulateMesh(std::vector<UIVertex>& quads) {
  Rect pos = meshRect();
  Rect uv = sprite_ ? sprite_->uv : Rect{0, 0, 1, 1};
  Color c = drawColor();
  if (type == Type::Simple) {
    AddQuad(quads, pos, uv, c);
    return;
  }
  float f = std::clamp(fillAmount, 0.0f, 1.0f);
  if (f <= 0) return;
  if (fillMethod == FillMethod::Horizontal) {
    float w = pos.width * f, uw = uv.width * f;
    if (fillOrigin == 1) {
      // Right origin: with width 200 and f 0.25, w is 50 and x moves by 150; uv.x moves by the
      // same share.
      pos.x += pos.width - w;
      uv.x += uv.width - uw;
    }
    pos.width = w;
    uv.width = uw;
    AddQuad(quads, pos, uv, c);
  } else if (fillMethod == FillMethod::Vertical) {
    float h = pos.height * f, uh = uv.height * f;
    if (fillOrigin == 0) uv.y += uv.height - uh;  // bottom part of the picture: v grows downwards
    else pos.y += pos.height - h;
    pos.height = h;
    uv.height = uh;
    AddQuad(quads, pos, uv, c);
  } else {
    AddRadial(quads, pos, uv, c);
  }
}

// The circle is cut in angle steps; each step is a quad degenerate at the centre, so the fill
// stays within the same quad stream as everything else.
void Image::AddRadial(std::vector<UIVertex>& quads, Rect pos, Rect uv, Color c) const {
  constexpr int kSteps = 64;
  float f = std::clamp(fillAmount, 0.0f, 1.0f);
  const float pi = std::numbers::pi_v<float>;
  // Origins bottom, right, top, left; angles are measured y up, so clockwise means decreasing.
  float start = -pi / 2 + static_cast<float>(std::clamp(fillOrigin, 0, 3)) * pi / 2;
  float dir = fillClockwise ? -1.0f : 1.0f;
  Vec2 centre = pos.center();
  auto edgePoint = [&](float angle) {
    // Point where the ray from the centre at angle leaves the rect.
    float dx = std::cos(angle), dy = std::sin(angle);
    // A ray along an axis never meets the sides parallel to it; the huge value lets the other
    // distance win in min and avoids dividing by nearly zero.
    float sx = std::abs(dx) > 1e-6f ? (pos.width / 2) / std::abs(dx) : 1e30f;
    float sy = std::abs(dy) > 1e-6f ? (pos.height / 2) / std::abs(dy) : 1e30f;
    float s = std::min(sx, sy);
    return Vec2{centre.x + dx * s, centre.y + dy * s};
  };
  auto vertex = [&](Vec2 p) {
    float u = uv.x + (p.x - pos.x) / pos.width * uv.width;
    float v = uv.y + (1 - (p.y - pos.y) / pos.height) * uv.height;
    return UIVertex{p, {u, v}, c};
  };
  // The step count follows the fill, so a step stays at 5.625 degrees or less: f 0.25 gives 16
  // steps over 90 degrees, f 0.01 gives one step of 3.6.
  int steps = std::max(1, static_cast<int>(std::ceil(kSteps * f)));
  float total = 2 * pi * f;
  for (int i = 0; i < steps; ++i) {
    float a0 = start + dir * total * static_cast<float>(i) / static_cast<float>(steps);
    float a1 = start + dir * total * static_cast<float>(i + 1) / static_cast<float>(steps);
    Vec2 p0 = edgePoint(a0), p1 = edgePoint(a1);
    Vec2 mid = edgePoint((a0 + a1) / 2);  // keeps rect corners inside the fan
    quads.push_back(vertex(centre));
    quads.push_back(vertex(p0));
    quads.push_back(vertex(mid));
    quads.push_back(vertex(p1));
  }
}

void RawImage::SetNativeSize() {
  // Size of the part shown: a 1024 wide texture with uvRect.width 0.5 gives 512.
  if (texture) transform().SetSize({texture->width() * uvRect.width, texture->height() * uvRect.height});
}

bool RawImage::MeshSourceChanged() {
  bool changed = source_.Changed({texture.get(), uvRect});
  if (changed) sourceTexture_ = texture;
  return changed || !IsExactly<RawImage>();
}

void RawImage::OnPopulateMesh(std::vector<UIVertex>& quads) { AddQuad(quads, meshRect(), uvRect, drawColor()); }

}  // namespace engine
