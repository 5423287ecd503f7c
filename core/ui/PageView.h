#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"

namespace Veltric {

// A horizontal scroll view in pages: a drag snaps to the nearest page (at most maxStepPage away
// from the page shown), and with isAuto the pages turn by themselves every totalTime seconds.
class PageView : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
 public:
  engine::Ref<engine::ScrollRect> rect;
  float targethorizontal = 0;
  bool isDrag = false;
  std::vector<float> posList;
  int currentPageIndex = -1;
  std::function<void(int)> OnPageChanged;
  engine::Ref<engine::GameObject> content;
  bool stopMove = true;
  int maxCount = 1;
  float smooting = 1;
  float sensitivity = 4;
  float startTime = 0;
  float delayTime = 0;
  float totalTime = 8;
  int autoIndex = 0;
  bool isAuto = false;
  int maxStepPage = 1;
  float startDragHorizontal = 0;
  engine::Ref<engine::GameObject> toggleList;

  void UpDateIndex(int index) { pageTo(index); }
  void pageTo(int index);
  // The page the view shows or moves to (0 before any page was reported).
  int shownPage() const { return currentPageIndex < 0 ? 0 : currentPageIndex; }

  void OnBeginDrag(engine::PointerEventData&) override;
  void OnEndDrag(engine::PointerEventData&) override;

  std::unique_ptr<engine::Component> Clone() const override;
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void BuildPages();
  void SetIndicator(int index);
  void Report(int index);
  int NearestPage(float position) const;
};

}  // namespace Veltric
