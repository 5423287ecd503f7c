/*
 * Gives the person tests a prepared role and short ways to fill the bag, open screens and operate
 * them by tap or drag. The data helpers load the saved role, change it and save it again, while
 * the screen helpers advance the virtual clock so that the interface can react. Tests therefore
 * arrange the role first, then open a panel, act, and read the role back from the save.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "campus/bag/BagManager.h"
#include "campus/person/PanelPerson.h"
#include "startup/boot/StartupComponents.h"
#include "tests/turnloop/hub/HubFixture.h"

namespace Veltric::testing {

// Slot 1 in play on the shipped tables, with helpers for the bag and the screens of this area.
class PersonTest : public HubTest {
 public:
  void SetUp() override {
    HubTest::SetUp();
    RegisterStartupComponents();
    EditRole([](RoleInfo& r) {
      r.GameTypeStaues = 3;  // free time: the activity menu is offered
      r.LingPai = 5;
      r.XingXiangVal = 50;
      r.Fatigue = 40;
    });
  }
  // Changes the saved role without telling an open panel, so call it before opening the sheet. The
  // slot must lie inside the bag list.
  void Put(int slot, int itemId) {
    RoleInfo role = Role();
    role.BagDataList[static_cast<size_t>(slot)] = Piece(itemId);
    ToolsUtil::SaveRole(role);
  }
  // Writes the worn item directly and leaves the role's values alone, whereas dragging a shirt on
  // in the sheet also raises XingXiangVal.
  void Wear(int slot, int itemId) {
    RoleInfo role = Role();
    role.equpiList[static_cast<size_t>(slot)] = Piece(itemId);
    ToolsUtil::SaveRole(role);
  }
  // An id without a table row still gives a piece with that id and a count of 1, but name, icon
  // and type keep their defaults.
  static ItemData_SO Piece(int itemId) {
    const BagConfigData* row = BagManager::Instance().GetItemConfigById(itemId);
    ItemData_SO piece;
    piece.itemId = itemId;
    piece.itemCount = 1;
    if (row) {
      piece.itemName = row->name;
      piece.itemIcon = row->image;
      piece.itemType = static_cast<BagItemType>(row->type);
    }
    return piece;
  }
  int BagAt(int slot) { return Role().BagDataList[static_cast<size_t>(slot)].itemId; }
  int WornAt(int slot) { return Role().equpiList[static_cast<size_t>(slot)].itemId; }
  // Counts slots, not pieces: one slot holding a stack of three adds 1.
  int Count(int itemId) {
    int n = 0;
    for (const ItemData_SO& s : Role().BagDataList) n += s.itemId == itemId;
    return n;
  }
  // Overwrites the whole bag, including anything placed by Put before.
  void FillBag(int itemId = 12) {
    RoleInfo role = Role();
    for (ItemData_SO& s : role.BagDataList) s = Piece(itemId);
    ToolsUtil::SaveRole(role);
  }

  // A failed open is recorded as a test failure but does not stop the test; the caller then gets
  // null.
  template <class P>
  P* OpenPanel() {
    auto opened = panels().Open<P>(std::any{}, engine::PanelManager::kCommon);
    EXPECT_TRUE(opened) << opened.status().message();
    h.Step();
    return opened ? *opened : nullptr;
  }
  // The sheet on its bag tab.
  PanelPerson* OpenBag() {
    PanelPerson* sheet = OpenPanel<PanelPerson>();
    EXPECT_TRUE(ui.Tap(kSheet + "/Frame/BtnBag"));
    h.Step();
    return sheet;
  }
  static std::string BagSlot(int i) { return kSheet + "/Frame/Panel2/BagView/Slot" + std::to_string(i) + "/BagItem"; }
  static std::string EquipSlot(int i) { return kSheet + "/Frame/GoTopBag/Equip" + std::to_string(i) + "/BagItem"; }
  // Drags the item view at `from` onto the centre of the object at `to`.
  bool DragTo(const std::string& from, const std::string& to) {
    engine::GameObject* a = h.app().scene().Find(from);
    engine::GameObject* b = h.app().scene().Find(to);
    if (!a || !b) return false;
    const engine::Rect ra = a->transform().worldRect(), rb = b->transform().worldRect();
    // The drag is given as an offset between centres: from (100, 200) to (400, 150) it is (300,
    // -50).
    const bool done = ui.Drag(from, rb.center().x - ra.center().x, rb.center().y - ra.center().y);
    h.Step();
    return done;
  }
  bool Confirm() {
    // Gives the alert a second to appear before its button is looked up.
    h.RunFor(1);
    const bool tapped = ui.Tap(PathOf("UIRoot/Pop/PanelAlert", "BtnConfirm"));
    h.Step();
    return tapped;
  }

  // Path of the first object of that name below root (for layouts owned elsewhere).
  std::string PathOf(const std::string& root, const std::string& name) {
    // Depth first, with a parent tested before its children; std::function lets the lambda call
    // itself.
    std::function<engine::GameObject*(engine::GameObject*)> find = [&](engine::GameObject* o) -> engine::GameObject* {
      if (o->name() == name) return o;
      for (size_t i = 0; i < o->childCount(); ++i)
        if (engine::GameObject* f = find(o->child(i))) return f;
      return nullptr;
    };
    engine::GameObject* top = h.app().scene().Find(root);
    engine::GameObject* found = top ? find(top) : nullptr;
    // With no match the result is still a readable path, so the tap that uses it fails instead of
    // this helper.
    return found ? found->Path() : root + "/" + name;
  }
  std::string Toast() {
    // Moves the clock by 1.5 seconds, so other timers run on as well.
    h.RunFor(1.5);
    return ui.Text("UIRoot/Pop/PanelToast/bg/TxtTip");
  }
  // Closes the toast, which covers the screen while it shows.
  void ToastGone() {
    ui.Tap("UIRoot/Pop/PanelToast/mask");
    h.RunFor(0.5);
  }

  static inline const std::string kSheet = "UIRoot/Common/PanelPerson";
};

}  // namespace Veltric::testing
