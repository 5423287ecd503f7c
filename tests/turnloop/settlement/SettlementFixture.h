#pragma once

#include <map>
#include <string>
#include <vector>

#include "campus/summer/SummerRecords.h"
#include "core/state/GameTypeStaue.h"
#include "tests/turnloop/StoryTestSupport.h"
#include "turnloop/settlement/PanelProcessing.h"
#include "turnloop/settlement/ProcessHistroy.h"

namespace Veltric::testing {

constexpr const char* kPanel = "UIRoot/Common/PanelProcessing";
constexpr const char* kContinue = "UIRoot/Common/PanelProcessing/GoWhite";
constexpr const char* kPercent = "UIRoot/Common/PanelProcessing/Frame/GoBgProcess/TxtFillProcess";

// A role in the settlement phase of a turn, with helpers to open the screen and read it.
class SettlementTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    AtTurn(1);
  }
  void AtTurn(int turn) {
    EditRole([turn](RoleInfo& r) {
      r.CurrentTurn = turn;
      r.GameTypeStaues = static_cast<int>(GameTypeStaue::GamIng);
    });
  }
  PanelProcessing* Open() {
    auto opened = panels().Open<PanelProcessing>(PanelProcessingData{}, engine::PanelManager::kCommon);
    EXPECT_TRUE(opened.ok()) << opened.status().message();
    return opened.ok() ? opened.value() : nullptr;
  }
  // Opens the screen and returns the report lines its effects wrote.
  std::vector<std::string> Settle() {
    PanelProcessing* panel = Open();
    return panel ? panel->lines() : std::vector<std::string>{};
  }
  PanelProcessing* panel() { return panels().Get<PanelProcessing>(); }
  void AddTalent(int id, float value) {
    TalentData t;
    t.ID = id;
    t.values = value;
    Gm().talentList.push_back(t);
    EditRole([id](RoleInfo& r) { r.TeZiList.push_back(id); });
  }
  void AddNpc(int id, const std::string& name, int gender, int lover = 0, int age = 1, int job = 0) {
    NpcData n;
    n.ID = id;
    n.name = name;
    n.classs = "三班";
    n.gender = gender;
    n.currentLover = lover;
    n.ageType = age;
    n.jobType = job;
    Gm().npcList.push_back(n);
  }
  template <class T>
  static void Save(const char* key, const T& value) { ToolsUtil::SaveData(key, value); }
  template <class T>
  static T Load(const char* key) { return ToolsUtil::LoadDataOr<T>(key, T{}); }
  static std::vector<ProcessHistroy> Log() { return Load<std::vector<ProcessHistroy>>(K::save_keyHisStroyProcess); }
  // Lets the whole report play out (0.5 s per line and the closing wait).
  void Reveal(size_t lines) { h.RunFor(0.5 * static_cast<double>(lines + 1) + 0.1); }
};

}  // namespace Veltric::testing
