/*
 * Decides once a turn which characters write to the player, and stores what they wrote. Generate
 * rolls for every character named in each passive chat row and keeps the first row that succeeds
 * for a character. It then adds the pocket money, saves the unread list, and only after that
 * writes the chosen rows. Every history change loads the stored lines, appends to them and saves
 * them back.
 */
#include "turnloop/hub/PassiveMessages.h"

#include <algorithm>
#include <map>

#include "campus/phone/ChatHistory.h"
#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "engine/base/Log.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;
constexpr int kMother = 1;
constexpr int kPocketMoneyRow = 33;  // setting row of the mother's amount

bool Holds(const RoleInfo& role, int talent) {
  return std::ranges::find(role.TeZiList, talent) != role.TeZiList.end();
}

// The talent's value truncated, or 0 for a talent without a row.
int TalentValue(int talent) {
  const TalentData* row = ToolsUtil::GetTalentDataById(talent);
  if (!row) engine::Log::Error("hub: talent ", talent, " has no row; its value counts as 0");
  return row ? ClampToInt(static_cast<double>(row->values)) : 0;
}

ChatDetailItem Entry(int npcId, int turn) {
  ChatDetailItem line;
  line.npcId = npcId;
  line.time = ChatHistory::Now();
  line.turn = turn;
  return line;
}

ChatDetailItem GiftEntry(int npcId, int turn, int itemId, int count) {
  ChatDetailItem line = Entry(npcId, turn);
  line.isGift = true;
  line.giftStaues = true;
  line.giftId = itemId;
  line.count = count;
  return line;
}

// Percentage to compare with a roll from 0 to 100. With a rate of 50 and a GetHaoGanVal of 60 it
// is 0.5 * 60 = 30; holding talent 42 with value 20 makes it 36, and talent 43 with value 10 on
// top makes it 39.6, since the bonuses multiply. The result is not capped.
float Chance(const ChatData& row, int npcId, const RoleInfo& role) {
  float c = static_cast<float>(row.rate) / 100.0f * static_cast<float>(ToolsUtil::GetHaoGanVal(npcId));
  for (int talent : {42, 43})
    if (Holds(role, talent)) c = c * (1.0f + static_cast<float>(TalentValue(talent)) / 100.0f);
  return c;
}

void PocketMoney(const RoleInfo& role) {
  const SettingData* setting = ToolsUtil::GetSettingDataById(kPocketMoneyRow);
  if (!setting) engine::Log::Error("hub: setting row 33 is missing; the pocket money is 0");
  int amount = setting ? ClampToInt(static_cast<double>(setting->values)) : 0;
  // Only the first talent held counts, in the order 7, 8, 9. With a base of 100 and talents 8 and
  // 9 worth 50 and 80, the amount is 150.
  for (int talent : {7, 8, 9})
    if (Holds(role, talent)) {
      amount = SaturatingAdd(amount, std::int64_t{TalentValue(talent)});
      break;
    }
  std::vector<ChatDetailItem> lines = ChatHistory::Load(kMother);
  ChatHistory::Append(lines, GiftEntry(kMother, role.CurrentTurn, 0, amount), false);
  ChatDetailItem text = Entry(kMother, role.CurrentTurn);
  text.words = engine::text::Format("来，这{0}元钱你收下。你一个人在外面，千万不要亏了自己。", amount);
  ChatHistory::Append(lines, text, false);
  ChatHistory::Save(kMother, lines);
}

void Write(int npcId, const ChatData& row, int turn) {
  std::vector<ChatDetailItem> lines = ChatHistory::Load(npcId);
  // Event 1 stores the price as the count with item id 0, as the pocket money does; event 2 stores
  // an item picked by price, with count 0.
  if (row.speicalEvent == 1) ChatHistory::Append(lines, GiftEntry(npcId, turn, 0, row.giftPrice), false);
  if (row.speicalEvent == 2)
    ChatHistory::Append(lines, GiftEntry(npcId, turn, ToolsUtil::GetRandomItemIdByPrice(row.giftPrice), 0), false);
  for (size_t i = 0; i < row.chatInfo.size(); ++i) {
    ChatDetailItem text = Entry(npcId, turn);
    text.words = row.chatInfo[i];
    // A teller of 0 files the line under id 0 instead of the character. Lines beyond the end of
    // teller stay with the character.
    if (i < row.teller.size() && row.teller[i] == 0) text.npcId = 0;
    ChatHistory::Append(lines, text, true);
  }
  ChatHistory::Save(npcId, lines);
}

}  // namespace

std::vector<int> PassiveMessages::Generate() {
  ToolsUtil::SaveData(K::save_keyTurnCheckChat, true);
  const RoleInfo role = ToolsUtil::LoadRole();
  // The pointers lead into beiDongChatData, so that table must not change before the write loop at
  // the end.
  std::map<int, const ChatData*> chosen;
  std::vector<int> order;
  for (const ChatData& row : GameManager::Instance().beiDongChatData)
    for (int npc : row.name) {
      const float r = engine::Random::Range(0.0f, 100.0f);
      if (r < Chance(row, npc, role) && !chosen.contains(npc)) {
        chosen[npc] = &row;
        // The map sorts by id; this list keeps the order in which characters were picked.
        order.push_back(npc);
      }
    }
  std::vector<int> unread = order;
  const bool moneyTurn = std::ranges::find(ConstValue::chatMoneyFromMon, role.CurrentTurn) != ConstValue::chatMoneyFromMon.end();
  if (!Holds(role, 6) && moneyTurn) {
    unread.push_back(kMother);
    PocketMoney(role);
  }
  ToolsUtil::SaveData(K::save_keyNewChatId, unread);
  // Runs after PocketMoney, so on a money turn the mother's gift precedes any chat lines of hers.
  for (int npc : order) Write(npc, *chosen[npc], role.CurrentTurn);
  return unread;
}

}  // namespace Veltric
