#include "core/tables/TableLoader.h"

#include <gtest/gtest.h>

#include <set>

#include "core/tables/DataType.h"
#include "core/state/GameManager.h"
#include "core/tables/StaticDataManager.h"
#include "engine/testing/Harness.h"
#include "tests/core/tables/TableTextSources.h"

namespace Veltric {
namespace {

class TableLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override { StaticDataManager::ResetInstance(); }
  void TearDown() override { StaticDataManager::ResetInstance(); }
  engine::testing::Harness h;  // the lists load into its GameManager
};

TEST_F(TableLoaderTest, RegistryHoldsEachIdOnceAndLeavesOutThePlotTaskTables) {
  const auto& entries = TableRegistry::Entries();
  ASSERT_EQ(entries.size(), 67u);
  std::set<int> ids;
  std::set<int> parseOrders;
  for (const TableRegistration& entry : entries) {
    EXPECT_TRUE(ids.insert(entry.id).second) << entry.path;
    if (entry.parse != nullptr) parseOrders.insert(entry.parseOrder);
  }
  EXPECT_EQ(parseOrders.size(), 66u);
  for (int id : {DataType::None, DataType::Task, DataType::Task_Limit, DataType::Game_Limit, DataType::Talk}) {
    EXPECT_EQ(ids.count(id), 0u) << id;
  }
}

TEST_F(TableLoaderTest, FillsListsFromNonEmptyRowsInFileOrder) {
  auto tables = testing::EmptyTables();
  tables["Config/setting"] = "id,name,info,values\r\nint\r\n说明\r\n1,a,,0.5\r\n\r\n2,b,,1\r\n";
  tables["Config/Event/event_d"] = "h\nh\nh\n14013,外卖,,,,,,,,12\n14013,重复,,,,,,,,0\n";
  tables["Config/collageList"] = "h\nh\nh\n0,经济管理学院,0\n";
  TableLoadResult result = TableLoader::InItFile(testing::MapTextSource(tables));
  ASSERT_TRUE(result.ok) << result.message;

  GameManager& gm = GameManager::Instance();
  ASSERT_EQ(gm.settingListData.size(), 2u);
  EXPECT_EQ(gm.settingListData[0].id, 1);
  EXPECT_EQ(gm.settingListData[1].id, 2);
  ASSERT_EQ(gm.event_D_Data.size(), 2u);
  EXPECT_EQ(gm.event_D_Data[0].eventName, "外卖");
  EXPECT_TRUE(gm.talentList.empty());

  StaticDataManager& store = StaticDataManager::Instance();
  for (const TableRegistration& entry : TableRegistry::Entries()) {
    EXPECT_NE(store.GetTable(entry.id), nullptr) << entry.path;
  }
  EXPECT_EQ(store.GetTable(DataType::Task), nullptr);
  ASSERT_EQ(store.GetTable(DataType::Setting)->size(), 4u);  // raw rows keep the blank ones
  EXPECT_EQ(store.GetDataRowByID(DataType::CollageList, 0, 0), "0,经济管理学院,0");
}

TEST_F(TableLoaderTest, MalformedRowStopsWithOneMessageAndLoadsNothing) {
  auto good = testing::EmptyTables();
  good["Config/setting"] = "h\nh\nh\n1,a,,0.5\n";
  ASSERT_TRUE(TableLoader::InItFile(testing::MapTextSource(good)).ok);

  auto bad = good;
  bad["Config/setting"] = "h\nh\nh\n1,a,,0.5\n2,b,,1\n";
  bad["Config/talent"] = "h\nh\nh\n1,学霸,,0,0,0.1\n2,夜猫子,,0,x,0\n";
  TableLoadResult result = TableLoader::InItFile(testing::MapTextSource(bad));
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "配置表 Config/talent 第5行第5列无法读取：不是整数：\"x\"");
  // The earlier, complete load is still in place.
  EXPECT_EQ(GameManager::Instance().settingListData.size(), 1u);
  EXPECT_TRUE(GameManager::Instance().talentList.empty());
  EXPECT_EQ(StaticDataManager::Instance().GetTable(DataType::Setting)->size(), 2u);  // one row, one empty last row
}

TEST_F(TableLoaderTest, MissingTableStopsTheLoad) {
  auto tables = testing::EmptyTables();
  tables.erase("Config/ending/speical_event");
  TableLoadResult result = TableLoader::InItFile(testing::MapTextSource(tables));
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("Config/ending/speical_event"), std::string::npos);
  EXPECT_EQ(StaticDataManager::Instance().GetTable(DataType::Setting), nullptr);
}

}  // namespace
}  // namespace Veltric
