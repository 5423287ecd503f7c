#pragma once

#include <functional>

#include "campus/phone/ChatDetailItem.h"
#include "engine/tasks/Coroutine.h"

namespace Veltric {

// A character's timed answer to a canned message: gossip, a date invitation, idle chat, the
// mother's money or her greeting. Lines come 0.5 s apart through `write`; a stopped script
// writes nothing more.
class ChatReplyScript {
 public:
  struct Context {
    int kind = -1;      // the conversation's canned-message kind
    int npcId = 0;      // the conversation's character
    int affection = 0;  // its affection when the conversation opened
    std::function<void(ChatDetailItem)> write;  // shows and stores one line
    std::function<void(bool)> setIdle;          // the idle-chat guard of the conversation
  };

  static engine::Coroutine Run(Context ctx);

  // sqrt(affection / 100) x (dataRate / 100) in 32-bit floats.
  static float DateChance(int affection, int dataRate);

  static constexpr int kMotherMoney[] = {50, 100, 200, 300};
};

}  // namespace Veltric
