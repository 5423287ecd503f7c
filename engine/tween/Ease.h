#pragma once

namespace engine {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InSine, OutSine, InOutSine,
  InBack, OutBack, InOutBack,
};

// Eased progress for t in [0, 1]. Returns exactly 0 at t <= 0 and exactly 1 at t >= 1, so a
// tween lands on its end values; back eases overshoot in between.
float EaseValue(Ease ease, float t);

}  // namespace engine
