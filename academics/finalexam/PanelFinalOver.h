#pragma once

#include <string_view>
#include <vector>

#include "academics/finalexam/FinalTestScore.h"
#include "core/ui/PanelConf.h"
#include "engine/ui/Panel.h"

namespace Veltric {

struct PanelFinalOverData {
  std::vector<FinalTestScore> testScore;
};

// The results of a final exam: three graded rows. Opening saves the scores (this exam's list and
// the run's) and marks the exam's story done in the same step, so the exam never replays; Done
// hands the turn back to the hub, or forces the ending after a third failed course.
class PanelFinalOver : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelFinalOver;
  static constexpr int kFailEnding = 80035;
  static constexpr int kFailsForEnding = 3;

  // The story ids of the exam of a turn (none outside the exam turns).
  static std::vector<int> DoneIdsOfTurn(int turn);

 protected:
  void OnInit() override;
  void OnClose() override;

 private:
  std::vector<FinalTestScore> allData;
  int keyListener_ = 0;

  void ShowRows();
  void Save();
  void OnClickDone();
};

}  // namespace Veltric
