/*
 * Fills the internship's status sheet from the saved record: two skill figures, then one gauge for
 * each of the five sales areas.
 */
#include "campus/summer/PanelShiXi.h"

#include "campus/summer/SummerRecords.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "engine/text/Numbers.h"

namespace Veltric {

void PanelShiXi::Fill() {
  using engine::text::FormatInt;
  const auto job = ToolsUtil::LoadDataOr<ShiXiData>(FileSaveConstKey::save_keySumerrShiXi, {});
  SetText("TxtZhiShi", FormatInt(job.ZhiShi));
  SetText("TxtJiaoJi", FormatInt(job.JiaoJi));
  // Each row joins an area's widgets to its value, so the loops below treat all areas alike and a
  // further area needs only a row here and its widgets in the layout.
  const struct {
    const char* text;
    const char* bar;
    const char* mark;
    int value;
  } areas[] = {{"TxtShiMin", "SprShiMinFill", "BtnClearSM", job.ShiMin},
               {"TxtXinShi", "SprXinShiFill", "BtnClearXinShi", job.XinShi},
               {"TxtDaXue", "SprDaXueFill", "BtnClearDaXue", job.DaXue},
               {"TxtLaoCheng", "SprLaoChengFill", "BtnClearLaoCheng", job.LaoCheng},
               {"TxtGaoXin", "SprGaoXinFill", "BtnClearGaoXin", job.GaoXin}};
  for (const auto& a : areas) BindObject(a.mark)->SetActive(false);
  for (const auto& a : areas) {
    // From 100 on, the finished mark takes the place of the percentage. A value of 99 still shows
    // "99%" with the bar at 0.99.
    const bool done = a.value >= 100;
    SetText(a.text, FormatInt(a.value) + "%");
    SetFill(a.bar, static_cast<float>(a.value) / 100.0f);
    BindObject(a.mark)->SetActive(done);
    BindObject(a.text)->SetActive(!done);
  }
}

}  // namespace Veltric
