#pragma once

#include "engine/base/Status.h"

namespace Veltric {

// The hub's coin button: a rewarded video for coins, a few times a game day.
class CoinVideo {
 public:
  static constexpr int kVideosADay = 3;  // what the per-role daily reset gives back

  // Opens the watch-video offer, or refuses with a toast when today's videos are used up.
  static engine::Status Offer();
  // The coins a video pays at a turn.
  static int Money(int turn) { return turn * 50 + 1000; }
};

}  // namespace Veltric
