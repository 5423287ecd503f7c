/*
 * Runs one conversation: it shows the saved lines as bubbles, sends the player's canned messages
 * and plays the answers. Sending takes two steps: OnClickMsg remembers a text and a kind, then
 * OnClcikSendMsg turns the text into the spoken line and starts ChatReplyScript for the kind. Sent
 * lines, replies and gift lines from the bus pass through CreateItem, which stores them and builds
 * the bubble. A gift is claimed later by its line's time, through ChatHistory::MarkClaimed.
 */
#include "campus/phone/PanelChatDetail.h"

#include <algorithm>

#include "campus/bag/BagManager.h"
#include "campus/daily/DayTaskManager.h"
#include "campus/phone/ChatHistory.h"
#include "campus/phone/ChatReplyScript.h"
#include "campus/phone/PanelChat.h"
#include "campus/phone/PanelSendGift.h"
#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/DayTaskType.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/UIEventID.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PanelManager.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;
constexpr int kMother = 1;
constexpr int kFirstDateTurn = 6;  // invitations are offered from this turn on
constexpr const char* kPrompt = "请输入";

engine::PanelManager& Panels() { return engine::App::Current().Service<engine::PanelManager>(); }
engine::Scheduler& Coroutines() { return engine::App::Current().coroutines(); }

bool IdleChatUsed(int npcId) {
  const auto used = ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyXianLiaoID, {});
  return std::ranges::find(used, npcId) != used.end();
}

}  // namespace

void PanelChatDetail::BindWidgets() {
  bg = BindObject("bg");
  BtnClose = Bind<engine::Button>("BtnClose");
  TxtTitle = Bind<engine::Text>("TxtTitle");
  ChatList = Bind<engine::ScrollRect>("ChatList");
  ChatContent = BindObject("ChatContent");
  LeftChatItem = BindObject("LeftChatItem");
  ChatRightItem = BindObject("ChatRightItem");
  BtnSendGift = Bind<engine::Button>("BtnSendGift");
  BtnEdit = Bind<engine::Button>("BtnEdit");
  TxtEdit = Bind<engine::Text>("TxtEdit");
  ChatListMsg = BindObject("ChatListMsg");
  for (int kind : {0, 1, 2, 3, 4, 6}) ItemMsg[kind] = Bind<engine::Button>("ItemMsg" + std::to_string(kind));
  BtnSendMsg = Bind<engine::Button>("BtnSendMsg");
}

void PanelChatDetail::OnInit() {
  const auto* given = std::any_cast<PanelChatDetailData>(&openData());
  // Open data that is missing or of another type makes any_cast return null, and the panel then
  // works on default data.
  data_ = given ? *given : PanelChatDetailData{};
  BindWidgets();
  keyendStr = ChatHistory::Key(npcId());
  BtnClose->onClick.AddListener([this] { OnClickClose(); });
  BtnSendGift->onClick.AddListener([this] { OnClickSendGift(); });
  BtnEdit->onClick.AddListener([this] { OnClickEdit(); });
  BtnSendMsg->onClick.AddListener([this] { OnClcikSendMsg(); });
  LeftChatItem->SetActive(false);
  ChatRightItem->SetActive(false);
  TxtTitle->SetText(data_.npc ? data_.npc->name : "");
  ToolsUtil::SetScaleByScreen(bg);
  ShowMenu();
  // Kind 6 gets no handler here: it takes the place of the idle-chat entry once that has been
  // used.
  for (int kind : {0, 1, 2, 3, 4}) {
    engine::Button* button = ItemMsg[kind];
    button->onClick.AddListener([this, button, kind] { OnClickMsg(button, kind); });
  }
  engine::App::Current().bus().Register(this, &PanelChatDetail::OnEventSenfGiftWord);
  // Saved lines are replayed with store off; storing them again would append copies with new times
  // and push out old lines.
  for (const ChatDetailItem& line : ChatHistory::Load(npcId())) CreateItem(line, false);
}

// The mother gets the money and greeting entries; the others get gossip, gifts and, from turn 6,
// dates, so turn 5 still hides them. For the others exactly one of the idle entry and entry 6 is
// visible.
void PanelChatDetail::ShowMenu() {
  const int n = npcId();
  const int turn = ToolsUtil::SharedRole()->CurrentTurn;
  const bool mother = n == kMother;
  BtnSendGift->gameObject()->SetActive(!mother);
  ItemMsg[kGossip]->gameObject()->SetActive(!mother);
  ItemMsg[kDate]->gameObject()->SetActive(!mother && turn >= kFirstDateTurn);
  ItemMsg[kMoney]->gameObject()->SetActive(mother);
  ItemMsg[kGreeting]->gameObject()->SetActive(mother);
  ChatListMsg->SetActive(false);
  const bool used = !mother && IdleChatUsed(n);
  ItemMsg[kIdle]->gameObject()->SetActive(!mother && !used);
  ItemMsg[6]->gameObject()->SetActive(used);
}

void PanelChatDetail::OnClose() {
  engine::App::Current().bus().Unregister(this, &PanelChatDetail::OnEventSenfGiftWord);
  Coroutines().Stop(corScroll);
  // The script's callbacks capture this panel, so the script must not go on after the close.
  StopScript();
}

void PanelChatDetail::StopScript() {
  Coroutines().Stop(corWaitTime);
  corWaitTime = {};
  // A stopped idle chat never reaches its end step, which would clear the guard.
  isPlayXianLiao = false;
}

// ---------------------------------------------------------------- the menu and sending

void PanelChatDetail::OnClickEdit() {
  ToolsUtil::PlayClickSound();
  ChatListMsg->SetActive(true);
}

void PanelChatDetail::OnClickMsg(engine::Button* button, int kind) {
  // Idle chat costs one LingPai, taken only on sending. With none left the choice is refused here
  // and an earlier choice stays in place.
  if (kind == kIdle && ToolsUtil::SharedRole()->LingPai <= 0) {
    ToolsUtil::ShowLowTip("行动力不足", 2);
    return;
  }
  currentSendIndex = kind;
  ToolsUtil::PlayClickSound();
  ChatListMsg->SetActive(false);
  engine::GameObject* label = button->gameObject()->Find("TxtMsg");
  // The label's text is the message itself, and OnClcikSendMsg compares it with fixed words.
  // Changing a label in the layout without changing those words would send the bare label and, for
  // idle chat, skip the payment.
  inputStr = label ? label->GetComponent<engine::Text>()->text() : "";
  TxtEdit->SetText(inputStr);
}

// Takes the point and marks the character as used before the script starts, so an idle chat that
// is stopped early is not refunded and cannot be chosen again from this menu.
void PanelChatDetail::PayIdleChat() {
  RoleInfo role = ToolsUtil::LoadRole();
  role.LingPai -= 1;
  ToolsUtil::SaveRole(role);
  Panels().SendUIMessage(UIEventID::UpdateLingPaiUI);
  auto used = ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyXianLiaoID, {});
  used.push_back(npcId());
  ToolsUtil::SaveData(K::save_keyXianLiaoID, used);
  ItemMsg[kIdle]->gameObject()->SetActive(false);
  ItemMsg[6]->gameObject()->SetActive(true);
}

void PanelChatDetail::OnClcikSendMsg() {
  ToolsUtil::PlayClickSound();
  if (inputStr.empty()) {
    ToolsUtil::ShowLowTip(kPrompt, 2);
    return;
  }
  std::string s = inputStr;
  // Cleared at once, so a second press finds nothing to send and only shows the prompt.
  inputStr.clear();
  TxtEdit->SetText(kPrompt);

  ChatDetailItem line;
  line.npcId = 0;
  line.time = ChatHistory::Now();
  const bool gossip = s == "八卦", idle = s == "闲聊";
  if (s == "约会") {
    if (const GiftData* gift = ToolsUtil::GetGiftDataById(npcId()))
      s = gift->askFordating;
    else
      engine::Log::Error("phone: character ", npcId(), " has no gift-and-date row; the invitation is sent as it is");
  } else if (s == "索要") {
    s = "妈，救救儿子吧，没钱吃饭了T T。";
  } else if (s == "问安") {
    s = "妈，最近身体还好吧？";
  }
  line.words = s;
  if (idle) PayIdleChat();
  // Gossip and idle chat get no player bubble here. In idle chat the player's lines come from the
  // chat row itself, where teller 0 marks them.
  if (!gossip && !idle) CreateItem(line, true);

  // An answer still under way is stopped first, so two scripts never write into the conversation
  // together; its remaining lines are dropped.
  StopScript();
  ChatReplyScript::Context ctx;
  // The kind, not the text, selects the answer, so it has to belong to the same menu entry as the
  // text just sent.
  ctx.kind = currentSendIndex;
  ctx.npcId = npcId();
  ctx.affection = data_.haoGanDu;
  ctx.write = [this](ChatDetailItem reply) { CreateItem(std::move(reply), true); };
  ctx.setIdle = [this](bool on) { isPlayXianLiao = on; };
  corWaitTime = Coroutines().Start(ChatReplyScript::Run(std::move(ctx)), this);
}

void PanelChatDetail::OnClickSendGift() {
  ToolsUtil::PlayClickSound();
  auto opened = Panels().Open<PanelSendGift>(PanelSendGiftData{npcId()}, engine::PanelManager::kCommon);
  if (!opened) engine::Log::Error("phone: the gift screen cannot open: ", opened.status().message());
}

void PanelChatDetail::OnEventSenfGiftWord(const EventSenfGiftWord& e) {
  // The line is stored here, so a sender that had already stored it would leave it in the history
  // twice.
  if (e.chatItem) CreateItem(*e.chatItem, true);
}

void PanelChatDetail::OnClickClose() {
  // The button is dead during idle chat, until the script ends or StopScript clears the guard.
  if (isPlayXianLiao || !isOpen()) return;
  ToolsUtil::PlayClickSound();
  Close();
  auto opened = Panels().Open<PanelChat>(PanelChatData{}, engine::PanelManager::kCommon);
  if (!opened) engine::Log::Error("phone: the friend list cannot open: ", opened.status().message());
}

// ---------------------------------------------------------------- bubbles

void PanelChatDetail::CreateItem(ChatDetailItem line, bool store) {
  // The stored line replaces the given one because Store may have moved its time. The claim
  // handler below captures this line, and MarkClaimed finds the gift only by the saved time.
  if (store) line = ChatHistory::Store(npcId(), std::move(line));
  engine::GameObject* bubble =
      gameObject()->scene().Instantiate(line.npcId != 0 ? *LeftChatItem : *ChatRightItem, ChatContent);
  bubble->SetName("Bubble" + std::to_string(bubbles_++));
  bubble->SetActive(true);
  if (engine::GameObject* head = bubble->Find("SprHead"))
    ToolsUtil::SetSprite(head->GetComponent<engine::Image>(), ConstValue::HeadIcon, "c_" + std::to_string(line.npcId));
  engine::GameObject* gift = bubble->Find("ChatGift");
  engine::GameObject* message = bubble->Find("ChatMessage");
  gift->SetActive(line.isGift);
  message->SetActive(!line.isGift);
  if (line.isGift) {
    engine::GameObject* claimed = gift->Find("SprItem");
    engine::GameObject* claim = gift->Find("BtnItem");
    claimed->SetActive(!line.giftStaues);
    claim->SetActive(line.giftStaues);
    // This icon stands for money, giftId 0; an item uses the image of its table row, or a blank
    // name when it has none.
    std::string icon = "item_999";
    if (line.giftId != 0) {
      const BagConfigData* item = BagManager::Instance().GetItemConfigById(line.giftId);
      if (!item) engine::Log::Error("phone: gift item ", line.giftId, " has no row; its icon is blank");
      icon = item ? item->image : "";
    }
    ToolsUtil::SetSprite(claim->GetComponent<engine::Image>(), ConstValue::ItemIconAtlas, icon, true);
    // The Ref reads null once the bubble is gone, which the handler tests before use. The line is
    // captured by value because the local ends with this call.
    engine::Ref<engine::GameObject> block(gift);
    claim->GetComponent<engine::Button>()->onClick.AddListener([this, block, line] {
      if (block) OnClikGift(block.get(), line);
    });
  } else {
    message->Find("TxtName")->GetComponent<engine::Text>()->SetText(ChatHistory::Shown(line.words, *ToolsUtil::SharedRole()));
  }
  ScrollToBottom();
}

void PanelChatDetail::ScrollToBottom() {
  // Each new bubble cancels the pending scroll, so a whole history loaded at once ends in a single
  // scroll, 0.1 s after its last line.
  Coroutines().Stop(corScroll);
  engine::Ref<engine::ScrollRect> list(ChatList);
  engine::Ref<engine::GameObject> content(ChatContent);
  corScroll = Coroutines().Start(
      [](engine::Ref<engine::ScrollRect> list, engine::Ref<engine::GameObject> content) -> engine::Coroutine {
        co_await engine::WaitForSeconds(0.1);
        if (!list || !content) co_return;
        // The layout is rebuilt first so that the position is applied to the height including the
        // new bubble; 0 is the bottom.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
        list->SetVerticalNormalizedPosition(0);
      }(list, content),
      this);
}

void PanelChatDetail::OnClikGift(engine::GameObject* bubble, const ChatDetailItem& line) {
  // Only items need room in the bag; money, giftId 0, can be claimed with a full one.
  if (line.giftId != 0 && BagManager::Instance().GetLeafBagCount() < 1) {
    // Refused before anything changes: the gift stays claimable for when the bag has room.
    ToolsUtil::ShowLowTip(BagManager::kBagFullTip, 2);
    return;
  }
  // The bubble changes before the claim is tried, so a line that was claimed already or trimmed
  // from the history loses its button too.
  bubble->Find("SprItem")->SetActive(true);
  bubble->Find("BtnItem")->SetActive(false);
  // The claim is saved before the gift is given, so no line can be granted twice.
  const std::optional<ChatDetailItem> claimed = ChatHistory::MarkClaimed(npcId(), line.time);
  if (!claimed) {
    engine::Log::Info("phone: the gift line of ", line.time, " is no longer claimable");
    return;
  }
  // From here the saved line decides what is given, not the copy held by the bubble.
  if (claimed->giftId != 0) {
    BagManager::Instance().AddItemByID(claimed->giftId, 1, -1);
    const BagConfigData* item = BagManager::Instance().GetItemConfigById(claimed->giftId);
    ToolsUtil::ShowLowTip("获得了" + (item ? item->name : std::string()), 1);
    return;
  }
  RoleInfo role = ToolsUtil::LoadRole();
  // The sum stops at the limit of the type instead of wrapping round.
  role.Coins = SaturatingAdd(role.Coins, std::int64_t{claimed->count});
  // Quest progress, tip and event follow only a successful save, so nothing announces coins that
  // were not kept.
  if (!ToolsUtil::SaveRole(role)) return;
  DayTaskManager::Instance().CheckTaskPro(DayTaskType::GetCoins, claimed->count);
  ToolsUtil::ShowLowTip("获得了金钱" + std::to_string(claimed->count), 1);
  engine::App::Current().bus().Send(EventRoleInfoChange{});
}

}  // namespace Veltric
