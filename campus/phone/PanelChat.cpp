/*
 * Builds the friend list once, on opening: the template row is hidden, then cloned for each saved
 * friend id and filled by ChatItem::Init. The panel closes by its button or by the CloseChatPanel
 * message, which a row sends before it opens a conversation. Both ways test isOpen first, so a
 * repeated request does nothing.
 */
#include "campus/phone/PanelChat.h"

#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/UIEventID.h"

namespace Veltric {

void PanelChat::OnInit() {
  bg = BindObject("bg");
  BtnClose = Bind<engine::Button>("BtnClose");
  TxtTitle = Bind<engine::Text>("TxtTitle");
  ChatContent = BindObject("ChatContent");
  ChatItemTemplate = BindObject("ChatItem");
  BtnClose->onClick.AddListener([this] {
    if (!isOpen()) return;
    ToolsUtil::PlayClickSound();
    Close();
  });
  ChatItemTemplate->SetActive(false);
  ListenUIMessage(UIEventID::CloseChatPanel);
  ToolsUtil::SetScaleByScreen(bg);

  const auto friends = ToolsUtil::LoadDataOr<std::vector<int>>(FileSaveConstKey::save_keyFriendList, {});
  for (int id : friends) {
    engine::GameObject* row = gameObject()->scene().Instantiate(*ChatItemTemplate, ChatContent);
    row->SetName("ChatItem" + std::to_string(id));  // each row reachable by its own path
    auto* item = row->AddComponent<ChatItem>();
    item->Init(id);
    row->SetActive(true);
    chatItemList.push_back(item);
  }
}

void PanelChat::OnUIMessage(int id) {
  if (id == UIEventID::CloseChatPanel && isOpen()) Close();
}

}  // namespace Veltric
