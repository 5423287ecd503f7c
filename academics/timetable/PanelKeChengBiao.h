#pragma once

#include <string_view>
#include <vector>

#include "core/state/RoleInfo.h"
#include "core/ui/PanelConf.h"
#include "engine/ui/Panel.h"

namespace Veltric {

struct PanelKeChengBiaoData {};

// The read-only view of the current term: five month columns of six lesson cells, the exam and
// self-study markers. Before any course selection the grid is empty.
class PanelKeChengBiao : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelKeChengBiao;
  static constexpr int kCells = 30;

  // Months 2 to 7 are the second term.
  static bool IsSecondTerm(int month) { return month >= 2 && month <= 7; }
  // Cell (0 to 29) of each timetable entry, in entry order.
  static std::vector<int> CellsOfEntries(bool secondTerm, int entries);

 protected:
  void OnInit() override;

 private:
  RoleInfo role;
};

}  // namespace Veltric
