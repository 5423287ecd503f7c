#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/EventRecords.h"
#include "core/ui/PanelConf.h"
#include "engine/tasks/Coroutine.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "turnloop/settlement/PanelProcessingData.h"

namespace Veltric {

struct RoleInfo;

// The end-of-turn settlement (phase GamIng): applies the turn's passive effects once, writes one
// report line per effect, reveals the lines every 0.5 s with a progress bar, logs them, and its
// continue button resets the per-turn campus values and starts the next turn.
class PanelProcessing : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelProcessing;
  static constexpr double kRevealStep = 0.5;  // seconds of scaled time per report line
  static constexpr const char* kCalmLine = "风平浪静……没有任何事情发生。";
  static constexpr int kTripFailEvent = 31039;

  void InitGamIng();
  void CalSumer2Data();
  void InstanceItem(const std::string& str);
  void OnClickProcessEnd();
  void ResetAllData();

  const std::vector<std::string>& lines() const { return processStrList; }

 protected:
  void OnInit() override;

 private:
  PanelProcessingData data_;
  std::vector<std::string> processStrList;

  engine::ScrollRect* GoScroll = nullptr;
  engine::GameObject* TransContent = nullptr;
  engine::GameObject* ChatItem = nullptr;
  engine::Text* TextProcess = nullptr;
  engine::GameObject* GoBlack = nullptr;
  engine::Image* SprFillProcess = nullptr;
  engine::Text* TxtFillProcess = nullptr;
  engine::Button* GoWhite = nullptr;

  engine::Coroutine WaitSummer();
  engine::Coroutine ShowProcess();
  void StartRoutine(engine::Coroutine routine);
  void ScrollToBottom();

  // The steps of InitGamIng, in their order.
  void Happenings(int turn);
  std::optional<std::string> HappeningLine(const ProcessingEventData& row) const;
  void TalentEffects(RoleInfo& role);
  void PerkEffects(RoleInfo& role);
  void LoanInstalment();
  void RestaurantRound();
  void TaoHuaStatus();
  void StatusCountdown();
  void EquippedItems();
  void FinishEffects();
  bool TripFailed() const;
};

}  // namespace Veltric
