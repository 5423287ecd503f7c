/*
 * Builds whole sets of configuration tables in memory and runs them through the table loader, to
 * pin down which rule cells it accepts and how it reports one it refuses. Each test starts from
 * the empty tables, replaces the texts it needs and hands the map to the loader as its source. A
 * good set must fill the GameManager lists; a bad one must fail with an exact message and leave
 * the checked static table absent.
 */
#include <gtest/gtest.h>

#include "core/state/GameManager.h"
#include "core/tables/DataType.h"
#include "core/tables/StaticDataManager.h"
#include "core/tables/TableLoader.h"
#include "engine/testing/Harness.h"
#include "tests/core/tables/TableTextSources.h"

namespace Veltric {
namespace {

// The rule-cell check runs at the end of every table load.
class RuleCellValidatorTest : public ::testing::Test {
 protected:
  engine::testing::Harness h;  // the lists load into its GameManager
};

constexpr const char* kHeaders = "h\nh\nh\n";

TEST_F(RuleCellValidatorTest, WellFormedAndEmptyCellsLoad) {
  auto tables = testing::EmptyTables();
  // Row 3 has "|x" as its requirement: the first element is empty, so the malformed "x" after it
  // is not an error.
  tables["Config/Event/event_a"] = std::string(kHeaders) + "1,a,,,a_6:v_1|b_27:c_-3,,,,,\n2,b,,,,,,,,\n3,c,,,|x,,,,,\n";
  tables["Config/food/deliveryfood"] = std::string(kHeaders) + "1,面,f,15,,a_9:b_-5|a_7:b_2.5,,0,20\n";
  // Item 30 has two ids, 13 and 6, but three amounts; the surplus 7 is accepted. Item 31 has no
  // pairs at all.
  tables["Config/item"] = std::string(kHeaders) + "30,围巾,,i,2,13|6,10|100|7,0,50,0,0,0\n31,证,,i,0,,,0,0,0,0,0\n";
  const engine::Status result = TableLoader::InItFile(testing::MapTextSource(tables));
  ASSERT_TRUE(result.ok()) << result.message();
  EXPECT_EQ(GameManager::Instance().event_A_Data.size(), 3u);
}

TEST_F(RuleCellValidatorTest, AMalformedCellStopsTheLoadNamingTableLineAndColumn) {
  struct Case {
    const char* name;
    const char* path;
    std::string rows;
    std::string message;
  };
  const Case cases[] = {
      {"requirement cell after a blank line", "Config/Event/event_a", "1,a,,,a_6:v_1,,,,,\n\n2,b,,,a_6:v_1|a_x:v_1,,,,,\n",
       "配置表 Config/Event/event_a 第6行第5列无法读取：条件 \"a_6:v_1|a_x:v_1\"：\"a_x:v_1\" 的编号 \"x\" 不是整数"},
      {"empty later element", "Config/Event/event_b", "1,a,,,a_6:v_1|,,,,,\n",
       "配置表 Config/Event/event_b 第4行第5列无法读取：条件 \"a_6:v_1|\"：\"\" 不是 标签_编号:标签_数值 的形式"},
      {"requirement with decimals", "Config/ending/ending", "1,a,0,a_6:v_1.5,0,0,\n",
       "配置表 Config/ending/ending 第4行第4列无法读取：条件 \"a_6:v_1.5\"：\"a_6:v_1.5\" 的数值 \"1.5\" 不是整数"},
      {"effect cell of a dialogue line", "Config/Event/event_a_config", "1,a,1,0,,,0,话,0,0,0,0,,,,,,a_7:b_2|a_7b_2,0,0,\n",
       "配置表 Config/Event/event_a_config 第4行第18列无法读取：效果 \"a_7:b_2|a_7b_2\"：\"a_7b_2\" 不是 标签_编号:标签_数值 的形式"},
      {"effect cell of a dish", "Config/food/deliveryfood", "1,面,f,15,,a_9:b_-5,9_-5,0,20\n",
       "配置表 Config/food/deliveryfood 第4行第7列无法读取：效果 \"9_-5\"：\"9_-5\" 不是 标签_编号:标签_数值 的形式"},
      {"item pair without an amount", "Config/item", "30,围巾,,i,2,13,10,0,50,0,0,0\n32,坏,,i,1,13|7,5,0,0,0,0,0\n",
       "配置表 Config/item 第5行第7列无法读取：物品 32 的第 2 对属性没有数值"},
      {"item id not a number", "Config/item", "33,坏,,i,1,a,5,0,0,0,0,0\n",
       "配置表 Config/item 第4行第6列无法读取：物品 33 的第 1 对属性编号 \"a\" 不是整数"},
      {"bar maximum of 0", "Config/playerStats", "1,金钱,初始金钱,2000,0\n3,压力,初始压力,20,0\n",
       "配置表 Config/playerStats 第5行第5列无法读取：属性 3 的最大值 0 不大于 0，进度条无法显示"},
  };
  for (const Case& c : cases) {
    auto tables = testing::EmptyTables();
    tables[c.path] = kHeaders + c.rows;
    const engine::Status result = TableLoader::InItFile(testing::MapTextSource(tables));
    EXPECT_FALSE(result.ok()) << c.name;
    EXPECT_EQ(result.message(), c.message) << c.name;
    EXPECT_EQ(StaticDataManager::Instance().GetTable(DataType::CollageList), nullptr) << c.name << ": nothing loaded";
  }
}

}  // namespace
}  // namespace Veltric
