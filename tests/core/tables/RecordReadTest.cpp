/*
 * Feeds single table rows to the record types and checks how each cell is read. An empty cell
 * takes a default that depends on the field, or is refused where the field has none. Refusals are
 * thrown as TableReadError, which carries the column. The tests are grouped by the kind of record,
 * and each reads literal rows without going through the table loader.
 */
#include <gtest/gtest.h>

#include "campus/daily/DayTaskData.h"
#include "core/tables/EventRecords.h"
#include "core/tables/ItemRecords.h"
#include "core/tables/PeopleRecords.h"
#include "core/tables/PlaceRecords.h"
#include "core/tables/SettingRecords.h"
#include "core/tables/StudyRecords.h"
#include "core/tables/TableReadError.h"
#include "core/tables/TraitRecords.h"

namespace Veltric {
namespace {

using Texts = std::vector<std::string>;
// An empty text list cell reads as a list holding one empty string, not as an empty list, so code
// that tests for "no entries" has to look at the first element.
const Texts kNoEntry{""};

TEST(StoryRecords, EmptyCellsTakeTheirDefaults) {
  EventCommonData event;
  // The row ends in a carriage return, as in files with Windows line ends; the last cell must
  // still count as empty.
  event.ReadData("1001,开学,,,,,,,,\r");
  EXPECT_EQ(event.eventID, 1001);
  EXPECT_EQ(event.eventPossiblity, 0);
  EXPECT_EQ(event.eventWeight, 0);
  EXPECT_EQ(event.requiredVariables, kNoEntry);
  EXPECT_EQ(event.startTime, 0);
  EXPECT_EQ(event.endTime, 0);
  EXPECT_EQ(event.isMain, 0);
  EXPECT_EQ(event.isRepeatable, 0);
  EXPECT_EQ(event.triggerPoint, 0);

  SpecialEventData special;
  special.ReadData("1,{0}第一次逃课,,,");
  // Here an empty number means -1, not 0, so it stays distinct from a real turn 0.
  EXPECT_EQ(special.turn, -1);
  EXPECT_EQ(special.switchOpen, -1);
  EXPECT_EQ(special.shuchongReward, 0);

  EventConfigData line;
  line.ReadData("1001,开学,2,1,,3|4,0,去食堂|去图书馆,,,,,,,,,,,,,");
  EXPECT_EQ(line.dialogueInfo, (Texts{"去食堂", "去图书馆"}));
  EXPECT_EQ(line.nextID, (Texts{"3", "4"}));
  EXPECT_EQ(line.addEvent, kNoEntry);

  EventEndAllData ending;
  // The cell holds a backslash and the letter n, and reading leaves them as two characters.
  ending.ReadData("80001,学术之路,10,,3,9,第一行\\n第二行");
  EXPECT_EQ(ending.intro, "第一行\\n第二行");  // the gallery turns the two characters into a break
}

TEST(StoryRecords, CellsThatCannotBeRead) {
  struct Case {
    const char* row;
    int column;
  };
  // Columns count from 0 here. The cases are an empty id, text in a number cell, and a row that
  // ends after two cells, where the first absent cell is reported.
  for (const Case& c : {Case{",名字,,,,,,,,", 0}, Case{"1,名字,x,,,,,,,", 2}, Case{"1,名字", 2}}) {
    EventCommonData event;
    try {
      event.ReadData(c.row);
      ADD_FAILURE() << c.row;
    } catch (const TableReadError& error) {
      EXPECT_EQ(error.Column(), c.column) << c.row;
    }
  }
  ProcessingEventData processing;
  EXPECT_THROW(processing.ReadData("1,a,,,,,,,,,,,,"), TableReadError);  // type has no default
  TalentProcessedEventData talent;
  // Integer lists have no empty form, unlike text lists, so an empty cell is an error.
  EXPECT_THROW(talent.ReadData("1,a,,1"), TableReadError);  // empty integer list
  talent.ReadData("1,a,2|3,1|1");
  EXPECT_EQ(talent.requiredTalent, (std::vector<int>{2, 3}));
}

TEST(PeopleAndItemRecords, EmptyCellsTakeTheirDefaults) {
  NameListData name;
  name.ReadData("5,旁白,");
  EXPECT_EQ(name.pic, -1);

  BagConfigData item;
  item.ReadData("12,笔记本,记笔记用,item_12,,,,,,,,");
  EXPECT_EQ(item.type, 0);
  EXPECT_EQ(item.prop, kNoEntry);
  EXPECT_EQ(item.effect, kNoEntry);
  EXPECT_EQ(item.turnedOrImmediate, 0);
  EXPECT_EQ(item.values, 0);
  EXPECT_EQ(item.storeType, 0);

  BankData bank;
  // The fourth cell is empty and gives a 6-month rate of 0, without shifting the 24-month rate in
  // the sixth cell.
  bank.ReadData("0,24,1.5,,3.5,4.25,5000");
  EXPECT_FLOAT_EQ(bank.saveRate, 1.5f);
  EXPECT_FLOAT_EQ(bank.loanRate6m, 0.0f);
  EXPECT_FLOAT_EQ(bank.loanRate24m, 4.25f);

  FoodListData store;
  store.ReadData("1,面馆,4.5,s1,1km,20,0,0,1|2");
  EXPECT_EQ(store.foodList, (std::vector<int>{1, 2}));
  EXPECT_THROW(store.ReadData("1,面馆,4.5,s1,1km,20,0,0,"), TableReadError);

  ChatData chat;
  EXPECT_THROW(chat.ReadData("1,,0,你好,,,"), TableReadError);

  FunctionListData place;
  place.ReadData("3,图书馆,,,,,");
  EXPECT_EQ(place.subFunctionID, kNoEntry);
  EXPECT_EQ(place.cost, 0);
}

TEST(StudyAndSettingRecords, EmptyCellsTakeTheirDefaults) {
  SettingData setting;
  setting.ReadData("9,课程成功,,");
  EXPECT_FLOAT_EQ(setting.values, 0.0f);
  // The carriage return after the number must not spoil it.
  setting.ReadData("9,课程成功,,0.75\r");
  EXPECT_FLOAT_EQ(setting.values, 0.75f);

  PaperTitle title;
  title.ReadData(",题目,,,,");
  // Whether an empty id is allowed depends on the record: titles and day tasks read it as 0, while
  // events and talents throw.
  EXPECT_EQ(title.id, 0);
  EXPECT_EQ(title.requirementHigh, kNoEntry);

  CourseElectiveData course;
  // Thirty commas after the name put 29 empty cells before the short name, which is the 32nd cell.
  course.ReadData("101,管理学原理" + std::string(30, ',') + "管理");
  EXPECT_EQ(course.courseConversation, kNoEntry);
  EXPECT_EQ(course.shortName, "管理");
  EXPECT_EQ(course.comp_em + course.sele_em + course.comp_edu + course.sele_edu, 0);

  DayTaskData task;
  task.ReadData(",分享,分享一次游戏,,");
  EXPECT_EQ(task.id, 0);
  EXPECT_FLOAT_EQ(task.values, 0.0f);
  EXPECT_EQ(task.reward, 0);

  TalentData talent;
  EXPECT_THROW(talent.ReadData(",名字,,,,"), TableReadError);
}

}  // namespace
}  // namespace Veltric
