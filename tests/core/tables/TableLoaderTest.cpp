/*
 * Checks the whole load from text source to typed lists, using tables held in memory. Each test
 * starts from EmptyTables, replaces or removes a few texts and passes them to
 * TableLoader::InItFile, then looks at GameManager and StaticDataManager. The rule behind most
 * checks is that a load takes effect completely or not at all: after a failure, both hold what
 * they held before. The reported failure must also be the same one however many threads parse the
 * tables.
 */
#include "core/tables/TableLoader.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/state/GameManager.h"
#include "core/tables/DataType.h"
#include "core/tables/StaticDataManager.h"
#include "engine/testing/Harness.h"
#include "tests/core/tables/TableTextSources.h"

namespace Veltric {
namespace {

// A fresh App per test, so the table store starts empty.
class TableLoaderTest : public ::testing::Test {
 protected:
  engine::testing::Harness h;  // the store and the lists load into its services
};

TEST_F(TableLoaderTest, RegistryHoldsEachIdOnceAndLeavesOutThePlotTaskTables) {
  const auto& entries = TableRegistry::Entries();
  // One more than the number of parse orders below, because the college table is kept as raw rows
  // only.
  ASSERT_EQ(entries.size(), 67u);
  std::set<int> ids;
  std::set<int> parseOrders;
  for (const TableRegistration& entry : entries) {
    // insert() reports false in .second for an id that is already in the set, which gives the path
    // of the second table using it.
    EXPECT_TRUE(ids.insert(entry.id).second) << entry.path;
    // An entry without a parse function takes no part in parsing, so its order is not collected.
    // Two parsed tables with the same order would shrink the set.
    if (entry.parse != nullptr) parseOrders.insert(entry.parseOrder);
  }
  EXPECT_EQ(parseOrders.size(), 66u);
  for (int id : {DataType::None, DataType::Task, DataType::Task_Limit, DataType::Game_Limit, DataType::Talk}) {
    EXPECT_EQ(ids.count(id), 0u) << id;
  }
}

TEST_F(TableLoaderTest, FillsListsFromNonEmptyRowsInFileOrder) {
  auto tables = testing::EmptyTables();
  // Windows line endings with a blank line between the rows. The raw store gets four rows: the two
  // data rows, the blank one and the empty one after the last line break. The list gets two.
  tables["Config/setting"] = "id,name,info,values\r\nint\r\n说明\r\n1,a,,0.5\r\n\r\n2,b,,1\r\n";
  // Both rows have the same id, and both must arrive in the list, in file order. The typed lists
  // do not drop duplicates.
  tables["Config/Event/event_d"] = "h\nh\nh\n14013,外卖,,,,,,,,12\n14013,重复,,,,,,,,0\n";
  tables["Config/collageList"] = "h\nh\nh\n0,经济管理学院,0\n";
  engine::Status status = TableLoader::InItFile(testing::MapTextSource(tables));
  ASSERT_TRUE(status.ok()) << status.message();

  GameManager& gm = GameManager::Instance();
  ASSERT_EQ(gm.settingListData.size(), 2u);
  EXPECT_EQ(gm.settingListData[0].id, 1);
  EXPECT_EQ(gm.settingListData[1].id, 2);
  ASSERT_EQ(gm.event_D_Data.size(), 2u);
  EXPECT_EQ(gm.event_D_Data[0].eventName, "外卖");
  EXPECT_TRUE(gm.talentList.empty());

  StaticDataManager& store = StaticDataManager::Instance();
  // Goes through the registry, so the table without a parser is covered as well as those left
  // empty by this test.
  for (const TableRegistration& entry : TableRegistry::Entries()) {
    EXPECT_NE(store.GetTable(entry.id), nullptr) << entry.path;
  }
  EXPECT_EQ(store.GetTable(DataType::Task), nullptr);
  ASSERT_EQ(store.GetTable(DataType::Setting)->size(), 4u);  // raw rows keep the blank ones
  EXPECT_EQ(store.GetDataRowByID(DataType::CollageList, 0, 0), "0,经济管理学院,0");
}

TEST_F(TableLoaderTest, MissingTableStopsTheLoad) {
  auto tables = testing::EmptyTables();
  // The text source then answers nullopt for this path, which is different from an empty text: the
  // load ends with AbsentKey and not with a format error.
  tables.erase("Config/ending/speical_event");
  engine::Status status = TableLoader::InItFile(testing::MapTextSource(tables));
  EXPECT_EQ(status.code(), engine::ErrorCode::AbsentKey);
  EXPECT_NE(status.message().find("Config/ending/speical_event"), std::string::npos);
  // The settings text was available, yet it must not be visible after the load has failed on
  // another table.
  EXPECT_EQ(StaticDataManager::Instance().GetTable(DataType::Setting), nullptr);
}

TEST_F(TableLoaderTest, AFreshAppStartsFromAnEmptyStore) {
  ASSERT_TRUE(TableLoader::InItFile(testing::MapTextSource(testing::EmptyTables())).ok());
  ASSERT_NE(StaticDataManager::Instance().GetTable(DataType::Setting), nullptr);
  // Built while the fixture's own Harness is still alive. From here on Instance() must resolve to
  // the new app's store, which has loaded nothing.
  engine::testing::Harness next;
  EXPECT_EQ(StaticDataManager::Instance().GetTable(DataType::Setting), nullptr);
}

// One table of the load replaced by a hostile text; the load must stop with this message and
// leave the complete load before it untouched.
struct HostileCase {
  const char* name;
  const char* path;
  std::string text;
  // The full expected text. Lines are counted from 1 with the three header lines included, and
  // columns from 1 as well, while RowReader counts columns from 0.
  std::string message;
};

// Test output names the case, not its bytes.
void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

// Takes its parameter through WithParamInterface, because TestWithParam would bring in a second
// ::testing::Test base next to the one of TableLoaderTest.
class HostileTableTest : public TableLoaderTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileTableTest, StopsWithTheTableLineAndColumnAndLoadsNothing) {
  auto good = testing::EmptyTables();
  good["Config/setting"] = "h\nh\nh\n1,a,,0.5\n";
  good["Config/collageList"] = "h\nh\nh\n0,经济管理学院,0\n";
  // This first load must succeed, as it sets up the state that the failing load has to leave
  // alone.
  ASSERT_TRUE(TableLoader::InItFile(testing::MapTextSource(good)).ok());

  auto bad = good;
  bad["Config/talent"] = "h\nh\nh\n1,学霸,,0,0,0.1\n";  // parsed after the settings, parsed fine
  // Has to come after the talent row above. Where the case breaks Config/talent itself, its text
  // replaces that row; in the other cases the valid talent row stays in the load.
  bad[GetParam().path] = GetParam().text;
  engine::Status status = TableLoader::InItFile(testing::MapTextSource(bad));
  EXPECT_EQ(status.code(), engine::ErrorCode::Format);
  EXPECT_EQ(status.message(), GetParam().message);

  // A load that appended its settings before failing would give 2 here. The empty talent list
  // shows that rows parsed without error are held back too.
  EXPECT_EQ(GameManager::Instance().settingListData.size(), 1u);
  EXPECT_TRUE(GameManager::Instance().talentList.empty());
  EXPECT_EQ(StaticDataManager::Instance().GetTable(DataType::Setting)->size(), 2u);  // one row, one empty last row
  EXPECT_EQ(StaticDataManager::Instance().GetDataRowByID(DataType::CollageList, 0, 0), "0,经济管理学院,0");
}

const std::string kTalent = "配置表 Config/talent ";
const std::string kColleges = "配置表 Config/collageList ";
// Starts in the middle of the sentence, because each case puts the line and column numbers in
// front of it.
const std::string kNoHeaders = "列无法读取：表头行为空，找不到三行表头";

INSTANTIATE_TEST_SUITE_P(
    Tables, HostileTableTest,
    ::testing::Values(
        HostileCase{"EmptyFile", "Config/talent", "", kTalent + "第1行第1" + kNoHeaders},
        HostileCase{"CarriageReturnsOnly", "Config/talent", "\r\r\r", kTalent + "第1行第1" + kNoHeaders},
        HostileCase{"CarriageReturnLines", "Config/talent", "\r\n\r\n\r\n1,学霸,,0,0,0.1\r\n",
                    kTalent + "第1行第1" + kNoHeaders},
        HostileCase{"BlankThirdHeader", "Config/talent", "h\nh\n\n1,学霸,,0,0,0.1\n", kTalent + "第3行第1" + kNoHeaders},
        HostileCase{"OneLine", "Config/talent", "h", kTalent + "第2行第1列无法读取：文件只有 1 行，找不到三行表头"},
        HostileCase{"TwoLines", "Config/talent", "h\nh", kTalent + "第3行第1列无法读取：文件只有 2 行，找不到三行表头"},
        HostileCase{"StrayByteInText", "Config/talent", "h\nh\nh\n1,学霸,,0,0,0.1\n2,夜\xFF猫,,0,0,0\n",
                    kTalent + "第5行第2列无法读取：不是有效的 UTF-8 文本"},
        HostileCase{"TruncatedCharacterAtTheEndOfTheFile", "Config/ending/ending", "h\nh\nh\n80001,学术之路,10,,3,9,第一行\xE5\xA4",
                    "配置表 Config/ending/ending 第4行第7列无法读取：不是有效的 UTF-8 文本"},
        HostileCase{"OverlongSlash", "Config/talent", "h\nh\nh\n1,a\xC0\xAF,,0,0,0.1\n",
                    kTalent + "第4行第2列无法读取：不是有效的 UTF-8 文本"},
        HostileCase{"EncodedSurrogate", "Config/talent", "h\nh\nh\n1,\xED\xA0\x80,,0,0,0.1\n",
                    kTalent + "第4行第2列无法读取：不是有效的 UTF-8 文本"},
        HostileCase{"InvalidTextInARawTable", "Config/collageList", "h\nh\nh\n0,经济\x80学院,0\n",
                    kColleges + "第4行第2列无法读取：不是有效的 UTF-8 文本"},
        HostileCase{"TextInAnIntegerCell", "Config/talent", "h\nh\nh\n1,学霸,,0,0,0.1\n2,夜猫子,,0,x,0\n",
                    kTalent + "第5行第5列无法读取：不是整数：\"x\""},
        HostileCase{"IntegerOutOfRange", "Config/talent", "h\nh\nh\n99999999999,学霸,,0,0,0.1\n",
                    kTalent + "第4行第1列无法读取：不是整数：\"99999999999\""},
        HostileCase{"TooFewCells", "Config/talent", "h\r\nh\r\nh\r\n1,学霸\r\n",
                    kTalent + "第4行第3列无法读取：该行只有 2 列"}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// Several broken tables at once, loaded on 1, 2 and 8 threads: the tables are parsed side by
// side, yet the load must report what a load of one table after the other reports.
struct SeveralFaultsCase {
  const char* name;
  std::map<std::string, std::string> broken;  // path -> rows after the three header lines
  // The single failure to report, although more than one table in the case is broken.
  std::string message;
};

void PrintTo(const SeveralFaultsCase& c, std::ostream* out) { *out << c.name; }

class SeveralFaultsTest : public TableLoaderTest, public ::testing::WithParamInterface<SeveralFaultsCase> {};

// Makes a table long enough that its error is found late, while other threads are already done
// with the short tables.
std::string ManyRows(const std::string& row, int count) {
  std::string rows;
  for (int i = 0; i < count; ++i) rows += row;
  return rows;
}

TEST_P(SeveralFaultsTest, ReportsTheSameFailureOnAnyNumberOfThreads) {
  auto tables = testing::EmptyTables();
  for (const auto& [path, rows] : GetParam().broken) tables[path] = "h\nh\nh\n" + rows;
  // All three loads run in the same app. Each one fails and must leave the store empty, so the
  // next starts from the same state.
  for (size_t threads : {1u, 2u, 8u}) {
    const engine::Status status = TableLoader::InItFile(testing::MapTextSource(tables), threads);
    EXPECT_EQ(status.code(), engine::ErrorCode::Format) << threads << " threads";
    EXPECT_EQ(status.message(), GetParam().message) << threads << " threads";
    EXPECT_EQ(StaticDataManager::Instance().GetTable(DataType::Setting), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, SeveralFaultsTest,
    ::testing::Values(
        // The long table is parsed first but comes last in parse order.
        SeveralFaultsCase{"FirstParseFailureInParseOrder",
                          {{"Config/setting", "1,a,,0.5\nx,b,,1\n"},
                           {"Config/ending/speical_event", ManyRows("90001,烟花,3,0,0\n", 300) + "y,坏,3,0,0\n"}},
                          "配置表 Config/setting 第5行第1列无法读取：不是整数：\"x\""},
        SeveralFaultsCase{"ParseFailureBeforeRuleCellFailure",
                          {{"Config/Event/event_a", "1,a,,,a_x:v_1,,,,,\n"}, {"Config/dailyQuest", "x\n"}},
                          "配置表 Config/dailyQuest 第4行第1列无法读取：不是整数：\"x\""},
        // event_o is parsed before the summer table but loaded after it.
        SeveralFaultsCase{"FirstRuleCellFailureInLoadOrder",
                          {{"Config/Event/event_o", "1,a,,,a_x:v_1,,,,,\n"},
                           {"Config/summerVacation/event_aftersummerVacation", "2,b,,,b_y:v_1,,,,,\n"}},
                          "配置表 Config/summerVacation/event_aftersummerVacation 第4行第5列无法读取：条件 "
                          "\"b_y:v_1\"：\"b_y:v_1\" 的编号 \"y\" 不是整数"}),
    [](const ::testing::TestParamInfo<SeveralFaultsCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Veltric
