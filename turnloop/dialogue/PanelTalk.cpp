/*
 * Plays the queued story events line by line. OnInit groups the lines by queued event and starts
 * the one at CurrentPlayIndex; StartType applies a line's effects, shows it and moves the cursor
 * CurrentPlayDiago on. A tap or the auto-play timer then calls PlayWord, which finishes the
 * typing, runs a pending video, activity or branch, plays the line at the cursor or ends the
 * event. Queue, index, cursor and the auto-play setting live in GameManager and outlast the panel,
 * so a dialogue closed midway resumes there. OnClose moves to the next event only when
 * currentNextId is an end marker.
 */
#include "turnloop/dialogue/PanelTalk.h"

#include <algorithm>

#include "campus/daily/DayTaskManager.h"
#include "campus/summer/SummerRecords.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/ConstVaible.h"
#include "core/state/DayTaskType.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "core/state/UIEventID.h"
#include "core/tables/CellNumbers.h"
#include "core/ui/CamerShake.h"
#include "core/ui/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/PanelManager.h"
#include "startup/ads/VideoManager.h"
#include "turnloop/dialogue/DialogueCommands.h"
#include "turnloop/story/PendingScreens.h"
#include "turnloop/story/TurnKind.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;
using V = ConstVaible;
using UI = UIEventID;

GameManager& Gm() { return GameManager::Instance(); }
engine::Bus& Bus() { return engine::App::Current().bus(); }
engine::PanelManager& Panels() { return engine::App::Current().Service<engine::PanelManager>(); }

bool Contains(const std::vector<int>& list, int id) { return std::ranges::find(list, id) != list.end(); }

// An event ends on a nextID with no elements or with an empty first one: {} and {""} end it, {"7"}
// does not.
bool IsEndMarker(const std::vector<std::string>& nextId) { return nextId.empty() || nextId.front().empty(); }

bool HasText(const EventConfigData& line) { return !line.dialogueInfo.empty() && !line.dialogueInfo.front().empty(); }

// True when the text has a brace that is not "{{", "}}" or one of the placeholders {0} to {17}.
bool HasStrayBraces(std::string_view text) {
  // "{{" and "}}" are skipped as pairs. "{5}" passes and the scan goes on after its closing brace;
  // "{18}", "{name}" and an unclosed "{" count as stray.
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
      ++i;
      continue;
    }
    if (c == '}') return true;
    if (c != '{') continue;
    const size_t close = text.find('}', i);
    const std::string_view inside = close == std::string_view::npos ? "" : text.substr(i + 1, close - i - 1);
    // The length test comes before stoi, so at most two digits are converted and it cannot
    // overflow. The limit 17 matches the eighteen arguments LineText passes; change both together.
    if (inside.empty() || inside.size() > 2 || !std::ranges::all_of(inside, [](char d) { return d >= '0' && d <= '9'; }) ||
        std::stoi(std::string(inside)) > 17)
      return true;
    i = close;
  }
  return false;
}

}  // namespace

// ---------------------------------------------------------------- opening

void PanelTalk::OnInit() {
  const auto* given = std::any_cast<PanelTalkData>(&openData());
  data_ = given ? *given : PanelTalkData{};
  for (int id : {UI::ShowTalkAll, UI::ShowTalkAllAndClick, UI::HideTalkAll, UI::ZhuangChangEnd, UI::JuBaoEventC,
                 UI::CloseTalk})
    ListenUIMessage(id);

  Bg = Bind<engine::Button>("Bg");
  GoContent = BindObject("GoContent");
  BtnContinue = Bind<engine::Button>("BtnContinue");
  ToggleSkip = Bind<engine::Toggle>("ToggleSkip");
  CurrText = Bind<engine::Text>("CurrText");
  TxtLeftName = Bind<engine::Text>("TxtLeftName");
  TxtRightName = Bind<engine::Text>("TxtRightName");
  SprLeftRole = Bind<engine::Image>("SprLeftRole");
  SprRightRole = Bind<engine::Image>("SprRightRole");
  SprLeftFace = Bind<engine::Image>("SprLeftFace");
  SprRightFace = Bind<engine::Image>("SprRightFace");
  Item_Tran = BindObject("Item_Tran");
  GoAniNode = BindObject("GoAniNode");
  GoSpineNode = BindObject("GoSpineNode");
  if (!GoSpineNode->GetComponent<engine::SkeletonGraphic>()) GoSpineNode->AddComponent<engine::SkeletonGraphic>();
  // The address makes the timer name differ between two dialogues alive at once, so one does not
  // stop the other's clock.
  corAutoPlay = "PanelTalk.autoPlay." + std::to_string(reinterpret_cast<std::uintptr_t>(this));

  BtnContinue->onClick.AddListener([this] { OnClickBg(); });
  Bg->onClick.AddListener([this] { OnClickBg(); });
  // Set before the listener is attached: OnValueToggleChange writes isAutoPlay, and a false from
  // here would wipe the player's setting before it is restored at the end of OnInit.
  ToggleSkip->SetIsOn(false);
  ToggleSkip->onValueChanged.AddListener([this](bool isOn) { OnValueToggleChange(isOn); });
  Item_Tran->SetActive(false);
  for (engine::Image* image : {SprLeftRole, SprRightRole, SprLeftFace, SprRightFace}) image->gameObject()->SetActive(false);

  GameManager& gm = Gm();
  // One of the two queue pointers is set, and later code tells ending events from normal ones by
  // which it is. They point at GameManager's own queues, so events inserted while playing show up
  // in them.
  if (data_.isEndData)
    playEndEventList = &gm.CurrentEndPlayEventList;
  else
    playEventList = &gm.CurrentPlayEventList;
  allConfigData = gm.CurrentConfigData;
  if (engine::GameObject* common = gameObject()->scene().Find(engine::PanelManager::kCommon))
    shakeCamera = common->GetComponent<CamerShake>();
  GoAniNode->SetActive(false);

  InitAllEvent();
  // An event can end, or launch an ending, while the panel opens; a closed panel says no more.
  if (!isOpen()) return;
  Panels().SendUIMessage(UI::HideBottomBtn);
  ToggleSkip->SetIsOn(gm.isAutoPlay);
}

// talks runs parallel to the queue: talks[i] holds the lines of queue entry i in table order. An
// event without lines still gets an empty list, which keeps the positions matched and is reported
// by ShowTalkByID.
void PanelTalk::InitAllEvent() {
  auto linesOf = [this](int eventId) {
    std::vector<EventConfigData> lines;
    for (const EventConfigData& line : allConfigData)
      if (line.eventID == eventId) lines.push_back(line);
    return lines;
  };
  if (playEndEventList)
    for (const EventEndAllData& e : *playEndEventList) talks.push_back(linesOf(e.eventID));
  else
    for (const EventCommonData& e : *playEventList) talks.push_back(linesOf(e.eventID));
  ShowTalkByID(Gm().CurrentPlayIndex);
}

void PanelTalk::ShowTalkByID(int index) {
  // Set before the checks, because EndBrokenEvent logs and saves under this id.
  eventId_ = EventIdAt(index);
  if (index < 0 || index >= static_cast<int>(talks.size())) {
    EndBrokenEvent("the queue has no event at position " + std::to_string(index));
    return;
  }
  currentData = talks[index];
  if (currentData.empty()) {
    EndBrokenEvent("the event has no lines");
    return;
  }
  // With auto-play on, no line is played here; the first timer tick calls PlayWord, which finds no
  // currentNextId yet and plays the line at the cursor.
  if (Gm().isAutoPlay)
    StartAutoPlay();
  else
    PlayAt(Gm().CurrentPlayDiago);
}

// The id is fixed when the event starts. OnClose relies on this: it has already raised
// CurrentPlayIndex when it asks which event has just ended.
int PanelTalk::CurrentEventId() const { return eventId_; }

// The event's id is that of its first line; an event without lines goes by its queued record.
int PanelTalk::EventIdAt(int index) const {
  // The lines come first and the queue record second; 0 means that neither knows the position.
  if (index >= 0 && index < static_cast<int>(talks.size()) && !talks[index].empty()) return talks[index].front().eventID;
  if (playEndEventList && index >= 0 && index < static_cast<int>(playEndEventList->size()))
    return (*playEndEventList)[index].eventID;
  if (playEventList && index >= 0 && index < static_cast<int>(playEventList->size()))
    return (*playEventList)[index].eventID;
  return 0;
}

// ---------------------------------------------------------------- playing a line

void PanelTalk::PlayAt(int position) {
  // The cursor can come straight from a table cell or an earlier panel, so it is checked here; a
  // bad one ends the event instead of leaving the dialogue stuck.
  if (position < 0 || position >= static_cast<int>(currentData.size())) {
    EndBrokenEvent("line position " + std::to_string(position) + " is outside its " +
                   std::to_string(currentData.size()) + " lines");
    return;
  }
  StartType(currentData[position]);
}

// Order matters: switches and commands first, then speaker, sound, items and effects, then the
// text. The cursor is moved before the first-entry commands, since one of them can close the panel
// and a later dialogue resumes at the cursor.
void PanelTalk::StartType(const EventConfigData& configData) {
  const EventConfigData line = configData;  // the line lists may change while it plays
  const RoleInfo role = ToolsUtil::LoadRole();
  ApplyLineEffectsOne(line);
  isChatIng = false;
  ShowSpeaker(line, role);
  if (line.speicalEffect == 1 && shakeCamera) shakeCamera->ShowCameShake();
  if (!line.music.empty()) SoundManager::Instance().PlayMusic(ConstValue::MusicSoundPath + line.music);
  if (!line.sfx.empty()) SoundManager::Instance().PlaySound(ConstValue::EffctSoundPath + line.sfx);
  DialogueCommands::GiveItems(line);
  DialogueCommands::ApplyEffects(line);
  // A tween still running from the line before would go on writing its text over the new one.
  if (_TypewritingTween) {
    _TypewritingTween->Kill(false);
    _TypewritingTween = nullptr;
  }
  // Goodwill placeholders are read now, after this line's effects; the role's fields come from the
  // copy loaded before them.
  const std::string text = LineText(line, role);

  // optionType 0 is plain text, 1 a choice, 2 a branch decided by requirements, 3 a toast instead
  // of dialogue text.
  switch (line.optionType) {
    case 0:
      CurrText->SetText("");
      ShowText(text);
      InsertFirstEntryEvent(line);
      break;
    case 1:
      ShowChoice(line);
      // A choice leaves cursor and currentNextId alone; OnClickChat sets the cursor once an option
      // is picked.
      return;
    case 2:
      // A branch with text waits for the next PlayWord to be resolved. One without text is
      // resolved at the end of this function, as there is nothing to read.
      needCheckConfigData = line;
      if (HasText(line)) {
        CurrText->SetText("");
        ShowText(text);
      }
      InsertFirstEntryEvent(line);
      break;
    case 3:
      StopAutoPlay(true);
      ToolsUtil::ShowLowTip(text, 1);
      InsertFirstEntryEvent(line);
      break;
    default:
      break;
  }
  StepCursor(line);
  // After false, currentNextId keeps its former value: a video gate sets it when the reward is
  // granted, and the game end has already closed the panel.
  if (!FirstEntryCommands(line)) return;
  currentNextId = line.nextID;
  if (line.optionType == 2 && !HasText(line)) CheckVarible();
}

void PanelTalk::ApplyLineEffectsOne(const EventConfigData& line) {
  if (line.switchOpen != 0) {
    curSwitchOpen = line.switchOpen;
    DialogueCommands::OpenSwitch(line.switchOpen);
  }
  for (const VariableElement& e : DialogueCommands::Entries(line.addEvent, line, "addEvent")) {
    // These commands work at any place in the cell. SystemType, PlayVideo, PlayGameEnd and
    // InsertEvent fall to default here because they are handled elsewhere.
    switch (e.id) {
      case V::CloseUnLock: DialogueCommands::CloseUnLock(e.value); break;
      case V::PlayZhuangChagn: Bus().Send(EventBgChange{.isZhuangChang = true}); break;
      case V::PlayAnimation:
        // The animation is just noted here. It starts below when the line keeps the background;
        // after a background change it waits until the dialogue is shown again.
        aniSpineIndex = e.value;
        isHaveAniSpine = true;
        break;
      case V::DaGongStatue: DialogueCommands::StartSummerActivity(e.value); break;
      case V::RandomNumEvent: DialogueCommands::RollRandomNum(e.value); break;
      default: break;
    }
  }
  if (!line.backGround.empty())
    Bus().Send(EventBgChange{.bgName = line.backGround});
  else
    PlayWaitingAnimation();
  DialogueCommands::UnlockPlace(line.unlockOption);
}

void PanelTalk::ShowSpeaker(const EventConfigData& line, const RoleInfo& role) {
  TxtLeftName->SetText("");
  TxtRightName->SetText("");
  // A missing row hides name and portrait even for the special speakers 888 (the random character)
  // and 0 (the player), since the row also supplies the picture.
  const NameListData* row = ToolsUtil::GetNameByCharacterId(line.Character);
  std::string name;
  if (!row)
    engine::Log::Error("event ", line.eventID, " line ", line.ID, ": speaker ", line.Character,
                       " has no name row; no name or portrait is shown");
  else if (line.Character == 888)
    name = Gm().RandomNpcName;
  else if (line.Character == 0)
    name = role.FirstName + role.LastName;
  else
    name = row->name;
  (line.characterPosition != 0 ? TxtRightName : TxtLeftName)->SetText(name);
  ShowNamePlates();
  ChangeRole(line, row);
}

// GoContent is left out because hiding it for an empty name would hide the whole dialogue, not a
// plate.
void PanelTalk::ShowNamePlates() {
  // Each name label sits on its plate; an empty name shows no plate.
  for (engine::Text* label : {TxtLeftName, TxtRightName})
    if (engine::GameObject* plate = label->gameObject()->parent(); plate && plate != GoContent)
      plate->SetActive(!label->text().empty());
}

void PanelTalk::ChangeRole(const EventConfigData& configData, const NameListData* playerData) {
  // A negative pic marks a speaker without a portrait, so both sides are hidden.
  if (!playerData || playerData->pic < 0) {
    SprLeftRole->gameObject()->SetActive(false);
    SprRightRole->gameObject()->SetActive(false);
    return;
  }
  const int pic = playerData->pic;
  SprLeftRole->gameObject()->SetActive(configData.characterPosition == 0);
  SprRightRole->gameObject()->SetActive(configData.characterPosition == 1);
  const auto skins = ToolsUtil::LoadCommonOr<std::vector<int>>(K::save_keySkinList, {});
  // Picture 12 with face 3 uses body "c_12", or "c_12_w" when 12 is in the saved skin list, and
  // face "c_12_3" in both cases.
  const std::string bodyName = engine::text::Format(Contains(skins, pic) ? "c_{0}_w" : "c_{0}", pic);
  const std::string faceName = engine::text::Format("c_{0}_{1}", pic, configData.characterFaceID);
  const bool right = configData.characterPosition != 0;
  engine::Image* body = right ? SprRightRole : SprLeftRole;
  engine::Image* face = right ? SprRightFace : SprLeftFace;
  auto faceSprite = ToolsUtil::SetSprite(ConstValue::RoleImageFaceAtlas, faceName);
  // A missing face sprite hides just the face; a missing body sprite hides the body object and
  // leaves the face sprite unset.
  face->gameObject()->SetActive(faceSprite != nullptr);
  if (auto bodySprite = ToolsUtil::SetSprite(ConstValue::RoleImageAtlas, bodyName)) {
    body->SetSprite(std::move(bodySprite));
    face->SetSprite(std::move(faceSprite));
  } else {
    body->gameObject()->SetActive(false);
  }
  // Sprites differ in size, so the images take the new sprite's size; an image without a sprite is
  // skipped.
  for (engine::Image* image : {SprLeftRole, SprRightRole, SprLeftFace, SprRightFace})
    if (image->sprite()) image->SetNativeSize();
}

std::string PanelTalk::LineText(const EventConfigData& line, const RoleInfo& role) const {
  const std::string pattern = line.dialogueInfo.empty() ? std::string() : line.dialogueInfo.front();
  if (HasStrayBraces(pattern))
    engine::Log::Error("event ", line.eventID, " line ", line.ID, ": braces that are not a placeholder show as written");
  const GameManager& gm = Gm();
  auto goodwill = [](int id) { return ToolsUtil::GetYouHaoDu(id); };
  // The argument order is the contract with the text tables: {0} is the full name, {7} the month,
  // and {8} to {17} are the goodwill of characters 308 to 317, so {10} is that of 310.
  return engine::text::Format(pattern, role.FirstName + role.LastName, role.UniversityName, role.XueYuan,
                              role.FirstName, role.LastName, gm.CurrentFoodStoreName, gm.RandomNpcName,
                              role.CurrentMonth, goodwill(308), goodwill(309), goodwill(310), goodwill(311),
                              goodwill(312), goodwill(313), goodwill(314), goodwill(315), goodwill(316),
                              goodwill(317));
}

void PanelTalk::ShowText(const std::string& text) {
  // Auto-play shows the text at once, so a timer tick always moves on instead of first finishing a
  // typing effect.
  if (Gm().isAutoPlay) {
    CurrText->SetText(text);
    return;
  }
  curChatStr = text;
  // Length is counted in UTF-16 units, not bytes: "你好" counts as 2, not as its 6 bytes of UTF-8,
  // so Chinese text types at the intended speed.
  const float duration = static_cast<float>(engine::text::Utf16Length(text)) / kLettersPerSecond;
  engine::Ref<engine::Text> label(CurrText);
  _TypewritingTween = engine::TweenManager::Get().TweenText(
      CurrText->gameObject(), text, [label](const std::string& shown) { if (label) label->SetText(shown); }, duration);
  engine::Ref<PanelTalk> self(this);
  // Dropping the finished tween keeps StartType from killing it later. The weak reference covers a
  // panel destroyed before the end.
  _TypewritingTween->OnComplete([self] { if (self) self->_TypewritingTween = nullptr; });
}

void PanelTalk::ShowChoice(const EventConfigData& line) {
  // A choice needs the player, so auto-play is switched off together with its setting and toggle.
  StopAutoPlay(true);
  ClearOptions();
  // While this is set, PlayWord does nothing for a tap on the background; picking an option clears
  // it.
  isChatIng = true;
  CurrText->SetText("");
  TxtLeftName->SetText("");
  TxtRightName->SetText("");
  ShowNamePlates();
  const bool commands = !line.addEvent.empty() && !line.addEvent.front().empty();
  // Option i is built from the i-th elements of dialogueInfo, nextID and addEvent, so the three
  // cells must list the options in the same order.
  for (size_t i = 0; i < line.dialogueInfo.size(); ++i) {
    engine::GameObject* option = gameObject()->scene().Instantiate(*Item_Tran, Item_Tran->parent());
    option->SetName("Option" + std::to_string(i + 1));
    if (engine::GameObject* label = option->Find("Text"))
      if (auto* text = label->GetComponent<engine::Text>()) text->SetText(line.dialogueInfo[i]);
    std::optional<int> target = i < line.nextID.size() ? ParseCellInt(line.nextID[i]) : std::nullopt;
    if (!target)
      engine::Log::Error("event ", line.eventID, " line ", line.ID, ": option ", i + 1,
                         " has no target line id; it goes on with the next line");
    int inserted = 0;
    if (commands && i < line.addEvent.size())
      if (auto e = VariableElement::ParseRequirement(line.addEvent[i]); e && e->id == V::InsertEvent) inserted = e->value;
    // -1 stands for a missing target. OnClickChat then finds no such line and goes on one line
    // after the choice.
    const int chatId = target.value_or(-1);
    if (auto* button = option->GetComponent<engine::Button>())
      button->onClick.AddListener([this, chatId, inserted] { OnClickChat(chatId, inserted); });
    else
      engine::Log::Error("layout ", kLayout, ": Item_Tran has no button; the option cannot be chosen");
    option->SetActive(true);
    chatListObj.push_back(option);
  }
}

void PanelTalk::ClearOptions() {
  for (engine::GameObject* option : chatListObj) gameObject()->scene().Destroy(option);
  chatListObj.clear();
}

// A single nextID is taken as a position in the event's line list, not as a line ID as in choices
// and branches: {"7"} sets the cursor to 7, the eighth line. An empty or unreadable one, or
// several, move the cursor one on.
void PanelTalk::StepCursor(const EventConfigData& line) {
  int& cursor = Gm().CurrentPlayDiago;
  if (line.nextID.size() == 1 && !line.nextID.front().empty()) {
    if (std::optional<int> position = ParseCellInt(line.nextID.front())) {
      cursor = *position;
      return;
    }
    engine::Log::Error("event ", line.eventID, " line ", line.ID, ": next line \"", line.nextID.front(),
                       "\" is not a number; it goes on with the next line");
  }
  ++cursor;
}

// Runs the commands that count only as the first addEvent entry. False tells StartType to stop
// because a video or the game end has taken over.
bool PanelTalk::FirstEntryCommands(const EventConfigData& line) {
  const std::optional<VariableElement> first = DialogueCommands::FirstEntry(line.addEvent, line);
  if (!first) return true;
  switch (first->id) {
    case V::SystemType:
      isOpenSpecialPoint = true;
      speCialNum = first->value;
      // The event is saved as done now, because the activity opened by the next PlayWord usually
      // closes this panel before its last line.
      SaveEvent();
      return true;
    case V::PlayVideo:
      isPlayVideo = true;
      playVideoNextId = line.nextID;
      OfferVideo("对话中的广告");
      return false;
    case V::PlayGameEnd:
      // The dialogue closes first, so its OnClose work is finished when the ending starts.
      Close();
      PendingScreens::GameEnd(first->value);
      return false;
    default:
      return true;
  }
}

void PanelTalk::InsertFirstEntryEvent(const EventConfigData& line) {
  if (auto first = DialogueCommands::FirstEntry(line.addEvent, line); first && first->id == V::InsertEvent && first->value != 0)
    InsertEvent(first->value);
}

void PanelTalk::InsertEvent(int eventId) {
  GameManager& gm = Gm();
  // Works for both the normal and the ending queue, whose record types differ; the table must
  // match the queue.
  auto insertFrom = [&](const auto& table, auto& queue) {
    auto it = std::ranges::find_if(table, [eventId](const auto& e) { return e.eventID == eventId; });
    if (it == table.end()) {
      engine::Log::Error("event ", CurrentEventId(), ": inserted event ", eventId, " is not in its table");
      return;
    }
    // The event goes right after the current one: index 2 in a queue of five gives place 3. The
    // position is kept between 0 and the queue's size, and max comes before the cast so a negative
    // index cannot become a huge one.
    const size_t at = std::min(queue.size(), static_cast<size_t>(std::max(gm.CurrentPlayIndex + 1, 0)));
    queue.insert(queue.begin() + static_cast<std::ptrdiff_t>(at), *it);
  };
  if (data_.isEndData)
    insertFrom(gm.CurrentEndEventData, gm.CurrentEndPlayEventList);
  else
    insertFrom(gm.CurrentEventData, gm.CurrentPlayEventList);
}

// ---------------------------------------------------------------- advancing

void PanelTalk::OnClickBg() {
  // With auto-play on, taps are ignored and the clock alone advances.
  if (Gm().isAutoPlay) return;
  PlayWord();
}

void PanelTalk::PlayWord() {
  if (!isOpen()) return;
  // The first tap during typing shows the full text; it takes another one to move on.
  if (typing() && !curChatStr.empty()) {
    _TypewritingTween->Kill(false);
    _TypewritingTween = nullptr;
    CurrText->SetText(curChatStr);
    curChatStr.clear();
    return;
  }
  // The gate stays until the reward is granted, so each further tap offers the video again.
  if (isPlayVideo && playVideoNextId) {
    OfferVideo("对话中的广告" + std::to_string(CurrentEventId()));
    return;
  }
  // Checked before branch and end, so the activity noted by the current line starts before the
  // dialogue goes on.
  if (isOpenSpecialPoint) {
    LaunchActivity();
    return;
  }
  if (needCheckConfigData) {
    CheckVarible();
    return;
  }
  if (isChatIng) return;
  // No currentNextId means that no line has set one yet, which is not an end: the line at the
  // cursor is played.
  if (!currentNextId || !IsEndMarker(*currentNextId)) {
    PlayAt(Gm().CurrentPlayDiago);
    return;
  }
  EndEvent();
}

void PanelTalk::EndEvent() {
  // Read before Close, because OnClose hands a pending lesson to PendingScreens::ClassEnd. With a
  // lesson pending, EventCheckHaveDone is not sent from here.
  const bool lessonPending = Gm().classEndData.has_value();
  SaveEvent();
  Close();
  if (!lessonPending) Bus().Send(EventCheckHaveDone{data_.isEndData});
}

void PanelTalk::EndBrokenEvent(const std::string& why) {
  engine::Log::Error("event ", CurrentEventId(), " line position ", Gm().CurrentPlayDiago, ": ", why,
                     "; the event ends here");
  needCheckConfigData.reset();
  isChatIng = false;
  // The end marker makes OnClose move the queue on; without it the same broken event would still
  // be at the current index the next time a dialogue opens.
  currentNextId = std::vector<std::string>{""};
  EndEvent();
}

void PanelTalk::LaunchActivity() {
  const int type = speCialNum;
  // Type 11 hides the dialogue and keeps the panel alive to be shown again; other types close it.
  if (type == 11)
    ShowOrHideAllUI(false);
  else
    Close();
  Bus().Send(EventCheckSystem{type});
  // Cleared after Close, because OnClose reads it to decide whether to bring back the default
  // background and the bottom buttons.
  isOpenSpecialPoint = false;
}

void PanelTalk::CheckVarible() {
  if (!needCheckConfigData) return;
  const EventConfigData branch = *needCheckConfigData;
  // Text-less branches call this function again from within PlayAt. An event with 3 lines can nest
  // 3 of them without repeating one, so a fourth level proves a circle.
  if (++branchDepth_ > currentData.size()) {
    branchDepth_ = 0;
    EndBrokenEvent("its text-less branches lead round in a circle");
    return;
  }
  const EventConfigData* chosen = nullptr;
  const EventConfigData* fallback = nullptr;
  // The first candidate whose requirements hold wins. One without requirements is kept as the
  // fallback, the last such if there are several: with 5 (fails), 6 (no requirement) and 7 (holds)
  // the choice is 7; if 7 fails too, it is 6.
  for (const std::string& candidate : branch.nextID) {
    const std::optional<int> chatId = ParseCellInt(candidate);
    const EventConfigData* line = chatId ? GetConfigByChatId(*chatId) : nullptr;
    if (!line) {
      engine::Log::Error("event ", branch.eventID, " line ", branch.ID, ": branch candidate \"", candidate,
                         "\" is not a line of the event");
      continue;
    }
    if (line->requiredVariables.empty() || line->requiredVariables.front().empty()) {
      fallback = line;
    } else if (ToolsUtil::isMatchVal(line->requiredVariables)) {
      chosen = line;
      break;
    }
  }
  if (!chosen) chosen = fallback;
  int& cursor = Gm().CurrentPlayDiago;
  if (chosen) {
    cursor = GetIndexByChatId(chosen->ID);
  } else {
    engine::Log::Error("event ", branch.eventID, " line ", branch.ID, ": no branch candidate holds; it goes on one line on");
    ++cursor;
  }
  PlayAt(cursor);
  needCheckConfigData.reset();
  // The circle case has already set the depth to 0, so the outer calls must not count below it as
  // they return.
  if (branchDepth_ > 0) --branchDepth_;
}

void PanelTalk::OnClickChat(int chatId, int eventId) {
  isChatIng = false;
  ClearOptions();
  int& cursor = Gm().CurrentPlayDiago;
  const int position = GetIndexByChatId(chatId);
  if (position < 0) {
    engine::Log::Error("event ", CurrentEventId(), ": option target ", chatId,
                       " is not a line of the event; it goes on with the next line");
    // The cursor still stands on the choice itself, so one on is the line after it.
    ++cursor;
  } else {
    cursor = position;
  }
  // Inserting changes the queue after the current event, not the cursor or the lines being played.
  if (eventId != 0) InsertEvent(eventId);
  PlayAt(cursor);
}

int PanelTalk::GetIndexByChatId(int chatId) const {
  for (size_t i = 0; i < currentData.size(); ++i)
    if (currentData[i].ID == chatId) return static_cast<int>(i);
  return -1;
}

const EventConfigData* PanelTalk::GetConfigByChatId(int chatId) const {
  const int i = GetIndexByChatId(chatId);
  return i < 0 ? nullptr : &currentData[static_cast<size_t>(i)];
}

// ---------------------------------------------------------------- video gate

void PanelTalk::OfferVideo(const std::string& reason) {
  engine::Ref<PanelTalk> self(this);
  if (Gm().IsProdect) {
    // The video road keeps one request, the latest; its reward reaches a dialogue still alive.
    VideoManager::Instance().ShowRewardVideo([self] { if (self) self->VideoGranted(true); }, reason);
    return;
  }
  // One confirm box at a time: further taps are ignored until it is answered, and both answers
  // clear the flag.
  if (confirmOpen_) return;
  confirmOpen_ = true;
  ToolsUtil::ShowConfirm(
      "播放广告", true,
      [self] {
        if (!self) return;
        self->confirmOpen_ = false;
        self->VideoGranted(false);
      },
      [self] {
        if (self) self->confirmOpen_ = false;
      });
}

void PanelTalk::VideoGranted(bool countQuest) {
  // A second reward for the same gate is ignored, so the quest is counted once.
  if (!isPlayVideo) return;
  if (countQuest) DayTaskManager::Instance().CheckTaskPro(DayTaskType::PlayVideo, 1);
  isPlayVideo = false;
  // Nothing is played here. StepCursor has already moved the cursor, and the next PlayWord
  // continues or ends by this nextID.
  currentNextId = playVideoNextId;
}

// ---------------------------------------------------------------- auto-play, showing, animation

void PanelTalk::StartAutoPlay() {
  // Stops a clock already running under this name; OnInit can come here twice, through
  // ShowTalkByID and through the toggle.
  StopAutoPlay(false);
  engine::Ref<PanelTalk> self(this);
  engine::App::Current().timers().Start(corAutoPlay, {.interval = kAutoPlayInterval, .owner = this}, [self] {
    // A hidden dialogue waits: nobody can read what auto-play would move past. A video gate
    // is offered again only when the player asks, never by the clock.
    if (self && !self->hidden_ && !self->isPlayVideo) self->PlayWord();
  });
}

// With false just the clock stops and the setting survives for the next dialogue; with true the
// setting and the toggle are switched off as well.
void PanelTalk::StopAutoPlay(bool isClear) {
  engine::App::Current().timers().Stop(corAutoPlay);
  if (!isClear) return;
  Gm().isAutoPlay = false;
  // Without notify, because OnValueToggleChange would write the setting and call StopAutoPlay
  // again.
  if (ToggleSkip) ToggleSkip->SetIsOnWithoutNotify(false);
}

void PanelTalk::OnValueToggleChange(bool isOn) {
  Gm().isAutoPlay = isOn;
  if (isOn)
    StartAutoPlay();
  else
    StopAutoPlay(false);
}

void PanelTalk::ShowOrHideAllUI(bool isShow) {
  hidden_ = !isShow;
  Bg->gameObject()->SetActive(isShow);
  GoContent->SetActive(isShow);
  // An animation held back by a background change starts once the dialogue is visible again.
  if (isShow) PlayWaitingAnimation();
}

void PanelTalk::PlayWaitingAnimation() {
  if (!isHaveAniSpine || aniSpineIndex == -1) return;
  PlayAniMation(aniSpineIndex);
  aniSpineIndex = 0;
  isHaveAniSpine = false;
}

void PanelTalk::PlayAniMation(int id) {
  const AniMationData* row = ToolsUtil::GetAniDataById(id);
  if (!row) {
    engine::Log::Error("event ", CurrentEventId(), ": animation ", id, " has no row");
    return;
  }
  GoAniNode->SetActive(true);
  auto& timers = engine::App::Current().timers();
  // The hide timer of an earlier animation must go first. If one with duration 3 is replaced after
  // 2, its timer would hide the new one after 1.
  timers.Cancel(corPlayAni);
  engine::Ref<engine::GameObject> node(GoAniNode);
  corPlayAni = timers.Delay(row->duration, [node] { if (node) node->SetActive(false); }, this);
  ToolsUtil::PlaySpineAnim(GoSpineNode, ConstValue::SpinePath + row->folderName, row->aniName, true);
}

void PanelTalk::OnUIMessage(int id) {
  switch (id) {
    case UI::HideTalkAll: ShowOrHideAllUI(false); break;
    case UI::ShowTalkAll:
    case UI::ZhuangChangEnd: ShowOrHideAllUI(true); break;
    case UI::ShowTalkAllAndClick:
      ShowOrHideAllUI(true);
      PlayWord();
      break;
    case UI::JuBaoEventC:
      ShowOrHideAllUI(true);
      // The cursor is set before PlayAt because StepCursor counts on from it.
      Gm().CurrentPlayDiago = kResumeLine;
      PlayAt(kResumeLine);
      break;
    case UI::CloseTalk: Close(); break;
    default: break;
  }
}

// ---------------------------------------------------------------- done list and closing

void PanelTalk::SaveEvent() {
  const int id = CurrentEventId();
  auto allDone = ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyEventAllDone, {});
  auto stages = ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyHaveDoneStage, {});
  // Events listed in SpecialEventEndRemove are not entered in either list.
  const bool kept = !Contains(ConstValue::SpecialEventEndRemove, id);
  auto add = [kept, id](std::vector<int>& list) {
    if (kept && !Contains(list, id)) list.push_back(id);
  };
  auto queued = [id](const auto* list) {
    return list && std::ranges::any_of(*list, [id](const auto& e) { return e.eventID == id; });
  };
  // Ending events go into both lists. Normal ones go into the all-done list, but into the stage
  // list only when not repeatable. An id not in the queue adds nothing, and a second save of the
  // same event adds no duplicate.
  if (playEndEventList) {
    if (queued(playEndEventList)) {
      add(stages);
      add(allDone);
    }
  } else if (playEventList) {
    auto record = std::ranges::find_if(*playEventList, [id](const EventCommonData& e) { return e.eventID == id; });
    if (record != playEventList->end()) {
      if (record->isRepeatable == 0) add(stages);
      add(allDone);
    }
  }
  ToolsUtil::SaveData(K::save_keyEventAllDone, allDone);
  ToolsUtil::SaveData(K::save_keyHaveDoneStage, stages);
}

void PanelTalk::OnClose() {
  GameManager& gm = Gm();
  StopAutoPlay(false);
  // Only a finished event advances the queue and resets the cursor. A dialogue closed midway, for
  // an activity or by CloseTalk, keeps both and resumes at the cursor.
  if (currentNextId && IsEndMarker(*currentNextId)) {
    ++gm.CurrentPlayIndex;
    gm.CurrentPlayDiago = 0;
    if (!gm.classEndData) Bus().Send(EventUpdateButtonState{false});
  }
  // When an activity takes over, the default background and the bottom buttons are left for later.
  if (!isOpenSpecialPoint) {
    Bus().Send(EventBgChange{.isDefault = 1});
    Panels().SendUIMessage(UI::ShowBottomBtn);
  }
  if (gm.classEndData) PendingScreens::ClassEnd();
  engine::App::Current().timers().Cancel(corPlayAni);
  needCheckConfigData.reset();
  const int eventId = CurrentEventId();
  if (eventId == 14013 || eventId == 14014) Bus().Send(EventCheckShare{});
  if (Contains(ConstValue::SpecialBeiGaoBai, eventId)) DayTaskManager::Instance().CheckTaskPro(DayTaskType::TaoHuaYun, 1);
  const int point = gm.CurrentEventPointId;
  if (((point >= 23 && point <= 31) || point == 68) && !isOpenSpecialPoint &&
      TurnKind::IsTermTurn(ToolsUtil::LoadRole().CurrentTurn))
    Bus().Send(EventReturnMap{});
  if (eventId == 14020) Panels().SendUIMessage(UI::MapDoneEvent);
  // Cleared after its last use; the map return above still needs it.
  isOpenSpecialPoint = false;
  Panels().SendUIMessage(UI::CheckChangeBg);
  CheckKongXueEnd();
}

// Leads to event 31039 when the trip is active, the turn is 46 to 48, the event is not done yet
// and JiE, KouKe or JingShen has run out: values 0, 40 and 12 are enough. It runs on each close,
// and the done list keeps it from coming back.
void PanelTalk::CheckKongXueEnd() {
  if (!ToolsUtil::LoadDataOr<bool>(K::save_keySumerrDuJiaStatue, false)) return;
  const int turn = ToolsUtil::LoadRole().CurrentTurn;
  if (turn < 46 || turn > 48) return;
  if (Contains(ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyEventAllDone, {}), 31039)) return;
  const auto trip = ToolsUtil::LoadDataOr<SummerLVData>(K::save_keySumerrLvYou, {});
  if (trip.JiE <= 0 || trip.KouKe <= 0 || trip.JingShen <= 0) ToolsUtil::LeadToEventById(31039);
}

void PanelTalk::OnBeforeDestroy() {
  // curSwitchOpen holds the last switch opened by this dialogue, so at most one entry is logged
  // per panel; RecordSpecialSwitch drops 0 and switches that are not special.
  DialogueCommands::RecordSpecialSwitch(curSwitchOpen, CurrentEventId());
  curSwitchOpen = 0;
}

}  // namespace Veltric
