// The hub's passive rewards: the phone messages of each turn and the daily share reward.
#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "turnloop/hub/PanelLobby.h"
#include "turnloop/hub/PassiveMessages.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;
constexpr int kShareReward = 200;  // coins, and bookworm points for the perk screen's next video

}  // namespace

void PanelLobby::CheckChatMsg() {
  const std::vector<int> unread = PassiveMessages::Generate();
  if (chatRedPoint) chatRedPoint->SetActive(!unread.empty());
}

void PanelLobby::ShareWithReward() {
  if (ToolsUtil::LoadDataOr<bool>(K::save_keyNewHaveShare, false)) {
    ToolsUtil::ShareTaptap();
    return;
  }
  engine::Ref<engine::Component> alive(this);
  ToolsUtil::ShareTaptap([this, alive] {
    const int points = ToolsUtil::LoadCommonOr<int>(K::save_keyCommonShuChongVideoCount, 0);
    ToolsUtil::SaveCommon(K::save_keyCommonShuChongVideoCount, SaturatingAdd(points, std::int64_t{kShareReward}));
    RoleInfo role = ToolsUtil::LoadRole();
    role.Coins = SaturatingAdd(role.Coins, std::int64_t{kShareReward});
    if (!ToolsUtil::SaveRole(role)) return;
    ToolsUtil::SaveData(K::save_keyNewHaveShare, true);
    if (alive && isOpen()) InitRoleInfo();
  });
}

}  // namespace Veltric
