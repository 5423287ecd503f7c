#pragma once

#include <array>
#include <string_view>

#include "core/state/EventsStartup.h"
#include "core/ui/PanelConf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Veltric {

struct PanelLoginData {};

// The title screen: three save slots (play, new role, delete), the settings, perks, gallery,
// age-notice and sign-in buttons with their red dots, the developer switch, and the promotion
// pop-up on every init. Gift codes redeemed here grant their bookworm points at once and keep
// their items for the slot played next.
class PanelLogin : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelLogin;
  static constexpr int kSlots = 3;
  static constexpr const char* kDeleteText = "确认删除改存档";
  static constexpr const char* kMusic = "m_2";

  // The red dots, from the shared file.
  static bool ShuChongRed();
  static bool TuJianRed();
  static bool SignRed();
  // The share flag's daily roll-over of a slot on entry, on the game-day rule of the daily
  // resets; a slot without a mark gets its first one and nothing is reset.
  static void RollOverShare(int slot);
  // Gift items kept for the slot played next, granted into the current slot's bag.
  static void GrantPendingGifts();

  void OnEventGetTimeHttp(const EventGetTimeHttp& e);
  void OnEventRealNameHttp(const EventRealNameHttp& e);
  void OnEventGiftCode(const EventGiftCode& e);

  void ShowSelectPanel();
  void OnClickGame(int slot);
  void OnClickNewGame(int slot);
  void OnClickDelete(int slot);

 protected:
  void OnInit() override;
  void OnClose() override;
  void OnUIMessage(int id) override;

 private:
  struct Slot {
    engine::Button* BtnPerson = nullptr;
    engine::Image* SprHead = nullptr;
    engine::Text* TxtName = nullptr;
    engine::Text* TxtSchool = nullptr;
    engine::Text* TxtZuanYe = nullptr;
    engine::Text* TxtNianJi = nullptr;
    engine::Text* TxtBiYe = nullptr;
    engine::Button* BtnClose = nullptr;
    engine::Button* BtnNewGame = nullptr;
  };

  engine::Button* BtnContinue = nullptr;
  engine::Button* BtnExit = nullptr;
  engine::Button* BtnSetting = nullptr;
  engine::Button* BtnShuChong = nullptr;
  engine::GameObject* GoSCRed = nullptr;
  engine::Button* BtnTuJian = nullptr;
  engine::GameObject* GoTJRed = nullptr;
  engine::Button* BtnSign = nullptr;
  engine::GameObject* GoSignRed = nullptr;
  engine::Button* BtnAge = nullptr;
  engine::Toggle* ToggleDeBug = nullptr;
  engine::Button* BtnAddShuChon = nullptr;
  engine::GameObject* GoSelectPanel = nullptr;
  engine::Button* BtnCloseSelPanel = nullptr;
  std::array<Slot, kSlots> slots_{};
  bool registered_ = false;

  void BindWidgets();
  void WireButtons();
  void ShowRedDots();
  void OnToggleDebug(bool isOn);
  void OnClickAddShuChong();
  void OpenOver(std::string_view path, const char* what);
  void Unregister();
};

}  // namespace Veltric
