/*
 * Drives the graduation report as a player meets it, from saved role data through the opened
 * screen to the texts shown and the points credited. The fixture prepares a role with a known
 * total, and the tests then open the screen, let time pass or tap the end button. They cover the
 * line-by-line timeline, the single credit per role, the thesis read from its saved keys and the
 * separation of two role slots. Saved data must be in place before the screen opens, since the
 * expected texts come from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "academics/thesis/LunWenData.h"
#include "core/ui/ScreenDirectory.h"
#include "tests/turnloop/ending/EndingFixture.h"

namespace Veltric::testing {
namespace {

class ReportTest : public EndingTest {
 protected:
  void SetUp() override {
    // The base setup has to run first, because the role edited below is loaded from what it saved.
    EndingTest::SetUp();
    EditRole([](RoleInfo& r) {
      r.ShuChong = 20;
      r.allCoursePro = {CoursePro{.CourseId = 301}};  // one hard course: 25 points
    });
    Scores({521});  // A+: 50 points
    Gm().endSpecialData.clear();
    // Turn 1 and turn 92 are fixed, while the middle row has turn -1 and takes its date from the
    // switch record saved below, so it appears at turn 30.
    for (const char* row : {"1,{0}，你来到大学报到,1,0,-1", "2,{0}，你拿到了奖学金,-1,10,14070", "3,{0}，你拍下了毕业照,92,0,-1"}) {
      SpecialEventData s;
      s.ReadData(row);
      Gm().endSpecialData.push_back(s);
    }
    ToolsUtil::SaveData(K::save_keyFinalSpeTask, std::vector<FinnalSpeEvent>{{.CurrentTurn = 30, .switchOpenId = 14070}});
  }
  std::string Text(const std::string& widget) { return ui.Text(std::string(kReport) + "/" + widget); }
  // Own points, A+ result, hard course and timeline reward: 105 in all.
  static constexpr int kTotal = 20 + 50 + 25 + 10;
};

TEST_F(ReportTest, SystemTypeSixteenShowsTheGraduateAndRevealsTheTimelineOneLineASecond) {
  ASSERT_TRUE(ScreenDirectory::Get().OpenSystemScreen(16).ok());
  EXPECT_EQ(Text("TxtUniversity"), "星河大学");
  EXPECT_EQ(Text("TxtName"), "姓名：林小满");
  EXPECT_EQ(Text("TxtZuanYe"), "专业：计算机学院");
  EXPECT_EQ(Text("TxtScore"), "成绩合格，准许毕业");
  EXPECT_EQ(Text("ShuChong/TxtShuChong"), std::to_string(kTotal)) << "the total holds the timeline's rewards from the start";
  EXPECT_NE(Text("TxtBYDetail").find("1门获得A+"), std::string::npos);
  // Each revealed line is put after a line break, so even the first one starts with an empty line.
  const std::string first = "\n第一年九月上旬，你来到大学报到";
  const std::string second = first + "\n第二年十一月下旬，你拿到了奖学金<color=#ff0000>+10书虫</color>";
  const std::string third = second + "\n第四年六月下旬，你拍下了毕业照";
  EXPECT_EQ(Text("Scorll/Viewport/TextDetail"), first) << "the first line at once";
  // The checks fall at 0.9, 1.1, 2.1 and 3.1 seconds, on either side of the first tick and just
  // after the later ones, so they don't depend on the exact frame of a tick.
  h.RunFor(0.9);
  EXPECT_EQ(Text("Scorll/Viewport/TextDetail"), first);
  h.RunFor(0.2);
  EXPECT_EQ(Text("Scorll/Viewport/TextDetail"), second);
  h.RunFor(1.0);
  EXPECT_EQ(Text("Scorll/Viewport/TextDetail"), third);
  h.RunFor(1.0);
  EXPECT_EQ(Text("Scorll/Viewport/TextDetail"), third + "\n\n") << "the closing empty line";
  // Three more seconds with no change show that the reveal stops after its last entry.
  h.RunFor(3.0);
  EXPECT_EQ(Text("Scorll/Viewport/TextDetail"), third + "\n\n");
}

TEST_F(ReportTest, TheEndButtonCreditsTheTotalOncePerRole) {
  ToolsUtil::SaveCommon(K::save_keyCommonShuChongCount, 5);
  Gm().event_End_AData.clear();
  Gm().event_End_PData.clear();  // no ending: the report can be used again before the role ends
  ASSERT_TRUE(ScreenDirectory::Get().OpenScreen(PanelConf::PanelFinalCal).ok());
  ASSERT_TRUE(ui.Tap(std::string(kReport) + "/BtnEnd"));
  EXPECT_FALSE(panels().IsOpen<PanelFinalCal>());
  // 5 + 105 = 110 shared points after the first tap. The second tap below must leave this number
  // as it is, although the panel shows the same total again.
  EXPECT_EQ(SharedPoints(), 5 + kTotal);
  panels().CloseAll();
  h.Step();
  ASSERT_TRUE(ScreenDirectory::Get().OpenScreen(PanelConf::PanelFinalCal).ok());
  EXPECT_EQ(Text("ShuChong/TxtShuChong"), std::to_string(kTotal)) << "shown again";
  ASSERT_TRUE(ui.Tap(std::string(kReport) + "/BtnEnd"));
  EXPECT_EQ(SharedPoints(), 5 + kTotal) << "credited nothing the second time";
}

TEST_F(ReportTest, TheThesisIsReadFromItsSavedKeys) {
  LunWenData thesis;
  thesis.PData1.title = "城市记忆";
  thesis.PData2.title = "青年文化";
  thesis.PLiZi.title = "老街";
  thesis.type = 2;
  thesis.totalScore = 2600;
  ToolsUtil::SaveData(K::save_keyLunWenTitleData, thesis);
  // The three progress values are added before the division. Divided one by one they would give 1
  // + 0 + 0 and the text would say 51 instead of 52.
  ToolsUtil::SaveData(K::save_keyLunChongYingPro, 50);
  ToolsUtil::SaveData(K::save_keyLunWanShanPro, 20);
  ToolsUtil::SaveData(K::save_keyLunXinFuPro, 10);  // 80 / 40 = 2
  // Grade 1 is the approving but not excellent one, so the 52 is 2 for progress and 50 for a score
  // between 2251 and 3000.
  ToolsUtil::SaveData(K::save_keyLunWenYouXiu, 1);
  ASSERT_TRUE(ScreenDirectory::Get().OpenSystemScreen(16).ok());
  const std::string detail = Text("TxtBYDetail");
  EXPECT_NE(detail.find("\n你的论文题目是《城市记忆--以老街为例,论青年文化》\n导师们给予了认可。    <color=#ff0000>+52书虫</color>"),
            std::string::npos)
      << detail;
  EXPECT_EQ(Text("ShuChong/TxtShuChong"), std::to_string(kTotal + 52));
}

TEST_F(ReportTest, ASecondGraduationDatesTheTimelineFromItsOwnRecords) {
  ASSERT_TRUE(ScreenDirectory::Get().OpenSystemScreen(16).ok());
  panels().CloseAll();
  h.Step();
  // The slot has to change before LoadRole and SaveRole, so that both work on the second role.
  Gm().CurrentRoleId = 2;
  RoleInfo other = ToolsUtil::LoadRole();
  other.FirstName = "周";
  other.LastName = "一";
  ToolsUtil::SaveRole(other);
  ASSERT_TRUE(ScreenDirectory::Get().OpenSystemScreen(16).ok());
  // The table rows are shared by both roles. Had the first report written turn 30 into the
  // scholarship row, its 10 points would show up here.
  EXPECT_EQ(Text("ShuChong/TxtShuChong"), "0");
  EXPECT_EQ(Text("Scorll/Viewport/TextDetail"), "\n第一年九月上旬，你来到大学报到");
}

}  // namespace
}  // namespace Veltric::testing
