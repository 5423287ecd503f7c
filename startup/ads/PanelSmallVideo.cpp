/*
 * Offers a reward for watching a video and passes the callback and reason on to VideoManager; it
 * grants nothing itself.
 */
#include "startup/ads/PanelSmallVideo.h"

#include "core/rules/ToolsUtil.h"
#include "startup/ads/VideoManager.h"

namespace Veltric {

void PanelSmallVideo::OnInit() {
  const auto* given = std::any_cast<PanelSmallVideoData>(&openData());
  // Open data of another type, or none, gives an empty offer instead of an exception.
  data_ = given ? *given : PanelSmallVideoData{};
  BtnMask = Bind<engine::Button>("BtnMask");
  TxtVideoDesc = Bind<engine::Text>("TxtVideoDesc");
  BtnCommonVideo = Bind<engine::Button>("BtnCommonVideo");
  BtnCloseVideo = Bind<engine::Button>("BtnCloseVideo");
  BtnCloseVideo->onClick.AddListener([this] { OnClickClose(); });
  BtnMask->onClick.AddListener([this] { OnClickClose(); });
  BtnCommonVideo->onClick.AddListener([this] { OnClickWatch(); });
  TxtVideoDesc->SetText(data_.str);
}

void PanelSmallVideo::OnClickWatch() {
  // Ignores clicks once the panel is closed, so one offer cannot request two videos.
  if (!isOpen()) return;
  ToolsUtil::PlayClickSound();
  VideoManager::Instance().ShowRewardVideo(data_.funcBack, data_.strReson);
  Close();
}

void PanelSmallVideo::OnClickClose() {
  if (!isOpen()) return;
  ToolsUtil::PlayClickSound();
  Close();
}

}  // namespace Veltric
