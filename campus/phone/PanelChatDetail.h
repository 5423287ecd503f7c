#pragma once

#include <string>
#include <string_view>

#include "campus/phone/ChatDetailItem.h"
#include "campus/phone/PanelChatDetailData.h"
#include "core/state/EventsCampus.h"
#include "core/ui/PanelConf.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Veltric {

// A phone conversation: the stored history as bubbles, the canned messages, the character's
// reply script, gift bubbles to claim and the gift button. The mother (character 1) is offered
// only asking for money and asking after her.
class PanelChatDetail : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelChatDetail;
  static constexpr double waitTimes = 0.5;  // seconds between reply lines

  // The canned messages by kind; 6 is idle chat already used this turn (no action).
  enum Kind { kGossip = 0, kDate = 1, kIdle = 2, kMoney = 3, kGreeting = 4 };

  void OnClickEdit();
  void OnClickMsg(engine::Button* button, int kind);
  void OnClcikSendMsg();
  void OnClickSendGift();
  void OnClickClose();
  // Adds a bubble and, with store, appends the line to the history (trimmed to its last lines).
  void CreateItem(ChatDetailItem line, bool store);
  void OnClikGift(engine::GameObject* bubble, const ChatDetailItem& line);

  int npcId() const { return data_.npc ? data_.npc->ID : 0; }
  bool isPlayXianLiao = false;  // an idle chat runs: the conversation cannot be closed

 protected:
  void OnInit() override;
  void OnClose() override;

 private:
  PanelChatDetailData data_;
  engine::GameObject* bg = nullptr;
  engine::Button* BtnClose = nullptr;
  engine::Text* TxtTitle = nullptr;
  engine::ScrollRect* ChatList = nullptr;
  engine::GameObject* ChatContent = nullptr;
  engine::GameObject* LeftChatItem = nullptr;
  engine::GameObject* ChatRightItem = nullptr;
  engine::Button* BtnSendGift = nullptr;
  engine::Button* BtnEdit = nullptr;
  engine::Text* TxtEdit = nullptr;
  engine::GameObject* ChatListMsg = nullptr;
  engine::Button* ItemMsg[7] = {};  // by kind; 5 is unused
  engine::Button* BtnSendMsg = nullptr;

  std::string inputStr;
  std::string keyendStr;
  int currentSendIndex = -1;
  engine::CoroutineHandle corScroll;
  engine::CoroutineHandle corWaitTime;
  int bubbles_ = 0;  // names the bubbles in order

  void BindWidgets();
  void ShowMenu();
  void OnEventSenfGiftWord(const EventSenfGiftWord& e);
  void StopScript();
  void ScrollToBottom();
  void PayIdleChat();
};

}  // namespace Veltric
