/*
 * Plays one turn in town through the panels themselves and checks that coins, bag, knowledge and
 * loan agree at the end. The role starts on turn 5 with 1000 coins, and the helpers tap nodes by
 * path as a player would. Deposit, loan, two purchases and a meal all move the same coin balance,
 * so the expected sums depend on the whole sequence. Settlements on turns 5 and 11 follow, and the
 * second takes an instalment.
 */
#include <gtest/gtest.h>

#include <string>

#include "campus/bank/PanelBank.h"
#include "campus/food/PanelFood.h"
#include "campus/food/PanelFoodEnd.h"
#include "campus/shops/PanelCake.h"
#include "campus/shops/PanelSchoolMart.h"
#include "campus/shops/ShopStock.h"
#include "core/GameSetup.h"
#include "core/ui/PanelConf.h"
#include "core/ui/ScreenDirectory.h"
#include "engine/random/ScriptedRandom.h"
#include "tests/turnloop/settlement/SettlementFixture.h"

namespace Veltric::testing {
namespace {

using Lines = std::vector<std::string>;
const std::string kBank = "UIRoot/Common/PanelBank/Frame/";

class OneTurnInTown : public SettlementTest {
 protected:
  void SetUp() override {
    SettlementTest::SetUp();
    ASSERT_TRUE(GameSetup::LoadTables(h.app()).ok());
    Gm().IsProdect = false;
    EditRole([](RoleInfo& r) {
      r.CurrentTurn = 5;
      r.GameTypeStaues = static_cast<int>(GameTypeStaue::DormIng);
      r.Coins = 1000;
    });
  }
  // A failed ASSERT leaves this helper but not the calling test, which goes on with the digits
  // typed so far.
  void Type(const std::string& digits) {
    for (char d : digits) ASSERT_TRUE(ui.Tap(kBank + "Keypad/NumList/BtnNum" + std::string(1, d)));
  }
  void Confirm() {
    h.RunFor(0.5);
    ASSERT_TRUE(ui.Tap("UIRoot/Pop/PanelAlert/Frame/BtnConfirm"));
  }
  void Buy(const char* shop) {
    ASSERT_TRUE(ui.Tap(std::string("UIRoot/Common/") + shop + "/ItemList/Item0/BtnBuy"));
    ASSERT_TRUE(ui.Tap(std::string("UIRoot/Common/") + shop + "/BtnClose"));
    h.Step();
  }
  // Adds 1 for each slot holding the item, so a slot's itemCount plays no part.
  int BagCount(int itemId) {
    int n = 0;
    for (const ItemData_SO& slot : Role().BagDataList) n += slot.itemId == itemId;
    return n;
  }
};

// The story opens the bank and two shops by system type, the hub opens take-away food; the
// settlement later takes the loan's first instalment.
TEST_F(OneTurnInTown, DepositLoanTwoShopsAMealAndTheInstalment) {
  h.app().bus().Send(EventCheckSystem{9});
  ASSERT_TRUE(panels().IsOpen<PanelBank>());
  Type("300");
  ASSERT_TRUE(ui.Tap(kBank + "BtnCunKuan"));
  Confirm();
  ASSERT_TRUE(ui.Tap(kBank + "BtnDaiK"));
  Type("1000");
  ASSERT_TRUE(ui.Tap(kBank + "BtnDaiKuan"));
  Confirm();
  ASSERT_TRUE(ui.Tap(kBank + "BtnClose"));
  h.Step();
  // 1000 - 300 deposited + 1000 borrowed = 1700.
  EXPECT_EQ(Role().Coins, 1700);

  h.app().bus().Send(EventCheckSystem{5});
  ASSERT_TRUE(panels().IsOpen<PanelCake>());
  // Buy taps Item0, so the first stock row is the one whose price and id are checked at the end.
  const BagConfigData cake = ShopStock::CakeStock()[0];
  Buy("PanelCake");
  h.app().bus().Send(EventCheckSystem{6});
  ASSERT_TRUE(panels().IsOpen<PanelSchoolMart>());
  const BagConfigData good = ShopStock::MartShelves(false)[0][0];
  Buy("PanelSchoolMart");

  ASSERT_TRUE(ScreenDirectory::Get().OpenScreen(PanelConf::PanelFood).ok());
  h.Step();
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelFood/Frame/GoOneMenu/MenuParent1/Store1"));
  h.Step();
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelFood/Frame/GoTwoMenu/MenuParent2/Dish1"));
  Confirm();
  h.RunFor(0.5);
  ASSERT_TRUE(ui.Tap("UIRoot/Pop/PanelAlert/Frame/BtnCancel"));  // pay in coins
  ASSERT_NE(talk(), nullptr) << "the delivery plays";
  {
    // The scripted rolls last as long as this block, so the talks must be tapped through inside
    // it.
    engine::ScriptedRandom rolls({50, 99});  // nothing spilt, the meal arrives well
    ASSERT_TRUE(TapThroughTalks());
  }
  ASSERT_TRUE(panels().IsOpen<PanelFoodEnd>());
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelFoodEnd/bg/BtnDone"));

  const std::int64_t spent = 1700 - cake.values - good.values - 15;
  EXPECT_EQ(Role().Coins, spent);
  EXPECT_EQ(Role().KnowLedge, 2);
  EXPECT_EQ(BagCount(cake.ID), 1);
  EXPECT_EQ(BagCount(good.ID), 1);

  AtTurn(5);
  EXPECT_EQ(Settle(), Lines{}) << "nothing falls due in the loan's own turn";
  panels().Close<PanelProcessing>();
  h.Step();
  AtTurn(11);
  // The test moves the turn by itself, so it also has to set the done mark back to false before
  // settling again.
  Save(K::save_keyTurnProcessDone, false);
  const Lines lines = Settle();
  // Six months at 0.5% give floor(1.005^6 x 500) = 515 for each of two instalments, which leaves
  // one to pay.
  EXPECT_NE(std::ranges::find(lines, "偿还了515元银行贷款"), lines.end());
  EXPECT_EQ(Role().Coins, spent - 515);
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_KeyRoleHuanKCount), 1);
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyRoleBankSaveMoney), 300);
}

}  // namespace
}  // namespace Veltric::testing
