/*
 * Gathers the parsed configuration tables in one object, with one vector per table even where
 * several tables share a record type. Since it consists only of vectors, a filled instance can be
 * moved as a whole without copying records. Such a move replaces the target's lists, so pointers
 * or references to their former elements become invalid. Story events and endings are each split
 * over two lists, which are joined by eventID.
 */
#pragma once

#include <vector>

#include "campus/daily/DayTaskData.h"
#include "core/tables/EventRecords.h"
#include "core/tables/ItemRecords.h"
#include "core/tables/PeopleRecords.h"
#include "core/tables/PlaceRecords.h"
#include "core/tables/SettingRecords.h"
#include "core/tables/StudyRecords.h"
#include "core/tables/TraitRecords.h"

namespace Veltric {

// The record lists of the 66 typed configuration tables. GameManager holds them; the loader
// fills a separate instance and moves it in only when every table parsed.
struct GameConfigLists {
  std::vector<CourseElectiveData> courseElectiveData;
  std::vector<SkipClassData> skipDataList;
  std::vector<ClassBehaviourData> classBehaviorLits;
  std::vector<TalentData> talentList;
  std::vector<NpcData> npcList;
  std::vector<ProcessingEventData> processingData;
  std::vector<TalentProcessedEventData> talenEventData;
  std::vector<NameListData> nameListData;
  // Six tables share this record type, from here to S3EventfunctionListData, so filling or reading
  // the wrong one of them still compiles.
  std::vector<FunctionListData> functionListData;
  std::vector<FunctionListData> SumOrWinfunctionListData;
  std::vector<FunctionListData> S1EventfunctionListData;
  std::vector<FunctionListData> S2EventfunctionListData_S;
  std::vector<FunctionListData> S2EventfunctionListData_P;
  std::vector<FunctionListData> S3EventfunctionListData;
  std::vector<PlayerStaueData> playerStaueListData;
  std::vector<SettingData> settingListData;
  // The two chat lists also have one type; only the member name tells which table a record came
  // from.
  std::vector<ChatData> zhuDongChatData;
  std::vector<ChatData> beiDongChatData;
  std::vector<HobbyData> hobbyDataList;
  std::vector<GiftData> giftListData;
  std::vector<DayTaskData> dayTaskData;
  std::vector<StatuesData> statuesData;
  std::vector<ShuChongData> shuChongData;
  std::vector<BagConfigData> itemDataList;
  std::vector<AniMationData> animationData;
  // These records carry a window of turns, startTurn to EndTurn, and no id, so they cannot be
  // looked up by id as the food records below can.
  std::vector<BankData> bankData;
  std::vector<FoodListData> foodListData;
  std::vector<FoodDetailData> foodDetailData;
  // Story events come as a Data list with one record per event and a Config list with its dialogue
  // lines. An event with eventID 12 here has its lines in the event_A_Config records whose eventID
  // is also 12. Both lists of a pair must come from matching tables, or events find no lines or
  // those of another event.
  std::vector<EventCommonData> event_A_Data;
  std::vector<EventConfigData> event_A_Config;
  std::vector<EventCommonData> event_B_Data;
  std::vector<EventConfigData> event_B_Config;
  std::vector<EventCommonData> event_C_Data;
  std::vector<EventConfigData> event_C_Config;
  std::vector<EventCommonData> event_D_Data;
  std::vector<EventConfigData> event_D_Config;
  std::vector<EventCommonData> event_M_Data;
  std::vector<EventConfigData> event_M_Config;
  std::vector<EventCommonData> event_O_Data;
  std::vector<EventConfigData> event_O_Config;
  std::vector<EventCommonData> event_BSummer_Data;
  std::vector<EventConfigData> event_BSummer_Config;
  std::vector<EventCommonData> event_MSummer_Data;
  std::vector<EventConfigData> event_MSummer_Config;
  std::vector<EventCommonData> event_ASummer_Data;
  std::vector<EventConfigData> event_ASummer_Config;
  // The DG lists repeat the types of the three summer pairs above, so a mix-up between the two
  // groups is not caught by the compiler.
  std::vector<EventCommonData> event_BSummerDG_Data;
  std::vector<EventConfigData> event_BSummerDG_Config;
  std::vector<EventCommonData> event_MSummerDG_Data;
  std::vector<EventConfigData> event_MSummerDG_Config;
  std::vector<EventCommonData> event_ASummerDG_Data;
  std::vector<EventConfigData> event_ASummerDG_Config;
  std::vector<EventCommonData> event_BWinter_Data;
  std::vector<EventConfigData> event_BWinter_Config;
  std::vector<EventCommonData> event_MWinter_Data;
  std::vector<EventConfigData> event_MWinter_Config;
  std::vector<EventCommonData> event_AWinter_Data;
  std::vector<EventConfigData> event_AWinter_Config;
  // For the endings Config is declared before Data, the reverse of the story pairs, which matters
  // to code that initializes the members by position. The Data records are EventEndAllData, with
  // levels and an intro in place of start and end times.
  std::vector<EventConfigData> event_End_AConfig;
  std::vector<EventEndAllData> event_End_AData;
  std::vector<EventConfigData> event_End_PConfig;
  std::vector<EventEndAllData> event_End_PData;
  std::vector<PaperTitle> paperTitleData;
  std::vector<PaperData> paperDescData;
  std::vector<DefData> defData;
  // The turn and switchOpen of these records can be -1, the fallback of their reader, so check for
  // it before using either as an index.
  std::vector<SpecialEventData> endSpecialData;
};

}  // namespace Veltric
