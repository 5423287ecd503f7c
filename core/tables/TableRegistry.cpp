/*
 * Builds the list that drives the table load: for each table its DataType id, asset path, parse
 * position and the function that fills its GameConfigLists member. TableLoader reads the texts in
 * the order the rows stand here, but ranks parse failures by the third value, so the two orders
 * are independent. ParseInto ties a row to its list at compile time, which lets plain function
 * pointers serve every record type. A new row is enough for the loader to read and parse one more
 * table, given a list whose records have a ReadData.
 */
#include "core/tables/TableRegistry.h"

#include "core/tables/DataType.h"
#include "core/tables/TableRowParser.h"

namespace Veltric {

namespace {

// List is a pointer to a member of GameConfigLists given as a template argument, so each list gets
// a function of its own with the one signature that ParseFn asks for. A lambda that captured the
// list could not be stored as such a pointer. For example,
// &ParseInto<&GameConfigLists::talentList> fills just lists.talentList. The loader runs these
// functions side by side on one GameConfigLists, so no two rows may name the same list: both
// parses would clear and fill one vector at the same time.
template <auto List>
engine::Status ParseInto(const std::vector<std::string_view>& rows, GameConfigLists& lists, const std::string& path) {
  // The element type of the chosen member decides which Record ParseTableRows is instantiated for,
  // and so which ReadData reads the rows. The list is cleared first, so its former content is lost
  // even when a row fails. After a failure it holds the rows read so far and the partly filled
  // record of the failing one; TableLoader passes temporaries, so such a list never reaches the
  // GameManager.
  return ParseTableRows(rows, lists.*List, path);
}

}  // namespace

// Row order decides which missing or unusable text is reported first; the third value decides the
// same for parse failures. If both food tables are missing, Config/food/delivery is reported, as
// it stands first; if both have a bad cell, Config/food/deliveryfood is, as its 47 comes before
// 48. Ids must be unique, since LoadData fails for one already stored. The null parse of the
// college list makes the loader check its raw text at once and leave it out of the parse, so it
// fills no list.
const std::vector<TableRegistration>& TableRegistry::Entries() {
  // Load order; the third value is the parse order (0 for the college list, which stays raw).
  static const std::vector<TableRegistration> entries = {
      {DataType::CollageList, "Config/collageList", 0, nullptr},
      {DataType::Setting, "Config/setting", 3, &ParseInto<&GameConfigLists::settingListData>},
      {DataType::Talent, "Config/talent", 6, &ParseInto<&GameConfigLists::talentList>},
      {DataType::PlayerStues, "Config/playerStats", 4, &ParseInto<&GameConfigLists::playerStaueListData>},
      {DataType::CourseElective, "Config/courseElective", 1, &ParseInto<&GameConfigLists::courseElectiveData>},
      {DataType::SkipClass, "Config/skipClass", 2, &ParseInto<&GameConfigLists::skipDataList>},
      {DataType::ClassBehaviour, "Config/classBehaviour", 5, &ParseInto<&GameConfigLists::classBehaviorLits>},
      {DataType::NPCList, "Config/npcList", 7, &ParseInto<&GameConfigLists::npcList>},
      {DataType::ProcessingEvent, "Config/Event/processingEvent", 8, &ParseInto<&GameConfigLists::processingData>},
      {DataType::TalentProcessedEvent, "Config/Event/talentProcessedEvent", 9, &ParseInto<&GameConfigLists::talenEventData>},
      {DataType::AfterDormStageEvent, "Config/Event/event_a", 10, &ParseInto<&GameConfigLists::event_A_Data>},
      {DataType::AfterDormStageConfig, "Config/Event/event_a_config", 11, &ParseInto<&GameConfigLists::event_A_Config>},
      {DataType::BeforeDormStageEvent, "Config/Event/event_b", 12, &ParseInto<&GameConfigLists::event_B_Data>},
      {DataType::BeforeDormStageConfig, "Config/Event/event_b_config", 13, &ParseInto<&GameConfigLists::event_B_Config>},
      {DataType::ClassStageEvent, "Config/Event/event_c", 14, &ParseInto<&GameConfigLists::event_C_Data>},
      {DataType::ClassStageConfig, "Config/Event/event_c_config", 15, &ParseInto<&GameConfigLists::event_C_Config>},
      {DataType::DormIngEvent, "Config/Event/event_d", 16, &ParseInto<&GameConfigLists::event_D_Data>},
      {DataType::DormIngConfig, "Config/Event/event_d_config", 17, &ParseInto<&GameConfigLists::event_D_Config>},
      {DataType::MainStageEvent, "Config/Event/event_m", 20, &ParseInto<&GameConfigLists::event_M_Data>},
      {DataType::MainStageConfig, "Config/Event/event_m_config", 21, &ParseInto<&GameConfigLists::event_M_Config>},
      {DataType::BeforeSummerEvent, "Config/summerVacation/event_b4summerVacation", 22, &ParseInto<&GameConfigLists::event_BSummer_Data>},
      {DataType::BeforeSummerConfig, "Config/summerVacation/event_b4summerVacation_config", 23, &ParseInto<&GameConfigLists::event_BSummer_Config>},
      {DataType::SummerEvent, "Config/summerVacation/event_summerVacation", 24, &ParseInto<&GameConfigLists::event_MSummer_Data>},
      {DataType::SummerConfig, "Config/summerVacation/event_summerVacation_config", 25, &ParseInto<&GameConfigLists::event_MSummer_Config>},
      {DataType::EndSummerEvent, "Config/summerVacation/event_aftersummerVacation", 26, &ParseInto<&GameConfigLists::event_ASummer_Data>},
      {DataType::EndSummerConfig, "Config/summerVacation/event_aftersummerVacation_config", 27, &ParseInto<&GameConfigLists::event_ASummer_Config>},
      {DataType::BeforeWinterEvent, "Config/winterVacation/event_b4winterVacation", 34, &ParseInto<&GameConfigLists::event_BWinter_Data>},
      {DataType::BeforeWinterConfig, "Config/winterVacation/event_b4winterVacation_config", 35, &ParseInto<&GameConfigLists::event_BWinter_Config>},
      {DataType::WinterEvent, "Config/winterVacation/event_winterVacation", 36, &ParseInto<&GameConfigLists::event_MWinter_Data>},
      {DataType::WinterConfig, "Config/winterVacation/event_winterVacation_config", 37, &ParseInto<&GameConfigLists::event_MWinter_Config>},
      {DataType::EndWinterEvent, "Config/winterVacation/event_afterwinterVacation", 38, &ParseInto<&GameConfigLists::event_AWinter_Data>},
      {DataType::EndWinterConfig, "Config/winterVacation/event_afterwinterVacation_config", 39, &ParseInto<&GameConfigLists::event_AWinter_Config>},
      {DataType::NameListData, "Config/nameList", 40, &ParseInto<&GameConfigLists::nameListData>},
      {DataType::FunctionData, "Config/Function/function", 41, &ParseInto<&GameConfigLists::functionListData>},
      {DataType::S1EventFunctionData, "Config/Function/s1_eventFunction", 42, &ParseInto<&GameConfigLists::S1EventfunctionListData>},
      {DataType::WinOrSummerFunctionData, "Config/Function/summerwinterFunction", 46, &ParseInto<&GameConfigLists::SumOrWinfunctionListData>},
      {DataType::FoodListData, "Config/food/delivery", 48, &ParseInto<&GameConfigLists::foodListData>},
      {DataType::FoodDetailData, "Config/food/deliveryfood", 47, &ParseInto<&GameConfigLists::foodDetailData>},
      {DataType::ItemListData, "Config/item", 49, &ParseInto<&GameConfigLists::itemDataList>},
      {DataType::AnimationData, "Config/animations", 50, &ParseInto<&GameConfigLists::animationData>},
      {DataType::BankData, "Config/point/bank", 51, &ParseInto<&GameConfigLists::bankData>},
      {DataType::ChatZhuDongData, "Config/Chat/a_chat", 53, &ParseInto<&GameConfigLists::zhuDongChatData>},
      {DataType::GiftData, "Config/Chat/giftOrDating", 55, &ParseInto<&GameConfigLists::giftListData>},
      {DataType::HobbyData, "Config/Chat/hobbyList", 54, &ParseInto<&GameConfigLists::hobbyDataList>},
      {DataType::ChatBeiDongData, "Config/Chat/p_chat", 52, &ParseInto<&GameConfigLists::beiDongChatData>},
      {DataType::DayTask, "Config/dailyQuest", 56, &ParseInto<&GameConfigLists::dayTaskData>},
      {DataType::SatuesData, "Config/status", 57, &ParseInto<&GameConfigLists::statuesData>},
      {DataType::CheckStueEvent, "Config/Event/event_o", 18, &ParseInto<&GameConfigLists::event_O_Data>},
      {DataType::CheckStueConfig, "Config/Event/event_o_config", 19, &ParseInto<&GameConfigLists::event_O_Config>},
      {DataType::BeforeSummerDGEvent, "Config/s1event/event_s1before", 28, &ParseInto<&GameConfigLists::event_BSummerDG_Data>},
      {DataType::BeforeSummerDGConfig, "Config/s1event/event_s1before_config", 29, &ParseInto<&GameConfigLists::event_BSummerDG_Config>},
      {DataType::SummerDGEvent, "Config/s1event/event_s1", 30, &ParseInto<&GameConfigLists::event_MSummerDG_Data>},
      {DataType::SummerDGConfig, "Config/s1event/event_s1_config", 31, &ParseInto<&GameConfigLists::event_MSummerDG_Config>},
      {DataType::EndSummerDGEvent, "Config/s1event/event_s1after", 32, &ParseInto<&GameConfigLists::event_ASummerDG_Data>},
      {DataType::EndSummerDGConfig, "Config/s1event/event_s1after_config", 33, &ParseInto<&GameConfigLists::event_ASummerDG_Config>},
      {DataType::ShuChongData, "Config/shuchong", 58, &ParseInto<&GameConfigLists::shuChongData>},
      {DataType::EndAllData, "Config/ending/ending", 59, &ParseInto<&GameConfigLists::event_End_AData>},
      {DataType::EndAllConfig, "Config/ending/ending_config", 60, &ParseInto<&GameConfigLists::event_End_AConfig>},
      {DataType::EndPersonAllData, "Config/ending/ending_a", 61, &ParseInto<&GameConfigLists::event_End_PData>},
      {DataType::EndPersonAllConfig, "Config/ending/ending_a_config", 62, &ParseInto<&GameConfigLists::event_End_PConfig>},
      {DataType::S2EventFunctionDataP, "Config/Function/s2_eventFunction_p", 45, &ParseInto<&GameConfigLists::S2EventfunctionListData_P>},
      {DataType::S2EventFunctionDataS, "Config/Function/s2_eventFunction_s", 43, &ParseInto<&GameConfigLists::S2EventfunctionListData_S>},
      {DataType::S3EventFunctionData, "Config/Function/s3_eventFunction", 44, &ParseInto<&GameConfigLists::S3EventfunctionListData>},
      {DataType::PaperTitleData, "Config/paper/paper_title", 63, &ParseInto<&GameConfigLists::paperTitleData>},
      {DataType::PaperDescData, "Config/paper/paper_data", 64, &ParseInto<&GameConfigLists::paperDescData>},
      {DataType::DefData, "Config/def", 65, &ParseInto<&GameConfigLists::defData>},
      {DataType::EndSpecialEvent, "Config/ending/speical_event", 66, &ParseInto<&GameConfigLists::endSpecialData>},
  };
  // The vector is built on the first call and the same one is returned from then on, so references
  // and positions stay valid between calls; ParseAll uses positions in it as its job numbers.
  // Parse positions 1 to 66 each occur once. Keep it so: std::sort is not stable, so with a
  // repeated number it would be unspecified which of the two tables has its failure reported
  // first.
  return entries;
}

}  // namespace Veltric
