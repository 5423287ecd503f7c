/*
 * Draws the current term's timetable from saved data when the panel opens. OnInit picks the term
 * from the role's month, sets the month names and markers, hides every cell, then lets
 * CellsOfEntries decide which cell each saved entry fills.
 */
#include "academics/timetable/PanelKeChengBiao.h"

#include "academics/timetable/GoItemKeChengBiao.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Veltric {

// Entries start at cell 3 and jump over the gap: in the first term entries 0 to 8 take cells 3 to
// 11 and entry 9 takes cell 15. The grid has room for 24 entries, so a larger count still returns
// 24 cells.
std::vector<int> PanelKeChengBiao::CellsOfEntries(bool secondTerm, int entries) {
  // The gap is the self-study week: cells 12 to 14 in the first term, 15 to 17 in the second.
  const int gapFrom = secondTerm ? 12 : 9;
  std::vector<int> cells;
  for (int i = 0; static_cast<int>(cells.size()) < entries && i + 3 < kCells; ++i) {
    if (i >= gapFrom && i < gapFrom + 3) continue;
    cells.push_back(i + 3);
  }
  return cells;
}

void PanelKeChengBiao::OnInit() {
  Bind<engine::Button>("BtnBack")->onClick.AddListener([this] {
    ToolsUtil::PlayClickSound();
    Close();
  });
  role = ToolsUtil::LoadRole();
  ToolsUtil::SetScaleByScreen(BindObject("bg"));

  const bool second = IsSecondTerm(role.CurrentMonth);
  const char* months[2][5] = {{"九月", "十月", "十一月", "十二月", "一月"}, {"二月", "三月", "四月", "五月", "六月"}};
  // The bool serves as the row index: false picks the months from September, true those from
  // February.
  for (int i = 0; i < 5; ++i) Bind<engine::Text>("TextMonth" + std::to_string(i + 1))->SetText(months[second][i]);
  BindObject("GoTest1")->SetActive(!second);
  BindObject("GoTest2")->SetActive(second);
  BindObject("GoTest1Ing")->SetActive(false);
  BindObject("GoTest2Ing")->SetActive(false);
  BindObject("GoZiXi1")->SetActive(!second);
  BindObject("GoZiXi2")->SetActive(second);
  BindObject("GoZiXi1Ing")->SetActive(false);
  BindObject("GoZiXi2Ing")->SetActive(false);
  // Without a saved counter the first lesson counts as the next one.
  const int lesson = ToolsUtil::LoadDataOr<int>(FileSaveConstKey::save_keyCurrentLesson, 1);
  BindObject("GoZiXi1Done")->SetActive(lesson + 2 > 12);
  BindObject("GoZiXi2Done")->SetActive(lesson + 2 > 12);
  Bind<engine::Text>("TxtClass")->SetText(role.UniversityName + "大学" + role.XueYuan + "学院");

  std::vector<GoItemKeChengBiao*> goItemList;
  for (int i = 0; i < kCells; ++i) {
    auto* cell = Bind<GoItemKeChengBiao>("GoItemClass" + std::to_string(i + 1));
    // Init shows a cell again, so those without an entry stay hidden.
    cell->gameObject()->SetActive(false);
    goItemList.push_back(cell);
  }
  const std::string key = second ? FileSaveConstKey::save_keyCurrentPaiKeX : FileSaveConstKey::save_keyCurrentPaiKeS;
  const auto timetable = ToolsUtil::LoadDataOr<std::vector<CoursePro>>(key, {});
  const std::vector<int> cells = CellsOfEntries(second, static_cast<int>(timetable.size()));
  // The loop runs over cells, which never outnumber the entries, so timetable[p] stays in range;
  // entries beyond the grid's room are not drawn.
  for (size_t p = 0; p < cells.size(); ++p) goItemList[cells[p]]->Init(timetable[p], static_cast<int>(p), lesson);
}

}  // namespace Veltric
