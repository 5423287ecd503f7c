/*
 * Finds the detail area's widgets once in Bind and refills them on each Show, leaving the card
 * part to MaterialCardView. Bind must come first and needs a real node, since both methods use it
 * unchecked; the widgets inside it may be absent.
 */
#include "academics/thesis/MaterialDetailView.h"

#include "academics/thesis/MaterialRules.h"
#include "core/rules/ToolsUtil.h"
#include "engine/text/Numbers.h"

namespace Veltric {

namespace {

template <class T>
T* Widget(engine::GameObject* root, const char* path) {
  engine::GameObject* o = root->Find(path);
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

void MaterialDetailView::Bind(engine::GameObject* bottomNode) {
  node_ = bottomNode;
  card_ = {Widget<engine::Image>(node_, "GoDefault"), node_->Find("GoDefault/GoWanNeng"),
           Widget<engine::Text>(node_, "GoDefault/TxtLevel"), node_->Find("GoDefault/GoEffct"),
           Widget<engine::Text>(node_, "TxtName")};
  level_ = Widget<engine::Text>(node_, "TxtSLevel");
  type_ = Widget<engine::Text>(node_, "TxtSType");
  rate_ = Widget<engine::Text>(node_, "TxtSChaC");
}

void MaterialDetailView::Show(const MatChaLunData& material) {
  node_->SetActive(true);
  card_.Show(material);
  if (level_) level_->SetText(ToolsUtil::GetStrByLevel(material.level));
  if (rate_) rate_->SetText(engine::text::FormatInt(material.rate) + "%");
  // A type outside 0 to 2 has no name, so the label keeps its former text.
  if (const char* type = MaterialRules::TypeName(material.type); type && type_) type_->SetText(type);
}

}  // namespace Veltric
