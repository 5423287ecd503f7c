#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/state/EventsCampus.h"
#include "core/tables/ItemRecords.h"
#include "core/tables/PeopleRecords.h"
#include "core/ui/PanelConf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Veltric {

struct PanelSendGiftData {
  int sendId = 0;  // the character of the open conversation
};

// Gives one bag item to a character: a liked kind raises affection twice the item's gain, an
// ordinary one is accepted by chance, a refused one stays in the bag. One accepted gift per
// character and turn. The answer goes to the conversation as EventSenfGiftWord.
class PanelSendGift : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelSendGift;

  void OnClickSend();
  int currentSendItemId = 0;

 protected:
  void OnInit() override;
  void OnClose() override;

 private:
  int sendId_ = 0;
  EventShowBagTip dataSel;
  engine::GameObject* BagView = nullptr;
  engine::GameObject* BagSlot = nullptr;  // the slot template
  engine::GameObject* GoTip = nullptr;
  engine::Image* SprItemTip = nullptr;
  engine::Text* TxtItemTipName = nullptr;
  engine::Text* TxtItemTipDesc = nullptr;
  engine::Text* TxtItemTipValues = nullptr;
  engine::Text* TxtItemTipType = nullptr;
  engine::Text* TxtItemTipAddAttr = nullptr;
  engine::Button* BtnSend = nullptr;
  engine::Button* BtnClose = nullptr;
  std::vector<engine::GameObject*> slots_;

  void RefreshBag();
  void Select(int index, int itemId);
  void OnEventShowBagTip(const EventShowBagTip& e);
  // The answer and the affection gained, or an empty answer when the gift cannot be given.
  struct Outcome {
    std::string answer;
    int affection = 0;
    bool taken = false;
  };
  Outcome Decide(const GiftData& gift, const BagConfigData& item) const;
};

}  // namespace Veltric
