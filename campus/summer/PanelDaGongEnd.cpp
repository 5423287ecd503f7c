/*
 * Fills the restaurant's status sheet from its saved record, falling back to a default record when
 * none is stored.
 */
#include "campus/summer/PanelDaGongEnd.h"

#include "campus/summer/SummerRecords.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "engine/text/Numbers.h"

namespace Veltric {

void PanelDaGongEnd::Fill() {
  using engine::text::FormatInt;
  const auto shop = ToolsUtil::LoadDataOr<HuoGuoDianData>(FileSaveConstKey::save_keySumerrHuoGuoDian, {});
  SetText("TxtRenQi", FormatInt(shop.RenQi));
  SetText("TxtRenJun", FormatInt(shop.RenJun));
  SetText("TxtFuWuYuan", FormatInt(shop.FuWuYuan) + "人");
  SetText("TxtDaChu", FormatInt(shop.DaChu) + "人");
  SetText("TxtGuiMo", FormatInt(shop.GuiMo));
  // The bar takes a fraction of five, so a rating of 4 fills 0.8 of it.
  SetFill("SprPingJia", shop.PingJia / 5.0f);
  SetText("TxtZiJin", FormatInt(shop.ZiJin));
  SetText("TxtZongFen", FormatInt(shop.ZongFen));
  // Any state other than 1 or 2 reads as 正常, so a new state needs its own branch here.
  SetText("TxtZhuangTai", shop.ZhuangTai == 1 ? "火爆" : shop.ZhuangTai == 2 ? "萧条" : "正常");
}

}  // namespace Veltric
