#pragma once

#include <memory>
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
// The mesh is built from the current state every time it is asked for (a label reuses its last
// one while nothing it depends on changed), then handed to the mesh modifiers of the object.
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
  // Whether a screen point hits this graphic (its rect by default).
  virtual bool Raycast(Vec2 screen) const;

  Color drawColor() const;

 protected:
  // Default: one quad over the rect with the whole texture.
  virtual void OnPopulateMesh(std::vector<UIVertex>& quads);
  void AddQuad(std::vector<UIVertex>& quads, Rect pos, Rect uv, Color c) const;
};

}  // namespace engine
