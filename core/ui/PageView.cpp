/*
 * Pages a ScrollRect: Start builds posList, one normalized scroll position per child of content,
 * and a drag or pageTo picks one as targethorizontal. Update then eases the scroll towards it
 * until stopMove is set, and holds still while isDrag. Until posList is filled, no page can be
 * chosen.
 */
#include "core/ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

namespace Veltric {

std::unique_ptr<engine::Component> PageView::Clone() const {
  auto copy = std::make_unique<PageView>(*this);
  copy->OnPageChanged = nullptr;  // a listener belongs to the view it was given to
  return copy;
}

void PageView::RemapReferences(const engine::CloneMap& map) {
  auto remap = [&map](auto& ref, auto* type) {
    if (auto it = map.find(ref.get()); it != map.end()) ref = static_cast<decltype(type)>(it->second);
  };
  // The null pointers are never used as objects; they only tell the lambda which type to cast to.
  remap(rect, static_cast<engine::ScrollRect*>(nullptr));
  remap(content, static_cast<engine::GameObject*>(nullptr));
  remap(toggleList, static_cast<engine::GameObject*>(nullptr));
}

void PageView::Start() {
  BuildPages();
  SetIndicator(0);
}

void PageView::BuildPages() {
  posList.clear();
  rect = gameObject()->GetComponent<engine::ScrollRect>();
  const engine::Rect own = transform().rect();
  const float w = own.width, h = own.height;
  if (!content) return;
  content->transform().SetSize({w * maxCount, h});
  // With a width of 1000 and maxCount 3 the divisor is 2015, so the pages lie at 0, about 0.496
  // and about 0.993.
  for (size_t i = 0; i < content->childCount(); ++i)
    posList.push_back(w * static_cast<float>(i) / (w * maxCount - w + 15));
}

void PageView::SetIndicator(int index) {
  if (!toggleList) return;
  for (size_t i = 0; i < toggleList->childCount(); ++i)
    if (auto* toggle = toggleList->child(i)->GetComponent<engine::Toggle>()) toggle->SetIsOn(static_cast<int>(i) == index);
}

void PageView::Report(int index) {
  // The index starts at -1, so the first choice of page 0 is still reported, while choosing the
  // same page again is not.
  if (index == currentPageIndex) return;
  currentPageIndex = index;
  if (OnPageChanged) OnPageChanged(index);
}

void PageView::pageTo(int index) {
  if (index < 0 || index >= static_cast<int>(posList.size())) return;
  Report(index);
  targethorizontal = posList[index];
  SetIndicator(index);
  isDrag = false;
  startTime = 0;
  stopMove = false;
}

void PageView::OnBeginDrag(engine::PointerEventData&) {
  isDrag = true;
  if (rect) startDragHorizontal = rect->horizontalNormalizedPosition();
}

int PageView::NearestPage(float position) const {
  int best = 0;
  for (int i = 1; i < static_cast<int>(posList.size()); ++i)
    if (std::fabs(posList[i] - position) < std::fabs(posList[best] - position)) best = i;
  return best;
}

void PageView::OnEndDrag(engine::PointerEventData&) {
  if (!rect || posList.empty()) {
    isDrag = false;
    return;
  }
  float p = rect->horizontalNormalizedPosition();
  // Extends the drag in its own direction: from 0.2 to 0.3 with sensitivity 4 gives 0.7, which in
  // a three-page view is nearest to page 1.
  p = std::clamp(p + (p - startDragHorizontal) * sensitivity, 0.0f, 1.0f);
  int page = NearestPage(p);
  // The limit is measured from the page on screen; before any report that is page 0.
  if (maxStepPage > 0) page = std::clamp(page, shownPage() - maxStepPage, shownPage() + maxStepPage);
  // The step limit can reach past either end, for instance -1 from page 0, so the index is brought
  // back into posList before it is used.
  page = std::clamp(page, 0, static_cast<int>(posList.size()) - 1);
  Report(page);
  SetIndicator(page);
  targethorizontal = posList[page];
  isDrag = false;
  stopMove = false;
  autoIndex = page;
  startTime = 0;
  delayTime = 0;
}

void PageView::Update() {
  const float dt = engine::Time::deltaTime();
  if (isAuto) {
    delayTime += dt;
    if (delayTime >= totalTime) {
      pageTo(autoIndex);
      delayTime = 0;
      autoIndex = autoIndex + 1 >= maxCount ? 0 : autoIndex + 1;
    }
  }
  if (isDrag || stopMove || !rect) return;
  startTime += dt;
  const float t = std::clamp(startTime * smooting, 0.0f, 1.0f);
  // Starts from the current position each frame with a growing share, so the move speeds up and
  // lands exactly on the target when t reaches 1.
  rect->SetHorizontalNormalizedPosition(engine::Lerp(rect->horizontalNormalizedPosition(), targethorizontal, t));
  if (t >= 1) stopMove = true;
}

}  // namespace Veltric
