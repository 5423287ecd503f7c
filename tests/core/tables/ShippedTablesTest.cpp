/*
 * Loads the real CSV tables from the source tree's assets folder and checks that no row is lost or
 * added between the raw store and the typed lists. One TableLoader::InItFile call fills both
 * sides: StaticDataManager keeps the raw rows, GameManager the parsed lists. The test then joins
 * the two by table id and compares each list's length with the number of non-blank raw rows. The
 * Harness has to exist before the load, because both Instance() calls resolve to state that
 * belongs to its app.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/tables/DataType.h"
#include "core/state/GameManager.h"
#include "core/tables/IdxTables.h"
#include "core/tables/StaticDataManager.h"
#include "core/tables/TableLoader.h"
#include "core/tables/TableRowParser.h"
#include "engine/testing/Harness.h"
#include "tests/core/tables/TableTextSources.h"

namespace Veltric {
namespace {

// The plain size of a raw table is too large to compare with a list, because raw rows keep blank
// lines and the empty row after a final line break. Three data rows with a line break after the
// last one are four raw rows, and this returns 3.
size_t NonEmptyRows(const std::vector<std::string_view>& rows) {
  size_t count = 0;
  for (std::string_view row : rows) count += IsBlankTableRow(row) ? 0 : 1;
  return count;
}

// Each typed table's list, by table id, to compare with the raw rows.
std::map<int, size_t> ListSizes(const GameManager& gm) {
  // A std::map built from a list silently keeps the first of two entries with the same id. A table
  // pasted in under an id already used here would therefore vanish from the comparison; the check
  // on the map's size in the test catches that.
  return {
      {DataType::Setting, gm.settingListData.size()}, {DataType::Talent, gm.talentList.size()},
      {DataType::PlayerStues, gm.playerStaueListData.size()}, {DataType::CourseElective, gm.courseElectiveData.size()},
      {DataType::SkipClass, gm.skipDataList.size()}, {DataType::ClassBehaviour, gm.classBehaviorLits.size()},
      {DataType::NPCList, gm.npcList.size()}, {DataType::ProcessingEvent, gm.processingData.size()},
      {DataType::TalentProcessedEvent, gm.talenEventData.size()}, {DataType::AfterDormStageEvent, gm.event_A_Data.size()},
      {DataType::AfterDormStageConfig, gm.event_A_Config.size()}, {DataType::BeforeDormStageEvent, gm.event_B_Data.size()},
      {DataType::BeforeDormStageConfig, gm.event_B_Config.size()}, {DataType::ClassStageEvent, gm.event_C_Data.size()},
      {DataType::ClassStageConfig, gm.event_C_Config.size()}, {DataType::DormIngEvent, gm.event_D_Data.size()},
      {DataType::DormIngConfig, gm.event_D_Config.size()}, {DataType::MainStageEvent, gm.event_M_Data.size()},
      {DataType::MainStageConfig, gm.event_M_Config.size()}, {DataType::BeforeSummerEvent, gm.event_BSummer_Data.size()},
      {DataType::BeforeSummerConfig, gm.event_BSummer_Config.size()}, {DataType::SummerEvent, gm.event_MSummer_Data.size()},
      {DataType::SummerConfig, gm.event_MSummer_Config.size()}, {DataType::EndSummerEvent, gm.event_ASummer_Data.size()},
      {DataType::EndSummerConfig, gm.event_ASummer_Config.size()}, {DataType::BeforeWinterEvent, gm.event_BWinter_Data.size()},
      {DataType::BeforeWinterConfig, gm.event_BWinter_Config.size()}, {DataType::WinterEvent, gm.event_MWinter_Data.size()},
      {DataType::WinterConfig, gm.event_MWinter_Config.size()}, {DataType::EndWinterEvent, gm.event_AWinter_Data.size()},
      {DataType::EndWinterConfig, gm.event_AWinter_Config.size()}, {DataType::NameListData, gm.nameListData.size()},
      {DataType::FunctionData, gm.functionListData.size()}, {DataType::S1EventFunctionData, gm.S1EventfunctionListData.size()},
      {DataType::WinOrSummerFunctionData, gm.SumOrWinfunctionListData.size()}, {DataType::FoodListData, gm.foodListData.size()},
      {DataType::FoodDetailData, gm.foodDetailData.size()}, {DataType::ItemListData, gm.itemDataList.size()},
      {DataType::AnimationData, gm.animationData.size()}, {DataType::BankData, gm.bankData.size()},
      {DataType::ChatZhuDongData, gm.zhuDongChatData.size()}, {DataType::GiftData, gm.giftListData.size()},
      {DataType::HobbyData, gm.hobbyDataList.size()}, {DataType::ChatBeiDongData, gm.beiDongChatData.size()},
      {DataType::DayTask, gm.dayTaskData.size()}, {DataType::SatuesData, gm.statuesData.size()},
      {DataType::CheckStueEvent, gm.event_O_Data.size()}, {DataType::CheckStueConfig, gm.event_O_Config.size()},
      {DataType::BeforeSummerDGEvent, gm.event_BSummerDG_Data.size()}, {DataType::BeforeSummerDGConfig, gm.event_BSummerDG_Config.size()},
      {DataType::SummerDGEvent, gm.event_MSummerDG_Data.size()}, {DataType::SummerDGConfig, gm.event_MSummerDG_Config.size()},
      {DataType::EndSummerDGEvent, gm.event_ASummerDG_Data.size()}, {DataType::EndSummerDGConfig, gm.event_ASummerDG_Config.size()},
      {DataType::ShuChongData, gm.shuChongData.size()}, {DataType::EndAllData, gm.event_End_AData.size()},
      {DataType::EndAllConfig, gm.event_End_AConfig.size()}, {DataType::EndPersonAllData, gm.event_End_PData.size()},
      {DataType::EndPersonAllConfig, gm.event_End_PConfig.size()}, {DataType::S2EventFunctionDataP, gm.S2EventfunctionListData_P.size()},
      {DataType::S2EventFunctionDataS, gm.S2EventfunctionListData_S.size()}, {DataType::S3EventFunctionData, gm.S3EventfunctionListData.size()},
      {DataType::PaperTitleData, gm.paperTitleData.size()}, {DataType::PaperDescData, gm.paperDescData.size()},
      {DataType::DefData, gm.defData.size()}, {DataType::EndSpecialEvent, gm.endSpecialData.size()},
  };
}

// Needs the asset folder on disk, at the path the build passes in as UNIVERSITY_SOURCE_DIR. That
// macro has to be a string literal, since it is joined with "/assets" by literal concatenation.
TEST(ShippedTables, LoadCompletelyAndEveryListHoldsItsNonEmptyRows) {
  engine::testing::Harness h;
  engine::Status status = TableLoader::InItFile(testing::FolderTextSource(UNIVERSITY_SOURCE_DIR "/assets"));
  // Fatal on purpose of the later steps: after a failed load the lists and the store hold nothing
  // to compare, and the status message already names the table, line and column.
  ASSERT_TRUE(status.ok()) << status.message();

  const StaticDataManager& store = StaticDataManager::Instance();
  const std::map<int, size_t> sizes = ListSizes(GameManager::Instance());
  // Must be raised together with ListSizes when a typed table is added. A lower number than
  // expected means a duplicate id in the map.
  ASSERT_EQ(sizes.size(), 66u);
  for (const auto& [id, size] : sizes) {
    const std::vector<std::string_view>* rows = store.GetTable(id);
    // Has to be an ASSERT, as the pointer is dereferenced two lines further down.
    ASSERT_NE(rows, nullptr) << id;
    // Without this, a shipped table with headers but no data would pass, because 0 list entries
    // equal 0 non-blank rows.
    EXPECT_GT(size, 0u) << id;
    EXPECT_EQ(size, NonEmptyRows(*rows)) << id;
  }
  // These ids exist in DataType but have no registered table, so the store must answer with null
  // and not with an empty table.
  for (int id : {DataType::None, DataType::Task, DataType::Task_Limit, DataType::Game_Limit, DataType::Talk}) {
    EXPECT_EQ(store.GetTable(id), nullptr) << id;
  }
  // Role creation shows the college with id 0 first.
  std::string first = store.GetDataRowByID(DataType::CollageList, IdxTableCollageList::id, 0);
  // The college table is registered without a parser and so has no typed list; its cells are read
  // from the raw row by column index. The row comes back as one string and is split again by the
  // getter.
  EXPECT_EQ(StaticDataManager::GetStrValueByRowDataId(IdxTableCollageList::name, first), "经济管理");
}

}  // namespace
}  // namespace Veltric
