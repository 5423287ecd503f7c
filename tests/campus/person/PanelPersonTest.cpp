/*
 * Drives the student sheet through taps and checks the saved role afterwards: selling and using
 * bag items, the talent and attribute page, the thesis box, and the restart of a save slot. The
 * tests prepare the role before opening the sheet, so the panel starts from the state they wrote.
 * Questions go through the alert and refusals through a toast, which has to be dismissed before
 * the next tap can reach the sheet.
 */
#include "academics/thesis/LunWenData.h"
#include "startup/rolecreate/PanelRoleCreate.h"
#include "tests/campus/person/PersonFixture.h"

namespace Veltric::testing {
namespace {

struct SaleCase {
  const char* name;
  int item;          // in bag slot 0
  bool sold;
  int coinsGained;
};

class SheetSale : public PersonTest, public ::testing::WithParamInterface<SaleCase> {};

TEST_P(SheetSale, SellsAfterTheConfirmForAFifthOfThePrice) {
  const SaleCase& c = GetParam();
  // Two filled slots are needed: once slot 0 is sold, slot 5 is the one marked next, and the last
  // check shows it was not sold along with it.
  Put(0, c.item);
  Put(5, 21);
  OpenBag();
  ::testing::internal::CaptureStderr();
  // No slot is tapped first, so this relies on the sheet having selected the first filled slot
  // when its bag tab opened.
  ASSERT_TRUE(ui.Tap(kSheet + "/Frame/Panel2/TipArea/GoTip/BtnSellItem"));

  ASSERT_TRUE(Confirm());
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(BagAt(0), c.sold ? 0 : c.item);
  // The role starts with 2000 coins, so the shirt must leave 2024, the notebook 2001, and the
  // refused card 2000.
  EXPECT_EQ(Role().Coins, 2000 + c.coinsGained);
  if (!c.sold) {
    EXPECT_EQ(Toast(), PanelPerson::kCannotSell);
    ToastGone();
  }
  // The first filled slot is marked again, but sell acts only after a new tap.
  ASSERT_TRUE(ui.Tap(kSheet + "/Frame/Panel2/TipArea/GoTip/BtnSellItem"));
  h.Step();
  EXPECT_FALSE(ui.IsActive("UIRoot/Pop/PanelAlert")) << "no selection, no question";
  EXPECT_EQ(BagAt(5), 21);
}

// The name field becomes part of the test's name, so it may hold only letters, digits and
// underscores and must be unique in the list.
INSTANTIATE_TEST_SUITE_P(Sheet, SheetSale,
                         ::testing::Values(SaleCase{"ShirtFor24", 20, true, 24}, SaleCase{"NotebookFor1", 12, true, 1},
                                           SaleCase{"StudentCardCannotBeSold", 1, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Item 1 is the keepsake and item 10 the consumable. The refusal comes without an alert, while the
// accepted use needs Confirm and lowers Fatigue from 40 to 30. The tip is hidden afterwards even
// though slot 0 is still filled.
TEST_F(PersonTest, UsingAConsumableAppliesItAndAKeepsakeIsRefused) {
  Put(0, 1);
  Put(1, 10);
  OpenBag();
  ASSERT_TRUE(ui.Tap(kSheet + "/Frame/Panel2/TipArea/GoTip/BtnUseItem"));
  h.Step();
  EXPECT_FALSE(ui.IsActive("UIRoot/Pop/PanelAlert")) << "a keepsake is refused without a question";
  EXPECT_EQ(BagAt(0), 1);
  EXPECT_EQ(Toast(), PanelPerson::kCannotUse);
  ToastGone();
  ASSERT_TRUE(ui.Tap(BagSlot(1)));
  h.Step();
  ASSERT_TRUE(ui.Tap(kSheet + "/Frame/Panel2/TipArea/GoTip/BtnUseItem"));
  ASSERT_TRUE(Confirm());
  EXPECT_EQ(BagAt(1), 0);
  EXPECT_EQ(Role().Fatigue, 30);
  EXPECT_FALSE(ui.IsActive(kSheet + "/Frame/Panel2/TipArea/GoTip"));
}

TEST_F(PersonTest, ProfileShowsTalentsByRarityAndAttributeBars) {
  EditRole([](RoleInfo& r) {
    r.TeZiList = {Gm().talentList[0].ID, Gm().talentList[1].ID, Gm().talentList[2].ID};
    r.KnowLedge = 1000;
    r.Logic = 10;
  });
  OpenPanel<PanelPerson>();
  // Three talents are saved, so entries 0 to 2 show and 3 to 9 stay hidden.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(ui.IsActive(kSheet + "/Frame/Panel1/GoTianFu/Item" + std::to_string(i)), i < 3) << i;
  const TalentData& t = Gm().talentList[1];
  EXPECT_EQ(ui.IsActive(kSheet + "/Frame/Panel1/GoTianFu/Item1/GoColorYellow"), t.rarity == 2);
  EXPECT_EQ(ui.IsActive(kSheet + "/Frame/Panel1/GoTianFu/Item1/GoColorZs"), t.rarity == 1);
  ASSERT_TRUE(ui.Tap(kSheet + "/Frame/Panel1/GoTianFu/Item1"));
  EXPECT_EQ(ui.Text(kSheet + "/Frame/Panel1/GoTianTip/TxtTianTip"), t.info);
  // The expected fills follow the square root of value / 1000: 10 gives sqrt(0.01) = 0.1 and 250
  // gives sqrt(0.25) = 0.5, so low values still show a visible bar.
  EXPECT_FLOAT_EQ(PanelPerson::AttributeFill(0), 0.0f);
  EXPECT_FLOAT_EQ(PanelPerson::AttributeFill(10), 0.1f);
  EXPECT_FLOAT_EQ(PanelPerson::AttributeFill(250), 0.5f);
  EXPECT_FLOAT_EQ(PanelPerson::AttributeFill(1000), 1.0f);
  EXPECT_EQ(ui.Text(kSheet + "/Frame/Panel1/TxtAtt1Val"), "1000");
}

TEST_F(PersonTest, ThesisBoxOpensInTheFourthYearWithSavedProgress) {
  ChooseCourses();
  LunWenData t;
  t.type = 2;
  t.PData1.title = "城市记忆";
  t.PData2.title = "文化传承";
  t.PLiZi.title = "老街区";
  t.ChaChong = 30;
  t.lunDianPoint = 8;
  ToolsUtil::SaveData(K::save_keyLunWenTitleData, t);
  ToolsUtil::SaveData(K::save_keyLunChaChongPro, 12.5f);
  EditRole([](RoleInfo& r) { r.CurrentXueQi = 3; });
  OpenPanel<PanelPerson>();
  EXPECT_TRUE(ui.IsActive(kSheet + "/Frame/Panel3/GoBomLock") || !ui.IsActive(kSheet + "/Frame/Panel3"));
  // The course tab has not been tapped here, so the box's own flag is read instead of its
  // visibility, which also depends on its parents.
  EXPECT_FALSE(h.app().scene().Find(kSheet + "/Frame/Panel3/GoLunWen")->activeSelf());
  panels().Close<PanelPerson>();
  h.Step();
  EditRole([](RoleInfo& r) { r.CurrentXueQi = 4; });
  OpenPanel<PanelPerson>();
  ASSERT_TRUE(ui.Tap(kSheet + "/Frame/BtnKeCheng"));
  EXPECT_TRUE(ui.IsActive(kSheet + "/Frame/Panel3/GoLunWen"));
  // The name is put together from three saved titles in the order PData1, PLiZi, PData2.
  EXPECT_EQ(ui.Text(kSheet + "/Frame/Panel3/GoLunWen/TxtLunName"), "城市记忆--以老街区为例,论文化传承");
  // The separately saved progress of 12.5 stands over the thesis's own ChaChong of 30; the line
  // below likewise shows lunDianPoint as its limit.
  EXPECT_EQ(ui.Text(kSheet + "/Frame/Panel3/GoLunWen/TxtChaChong"), "12.5/30");
  EXPECT_EQ(ui.Text(kSheet + "/Frame/Panel3/GoLunWen/TxtChongYing"), "0/8");
  EXPECT_EQ(ui.Text(kSheet + "/Frame/Panel3/GoLunWen/TxtTotalJD"), "0/10");
}

// A screen whose destroy hook saves into the role file, as some study screens do.
struct SavesOnDestroy : engine::Component {
  // The value is irrelevant: a write after the deletion would be enough to bring the slot's file
  // back.
  void OnDestroy() override { ToolsUtil::SaveData("save_keyProbe", 1); }
};

TEST_F(PersonTest, RestartClosesScreensFirstThenDeletesOnlyThisSlotAndOpensRoleCreation) {
  RoleInfo other;
  other.FirstName = "二号";
  // Slot 2 is written through the store with its own key and file, because slot 1 is the one in
  // play.
  ASSERT_TRUE(ToolsUtil::Store().Save(ToolsUtil::SlotKey(K::save_keyRoleInfo, 2), other, ToolsUtil::RoleFile(2)).ok());
  ToolsUtil::SaveCommon(K::save_keyCommonShuChongCount, 300);
  PanelPerson* sheet = OpenPanel<PanelPerson>();
  // Attached to the sheet's own object, so the hook fires when the restart closes the sheet.
  sheet->gameObject()->AddComponent<SavesOnDestroy>();
  Gm().IsProdect = false;  // the video's reward comes at once
  ASSERT_TRUE(ui.Tap(kSheet + "/Frame/Panel1/BtnResetBuild"));
  h.Step();
  ASSERT_TRUE(ui.Tap(PathOf("UIRoot/Common/PanelSmallVideo", "BtnCommonVideo")));
  h.RunFor(0.2);
  Gm().IsProdect = true;
  EXPECT_FALSE(panels().IsOpen<PanelPerson>());
  EXPECT_TRUE(panels().IsOpen<PanelRoleCreate>());
  EXPECT_FALSE(ToolsUtil::ISExistFile(1)) << "no destroy hook wrote the deleted slot back";
  EXPECT_TRUE(ToolsUtil::ISExistFile(2));
  EXPECT_EQ(Gm().tempRoleId, 1);
  EXPECT_EQ(ToolsUtil::LoadCommonOr<int>(K::save_keyCommonShuChongCount, 0), 300);
}

}  // namespace
}  // namespace Veltric::testing
