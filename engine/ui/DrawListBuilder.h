#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/DrawList.h"

namespace engine {

class CanvasGroup;
class ContentSizeFitter;
class GameObject;
class Graphic;
class LayoutGroup;
class Mask;
class RectMask2D;
class Scene;

// Builds the frame's DrawList and keeps, per object, what it was built from: the components
// that matter to drawing, the rect and world matrix, the mesh in local space (its canvas-space
// vertices live in the list alone).
// Only what changed is built again, and transforms are carried down the walk, so an object's
// cost does not depend on its depth. When the frame draws the same sequence as the last one,
// only the vertices of objects that changed are written into the list (and the index buffer
// keeps its stamp); otherwise the list is assembled again from the kept meshes.
// When no scene drawn changed its structure, a frame first goes down the last walk's flat record
// of what it saw, object by object in drawing order; if nothing differs, the list stays as it is
// and the tree is not walked at all.
class DrawListBuilder {
 public:
  // Content-size fitters, then layout groups, children before parents, over the scene's active
  // objects. Which ones there are is looked up again only when the scene's structure changed.
  void ApplyLayouts(Scene& scene);

  // One frame: Begin, Add each root in drawing order, End (which draws them).
  void Begin(Vec2 canvasSize);
  void Add(GameObject& root);
  void End();

  const DrawList& list() const { return list_; }
  // Meshes built during the last frame (kept ones are not counted).
  size_t meshesBuilt() const { return meshesBuilt_; }

 private:
  // What a frame where nothing changed reads comes first, so it takes few cache lines.
  struct Node {
    ObjectTable::Handle object;  // the object this entry describes
    uint64_t frame = 0;          // last frame that drew it

    uint64_t componentsVersion = UINT64_MAX;
    Graphic* graphic = nullptr;  // the first graphic; the others in moreGraphics
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    bool hasModifiers = false;  // modifiers draw from state nobody can compare: rebuild each frame
    bool sourceChanged = false;  // the graphic said its mesh source changed before the walk asked
    std::vector<CanvasGroup*> groups;

    uint64_t parentStamp = UINT64_MAX;  // the parent's placement
    RectPlacement values;               // and its own that rect and world were computed from
    uint64_t stamp = 0;                 // renewed whenever rect or world change
    Rect rect;

    Graphic* meshOf = nullptr;
    Rect meshRect;
    Color meshColor;
    // Its canvas-space vertices (in the list only): the placement and group alpha they are
    // made with, and the last frame either changed.
    uint64_t verticesStamp = 0;
    float verticesAlpha = -1;
    uint64_t verticesFrame = 0;
    std::shared_ptr<Texture> texture;
    std::vector<UIVertex> local;  // object space, after the modifiers

    std::vector<Graphic*> moreGraphics;
    Mat4 world;
  };
  // One draw of the sequence: what the list needs to assemble it and to tell it from the last frame's.
  // Laid out without implicit padding, so the draw part compares as bytes.
  struct Entry {
    const Texture* texture = nullptr;
    uint32_t node = 0;  // node whose vertices it draws
    uint32_t vertexCount = 0;
    Vec2 uvOffset;
    Rect clip;  // all zero unless clipped
    int32_t stencilRef = 0;
    DrawCommand::Kind kind = DrawCommand::Kind::Draw;
    Material material = Material::Default;
    bool stencilInverted = false;
    bool clipped = false;
    uint8_t unused[2] = {};
    uint32_t firstVertex = 0;  // where the assembled list holds them; not part of the draw
    bool SameDraw(const Entry& o) const;
    void SetClip(const std::optional<Rect>& r);
  };
  struct WalkState {
    float alpha = 1;
    int stencil = 0;
    std::optional<Rect> clip;
  };
  // The parent's placement, read from its node only by a child that must place itself again
  // (by index: nodes_ may grow under the walk).
  struct Parent {
    uint64_t stamp = 0;
    uint32_t node = 0;
    bool root = true;
  };

  // What the last walk saw of one object, in drawing order: enough to tell that the object would
  // draw exactly as it did, without the tree and mostly without its node.
  struct Seen {
    const GameObject* object;
    Graphic* first;    // its first graphic
    Graphic* graphic;  // the one drawn, or null
    uint32_t node;
    bool more;      // canvas groups, masks or further graphics: asked of the node
    bool rebuilds;  // mesh modifiers: never the same
    bool cutout;
    bool mask, showMaskGraphic, rectMask;
    Material material;
    float alphaIn, alpha;  // group alpha from above and its own
    Vec2 uvOffset;
    Color color;
    RectPlacement values;
  };
  // A root drawn, with the structure its scene had.
  struct RootKey {
    ObjectTable::Handle object;
    const Scene* scene;
    uint64_t structure;
  };

  struct LayoutStep {
    Ref<ContentSizeFitter> fitter;
    Ref<LayoutGroup> group;
  };

  DrawList list_;
  std::vector<LayoutStep> layoutSteps_;  // in the order they apply
  const Scene* layoutScene_ = nullptr;
  uint64_t layoutVersion_ = UINT64_MAX;
  static constexpr uint32_t kNoNode = UINT32_MAX;
  std::vector<Node> nodes_;
  std::vector<uint32_t> nodeOfSlot_;  // by object slot: its node, or kNoNode
  std::vector<uint32_t> freeNodes_;
  std::vector<Entry> entries_;
  size_t cursor_ = 0;
  bool sequenceChanged_ = false;
  bool verticesChanged_ = false;
  uint64_t frame_ = 0;
  uint64_t nextStamp_ = 0;
  size_t meshesBuilt_ = 0;
  std::vector<uint32_t> drawn_, drawnBefore_;  // nodes drawn this frame and the last
  bool newlyDrawn_ = false;                    // an object not drawn last frame is drawn in this one
  std::vector<GameObject*> roots_;             // this frame's, in drawing order
  std::vector<RootKey> walked_;                // the last walk's
  std::vector<Seen> seen_;                     // by the last walk that completed, in drawing order
  size_t seenCount_ = 0;                       // those in use (the others keep their memory)
  bool seenValid_ = false;
  bool recording_ = false;  // this walk fills seen_
  bool listKept_ = false;   // the last frame left the list as it was
  size_t lastDifference_ = 0;  // where the last replay found one: likely to change again

  uint32_t NodeOf(const GameObject& o);
  bool SameRoots() const;
  bool Replay();
  bool Unchanged(const Seen& s);
  bool SameAsSeen(const Seen& s) const;
  void Build(bool record);
  static Graphic* Drawn(const Node& n);
  static void FindComponents(const GameObject& o, Node& n);
  void FindLayoutSteps(const GameObject& o);
  void Walk(GameObject& o, const WalkState& st, const Parent& parent);
  void Remember(const GameObject& o, uint32_t node, const Node& n, Graphic* g, const Mask* mask, bool rectMask,
                float alphaIn, float alpha);
  void WalkChildren(GameObject& o, const WalkState& st, const Parent& parent);
  void Place(const GameObject& o, Node& n, const Parent& parent);
  Graphic* UpdateMesh(Node& n, float alpha);
  void RebuildMesh(Node& n, Graphic& g, Color color);
  void PlaceVertices(Node& n, float alpha);
  static void WriteVertices(const Node& n, UIVertex* out, size_t count);
  void Emit(const Entry& e, bool verticesNew);
  void Assemble();
  void PatchVertices();
  void ReleaseUndrawn();
};

}  // namespace engine
