/*
 * Shows the city map, counts its openings in the save and turns a click on a place into a trigger
 * event on the bus. Setup binds the listeners, raises the stored count, then draws tint and
 * weather, and may end in a forced return. The back button and the school share one confirmation,
 * while the other places send their point id and close the map.
 */
#include "campus/map/PanelBigMap.h"

#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/UIEventID.h"
#include "engine/app/App.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

struct Place {
  const char* button;
  int pointId;
};

constexpr Place kPlaces[] = {{"BtnSchool", 22}, {"BtnBook", 23},   {"BtnMaXiTuan", 24}, {"BtnGongYuan", 25}, {"BtnBank", 26},
                             {"BtnDanGao", 27}, {"BtnWenHua", 28}, {"BtnClub", 29},     {"BtnBus", 30},      {"BtnKtv", 31},
                             {"BtnHospital", 51}, {"BtnHuoGuo", 52}, {"BtnBieShu", 68}};

constexpr int kSchool = 22;

}  // namespace

void PanelBigMap::OnInit() {
  Bind<engine::Button>("BtnBack")->onClick.AddListener([this] { OnClickBack(); });
  for (const Place& place : kPlaces)
    Bind<engine::Button>(place.button)->onClick.AddListener([this, point = place.pointId] { OnClickBuild(point); });
  ListenUIMessage(UIEventID::MapDoneEvent);

  // Saved first: the tint shows the opening as stored.
  const int opening = SaturatingAdd(ToolsUtil::LoadDataOr<int>(K::save_keyMapCount, 0), 1);
  ToolsUtil::SaveData(K::save_keyMapCount, opening);
  SetBgChange(ToolsUtil::LoadDataOr<int>(K::save_keyMapCount, opening));
  InitWeather();
  // A stored count of 3 becomes 4 here, so the event fires once the screen is fully set up.
  if (opening > 3) ToolsUtil::LeadToEventById(kBackToSchoolEvent);
}

void PanelBigMap::SetBgChange(int opening) {
  // Scales 0 to 255 channels to 0 to 1: 51 gives 0.2.
  constexpr auto kByte = [](int r, int g, int b) { return engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; };
  Bind<engine::RawImage>("MapBg")->color =
      opening == 1 ? kByte(255, 255, 255) : opening == 2 ? kByte(233, 197, 162) : kByte(96, 113, 146);
}

void PanelBigMap::InitWeather() {
  static constexpr const char* kIcons[] = {"WSun", "WRain", "WCloud", "WSnow"};
  const int weather = ToolsUtil::LoadDataOr<int>(K::save_keyWeather, 0);
  // The stored number picks the icon by position; a value outside 0 to 3 hides all four.
  for (int i = 0; i < 4; ++i) BindObject(kIcons[i])->SetActive(i == weather);
}

void PanelBigMap::OnClickBuild(int pointId) {
  ToolsUtil::PlayClickSound();
  if (pointId == kSchool) return AskBackToSchool();
  engine::App::Current().bus().Send(EventCheckByTriigerId{pointId});
  Close();
}

void PanelBigMap::OnClickBack() { AskBackToSchool(); }

void PanelBigMap::AskBackToSchool() {
  // The answer may come after the map has closed, for instance through MapDoneEvent, so it is
  // checked again then.
  engine::Ref<PanelBigMap> self(this);
  ToolsUtil::ShowConfirm(kBackQuestion, true, [self] {
    if (self && self->isOpen()) ToolsUtil::LeadToEventById(kBackToSchoolEvent);
  });
}

void PanelBigMap::OnUIMessage(int id) {
  if (id == UIEventID::MapDoneEvent) Close();
}

}  // namespace Veltric
