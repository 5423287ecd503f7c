#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameSetup.h"
#include "core/rules/ToolsUtil.h"
#include "core/ui/CamerShake.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "core/state/UIEventID.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UiRoot.h"
#include "tests/core/TestRoles.h"
#include "turnloop/dialogue/PanelTalk.h"
#include "turnloop/story/MonoGloalEventHandle.h"

namespace Veltric::testing {

using K = FileSaveConstKey;

// One draw the code under test should make, and the value it gets.
struct Draw {
  int min, max, value = 0;
};

// Scripts the game's draws for the lifetime of the object and keeps the calls made.
class DrawScript {
 public:
  explicit DrawScript(const std::vector<Draw>& draws) : draws_(draws), random_(Values(draws)) {}
  std::vector<engine::RandomDraw> expected() const {
    std::vector<engine::RandomDraw> calls;
    for (const Draw& d : draws_) calls.push_back(engine::RandomDraw::Int(d.min, d.max));
    return calls;
  }
  const std::vector<engine::RandomDraw>& made() const { return random_.draws(); }

 private:
  static std::vector<double> Values(const std::vector<Draw>& draws) {
    std::vector<double> values;
    for (const Draw& d : draws) values.push_back(d.value);
    return values;
  }
  std::vector<Draw> draws_;
  engine::ScriptedRandom random_;
};

// An event row from its table text: eventID,eventName,eventPossiblity,eventWeight,
// requiredVariables,startTime,endTime,isMain,isRepeatable,triggerPoint.
inline EventCommonData EventRow(const std::string& row) {
  EventCommonData e;
  e.ReadData(row);
  return e;
}

// A line row from its table text (21 cells, as in the *_config tables).
inline EventConfigData LineRow(const std::string& row) {
  EventConfigData l;
  l.ReadData(row);
  return l;
}

// A plain one-line row of an event: "eventID,,ID,0,,nextID,900,text,0,0,0,0,,,,,,,0,0,".
inline EventConfigData Say(int eventId, int id, const std::string& text, const std::string& next = "",
                           const std::string& addEvent = "") {
  return LineRow(std::to_string(eventId) + ",," + std::to_string(id) + ",0,," + next + ",900," + text +
                 ",0,0,0,0,,,,,,,0,0," + addEvent);
}

// The cells of one dialogue line that a test sets; the rest stay empty or 0.
struct LineSpec {
  int id = 1;
  int type = 0;  // optionType
  std::string next;
  std::string text;
  int character = 900;  // the narrator
  std::string require;
  std::string addEvent;
  int position = 0;
  int face = 0;
  std::string background;
  std::string items;
  std::string props;
  int switchOpen = 0;
  int unlock = 0;
  std::string music;
  std::string sfx;
  int effect = 0;
};

inline EventConfigData Line(int eventId, const LineSpec& s) {
  auto n = [](int v) { return std::to_string(v); };
  return LineRow(n(eventId) + ",事件," + n(s.id) + "," + n(s.type) + "," + s.require + "," + s.next + "," +
                 n(s.character) + "," + s.text + "," + n(s.face) + "," + n(s.position) + ",0," + n(s.effect) + "," +
                 s.music + "," + s.sfx + ",," + s.background + "," + s.items + "," + s.props + "," + n(s.switchOpen) +
                 "," + n(s.unlock) + "," + s.addEvent);
}

// Every message the story code sends on the bus or the UI channel, in order, as short names.
class SendRecorder {
 public:
  void Attach(engine::App& app) {
    auto& bus = app.bus();
    Listen<EventCheck>(bus, [](const EventCheck&) { return std::string("EventCheck"); });
    Listen<EventUpdateTurn>(bus, [](const EventUpdateTurn&) { return std::string("EventUpdateTurn"); });
    Listen<EventCheckClassStatue>(bus, [](const EventCheckClassStatue&) { return std::string("EventCheckClassStatue"); });
    Listen<EventCheckMusicBg>(bus, [](const EventCheckMusicBg&) { return std::string("EventCheckMusicBg"); });
    Listen<EventBgChange>(bus, [](const EventBgChange& e) {
      if (e.isZhuangChang) return std::string("EventBgChange{transition}");
      if (e.isDefault == 1) return std::string("EventBgChange{default}");
      return "EventBgChange{" + e.bgName + "}";
    });
    Listen<EventUpdatePlayerState>(bus, [](const EventUpdatePlayerState&) { return std::string("EventUpdatePlayerState"); });
    Listen<EventCheckHaveDone>(bus, [](const EventCheckHaveDone& e) {
      return std::string(e.isEndData ? "EventCheckHaveDone{end}" : "EventCheckHaveDone");
    });
    Listen<EventUpdateButtonState>(bus, [](const EventUpdateButtonState&) { return std::string("EventUpdateButtonState"); });
    Listen<EventCheckShare>(bus, [](const EventCheckShare&) { return std::string("EventCheckShare"); });
    Listen<EventReturnMap>(bus, [](const EventReturnMap&) { return std::string("EventReturnMap"); });
    Listen<EventCheckSystem>(bus, [](const EventCheckSystem& e) { return "EventCheckSystem{" + std::to_string(e.type) + "}"; });
    Listen<EventRoleInfoChange>(bus, [](const EventRoleInfoChange&) { return std::string("EventRoleInfoChange"); });
    auto* o = app.scene().Create("SendRecorder", app.Service<engine::UiRoot>().common());
    auto* c = o->AddComponent<engine::Component>();
    for (int id = UIEventID::Start + 1; id < UIEventID::End; ++id)
      app.Service<engine::PanelManager>().Subscribe(id, c, [this](int m) { sends.push_back("UI " + std::to_string(m)); });
  }
  // The recorded sends that are one of `names` (all when empty), then the record is cleared.
  std::vector<std::string> Take(const std::vector<std::string>& names = {}) {
    std::vector<std::string> out;
    for (const std::string& s : sends)
      if (names.empty() || std::ranges::find(names, s) != names.end()) out.push_back(s);
    sends.clear();
    return out;
  }
  std::vector<std::string> sends;

 private:
  template <class T, class F>
  void Listen(engine::Bus& bus, F name) {
    bus.Listen<T>([this, name](const T& m) { sends.push_back(name(m)); });
  }
};

// A headless game with slot 1 in play (a fresh role at turn 1 in the main phase), the story
// service on a boot object, a recorder of sends and helpers for small story tables.
class StoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Before the story service, so sends are recorded as they are made, ahead of nested ones.
    recorder.Attach(h.app());
    GameSetup::Prepare(h.app());
    // What the start-up road adds: the story service on the boot object, the screen shake.
    service = h.app().scene().Create("StartGame")->AddComponent<MonoGloalEventHandle>();
    h.app().Service<engine::UiRoot>().common()->AddComponent<CamerShake>();
    Gm().CurrentRoleId = 1;
    RoleInfo role = SampleStudent();
    role.CurrentTurn = 1;
    role.CurrentXueQi = 1;
    role.CurrentMonth = 9;
    role.CurrentDays = 1;
    ToolsUtil::SaveRole(role);
  }

  static GameManager& Gm() { return GameManager::Instance(); }
  RoleInfo Role() { return ToolsUtil::LoadRole(); }
  void EditRole(const std::function<void(RoleInfo&)>& edit) {
    RoleInfo role = Role();
    edit(role);
    ToolsUtil::SaveRole(role);
  }
  engine::PanelManager& panels() { return h.app().Service<engine::PanelManager>(); }
  PanelTalk* talk() { return panels().Get<PanelTalk>(); }
  static std::vector<int> Ids(const std::vector<EventCommonData>& rows) {
    std::vector<int> ids;
    for (const EventCommonData& e : rows) ids.push_back(e.eventID);
    return ids;
  }
  static std::vector<int> Saved(const char* key) { return ToolsUtil::LoadDataOr<std::vector<int>>(key, {}); }

  // The hub's phase dispatcher as far as the story service needs it: every EventCheck asks for
  // the saved phase again (free time with no place, nothing for the settlement).
  void UseDispatcher() {
    h.app().bus().Listen<EventCheck>([this](const EventCheck&) {
      const RoleInfo role = Role();
      if (role.GameTypeStaues != 5) h.app().bus().Send(EventBySystem{role.GameTypeStaues, role.CurrentTurn, 0});
    });
  }

  // Taps the open dialogue on until no dialogue is open; false when it does not end in `taps`.
  bool TapThroughTalks(int taps = 60) {
    for (int i = 0; i < taps && talk(); ++i) {
      if (!ui.Tap(kTalkBg)) h.Step();
      h.Step();
    }
    return talk() == nullptr;
  }
  static constexpr const char* kTalkBg = "UIRoot/Common/PanelTalk/Bg";

  engine::testing::Harness h;
  engine::testing::UiDriver ui{h};
  MonoGloalEventHandle* service = nullptr;
  SendRecorder recorder;
};

}  // namespace Veltric::testing
