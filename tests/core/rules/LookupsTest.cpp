/*
 * Pins down small lookups over the game tables: which row wins among duplicates or overlapping
 * turn windows, what an unknown key gives, and which items a price allows. The tests fill the
 * tables they need and compare the answers, with a scripted random source where the number of
 * draws matters.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/random/ScriptedRandom.h"
#include "tests/core/rules/RulesFixture.h"

namespace Veltric::testing {
namespace {

class LookupsTest : public RulesTest {};

TEST_F(LookupsTest, FirstRowInTableOrderWins) {
  AddTalent(5, 1);
  AddTalent(5, 2);
  ASSERT_NE(ToolsUtil::GetTalentDataById(5), nullptr);
  EXPECT_FLOAT_EQ(ToolsUtil::GetTalentDataById(5)->values, 1);
  EXPECT_EQ(ToolsUtil::GetTalentDataById(6), nullptr);
  AddItem("1,a,,i,0,,,0,0,0,0,0");
  AddItem("2,b,,i,1,,,0,0,0,0,4");
  AddItem("3,c,,i,1,,,0,0,0,0,0");
  // The type filter goes by the last column, not the fifth: rows 1 and 3 both end in 0 and match,
  // although their fifth columns are 0 and 1.
  std::vector<int> unsold;
  for (const BagConfigData& row : ToolsUtil::GetItemDataByType(0)) unsold.push_back(row.ID);
  EXPECT_EQ(unsold, (std::vector<int>{1, 3}));
}

TEST_F(LookupsTest, BankWindowOfTheCurrentTurn) {
  BankData a, b;
  a.startTurn = 0, a.EndTurn = 10, a.loadLimit = 1;
  b.startTurn = 5, b.EndTurn = 20, b.loadLimit = 2;
  Gm().bankData = {a, b};
  EditRole([](RoleInfo& r) { r.CurrentTurn = 7; });
  // Turn 7 lies in both windows, 0 to 10 and 5 to 20, so the first bank in the list wins.
  EXPECT_EQ(ToolsUtil::GetBankData()->loadLimit, 1);
  EditRole([](RoleInfo& r) { r.CurrentTurn = 30; });
  EXPECT_EQ(ToolsUtil::GetBankData(), nullptr);
}

TEST_F(LookupsTest, TextAndColourTables) {
  struct Sign {
    int month, day;
    const char* sign;
  } signs[] = {{1, 19, "摩羯座"}, {1, 20, "水瓶座"}, {3, 20, "双鱼座"}, {12, 22, "摩羯座"}, {12, 21, "射手座"}, {13, 1, "白羊座"}};
  for (const Sign& s : signs) EXPECT_EQ(ToolsUtil::GetXingZuoByDate(s.month, s.day), s.sign) << s.month << "/" << s.day;
  EXPECT_EQ(ToolsUtil::GetStrByLevel(5), "S");
  EXPECT_EQ(ToolsUtil::GetStrByLevel(6), "");
  EXPECT_EQ(ToolsUtil::GetStrByLevel(-1), "");
  EXPECT_EQ(ToolsUtil::GetColorById(20), (Color32{245, 101, 101, 255}));
  EXPECT_EQ(ToolsUtil::GetColorById(99), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(ToolsUtil::GetPaperDataById(7, 1), nullptr);
}

TEST_F(LookupsTest, RandomItemWithinThePrice) {
  AddItem("1,keepsake,,i,0,,,0,5,0,0,0");
  AddItem("2,cheap,,i,1,,,0,10,0,0,0");
  AddItem("3,dear,,i,1,,,0,500,0,0,0");
  AddItem("4,also cheap,,i,2,,,0,10,0,0,0");
  EXPECT_EQ(ToolsUtil::GetRandomItemIdByPrice(1), 1);  // nothing affordable: the first row
  std::set<int> seen;
  // Item 1 costs 5 yet is no candidate for a price of 10; it differs from items 2 and 4 by the 0
  // in its fifth column.
  for (int i = 0; i < 50; ++i) seen.insert(ToolsUtil::GetRandomItemIdByPrice(10));
  EXPECT_EQ(seen, (std::set<int>{2, 4}));

  // One draw over the affordable items in table order; none when nothing is affordable.
  engine::ScriptedRandom script({1});
  EXPECT_EQ(ToolsUtil::GetRandomItemIdByPrice(1), 1);
  // The scripted 1 is an index into the candidates {2, 4}, hence item 4.
  EXPECT_EQ(ToolsUtil::GetRandomItemIdByPrice(10), 4);
  EXPECT_EQ(script.draws(), std::vector<engine::RandomDraw>{engine::RandomDraw::Int(0, 2)});
}

TEST_F(LookupsTest, AffectionOfAStrangerIsZero) { EXPECT_EQ(ToolsUtil::GetHaoGanVal(42), 0); }

}  // namespace
}  // namespace Veltric::testing
