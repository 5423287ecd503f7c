/*
 * Builds a graphic's quads: BuildMesh empties the buffer, stores the rect, lets OnPopulateMesh
 * fill in the vertices and then runs the object's mesh modifiers over them. The rect is stored
 * first because OnPopulateMesh reads it through meshRect().
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"

namespace engine {

std::vector<UIVertex> Graphic::BuildMesh() {
  std::vector<UIVertex> quads;
  BuildMesh(transform().rect(), quads);
  return quads;
}

void Graphic::BuildMesh(Rect rect, std::vector<UIVertex>& quads, bool modifiers) {
  quads.clear();
  meshRect_ = rect;
  OnPopulateMesh(quads);
  if (!modifiers) return;
  gameObject()->ForEachComponent<IMeshModifier>([&](IMeshModifier& m) {
    auto* c = dynamic_cast<Component*>(&m);
    // A disabled modifier is skipped; one that is not a Component has no enabled state and runs.
    if (!c || c->enabled()) m.ModifyMesh(quads);
  });
}

void Graphic::OnPopulateMesh(std::vector<UIVertex>& quads) { AddQuad(quads, meshRect(), {0, 0, 1, 1}, drawColor()); }

void Graphic::AddQuad(std::vector<UIVertex>& quads, Rect p, Rect uv, Color c) const {
  // uv rects have v = 0 at the top row, positions y up: the bottom edge samples uv.y + height.
  quads.push_back({{p.x, p.y}, {uv.x, uv.y + uv.height}, c});
  quads.push_back({{p.x, p.y + p.height}, {uv.x, uv.y}, c});
  quads.push_back({{p.x + p.width, p.y + p.height}, {uv.x + uv.width, uv.y}, c});
  quads.push_back({{p.x + p.width, p.y}, {uv.x + uv.width, uv.y + uv.height}, c});
}

}  // namespace engine
