/*
 * Tests the rules of role creation without any panel: the attribute split, name checks, birthday
 * limits, the talent draw and the check of the loaded tables. Random parts are tested in two ways.
 * Many fixed seeds show that limits hold for whatever is drawn, and scripted numbers fix each draw
 * so that the exact result can be compared. The table tests load the shipped data and then damage
 * one thing at a time.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "core/rules/ToolsUtil.h"
#include "core/state/GameManager.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "startup/rolecreate/AttributeRoll.h"
#include "startup/rolecreate/Birthday.h"
#include "startup/rolecreate/RoleCreateTables.h"
#include "startup/rolecreate/RoleNameCheck.h"
#include "startup/rolecreate/TalentRoll.h"
#include "tests/core/GameHarness.h"

namespace Veltric {
namespace {

// The result adds up to the requested total plus kMinTotal, since each value starts from kBase.
// Seeds are fixed, so the total and seed printed on a failure are enough to repeat it.
TEST(AttributeRollTest, EverySeedSumsToTheTotalWithinTheRangeAndFloor) {
  for (int total : {1, 100, 200, 300, 399, 400}) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
      engine::Random::Seed(seed);
      const auto values = AttributeRoll::Roll(total);
      EXPECT_EQ(std::accumulate(values.begin(), values.end(), 0), total + AttributeRoll::kMinTotal)
          << "total " << total << " seed " << seed;
      for (int v : values) {
        EXPECT_GE(v, AttributeRoll::kBase);
        EXPECT_LE(v, AttributeRoll::kBase + AttributeRoll::kMaxPart);
      }
    }
  }
}

// An empty alert means that the entries pass. release switches on the stricter checks.
struct NameCase {
  const char* name;
  RoleNameCheck::Entries entries;
  bool release;
  const char* alert;
};

class RoleNameCheckTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(RoleNameCheckTest, GivesTheFirstFailingAlert) {
  // 坏 stands for a filtered word.
  auto filtered = [](const std::string& t) { return t.find("坏") != std::string::npos; };
  EXPECT_EQ(RoleNameCheck::FirstFailure(GetParam().entries, GetParam().release, filtered), GetParam().alert);
}

// Several rows fix an order or a limit of the checks. 坏 with a given name of three characters
// reports the surname's word, so that check precedes the length check. The college "x" passes in
// release, so the Chinese-only rule does not cover it. The \xF0 character is one code point but
// two UTF-16 units; with "a" that makes three, over the limit of two.
INSTANTIATE_TEST_SUITE_P(
    Table, RoleNameCheckTest,
    ::testing::Values(
        NameCase{"TwoAndTwoPass", {"欧阳", "小明", "锦官", "经济管理学院"}, true, ""},
        NameCase{"FilteredSurnameWinsOverLength", {"坏", "小明明", "锦官", "x"}, true, "姓包含非法字符"},
        NameCase{"FilteredGivenName", {"张", "坏", "锦官", "x"}, true, "名包含非法字符"},
        NameCase{"FilteredWhole", {"张", "三", "锦官", "x"}, true, ""},
        NameCase{"SurnameTooLong", {"欧阳明", "三", "锦官", "x"}, true, "姓不能超过两个字"},
        NameCase{"GivenNameTooLong", {"张", "三四五", "锦官", "x"}, true, "名不能超过两个字"},
        NameCase{"CharacterOutsideBmpCountsTwice", {"\xF0\xA0\x80\x80" "a", "三", "锦官", "x"}, false, "姓不能超过两个字"},
        NameCase{"UniversitySevenLong", {"张", "三", "一二三四五六七", "x"}, true, "大学名不能超过六个字"},
        NameCase{"CollegeSevenLongInRelease", {"张", "三", "锦官", "一二三四五六七"}, true, "专业名称不能超过六个字"},
        NameCase{"CollegeSevenLongInDevelopment", {"张", "三", "锦官", "一二三四五六七"}, false, ""},
        NameCase{"LatinSurname", {"A", "三", "锦官", "x"}, true, "请输入中文字符"},
        NameCase{"DigitGivenName", {"张", "3", "锦官", "x"}, true, "请输入中文字符"},
        NameCase{"FullWidthDigit", {"张", "\xEF\xBC\x91", "锦官", "x"}, true, "请输入中文字符"},
        NameCase{"LatinUniversity", {"张", "三", "MIT", "x"}, true, "请输入中文字符"},
        NameCase{"EmptyNamesInRelease", {"", "", "锦官", "x"}, true, "请输入中文字符"},
        NameCase{"EmptyNamesInDevelopment", {"", "", "锦官", "x"}, false, "" }),
    [](const auto& info) { return std::string(info.param.name); });

// The ideographic space is three bytes in UTF-8 and has to be removed as a unit. Both kinds are
// mixed here, and a name made of spaces alone becomes empty.
TEST(RoleNameCheckTrimTest, RemovesAsciiAndIdeographicSpace) {
  EXPECT_EQ(RoleNameCheck::Trim(" \xE3\x80\x80张\xE3\x80\x80 "), "张");
  EXPECT_EQ(RoleNameCheck::Trim("\xE3\x80\x80"), "");
}

struct DayCase {
  int month, day, expectMonth, expectDay;
};

// ClampDay gets the month as typed, so it must also cope with 13 and 0. February ends at 28, with
// no leap years, as the birthday has no year.
TEST(BirthdayTest, ClampsMonthAndDay) {
  for (const DayCase& c : {DayCase{13, 1, 12, 1}, DayCase{0, 1, 1, 1}, DayCase{2, 31, 2, 28}, DayCase{4, 31, 4, 30},
                           DayCase{7, 31, 7, 31}, DayCase{2, 0, 2, 1}, DayCase{5, -3, 5, 1}}) {
    EXPECT_EQ(Birthday::ClampMonth(c.month), c.expectMonth);
    EXPECT_EQ(Birthday::ClampDay(c.month, c.day), c.expectDay) << c.month << "/" << c.day;
  }
}

// Only the ID and the group matter for the draw; the name is made from the ID and the rest stays
// empty or 0.
TalentData T(int id, int group) { return TalentData{id, "t" + std::to_string(id), "", group, 0, 0}; }

// Copies the IDs out at once. The tests call this in the same expression that creates the
// temporary table, which is gone when that expression ends.
std::vector<int> Ids(const std::vector<const TalentData*>& picked) {
  std::vector<int> ids;
  for (const TalentData* t : picked) ids.push_back(t->ID);
  return ids;
}

// 1 of group 1, 2 of group 2, group 3 with 2 talents, group 0 with 10: N - |A| - |B| = 12.
std::vector<TalentData> Table() {
  // There are 15 rows, and 15 - 1 - 2 gives the 12. Group 3 has 2 of those, so its share is 2/12.
  std::vector<TalentData> t{T(1, 1), T(2, 2), T(3, 2), T(30, 3), T(31, 3)};
  for (int i = 0; i < 10; ++i) t.push_back(T(100 + i, 0));
  return t;
}

TEST(TalentRollTest, OnePerFixedGroupAGroupOnItsShareThenDistinctFill) {
  // A pick, B pick (index 1), group 3 roll 0.1 < 2/12, its pick, then 7 fill positions.
  engine::ScriptedRandom script({0, 1, 0.1, 1, 9, 0, 0, 0, 0, 0, 0});
  // Fill picks take an index and move the last entry into the gap. Index 9 gives 109 and index 0
  // gives 100; 108 then sits at index 0, so further zeros give 108, 107, 106, 105 and 104.
  const auto ids = Ids(TalentRoll::RandomTen(Table()));
  EXPECT_EQ(ids, (std::vector<int>{1, 3, 31, 109, 100, 108, 107, 106, 105, 104}));
}

TEST(TalentRollTest, AtTheBoundaryProbabilityTheGroupIsLeftOut) {
  // The third number equals group 3's share exactly, and the comparison is strictly less, so the
  // group is skipped. Its place goes to the fill group, which therefore needs eight numbers
  // instead of seven.
  std::vector<double> script{0, 0, 2.0 / 12.0};
  for (int i = 0; i < 8; ++i) script.push_back(0);
  engine::ScriptedRandom random(script);
  const auto ids = Ids(TalentRoll::RandomTen(Table()));
  EXPECT_EQ(ids.size(), 10u);
  EXPECT_EQ(std::count_if(ids.begin(), ids.end(), [](int id) { return id == 30 || id == 31; }), 0);
}

// There is no group 3 here, so no share is rolled and the script needs four numbers: two fixed
// picks and two fills. The draw ends when the fill group is empty.
TEST(TalentRollTest, ASmallFillGroupGivesFewerThanTen) {
  std::vector<TalentData> t{T(1, 1), T(2, 2), T(100, 0), T(101, 0)};
  engine::ScriptedRandom random({0, 0, 1, 0});
  EXPECT_EQ(Ids(TalentRoll::RandomTen(t)), (std::vector<int>{1, 2, 101, 100}));
}

TEST(TalentRollTest, ExcludedTalentsAreNeverRolledAgain) {
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    engine::Random::Seed(seed);
    const auto ids = Ids(TalentRoll::RandomTen(Table(), {100, 101, 3}));
    for (int kept : {100, 101, 3}) EXPECT_EQ(std::count(ids.begin(), ids.end(), kept), 0);
    // With 3 excluded, group 2 has only talent 2 left, so the second pick is the same for each
    // seed.
    EXPECT_EQ(ids[1], 2);
  }
}

struct TablesTest : ::testing::Test {
  testing::GameHarness h;
  void SetUp() override { ASSERT_TRUE(GameSetup::LoadTables(h.app())); }
  // Points into the live settings list, so a write through it changes what Check sees. An ID that
  // is not there gives null.
  SettingData* Setting(int id) {
    for (auto& s : GameManager::Instance().settingListData)
      if (s.id == id) return &s;
    return nullptr;
  }
};

TEST_F(TablesTest, ShippedTablesPassAndBadRowsAreRefusedWithAMessage) {
  EXPECT_TRUE(RoleCreateTables::Check());
  Setting(0)->values = 501;
  engine::Status tooHigh = RoleCreateTables::Check();
  // 501 is too high and 100 too low; the message has to name the row at fault.
  EXPECT_FALSE(tooHigh);
  EXPECT_NE(tooHigh.message().find("第0行"), std::string::npos) << tooHigh.message();
  Setting(0)->values = 100;
  EXPECT_FALSE(RoleCreateTables::Check());
  // Put back to a valid value so that the next refusal can only come from the talents.
  Setting(0)->values = 300;
  auto& talents = GameManager::Instance().talentList;
  // The draw takes one talent from group 2 every time, so a table without that group must be
  // refused.
  std::erase_if(talents, [](const TalentData& t) { return t.group == 2; });
  EXPECT_FALSE(RoleCreateTables::Check());
}

TEST_F(TablesTest, MissingStatRowIsRefused) {
  auto& stats = GameManager::Instance().playerStaueListData;
  // Removes one stat row and expects its number in the message.
  std::erase_if(stats, [](const PlayerStaueData& s) { return s.id == 13; });
  engine::Status missing = RoleCreateTables::Check();
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.message().find("13"), std::string::npos);
}

}  // namespace
}  // namespace Veltric
