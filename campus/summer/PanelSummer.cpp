/*
 * Fills the survival trip's status sheet from its saved record: three gauges out of 100, the
 * supplies and the party's state. It only reads the record, and a default one stands in when none
 * is stored.
 */
#include "campus/summer/PanelSummer.h"

#include "campus/summer/SummerRecords.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "engine/text/Numbers.h"

namespace Veltric {

namespace {

// Values outside 1 to 4 read as 正常, which also covers a state of 0.
const char* PartyState(int state) {
  switch (state) {
    case 1: return "活跃";
    case 2: return "生病";
    case 3: return "消极";
    case 4: return "沮丧";
    default: return "正常";
  }
}

}  // namespace

void PanelSummer::Fill() {
  using engine::text::FormatInt;
  const auto trip = ToolsUtil::LoadDataOr<SummerLVData>(FileSaveConstKey::save_keySumerrLvYou, {});
  const struct {
    const char* text;
    const char* bar;
    int value;
  } gauges[] = {{"TxtJingShen", "SprJSFill", trip.JingShen}, {"TxtKouKe", "SprKKFill", trip.KouKe},
                {"TxtJiE", "SprJEFill", trip.JiE}};
  for (const auto& g : gauges) {
    SetText(g.text, FormatInt(g.value) + "/100");
    // The cast comes before the division because whole numbers would cut it to 0: a gauge of 45
    // fills 0.45 of the bar.
    SetFill(g.bar, static_cast<float>(g.value) / 100.0f);
  }
  SetText("TxtShiWu", FormatInt(trip.Food));
  SetText("TxtQingShui", FormatInt(trip.Water));
  SetText("TxtGongJU", FormatInt(trip.Tools));
  SetText("TxtKSS", FormatInt(trip.KangSS) + "瓶");
  SetText("TxtHuoBa", FormatInt(trip.Fires) + "把");
  SetText("TxtZhuangTai", PartyState(trip.TDStaue));
}

}  // namespace Veltric
