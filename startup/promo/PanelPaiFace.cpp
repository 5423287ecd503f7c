/*
 * Asks for the activities when the panel opens and shows the first one's picture once the answer
 * comes over the event bus. OnInit subscribes before it sends the request, so the answer cannot
 * arrive unheard, and OnClose drops the subscription. The event handler keeps the link and starts
 * the download as a coroutine tied to the panel.
 */
#include "startup/promo/PanelPaiFace.h"

#include <algorithm>

#include "core/rules/ToolsUtil.h"
#include "engine/app/SystemBrowser.h"
#include "engine/base/Log.h"
#include "engine/net/Network.h"
#include "startup/net/HttpManager.h"

namespace Veltric {

void PanelPaiFace::OnInit() {
  SprImg = Bind<engine::RawImage>("SprImg");
  BtnClose = Bind<engine::Button>("BtnClose");
  BtnSure = Bind<engine::Button>("BtnSure");
  BtnClose->onClick.AddListener([this] {
    if (isOpen()) Close();
  });
  BtnSure->onClick.AddListener([this] { OnClickSure(); });
  engine::App::Current().bus().Register<EventActivitytCode>(this, &PanelPaiFace::OnEventActivitytCode);
  registered_ = true;
  HttpManager::Instance().DoHttpRequestGetActivityCallBack();
}

void PanelPaiFace::OnClose() {
  // Lets a repeated close, or one before OnInit registered, pass without touching the bus.
  if (!registered_) return;
  registered_ = false;
  engine::App::Current().bus().Unregister<EventActivitytCode>(this, &PanelPaiFace::OnEventActivitytCode);
}

void PanelPaiFace::OnEventActivitytCode(const EventActivitytCode& e) {
  if (e.itemList.empty()) return;
  const ActivityItem& first = e.itemList.front();
  jump_url = first.jumpUrl;
  if (!first.imgUrl.empty()) engine::App::Current().coroutines().Start(Download(first.imgUrl), this);
}

engine::Coroutine PanelPaiFace::Download(std::string url) {
  engine::ImageResult result = co_await engine::App::Current().Service<engine::Network>().GetImage(url);
  // Closing the pop-up stops this task, so the widgets are still there when it resumes.
  if (!result.Ok()) {
    engine::Log::Warn("promotion banner: ", result.error);
    co_return;
  }
  ShowBanner(std::move(*result.image));
}

void PanelPaiFace::ShowBanner(engine::ImageData picture) {
  if (picture.width <= 0 || picture.height <= 0) return;
  // A 600 x 1000 picture gives w 500 and h 700, so uvRect starts at v 0.3 and spans 0.83 by 0.7.
  const float w = static_cast<float>(std::min(kBannerWidth, picture.width));
  const float h = static_cast<float>(std::min(kBannerHeight, picture.height));
  const float width = static_cast<float>(picture.width);
  const float height = static_cast<float>(picture.height);
  // The sizes are read above because `picture` is moved from here.
  SprImg->texture = std::make_shared<engine::Texture>(std::move(picture));
  // v = 0 is the top row: the lower-left corner starts h rows above the bottom.
  SprImg->uvRect = engine::Rect{0, (height - h) / height, w / width, h / height};
}

void PanelPaiFace::OnClickSure() {
  // Without a link the click is ignored and the pop-up stays; a link that fails to open still
  // closes it.
  if (!isOpen() || jump_url.empty()) return;
  // Only http and https are opened, and never through a shell.
  if (!engine::SystemBrowser::Get().Open(jump_url)) engine::Log::Warn("promotion: the link was not opened");
  Close();
}

}  // namespace Veltric
