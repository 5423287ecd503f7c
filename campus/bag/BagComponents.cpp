/*
 * Registers factories through which a layout attaches the bag's slot and drag components to its
 * objects. Most factories only add the component. A drag view also refers to other objects of the
 * layout, so those paths go through Link, which puts off the lookup until the context runs its
 * deferred work.
 */
#include "campus/bag/BagComponents.h"

#include "campus/bag/BagContainer.h"
#include "campus/bag/BagItemHolder.h"
#include "campus/bag/BagItemUI.h"
#include "campus/bag/DragItem.h"
#include "engine/ui/Layout.h"

namespace Veltric {

namespace {

using json = nlohmann::json;

// A property naming another object of the layout, set once the tree exists.
template <class Set>
void Link(DragItem* drag, const json& p, const char* key, engine::LayoutContext& ctx, Set set) {
  const std::string path = engine::Layout::Read<std::string>(p, key, "");
  if (path.empty()) return;
  // The callback can outlive the component, so it holds a Ref it can test instead of the raw
  // pointer.
  engine::Ref<DragItem> self(drag);
  // ctx is captured by reference, so the deferred work has to run while the layout context still
  // exists.
  ctx.Defer([self, path, &ctx, set] {
    if (!self) return;
    if (engine::GameObject* o = ctx.Resolve(path)) set(*self, o);
  });
}

}  // namespace

void RegisterBagComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register("BagContainer", [](engine::GameObject& o, const json&, engine::LayoutContext&) {
    o.AddComponent<BagContainer>();
  });
  ComponentRegistry::Register("BagItemHolder", [](engine::GameObject& o, const json& p, engine::LayoutContext&) {
    // 6 is BAG, so an entry without itemType makes a bag slot.
    o.AddComponent<BagItemHolder>()->itemType = static_cast<BagItemType>(engine::Layout::Read<int>(p, "itemType", 6, 0, 6));
  });
  ComponentRegistry::Register("BagItemUI", [](engine::GameObject& o, const json&, engine::LayoutContext&) {
    o.AddComponent<BagItemUI>();
  });
  ComponentRegistry::Register("DragItem", [](engine::GameObject& o, const json& p, engine::LayoutContext& ctx) {
    auto* drag = o.AddComponent<DragItem>();
    Link(drag, p, "dragCanvas", ctx, [](DragItem& d, engine::GameObject* t) { d.dragCanvas = t; });
    Link(drag, p, "bagListUI", ctx, [](DragItem& d, engine::GameObject* t) { d.bagListUI = t->GetComponent<BagContainer>(); });
    Link(drag, p, "equipListUI", ctx, [](DragItem& d, engine::GameObject* t) { d.equipListUI = t->GetComponent<BagContainer>(); });
  });
}

}  // namespace Veltric
