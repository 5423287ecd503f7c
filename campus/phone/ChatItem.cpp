/*
 * Fills one contact row from the save and the character tables and answers clicks on the row and
 * on its head. Init binds the child widgets first, since the rest of it writes through them, and
 * attaches the click handlers last. The texts are a snapshot of that moment; a later line shows
 * only when the list is built again.
 */
#include "campus/phone/ChatItem.h"

#include <algorithm>

#include "campus/phone/ChatHistory.h"
#include "campus/phone/PanelChatDetail.h"
#include "campus/phone/PanelUserInfo.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/UIEventID.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

engine::PanelManager& Panels() { return engine::App::Current().Service<engine::PanelManager>(); }

template <class T>
T* Child(engine::GameObject* row, const char* path) {
  // A missing path or component gives null, and Init uses the widgets unchecked, so the row
  // template must hold each path named in Bind.
  engine::GameObject* o = row->Find(path);
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

void ChatItem::Bind() {
  engine::GameObject* row = gameObject();
  SprHead = Child<engine::Button>(row, "SprHead");
  TxtHeart = Child<engine::Text>(row, "TxtHeart");
  TxtName = Child<engine::Text>(row, "TxtName");
  TxtDetail = Child<engine::Text>(row, "TxtDetail");
  TxtTime = Child<engine::Text>(row, "TxtTime");
  messbg = row->Find("messbg");
}

// Call it once per row: a second call would add the click listeners again and run each click
// twice.
void ChatItem::Init(int npcId) {
  npcId_ = npcId;
  Bind();
  const auto unread = ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyNewChatId, {});
  messbg->SetActive(std::ranges::find(unread, npcId) != unread.end());

  npcData = ToolsUtil::GetNpcDataById(npcId);
  if (!npcData) engine::Log::Error("phone: contact ", npcId, " has no character row; its row shows empty");
  if (const NameListData* names = ToolsUtil::GetNameByCharacterId(npcId))
    ToolsUtil::SetSprite(SprHead->gameObject()->GetComponent<engine::Image>(), ConstValue::HeadIcon,
                         "c_" + std::to_string(names->pic));
  else
    engine::Log::Error("phone: contact ", npcId, " has no name row; no head is shown");
  TxtName->SetText(npcData ? npcData->name : "");
  TxtHeart->SetText(std::to_string(ToolsUtil::GetHaoGanVal(npcId)));

  const std::vector<ChatDetailItem> lines = ChatHistory::Load(npcId);
  if (lines.empty()) {
    TxtDetail->SetText("");
    TxtTime->SetText("");
  } else {
    const RoleInfo& role = *ToolsUtil::SharedRole();
    TxtDetail->SetText(ChatHistory::Shown(lines.back().words, role));
    // Age is counted in game turns, not clock time: a line stored in turn 12 reads as recent while
    // turn 12 lasts and as days old from turn 13.
    TxtTime->SetText(lines.back().turn == role.CurrentTurn ? "刚刚" : "前几天");
  }
  gameObject()->GetComponent<engine::Button>()->onClick.AddListener([this] { OnClickEnter(); });
  SprHead->onClick.AddListener([this] { OnClickHead(); });
}

void ChatItem::OnClickEnter() {
  auto unread = ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyNewChatId, {});
  std::erase(unread, npcId_);
  ToolsUtil::SaveData(K::save_keyNewChatId, unread);
  messbg->SetActive(false);
  ToolsUtil::PlayClickSound();
  if (!npcData) return;
  const NpcData* npc = npcData;  // the row dies with the friend list
  const int affection = ToolsUtil::GetHaoGanVal(npcId_);
  // The message closes the friend list and this row with it, so the open below works from the
  // locals taken above and must not read members.
  Panels().SendUIMessage(UIEventID::CloseChatPanel);
  auto opened = Panels().Open<PanelChatDetail>(PanelChatDetailData{npc, affection}, engine::PanelManager::kCommon);
  if (!opened) engine::Log::Error("phone: the conversation cannot open: ", opened.status().message());
}

void ChatItem::OnClickHead() {
  ToolsUtil::PlayClickSound();
  // The mother, id 1, has no profile card to open, and without a character row there is nothing to
  // show.
  if (npcId_ == 1 || !npcData) return;
  auto opened = Panels().Open<PanelUserInfo>(PanelUserInfoData{npcData}, engine::PanelManager::kCommon);
  if (!opened) engine::Log::Error("phone: the profile card cannot open: ", opened.status().message());
}

}  // namespace Veltric
