/*
 * Shows the turn's meeting as a table and records the player's points while opening. OnInit loads
 * the role, the sales and the saved scores, fills rows 1 to 4 from the meeting and row 5 from the
 * player, then writes the scores back. The confirm button closes the panel and sends EventCheck.
 */
#include "campus/summer/PanelLiHui.h"

#include <map>

#include "campus/summer/LiHuiData.h"
#include "campus/summer/LiHuiMeeting.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "engine/app/App.h"
#include "engine/text/Numbers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

// Without a saved map all four meetings start at 0, so the first save already holds every meeting
// number.
std::map<int, int> SavedScores() {
  return ToolsUtil::LoadDataOr<std::map<int, int>>(K::save_keySummerTotalYeJI, {{1, 0}, {2, 0}, {3, 0}, {4, 0}});
}

}  // namespace

void PanelLiHui::SetText(const std::string& widget, const std::string& text) {
  Bind<engine::Text>(widget)->SetText(text);
}

void PanelLiHui::OnInit() {
  using engine::text::FormatInt;
  Bind<engine::Button>("BtnSure")->onClick.AddListener([this] { OnClickSure(); });
  const RoleInfo role = ToolsUtil::LoadRole();
  SetText("TxtName5", role.FirstName + role.LastName);
  const auto sales = ToolsUtil::LoadDataOr<LiHuiData>(K::save_keySummerLiHuiData, {});
  std::map<int, int> scores = SavedScores();

  // On a turn without a meeting the table's texts are not set and the scores are saved back as
  // they were loaded.
  if (const LiHuiMeetingRow* meeting = LiHuiMeeting::OfTurn(role.CurrentTurn)) {
    SetText("Title", meeting->title);
    SetText("TxtDouble", meeting->bonus);
    for (int r = 1; r <= 4; ++r) {
      // Widget names count from 1 and the array from 0: TxtCunK1 shows colleagues[0].
      const LiHuiColleague& c = meeting->colleagues[static_cast<size_t>(r - 1)];
      const std::string n = std::to_string(r);
      SetText("TxtCunK" + n, c.cunKuan);
      SetText("TxtOpenCard" + n, c.openCard);
      SetText("TxtRtc" + n, c.etc);
      SetText("TxtShouKuan" + n, c.shouKuan);
      SetText("TxtAll" + n, c.points);
    }
    SetText("TxtCunK5", FormatInt(sales.CunKuan) + "万");
    SetText("TxtOpenCard5", FormatInt(sales.XinYongKa) + "张");
    SetText("TxtRtc5", FormatInt(sales.ETC) + "张");
    SetText("TxtShouKuan5", FormatInt(sales.ShouKuanMa) + "户");
    const int points = LiHuiMeeting::Points(*meeting, sales);
    SetText("TxtAll5", FormatInt(points));
    // The score is assigned and not added, so opening the same meeting twice replaces its points
    // and does not count them double.
    scores[meeting->number] = points;
  }
  ToolsUtil::SaveData(K::save_keySummerTotalYeJI, scores);
}

void PanelLiHui::OnClickSure() {
  // Ignores a click that arrives once the panel is closed, which would otherwise send a second
  // EventCheck.
  if (!isOpen()) return;
  ToolsUtil::PlayClickSound();
  Close();
  engine::App::Current().bus().Send(EventCheck{});
}

}  // namespace Veltric
