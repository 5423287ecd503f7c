#pragma once

// STAND-IN PIECES, private to the self-study until the shared mini-game pieces (LittleGameButtle,
// LittleGameCollier, LittleGameTargetClo of academics/minigame/) are on this branch. They keep
// the shared pieces' names, fields and messages inside their own namespace; to switch, point the
// three aliases at the end to the shared classes, include their headers and delete the .cpp.

#include <array>
#include <memory>

#include "core/tables/StudyRecords.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Veltric::selfstudypieces {

// One falling item: its kind, shape, lane and colour, and its fall.
class LittleGameButtle : public engine::Component {
 public:
  int Index = 0;  // 1 to 3 the current courses, 4 all up, 5 all down, 6 more time
  engine::Image* SprIcon = nullptr;
  engine::Text* txtName = nullptr;
  int Shape = 0;
  int lineIndex = 0;
  engine::TweenHandle tweer;
  float downTime = 8.0f;
  static constexpr std::array<engine::Color, 6> colorList{
      engine::Color{35 / 255.0f, 118 / 255.0f, 210 / 255.0f, 1}, engine::Color{91 / 255.0f, 179 / 255.0f, 119 / 255.0f, 1},
      engine::Color{189 / 255.0f, 169 / 255.0f, 5 / 255.0f, 1},  engine::Color{241 / 255.0f, 101 / 255.0f, 82 / 255.0f, 1},
      engine::Color{70 / 255.0f, 184 / 255.0f, 188 / 255.0f, 1}, engine::Color{178 / 255.0f, 90 / 255.0f, 177 / 255.0f, 1}};
  int colorIndex = -1;

  // Colour (red when isRed), label by kind, and the fall to local y -1100 in 8 s (16 s slowed).
  void InitSelfStudy(int currentTime, bool isRed, bool isAddSpeed);
  int GetColcorIndex() const { return colorIndex; }

 protected:
  void OnDestroy() override;
};

// On each item: leaving a wall hides it and asks for its return to the pool.
class LittleGameCollier : public engine::Component, public engine::ITriggerHandler {
 public:
  void OnTriggerExit2D(engine::Collider2D& other) override;
};

// On each catch zone: reports what entered, with the zone's parent.
class LittleGameTargetClo : public engine::Component, public engine::ITriggerHandler {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace Veltric::selfstudypieces

namespace Veltric {

using SelfStudyPiece = selfstudypieces::LittleGameButtle;
using SelfStudyWallRelay = selfstudypieces::LittleGameCollier;
using SelfStudyCatchRelay = selfstudypieces::LittleGameTargetClo;

}  // namespace Veltric
