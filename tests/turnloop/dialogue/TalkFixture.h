#pragma once

#include <string>
#include <vector>

#include "tests/turnloop/StoryTestSupport.h"

namespace Veltric::testing {

constexpr const char* kTalk = "UIRoot/Common/PanelTalk";
constexpr const char* kText = "UIRoot/Common/PanelTalk/GoContent/Box/CurrText";
constexpr const char* kLeftName = "UIRoot/Common/PanelTalk/GoContent/Box/NameLeft/TxtLeftName";
constexpr const char* kRightName = "UIRoot/Common/PanelTalk/GoContent/Box/NameRight/TxtRightName";
constexpr const char* kToggle = "UIRoot/Common/PanelTalk/GoContent/ToggleSkip";
constexpr const char* kContinue = "UIRoot/Common/PanelTalk/GoContent/Box/BtnContinue";
inline std::string OptionPath(int i) { return "UIRoot/Common/PanelTalk/GoContent/Options/Option" + std::to_string(i); }

// The dialogue player on small events of the free-time table (phase 3, so an ended queue
// advances nothing), with name rows for the narrator (no portrait), the player and a classmate.
class TalkTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    for (const char* row : {"0,我,0", "101,张宇,101", "888,同学,", "900,旁白,"}) {
      NameListData n;
      n.ReadData(row);
      Gm().nameListData.push_back(n);
    }
    EditRole([](RoleInfo& r) { r.GameTypeStaues = 3; });
  }

  // Adds an event with its lines to the free-time table.
  EventCommonData AddEvent(int eventId, const std::vector<LineSpec>& lines, int repeat = 1) {
    EventCommonData e = EventRow(std::to_string(eventId) + ",事件,100,1,,0,92,0," + std::to_string(repeat) + ",0");
    Gm().event_D_Data.push_back(e);
    for (const LineSpec& line : lines) Gm().event_D_Config.push_back(Line(eventId, line));
    return e;
  }
  // Queues one event with these lines and opens the dialogue on it.
  void Play(const std::vector<LineSpec>& lines, int eventId = 500, int repeat = 1, int point = 0) {
    EventCommonData e = AddEvent(eventId, lines, repeat);
    recorder.Take();
    service->OnCheckEventTalk({e}, Gm().event_D_Config, Gm().event_D_Data, 3, point);
  }
  std::string Text() { return ui.Text(kText); }
  bool Tap() { return ui.Tap(kTalkBg); }
  // Lets the typewriter finish.
  void Settle() { h.RunFor(2.5); }
  // Taps until the text is whole, then once more.
  void Next() {
    Settle();
    ASSERT_TRUE(Tap());
  }
};

}  // namespace Veltric::testing
