#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/EventsAcademics.h"
#include "core/state/EventsStartup.h"
#include "core/state/EventsStory.h"
#include "core/state/GameEnums.h"
#include "core/tables/PlaceRecords.h"
#include "core/ui/PanelConf.h"
#include "engine/scene/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Veltric {

// The hub: open for the whole run of a role. It shows the role, the action points, the status
// icons, weather and calendar, owns the turn's phase dispatcher and the lesson loop, and offers
// the places of free time in its bottom bar. Every other screen of a turn opens over it.
class PanelLobby : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelLobby;

  // ---- display
  void InitRoleInfo();
  void RefreshBattery();
  void ShowIconStatue();
  void InitWeather();
  void InitClassStautes();
  void UpdateBottomState();
  void SetBottomPos(BottomType type);
  void OnEventCheckMusicBg(const EventCheckMusicBg& e = {});
  void CheckMusicAndBg(int id);
  // The def-table row of a phase in a turn with the saved summer flags; 0 when the phase keeps them.
  static int MusicBgRowFor(int phase, int turn, bool hotPot, bool trip, bool internship);
  // The development-mode phase text of a phase in a turn, without the turn number.
  static std::string PhaseText(int phase, int turn);

  // ---- dispatcher, lessons, calendar, end of turn
  void CheckEventByStaues();
  void OnCheckEvent(const EventCheck& e);
  void OnEventCheckByTriigerId(const EventCheckByTriigerId& e);
  void OnCheckClassStatue(const EventCheckClassStatue& e);
  void StartClass();
  void OnEventEndSelectCouser(const EventEndSelectCouser& e);
  void OnEventUpdateTurn(const EventUpdateTurn& e);
  void SumeerEndCal();
  void OnClickSleep();
  void SleepCallBack();
  void OnClickTaoSheng();

  // ---- place menu
  void OnEventUpdateButtonState(const EventUpdateButtonState& e);
  void OnClickOneLevelButton(const FunctionListData& data);
  void OnClickTwoButtonEvent(const FunctionListData& data);
  void ClearButtonList();
  void EnterMap();
  void CheckTaskById(int id);
  void OnEventReturnMap(const EventReturnMap& e);

  // ---- passive rewards
  // The turn's passive phone messages; shows the phone's red dot when someone wrote.
  void CheckChatMsg();
  // Entry 113: shares the game; the first share of the day grants its reward.
  void ShareWithReward();
  // The function table of a turn with the saved summer flags, and whether the unlock list filters it.
  struct MenuTable {
    const std::vector<FunctionListData>* rows = nullptr;
    bool filtered = false;
  };
  static MenuTable MenuTableFor(int turn);

  // ---- other bus handlers
  void OnRefrshRoleInfo(const EventRoleInfoChange& e);
  void OnEventBgChange(const EventBgChange& e);
  void OnEventButtonDown(const EventButtonDown& e);
  void OnEventButtonUp(const EventButtonUp& e);
  void OnEventUpdatePlayerState(const EventUpdatePlayerState& e);
  void OnUpdateLingPaiUI(const UpdateLingPaiUI& e);
  void OnEventChangeMusicAnBg(const EventChangeMusicAnBg& e);
  void OnEventGiftCode(const EventGiftCode& e);
  void OnEventVideoError(const EventVideoError& e);

  int currentCourseJie = 1;
  int currentPointId = 0;
  BottomType bottomType = BottomType::NoLevel;
  const std::string& currentBgName() const { return bgName_; }
  const std::vector<engine::GameObject*>& buttons() const { return bottonList; }

 protected:
  void OnInit() override;
  void OnClose() override;
  void OnUIMessage(int id) override;

 private:
  engine::RawImage* maskbg = nullptr;
  engine::GameObject* GoSpineTans = nullptr;
  engine::GameObject* zhuanchang2 = nullptr;
  engine::Text* TxtClass = nullptr;
  engine::Text* TxtMonth = nullptr;
  engine::Text* TxtStatues = nullptr;
  engine::Text* TxtJieduan = nullptr;
  engine::GameObject* WSun = nullptr;
  engine::GameObject* WRain = nullptr;
  engine::GameObject* WCloud = nullptr;
  engine::GameObject* WSnow = nullptr;
  engine::Button* SprHead = nullptr;
  engine::Text* TxtPlayerName = nullptr;
  engine::Text* TxtPlayerCoin = nullptr;
  engine::Button* BtnAddCoin = nullptr;
  engine::Image* SprDongLiFill = nullptr;
  engine::Image* SprYaLiFill = nullptr;
  engine::Image* SprPiBeiiFill = nullptr;
  engine::GameObject* lightPress = nullptr;
  engine::GameObject* lightPiBei = nullptr;
  std::vector<engine::GameObject*> IconStat;  // index N-1 is IconStatN
  engine::GameObject* GoStauesTip = nullptr;
  engine::Text* TxtStatueName = nullptr;
  engine::Text* TxtStatueDesc = nullptr;
  engine::Text* TxtStatueTurn = nullptr;
  engine::Text* TxtStatueAttr = nullptr;
  engine::GameObject* GoNodeBottom = nullptr;
  engine::Button* BtnPhone = nullptr;
  engine::GameObject* GoPhoneUp = nullptr;
  engine::GameObject* GoPhoneDown = nullptr;
  engine::GameObject* ContentList = nullptr;
  engine::GameObject* BtnItem = nullptr;
  engine::GameObject* GoDown = nullptr;
  engine::Button* BtnSleep = nullptr;
  engine::Button* BtnTaoSheng = nullptr;
  engine::GameObject* SimpleMenu = nullptr;
  engine::Button* BtnSimpleClass = nullptr;
  engine::Button* BtnSimpleSetting = nullptr;
  engine::GameObject* GoBattery = nullptr;
  engine::Text* TxtBattery = nullptr;
  engine::GameObject* GoFiveBat = nullptr;
  engine::GameObject* GoEightBat = nullptr;
  engine::Button* BtnTool = nullptr;
  engine::GameObject* GoSummer = nullptr;
  engine::Button* BtnOpenSummer = nullptr;
  engine::GameObject* GoDaGong = nullptr;
  engine::Button* BtnOpenDaGong = nullptr;
  engine::GameObject* GoShiXi = nullptr;
  engine::Button* BtnOpenShiXi = nullptr;
  engine::GameObject* GoIconRed = nullptr;

  engine::Vec3 bottomNodePos{};
  engine::Vec3 btnPhonePos{};
  bool isActiveSimple = true;
  bool isActiveSleep = true;
  std::string bgName_;  // the name of maskbg's texture

  std::vector<engine::GameObject*> bottonList;
  engine::GameObject* chatRedPoint = nullptr;
  std::vector<FunctionListData> menuRows_;  // the table the shown buttons came from

  void BindWidgets();
  void WireButtons();
  void RegisterBus();
  void UnregisterBus();
  void SetBackground(const std::string& name);
  engine::Button* EndTurnButton() const;
  bool TripTurn() const;
  void OpenScreen(const char* layoutPath);
  void DrawNpcOfTurn();
  void RequestPhase(int type, int turn);
  void FillButtons(const std::vector<FunctionListData>& rows, bool firstLevel);
  bool Pay(int cost);
  void OrdinaryEntry(const FunctionListData& data);
  bool UseUpTurnLimit(int id);
  void CityMapEntry(const FunctionListData& data);
};

}  // namespace Veltric
