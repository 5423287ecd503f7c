/*
 * Plays the character's side of a conversation as a coroutine: Run waits, picks a branch by
 * ctx.kind and hands finished lines to ctx.write. Gossip, dates and the greeting give at most one
 * line, while idle chat and the mother's money are nested coroutines that pause between lines. The
 * limits on gossip, dates and money are save entries read and written here; the limit on idle chat
 * is kept by the conversation panel that starts the script.
 */
#include "campus/phone/ChatReplyScript.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "campus/daily/DayTaskManager.h"
#include "campus/phone/ChatHistory.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/DayTaskType.h"
#include "core/state/FileSaveConstKey.h"
#include "engine/base/Log.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "turnloop/story/TurnKind.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;
constexpr double kWait = 0.5;
constexpr int kMother = 1;
constexpr int kMoneyAfterTurns = 9;  // the mother sends money again after more turn ends than this

// The time set here is provisional: ChatHistory::Append may move it forward, and Store fills in
// the turn.
ChatDetailItem Said(int npcId, std::string words) {
  ChatDetailItem line;
  line.npcId = npcId;
  line.words = std::move(words);
  line.time = ChatHistory::Now();
  return line;
}

// Builds an unclaimed gift line without words. With itemId 0 the count is an amount of money, so
// Gift(kMother, 0, 50) is 50 coins from the mother.
ChatDetailItem Gift(int npcId, int itemId, int count) {
  ChatDetailItem line = Said(npcId, "");
  line.isGift = true;
  line.giftStaues = true;
  line.giftId = itemId;
  line.count = count;
  return line;
}

// The hobby rows gossip may name: every other character with at least one hobby.
std::vector<const HobbyData*> GossipRows(int npcId) {
  std::vector<const HobbyData*> rows;
  for (const HobbyData& row : GameManager::Instance().hobbyDataList) {
    if (row.ID == npcId) continue;
    // A list whose one entry is an empty string counts as no hobby. Skipping such rows also means
    // the index draw in GossipAnswer never gets an empty range.
    if (row.hobby.empty() || (row.hobby.size() == 1 && row.hobby.front().empty())) {
      engine::Log::Error("phone: hobby row ", row.ID, " lists no hobby; gossip skips it");
      continue;
    }
    rows.push_back(&row);
  }
  return rows;
}

// Gossip is told once for as long as the done flag stays set. After that the character who told it
// gives the neutral answer, and the others ask to hear some. Flag and teller are saved only when a
// hobby is really named, so a table without usable rows leaves gossip open.
std::string GossipAnswer(int npcId) {
  if (ToolsUtil::LoadDataOr<bool>(K::save_keyHaveDoneBaGua, false))
    return ToolsUtil::LoadDataOr<int>(K::save_keyHaveDoneBaGuaNpcId, -1) == npcId ? "嗯，今天想聊点什么呢？"
                                                                                : "八卦？我最喜欢啦！快说快说！";
  const std::vector<const HobbyData*> rows = GossipRows(npcId);
  if (rows.empty()) {
    engine::Log::Error("phone: no other character has a hobby row; gossip has nothing to tell");
    return "嗯，今天想聊点什么呢？";
  }
  const int a = engine::Random::Range(0, 100);
  const HobbyData& r = *rows[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))];
  const std::string& h = r.hobby[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(r.hobby.size())))];
  ToolsUtil::SaveData(K::save_keyHaveDoneBaGua, true);
  ToolsUtil::SaveData(K::save_keyHaveDoneBaGuaNpcId, npcId);
  // The draw only picks the wording; the hobby is the same in both. Range excludes its upper
  // bound, as the index draws rely on, so 51 to 99 give the longer story: 49 values in 100.
  if (a >= 51)
    return engine::text::Format("你说{0}吗？{1}很喜欢{2}的！上次我送了{1}一份，{1}高兴了很久呢！", r.name,
                                r.gender == 0 ? "他" : "她", h);
  return engine::text::Format("我想想……{0}的爱好，好像是{1}来着！", r.name, h);
}

// The character's answer to an invitation, or none without a gift-and-date row.
std::optional<std::string> DateAnswer(int npcId, int affection) {
  const GiftData* gift = ToolsUtil::GetGiftDataById(npcId);
  if (!gift) {
    engine::Log::Error("phone: character ", npcId, " has no gift-and-date row; the invitation gets no answer");
    return std::nullopt;
  }
  const float p = ChatReplyScript::DateChance(affection, gift->dataRate);
  const float x = engine::Random::Value();
  // A certain chance accepts whatever the draw (a draw of exactly 1 included).
  const bool accepted = p >= 1.0f || x < p;
  // An accepted date blocks later ones with any character while the success flag is set, even if
  // the draw is good. Quest progress and the partner's id are therefore recorded only on
  // acceptance.
  if (!accepted || ToolsUtil::LoadDataOr<bool>(K::save_keyChatYueHuiSucess, false)) return gift->rekectDate;
  DayTaskManager::Instance().CheckTaskPro(DayTaskType::YueHui, 1);
  ToolsUtil::SaveData(K::save_keyChatYueHuiSucess, true);
  ToolsUtil::SaveData(K::save_keyYueHuiNpcId, npcId);
  return gift->acceptDate;
}

// Without a saved counter she refuses. With one, 9 still refuses and 10 pays.
bool MotherSendsMoney() {
  return ToolsUtil::IsExist(K::save_keyChatMonCount) &&
         ToolsUtil::LoadData<int>(K::save_keyChatMonCount) > kMoneyAfterTurns;
}

engine::Coroutine IdleChat(ChatReplyScript::Context ctx) {
  // While the guard is on, the conversation ignores its close button, so each way out of this
  // coroutine has to reach setIdle(false).
  ctx.setIdle(true);
  std::vector<const ChatData*> rows;
  for (const ChatData& row : GameManager::Instance().zhuDongChatData)
    if (std::ranges::find(row.name, ctx.npcId) != row.name.end()) rows.push_back(&row);
  if (!rows.empty()) {
    const ChatData& row = *rows[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))];
    // Event 2 gives an item drawn by price, with count 0; event 1 gives giftPrice itself as money,
    // so a price of 200 becomes 200 coins. The gift line comes before the talk.
    if (row.speicalEvent == 2 || row.speicalEvent == 1) {
      const int item = row.speicalEvent == 2 ? ToolsUtil::GetRandomItemIdByPrice(row.giftPrice) : 0;
      ctx.write(Gift(ctx.npcId, item, row.speicalEvent == 1 ? row.giftPrice : 0));
      co_await engine::WaitForSeconds(kWait);
    }
    for (size_t i = 0; i < row.chatInfo.size(); ++i) {
      // Lines beyond the end of teller belong to the character: with teller {0} and three lines,
      // the first is the player's and the other two are the character's.
      const bool theirs = i >= row.teller.size() || row.teller[i] != 0;
      ctx.write(Said(theirs ? ctx.npcId : 0, row.chatInfo[i]));
      co_await engine::WaitForSeconds(kWait);
    }
  }
  ctx.setIdle(false);
  const NpcData* npc = ToolsUtil::GetNpcDataById(ctx.npcId);
  // Tip and affection call follow even when no chat row names the character and nothing was said.
  ToolsUtil::ShowLowTip(engine::text::Format("<color=#ff3535>{0}</color>对你的好感度提高了！", npc ? npc->name : ""), 1);
  ToolsUtil::CheckHaoGanDu(ctx.npcId + 1000, 2);
}

engine::Coroutine MotherMoney(ChatReplyScript::Context ctx) {
  ctx.write(Said(kMother, "没钱吃饭了？怎么不早说？"));
  co_await engine::WaitForSeconds(kWait);
  ctx.write(Said(kMother, "不要饿到自己，妈会心疼的。"));
  co_await engine::WaitForSeconds(kWait);
  // The counter starts again only with the money line itself, so closing earlier loses nothing.
  ToolsUtil::SaveData(K::save_keyChatMonCount, 0);
  // The bound 4 is the length of kMotherMoney and has to change with it.
  ctx.write(Gift(kMother, 0, ChatReplyScript::kMotherMoney[engine::Random::Range(0, 4)]));
  co_await engine::WaitForSeconds(kWait);
  ctx.write(Said(kMother, "明天再额外给你邮寄一些零食吧？"));
  co_await engine::WaitForSeconds(kWait);
  ctx.write(Said(0, "妈，我开玩笑的，我没有那么可怜，你别担心。"));
}

}  // namespace

// Affection 64 with a dataRate of 50 gives 0.8 x 0.5 = 0.4. A negative affection gives NaN, which
// fails both comparisons in DateAnswer, so the invitation is declined.
float ChatReplyScript::DateChance(int affection, int dataRate) {
  const float share = static_cast<float>(affection) / 100.0f;
  return std::sqrt(share) * (static_cast<float>(dataRate) / 100.0f);
}

// The context is taken by value so that it lives in the coroutine frame; the caller's copy is gone
// long before the last line is written.
engine::Coroutine ChatReplyScript::Run(Context ctx) {
  co_await engine::WaitForSeconds(kWait);
  switch (ctx.kind) {
    case 0:
      ctx.write(Said(ctx.npcId, GossipAnswer(ctx.npcId)));
      break;
    case 1:
      if (std::optional<std::string> answer = DateAnswer(ctx.npcId, ctx.affection))
        ctx.write(Said(ctx.npcId, std::move(*answer)));
      break;
    case 2:
      co_await IdleChat(ctx);
      break;
    case 3:
      if (MotherSendsMoney())
        co_await MotherMoney(ctx);
      else
        ctx.write(Said(kMother, "你这孩子，不是才给过你钱的吗？"));
      break;
    case 4: {
      const int turn = ToolsUtil::SharedRole()->CurrentTurn;
      const bool vacation = TurnKind::IsSummerTurn(turn) || TurnKind::IsWinterTurn(turn);
      ctx.write(Said(kMother, vacation ? "你这孩子是不是晕头了？要真这么关心妈妈，直接敲门来隔壁看看我不就好了吗？"
                                       : "难得你知道惦记妈妈，真是长大了。妈妈身体很好，你不用担心家里，照顾好自己最重要。"));
      break;
    }
    // A kind without a branch, such as the default -1, gets no answer.
    default:
      break;
  }
}

}  // namespace Veltric
