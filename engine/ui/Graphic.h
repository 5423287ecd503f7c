#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/DrawList.h"

namespace engine {

// A component on the same object as a graphic that rewrites its vertices whenever the
// geometry is rebuilt (letter spacing, effects). Quads come 4 vertices each (bottom-left,
// top-left, top-right, bottom-right) in the object's local space.
struct IMeshModifier {
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(std::vector<UIVertex>& quads) = 0;
};

// Base of everything that draws: colour, raycast target, material and texture offset.
// The mesh is built from the current state whenever it is asked for; the frame's draw walk keeps
// the last one while nothing it is built from changed (see MeshSourceChanged), then hands it to
// the mesh modifiers of the object.
class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;
  Material material = Material::Default;
  Vec2 uvOffset{0, 0};
  // Inside a mask, draw only outside the mask's shape (the cut-out variant).
  bool cutout = false;

  // Tint applied on top of color by a selectable's state (pressed, disabled...).
  Color stateTint{1, 1, 1, 1};

  virtual std::shared_ptr<Texture> mainTexture() const { return Texture::White(); }
  // Local-space quads after the modifiers.
  std::vector<UIVertex> BuildMesh();
  // The same into a reused buffer, for a caller that already knows the object's rect and
  // whether the object has mesh modifiers (looking for them costs more than a label's mesh).
  void BuildMesh(Rect rect, std::vector<UIVertex>& quads, bool modifiers = true);
  // Whether a point hits this graphic (its rect by default). The point is in the object's local
  // space and rect is the object's rect, both worked out by the caller's walk down the tree.
  virtual bool Raycast(Vec2 local, Rect rect) const { return rect.Contains(local); }

  Color drawColor() const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a};
  }

  // Whether anything the mesh or the texture is built from, besides the rect and the colours,
  // changed since the last call (the first call says yes). The default always says yes: only a
  // graphic that knows every field it draws from can keep its mesh between frames.
  virtual bool MeshSourceChanged() { return true; }

 protected:
  // Default: one quad over the rect with the whole texture.
  virtual void OnPopulateMesh(std::vector<UIVertex>& quads);
  void AddQuad(std::vector<UIVertex>& quads, Rect pos, Rect uv, Color c) const;
  // The rect the mesh being built covers.
  Rect meshRect() const { return meshRect_; }
  // For a MeshSourceChanged override: a class derived from the one that overrides it may draw
  // from fields that override cannot see.
  template <class Self>
  bool IsExactly() const { return typeid(*this) == typeid(Self); }

 private:
  Rect meshRect_;
};

// Remembers the last value of what a mesh is built from; Changed refreshes it.
template <class T>
class MeshSource {
 public:
  bool Changed(const T& now) {
    if (known_ && last_ == now) return false;
    last_ = now;
    known_ = true;
    return true;
  }
  // A copied graphic builds its own first mesh.
  MeshSource() = default;
  MeshSource(const MeshSource&) {}
  MeshSource& operator=(const MeshSource&) = delete;

 private:
  T last_{};
  bool known_ = false;
};

}  // namespace engine
