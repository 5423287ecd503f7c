/*
 * Declares the friend list panel, which collects its widgets and rows in OnInit and can be closed
 * from outside by a UI message.
 */
#pragma once

#include <string_view>
#include <vector>

#include "campus/phone/ChatItem.h"
#include "campus/phone/PanelChatData.h"
#include "core/ui/PanelConf.h"
#include "engine/ui/Panel.h"

namespace Veltric {

// The phone's friend list: one row per contact of "save_keyFriendList", in order.
class PanelChat : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelChat;

  const std::vector<ChatItem*>& rows() const { return chatItemList; }

 protected:
  void OnInit() override;
  void OnUIMessage(int id) override;

 private:
  engine::GameObject* bg = nullptr;
  engine::Button* BtnClose = nullptr;
  engine::Text* TxtTitle = nullptr;
  engine::GameObject* ChatContent = nullptr;
  engine::GameObject* ChatItemTemplate = nullptr;
  // Plain pointers to the row components, in friend list order; the row objects sit under
  // ChatContent in the scene.
  std::vector<ChatItem*> chatItemList;
};

}  // namespace Veltric
