#pragma once

// Messages of the academic screens and mini-games. Records are referenced, never copied.

namespace engine {
class GameObject;
}

namespace Veltric {

struct CourseElectiveData;
struct MatChaLunData;
struct PaperTitle;

struct EventEndSelectCouser {};
struct EventSelectCouser {
  int index = 0;
  bool isBiXuan = false;  // compulsory list
  const CourseElectiveData* courseData = nullptr;
};
struct EventSureCouser {
  int index = 0;
  bool isBiXuan = false;
  const CourseElectiveData* courseData = nullptr;
};
struct EventFinalTestOver {
  bool overTest = false;  // hand in now
  bool bSkip = false;     // skipped with a rewarded video
};
struct EventHitWall {
  int index = 0;
};
struct EventLibaryItemSel {
  const MatChaLunData* selData = nullptr;
  int Index = 0;
  bool isTop = false;
};
struct EventPaperTitleSeld {
  const PaperTitle* paperDataT = nullptr;
  int Index = 0;
};
struct EventRecyClePool {
  int shape = 0;
  engine::GameObject* go = nullptr;
};
struct EventTargetEnterColler {
  engine::GameObject* go = nullptr;
  engine::GameObject* parentGo = nullptr;
};
// Sent by mini-game targets; nothing handles it.
struct EventTargetColler {
  engine::GameObject* go = nullptr;
};
// Declared for completeness; nothing sends or handles it.
struct EventGameCheckPengZhuang {
  bool isBegin = false;
};

}  // namespace Veltric
