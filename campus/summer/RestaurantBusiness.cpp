#include "campus/summer/RestaurantBusiness.h"

#include <cmath>
#include <cstdint>

#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"

namespace Veltric {

RestaurantRoundReport RestaurantBusiness::Advance(HuoGuoDianData& shop) {
  RestaurantRoundReport report;
  // Guests times spend times size, held to the 32-bit range, then halved in single precision.
  const int sales = ClampToInt(static_cast<double>(shop.RenQi) * shop.RenJun * shop.GuiMo);
  report.income = ClampToInt(double{std::ceil(static_cast<float>(sales) * 0.5f)});
  report.waiterPay = ClampToInt(std::int64_t{shop.FuWuYuan} * 100);
  report.chefPay = ClampToInt(std::int64_t{shop.DaChu} * 500);
  shop.ZiJin = ClampToInt(std::int64_t{shop.ZiJin} + report.income - report.waiterPay - report.chefPay);

  // Waiters against size. A restaurant of size 0 has no ratio: its rating stays as it was.
  if (shop.GuiMo != 0) {
    const float ratio = static_cast<float>(shop.FuWuYuan) / static_cast<float>(shop.GuiMo);
    shop.PingJia += std::log2(ratio);
  }
  if (!(shop.PingJia > 0.0f)) shop.PingJia = 0.0f;  // NaN from an old save reads as 0 too
  if (shop.PingJia > 5.0f) shop.PingJia = 5.0f;
  report.rating = shop.PingJia;

  const int step = static_cast<int>(shop.PingJia - 2.0f);  // the rating is within 0..5 here
  shop.RenJun = SaturatingAdd(shop.RenJun, std::int64_t{5} * step);
  report.renJun = shop.RenJun;
  const std::int64_t staff = std::int64_t{shop.GuiMo} + shop.FuWuYuan + shop.DaChu;
  shop.ZongFen = SaturatingAdd(shop.ZongFen, staff * 100 + shop.ZiJin);
  return report;
}

RestaurantRoundReport RestaurantBusiness::Run() {
  using K = FileSaveConstKey;
  HuoGuoDianData shop = ToolsUtil::LoadDataOr<HuoGuoDianData>(K::save_keySumerrHuoGuoDian, {});
  const RestaurantRoundReport report = Advance(shop);
  ToolsUtil::SaveData(K::save_keySumerrHuoGuoDian, shop);
  return report;
}

}  // namespace Veltric
