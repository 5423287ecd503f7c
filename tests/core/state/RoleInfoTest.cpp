/*
 * Checks that game records survive being saved and reopened, and that absent data falls back to
 * defaults. Most tests build a record, send it through a save store on disk and compare the result
 * as JSON, which covers nested lists without an equality operator on each type. The remaining ones
 * cover fresh records, older saves, the turn-to-year rule and the reset of the GameManager between
 * apps.
 */
#include "core/state/RoleInfo.h"

#include <gtest/gtest.h>

#include <limits>

#include "academics/finalexam/FinalTestScore.h"
#include "academics/thesis/LunWenData.h"
#include "academics/thesis/ThesisMaterialRecords.h"
#include "campus/phone/ChatDetailItem.h"
#include "campus/daily/DayTaskRecords.h"
#include "campus/summer/SummerRecords.h"
#include "core/state/GameManager.h"
#include "engine/save/SaveStore.h"
#include "engine/testing/Harness.h"
#include "tests/engine/save/TempDir.h"

namespace Veltric {
namespace {

// Through the save library and back from disk with a fresh store, as a slot is reopened.
template <class T>
T RoundTrip(const T& value) {
  // The directory has to outlive both stores, because the second one reads what the first one
  // wrote.
  engine::testing::TempDir dir;
  EXPECT_TRUE(engine::SaveStore(dir.path()).Save("value", value, "university1"));
  auto loaded = engine::SaveStore(dir.path()).Load<T>("value", "university1");
  EXPECT_TRUE(loaded.ok()) << loaded.error();
  // On a failed load a default value is returned, so the caller's comparisons still run and show
  // what was lost.
  return loaded.ok() ? loaded.value() : T{};
}

TEST(RoleInfo, FreshRecordHasEmptyListsAndZeroes) {
  RoleInfo role;
  EXPECT_TRUE(role.CurrentCourse.empty());
  EXPECT_TRUE(role.allCoursePro.empty());
  EXPECT_TRUE(role.BagDataList.empty());
  EXPECT_TRUE(role.equpiList.empty());
  EXPECT_EQ(role.Coins, 0);
  EXPECT_FALSE(role.isEnd);
  // An empty list must be written as [] and not as null.
  nlohmann::json j = role;
  EXPECT_TRUE(j.at("BagDataList").is_array());  // the save store always gets lists
}

TEST(RoleInfo, SaveAndLoadRoundTripKeepsEveryFieldAndNestedLists) {
  RoleInfo role;
  role.FirstName = "林";
  role.LastName = "小雨";
  role.UniversityName = "星河";
  role.BirtyMonth = 3;
  role.XueYuanId = 4;
  role.TeZiList = {1, 5, 9};
  // A number this large fits neither a 32-bit int nor a double exactly, so any detour through
  // those types would change it.
  role.Coins = std::numeric_limits<std::int64_t>::max() - 7;
  role.Memorization = 1000;
  role.CurrentCourse = {{101, 350, 1, 0}, {205, 20, 2, 0}, {301, 0, 3, 0}};
  role.allCoursePro = role.CurrentCourse;
  ItemData_SO pen;
  pen.itemId = 12;
  pen.itemName = "钢笔";
  pen.itemIcon = "item_12";
  pen.itemCount = 1;
  pen.itemType = BagItemType::WEAPON;
  role.BagDataList = {pen, ItemData_SO{}};
  // The pen sits third behind two blank entries; position has meaning here, so blanks must be
  // saved and not skipped.
  role.equpiList = {ItemData_SO{}, ItemData_SO{}, pen};
  role.GameTypeStaues = 3;
  role.LingPai = 5;
  role.isEnd = true;

  RoleInfo loaded = RoundTrip(role);
  // JSON equality cannot notice a field that is missing from the conversion on both sides, so some
  // members are also compared directly below.
  EXPECT_EQ(nlohmann::json(loaded), nlohmann::json(role));
  EXPECT_EQ(loaded.Coins, role.Coins);
  ASSERT_EQ(loaded.CurrentCourse.size(), 3u);
  EXPECT_EQ(loaded.CurrentCourse[0].CourseProgress, 350);
  ASSERT_EQ(loaded.equpiList.size(), 3u);
  EXPECT_EQ(loaded.equpiList[2].itemType, BagItemType::WEAPON);
  EXPECT_EQ(loaded.equpiList[2].itemName, "钢笔");
}

TEST(RoleInfo, OlderSaveWithoutNewerFieldsLoadsDefaults) {
  // Only two fields are present, and the coins exceed the 32-bit range.
  nlohmann::json old = {{"FirstName", "王"}, {"Coins", 5000000000LL}};
  RoleInfo role = old.get<RoleInfo>();
  EXPECT_EQ(role.FirstName, "王");
  EXPECT_EQ(role.Coins, 5000000000LL);
  EXPECT_TRUE(role.BagDataList.empty());
  EXPECT_EQ(role.LingPai, 0);
}

TEST(RoleInfo, StudyYearOfTurn) {
  // Turn 0 belongs to year 1 together with turns 1 to 24; after that each year starts one past a
  // multiple of 24, at 25, 49 and 73.
  const std::pair<int, int> cases[] = {{0, 1}, {24, 1}, {25, 2}, {48, 2}, {49, 3}, {72, 3}, {73, 4}, {92, 4}};
  for (auto [turn, year] : cases) EXPECT_EQ(RoleInfo::StudyYearOfTurn(turn), year) << turn;
}

TEST(SavedRecords, OptionalPartsAndInt64RoundTrip) {
  MatChaLunDataAllAdd slots;
  slots.matchLDData2 = MatChaLunData{7, "名人名言", 4, 12, 1, 1, 20};
  MatChaLunDataAllAdd loaded = RoundTrip(slots);
  EXPECT_FALSE(loaded.matchLJData1.has_value());
  ASSERT_TRUE(loaded.matchLDData2.has_value());
  EXPECT_EQ(loaded.matchLDData2->name, "名人名言");
  // An unset part is written as an explicit null, so its key is still present in the file.
  EXPECT_TRUE(nlohmann::json(slots).at("matchLJData1").is_null());

  // Gaps in the list keep their places: the one filled entry must come back at index 1.
  std::vector<std::optional<MatChaLunData>> merge = {std::nullopt, MatChaLunData{1, "a", 0, 1, 0, 0, 2}, std::nullopt};
  EXPECT_EQ(nlohmann::json(RoundTrip(merge)), nlohmann::json(merge));
  EXPECT_FALSE(RoundTrip(merge)[0].has_value());
  EXPECT_EQ(RoundTrip(merge)[1]->id, 1);

  ChatDetailItem line;
  // A millisecond time needs 64 bits.
  line.time = 1735689600123LL;
  line.words = "{0}，生活费到了";
  EXPECT_EQ(RoundTrip(line).time, 1735689600123LL);

  LunWenData thesis;
  thesis.PData1.title = "人工智能";
  thesis.PData1.requirementHigh = {"0_50", "2_30"};
  thesis.totalScore = 1580;
  EXPECT_EQ(nlohmann::json(RoundTrip(thesis)), nlohmann::json(thesis));

  SummerLVData trip;
  trip.isNoAttr = true;
  trip.Distances = 42;
  EXPECT_EQ(nlohmann::json(RoundTrip(trip)), nlohmann::json(trip));
  HuoGuoDianData shop;
  shop.PingJia = 4.5f;
  EXPECT_FLOAT_EQ(RoundTrip(shop).PingJia, 4.5f);
  std::vector<FinalTestScore> scores = {{101, 150, 200, 180, "F"}};
  EXPECT_EQ(nlohmann::json(RoundTrip(scores)), nlohmann::json(scores));
  std::vector<DayTaskVideo> track = {{0, 1, 85, false}, {4, 8, 87, true}};
  EXPECT_EQ(nlohmann::json(RoundTrip(track)), nlohmann::json(track));
}

// The first harness is destroyed at the end of the inner block, before the second is built. The
// values changed inside must not show up in the second app, so the instance is fetched again
// there.
TEST(GameManager, EachAppStartsWithAFreshOne) {
  {
    engine::testing::Harness h;
    GameManager& gm = GameManager::Instance();
    EXPECT_TRUE(gm.IsProdect);
    EXPECT_EQ(gm.CurrentRoleId, 0);
    EXPECT_EQ(gm.RandomNpcID, -1);
    EXPECT_EQ(gm.CurrentClassId, -1);
    EXPECT_FALSE(gm.classEndData.has_value());
    EXPECT_TRUE(gm.itemDataList.empty());
    gm.CurrentRoleId = 2;
    gm.itemDataList.emplace_back();
  }
  engine::testing::Harness h;
  EXPECT_EQ(GameManager::Instance().CurrentRoleId, 0);
  EXPECT_TRUE(GameManager::Instance().itemDataList.empty());
}

}  // namespace
}  // namespace Veltric
