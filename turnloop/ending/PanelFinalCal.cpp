/*
 * Shows the graduation report and pays out its bookworm points. OnInit binds the widgets, then
 * InitUIMessage builds the report from the save and fills them in, and a coroutine reveals the
 * timeline line by line. The end button opens the ending screen, adds the total to the shared
 * count unless this role was credited before, and closes the panel. The button does not wait for
 * the reveal.
 */
#include "turnloop/ending/PanelFinalCal.h"

#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/text/Numbers.h"
#include "engine/ui/LayoutGroup.h"
#include "turnloop/ending/PanelGameEnd.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

}  // namespace

void PanelFinalCal::OnInit() {
  TxtUniversity = Bind<engine::Text>("TxtUniversity");
  TxtName = Bind<engine::Text>("TxtName");
  TxtZuanYe = Bind<engine::Text>("TxtZuanYe");
  SprHead = Bind<engine::Image>("SprHead");
  TxtBYDetail = Bind<engine::Text>("TxtBYDetail");
  TxtScore = Bind<engine::Text>("TxtScore");
  TextDetail = Bind<engine::Text>("TextDetail");
  Scorll = Bind<engine::ScrollRect>("Scorll");
  TxtShuChong = Bind<engine::Text>("TxtShuChong");
  Bind<engine::Button>("BtnEnd")->onClick.AddListener([this] { OnClickEnd(); });
  InitUIMessage();
}

void PanelFinalCal::InitUIMessage() {
  const GraduationInputs in = GraduationInputs::Load();
  TxtUniversity->SetText(in.role.UniversityName + "大学");
  TxtName->SetText("姓名：" + in.role.FirstName + in.role.LastName);
  TxtZuanYe->SetText("专业：" + in.role.XueYuan + "学院");
  ToolsUtil::SetSprite(SprHead, ConstValue::HeadIcon, in.role.roleHead);
  const GraduationReportData report = GraduationReport::Build(in, GameManager::Instance().endSpecialData);
  courseShuChong = report.courseShuChong;
  totalShuChong = report.totalShuChong;
  lines_ = report.timeline;
  TxtBYDetail->SetText(report.detail);
  TxtScore->SetText(GraduationReport::kVerdict);
  InitDetail();
}

void PanelFinalCal::InitDetail() {
  TextDetail->SetText("");
  TxtShuChong->SetText(engine::text::FormatInt(totalShuChong));
  // Guards front(), which needs at least one line.
  if (lines_.empty()) return;
  // The first line shows at once; the coroutine goes on from index 1.
  RevealLine(lines_.front());
  engine::App::Current().coroutines().Start(RevealRest(), this);
}

void PanelFinalCal::RevealLine(const std::string& line) { TextDetail->SetText(TextDetail->text() + "\n" + line); }

void PanelFinalCal::ScrollToBottom() {
  Scorll->SetVerticalNormalizedPosition(0.0f);
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*Scorll->gameObject());
}

engine::Coroutine PanelFinalCal::RevealRest() {
  for (size_t i = 1; i < lines_.size(); ++i) {
    co_await engine::WaitForSeconds(kRevealStep);
    ScrollToBottom();
    RevealLine(lines_[i]);
  }
  // Each pass scrolls before adding its line, so a line is scrolled to one step after it appears;
  // the last one needs this extra wait and scroll.
  co_await engine::WaitForSeconds(kRevealStep);
  ScrollToBottom();
}

void PanelFinalCal::OnClickEnd() {
  // A click that arrives after closing must not open the ending or credit points.
  if (!isOpen()) return;
  ToolsUtil::PlayClickSound();
  // Read before the ending plays: a role whose endings finish is closed with the report.
  const bool credited = ToolsUtil::LoadDataOr<bool>(K::save_keyFinalCalCredited, false);
  const int total = totalShuChong;
  PanelGameEnd::Open(PanelGameEndData{.isNormalEnd = true, .eventId = 0});
  // The report opens again while the role waits for its ending (the slot entered again, or no
  // ending found): the points are credited once per role.
  if (!credited) {
    // The count lives in the common save and the flag in the role's own: 120 shared and a total of
    // 300 become 420, and a later click for this role adds nothing.
    const int shared = ToolsUtil::LoadCommonOr<int>(K::save_keyCommonShuChongCount, 0);
    ToolsUtil::SaveCommon(K::save_keyCommonShuChongCount, SaturatingAdd(shared, total));
    ToolsUtil::SaveData(K::save_keyFinalCalCredited, true);
  } else {
    engine::Log::Info("graduation report: this role's ", total, " bookworm points were credited before");
  }
  // Opening the ending may already have closed this panel.
  if (isOpen()) Close();
}

}  // namespace Veltric
