/*
 * Works the widgets of one shop row: the constructor finds the row's parts once, Init puts a good
 * on it, and the update calls switch its marks. The row holds plain pointers into the scene, so it
 * must not be used after its game object is gone.
 */
#include "campus/shops/ShopItem.h"

#include <stdexcept>
#include <string>

#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Veltric {

namespace {

// Turns a missing child into an exception that names the row and the path, so a layout mismatch
// shows up when the row is built and not at a later click.
engine::GameObject* Child(engine::GameObject* row, const char* path) {
  engine::GameObject* found = row->Find(path);
  if (!found) throw std::runtime_error("shop row " + row->name() + " has no " + path);
  return found;
}

}  // namespace

ShopItem::ShopItem(engine::GameObject* row)
    : row_(row),
      goSelect_(Child(row, "GoSelect")),
      goDone_(Child(row, "GoDone")),
      btnItem_(Child(row, "BtnItem")->GetComponent<engine::Button>()),
      btnBuy_(Child(row, "BtnBuy")->GetComponent<engine::Button>()) {}

void ShopItem::Init(const BagConfigData& good, int slot) {
  // The name label is optional, unlike the parts found in the constructor, and is blanked where a
  // row has one.
  if (auto* name = row_->Find("TxtName")) name->GetComponent<engine::Text>()->SetText("");
  configData_ = good;
  index_ = slot;
  ToolsUtil::SetSprite(btnItem_->gameObject()->GetComponent<engine::Image>(), ConstValue::ItemIconAtlas, good.image, true);
}

// The mark and the buy button are switched in opposite directions, so a sold row cannot offer its
// good again.
void ShopItem::UpdateHaveDone(bool sold) {
  isHaveDone_ = sold;
  goDone_->SetActive(sold);
  btnBuy_->gameObject()->SetActive(!sold);
}

void ShopItem::UpdateSelectStat(bool selected) { goSelect_->SetActive(selected); }

void ShopItem::SetShown(bool shown) { row_->SetActive(shown); }

}  // namespace Veltric
