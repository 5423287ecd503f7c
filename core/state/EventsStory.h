#pragma once

#include <string>

// Messages of the turn loop, story events, the hub and the role display.

namespace engine {
class GameObject;
}

namespace Veltric {

class TuJianItem;

struct EventBySystem {
  int type = 0;  // a GameTypeStaue value
  int turn = 0;
  int pointId = 0;  // trigger point; set only in DormIng
};
struct EventCheck {};
struct EventCheckByTriigerId {
  int pointId = 0;
};
struct EventCheckClassStatue {};
struct EventCheckHaveDone {
  bool isEndData = false;  // the queue is the ending sequence
};
struct EventCheckMusicBg {};
struct EventCheckShare {};
struct EventCheckSystem {
  int type = 0;  // system type 1 to 18
};
struct EventBgChange {
  std::string bgName;
  int isDefault = 0;  // 1 = keep the background
  bool isZhuangChang = false;  // play only the scene transition
};
struct EventChangeMusicAnBg {
  int id = 0;  // scene id of the def table
};
struct EventReturnMap {};
struct EventRoleInfoChange {};
struct UpdateLingPaiUI {};
struct EventUpdateButtonState {
  bool isKeep = false;
};
struct EventUpdatePlayerState {};
struct EventUpdateTurn {};
struct EventVideoError {};
struct EventButtonDown {
  int Index = 0;
  engine::GameObject* go = nullptr;
  int downType = 0;  // a CommonButtonDownType value
};
struct EventButtonUp {
  int Index = 0;
  int downType = 0;
};
struct EventTuJianSel {
  TuJianItem* item = nullptr;
};
// Declared for completeness; nothing sends or handles it.
struct EventUpdateStaue {};

}  // namespace Veltric
