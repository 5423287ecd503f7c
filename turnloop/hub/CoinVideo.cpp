/*
 * Offers a video for coins and pays when its callback runs. Offer checks the day's remaining count
 * and fixes the amount; Reward later adds the coins, refreshes the hub and lowers the count.
 */
#include "turnloop/hub/CoinVideo.h"

#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "engine/base/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/PanelManager.h"
#include "startup/ads/PanelSmallVideo.h"
#include "turnloop/hub/PanelLobby.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

// After the video's reward, which arrives later: only for the hub that offered it.
void Reward(const engine::Ref<PanelLobby>& hub, int money) {
  if (!hub || !hub->isOpen()) {
    engine::Log::Error("hub: a coin video's reward came after its hub closed; nothing is granted");
    return;
  }
  // Loaded afresh, since the role may have changed while the video played.
  RoleInfo role = ToolsUtil::LoadRole();
  role.Coins = SaturatingAdd(role.Coins, std::int64_t{money});
  // A failed save leaves the count alone, so the video is not used up.
  if (!ToolsUtil::SaveRole(role)) return;
  hub->InitRoleInfo();
  // With no stored count the first reward writes 3 - 1 = 2.
  ToolsUtil::SaveData(K::save_keyGetCoinVideoCount, ToolsUtil::LoadDataOr<int>(K::save_keyGetCoinVideoCount, CoinVideo::kVideosADay) - 1);
}

}  // namespace

engine::Status CoinVideo::Offer() {
  const int left = ToolsUtil::LoadDataOr<int>(K::save_keyGetCoinVideoCount, kVideosADay);
  if (ToolsUtil::IsExist(K::save_keyGetCoinVideoCount) && left <= 0) {
    ToolsUtil::ShowLowTip("当日已无法获得更多金钱", 2);
    return engine::Status::Ok();
  }
  auto& panels = engine::App::Current().Service<engine::PanelManager>();
  // Fixed now so that text and payment agree: turn 10 gives 10 * 50 + 1000 = 1500.
  const int money = Money(ToolsUtil::SharedRole()->CurrentTurn);
  engine::Ref<PanelLobby> hub(panels.Get<PanelLobby>());
  PanelSmallVideoData offer;
  offer.str = engine::text::Format(
      "<color=#333333>观看一段视频</color><color=#ff3f3f>获得{0}金钱\n</color><color=#333333>(当日剩余{1}次)</color>", money, left);
  offer.funcBack = [hub, money] { Reward(hub, money); };
  offer.strReson = "观看视频获得金钱";
  return panels.Open<PanelSmallVideo>(offer, engine::PanelManager::kCommon).status();
}

}  // namespace Veltric
