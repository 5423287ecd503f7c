#pragma once

#include <string_view>

#include <string>

#include "engine/ui/Panel.h"
#include "engine/ui/Selectable.h"

namespace Veltric {

struct PanelXieYiData {};

// The consent screen, shown at start-up until the player agrees: agreeing stores the device-wide
// flag and lets the road log in; closing quits. Its links open the consent pages in the browser.
class PanelXieYi : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = "Resources/UIPrefab/PanelXieYi";
  static constexpr const char* kSdkListPage = "/sdk_list.html";
  static constexpr const char* kProtocolPage = "/protocol.html";
  static constexpr const char* kPrivacyPage = "/privacy.html";

 protected:
  void OnInit() override;

 private:
  engine::GameObject* GoAndroid = nullptr;
  engine::Button* BtnAndroidShare = nullptr;
  engine::Button* BtnAndroidUser = nullptr;
  engine::Button* BtnAndroidYinSi = nullptr;
  engine::Button* BtnAndroidYinSi2 = nullptr;
  engine::Button* BtnSure = nullptr;
  engine::Button* BtnClose = nullptr;

  void OpenPage(const char* page);
  void OnClickSure();
  void OnClickClose();
};

}  // namespace Veltric
