#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace Veltric {

// One line of a phone conversation; time (ms since 1970 UTC) identifies a gift line.
struct ChatDetailItem {
  int npcId = 0;  // 0 = the player
  std::string headImage;
  bool isGift = false;
  bool giftStaues = false;  // true = not yet claimed
  int giftId = 0;           // 0 = money
  int count = 0;
  std::string words;
  std::int64_t time = 0;
  int turn = 0;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ChatDetailItem, npcId, headImage, isGift, giftStaues,
                                              giftId, count, words, time, turn)
};

}  // namespace Veltric
