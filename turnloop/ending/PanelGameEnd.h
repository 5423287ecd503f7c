#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "academics/finalexam/FinalTestScore.h"
#include "core/tables/EventRecords.h"
#include "core/ui/PanelConf.h"
#include "engine/ui/Panel.h"
#include "turnloop/ending/PanelGameEndData.h"

namespace Veltric {

// The ending choice. Shows nothing: while it opens it finds the role's level, chooses a career
// and a life ending by rules (or takes a forced career ending by id), unlocks them on this
// device, closes itself and hands them to the story service, which plays them as dialogue.
class PanelGameEnd : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelGameEnd;
  static constexpr const char* kNoEnding = "没找到结局Error";
  static constexpr int kEndingMusic = 24;

  // Opens the panel, which closes itself during its opening.
  static void Open(const PanelGameEndData& data);

  // Each final-exam score from 201 to 520 adds 1, from 521 up 2.
  static int CheckLevel(const std::vector<FinalTestScore>& scores);
  // One ending of a table for a level: window, requirements, weighted draw, window fallback.
  static std::optional<EventEndAllData> GetCanPlayData(const std::vector<EventEndAllData>& table, int level);
  // Adds the ids the device does not hold yet to the shared unlock list.
  static void UnlockEndings(const std::vector<EventEndAllData>& chosen);

  int level = 0;

 protected:
  void OnInit() override;

 private:
  PanelGameEndData data_;

  void CheckEndOver();
  void NoEnding() const;
};

}  // namespace Veltric
