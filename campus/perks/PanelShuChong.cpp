/*
 * Runs the perk shop: it builds a row per perk kind, settles the buy and refund requests those
 * rows send over the bus, and pays out points for a watched video. Storage holds the truth;
 * currentSCVal, the copy in GameManager and the label are brought in step by SavePoints. The saved
 * levels are rebuilt from the rows after each accepted change, so a row must be up to date before
 * SaveConfig runs. The bus registration lasts from OnInit to OnClose.
 */
#include "campus/perks/PanelShuChong.h"

#include <algorithm>

#include "campus/perks/ShuChongConfig.h"
#include "campus/perks/ShuChongItem.h"
#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "core/state/ShuChongType.h"
#include "core/state/UIEventID.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "startup/ads/PanelSmallVideo.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

std::vector<ShuChongConfig> SavedConfig() {
  return ToolsUtil::LoadCommonOr<std::vector<ShuChongConfig>>(K::save_keyCommonShuChongConfig, {});
}

}  // namespace

void PanelShuChong::OnInit() {
  Bind<engine::Button>("BtnClose")->onClick.AddListener([this] {
    ToolsUtil::PlayClickSound();
    engine::App::Current().Service<engine::PanelManager>().SendUIMessage(UIEventID::UpdateSCRedPoint);
    Close();
  });
  // A starting state for the video widgets; ShowVideoStatue, reached through InitUIMessage below,
  // sets the final one from the save.
  BindObject("GoDoneVideo")->SetActive(false);
  BindObject("BtnVideo")->SetActive(true);
  Bind<engine::Button>("BtnVideo")->onClick.AddListener([this] { OnCliCkVideo(); });
  // This object is the template that InitUIMessage clones, so it stays hidden and each clone is
  // activated on its own.
  BindObject("Item")->SetActive(false);
  engine::App::Current().bus().Register(this, &PanelShuChong::OnEventShuChongChange);
  currentSCVal = StoredPoints();
  GameManager::Instance().tempShuChong = currentSCVal;
  videoShuChong = ToolsUtil::LoadCommonOr<int>(K::save_keyCommonShuChongVideoCount, kFirstVideo);
  BindObject("GoSpineSingle")->SetActive(false);
  BindObject("GoLoopSpin")->SetActive(true);
  InitUIMessage();
}

void PanelShuChong::OnClose() { engine::App::Current().bus().Unregister(this, &PanelShuChong::OnEventShuChongChange); }

// Null means that the kind has no saved entry, or that its saved level has no table row;
// InitUIMessage then falls back to the level 0 row.
const ShuChongData* PanelShuChong::GetSaveConfigData(int type) {
  for (const ShuChongConfig& saved : SavedConfig())
    if (saved.type == type) return ToolsUtil::GetShuChongData(type, saved.level);
  return nullptr;
}

void PanelShuChong::InitUIMessage() {
  engine::GameObject* content = BindObject("TransContent");
  engine::GameObject* templ = BindObject("Item");
  const bool saved = !SavedConfig().empty();
  allItem_.clear();
  for (const ShuChongData& base : GameManager::Instance().shuChongData) {
    // The table holds a row for each level, so taking the level 0 rows gives one list entry per
    // perk kind.
    if (base.currentLevel != 0) continue;
    const ShuChongData* row = saved ? GetSaveConfigData(base.type) : nullptr;
    engine::GameObject* go = gameObject()->scene().Instantiate(*templ, content);
    go->SetName("Item" + std::to_string(allItem_.size()));
    auto* item = go->AddComponent<ShuChongItem>();
    item->Bind();
    // With true the item takes its level from the row; the later calls pass false because the
    // level is already set.
    item->Init(row ? *row : base, true);
    go->SetActive(true);
    allItem_.push_back(item);
  }
  ShowVideoStatue();
  ShowCount();
}

int PanelShuChong::StoredPoints() const { return ToolsUtil::LoadCommonOr<int>(K::save_keyCommonShuChongCount, 0); }

void PanelShuChong::SavePoints(int points) {
  ToolsUtil::SaveCommon(K::save_keyCommonShuChongCount, points);
  currentSCVal = points;
  GameManager::Instance().tempShuChong = points;
  ShowCount();
}

// Writes the whole list from the rows, replacing what was stored. The braces fill ShuChongConfig
// by position, so the order here must match its fields.
void PanelShuChong::SaveConfig() const {
  std::vector<ShuChongConfig> config;
  for (const ShuChongItem* item : allItem_) config.push_back({item->id, item->type, item->level, item->effct});
  ToolsUtil::SaveCommon(K::save_keyCommonShuChongConfig, config);
}

void PanelShuChong::ShowCount() { Bind<engine::Text>("TxtCount")->SetText(engine::text::FormatInt(currentSCVal)); }

void PanelShuChong::OnEventShuChongChange(const EventShuChongChange& e) {
  ShuChongItem* item = e.item;
  // Requests from a row that this panel did not create are ignored.
  if (!item || std::find(allItem_.begin(), allItem_.end(), item) == allItem_.end()) return;
  const int points = StoredPoints();
  if (e.isAdd) {
    if (points < e.vals) {
      ToolsUtil::ShowLowTip(kNotEnough, 2);
      return;
    }
    // No row above the current level means it cannot be raised; the return comes before any points
    // are taken.
    const ShuChongData* next = ToolsUtil::GetShuChongData(item->type, item->level + 1);
    if (!next) return;
    item->level += 1;
    item->Init(*next, false);
    // With 500 points stored and a price of 200, 300 remain.
    SavePoints(points - e.vals);
  } else {
    const ShuChongData* below = ToolsUtil::GetShuChongData(item->type, item->level - 1);
    if (!below) return;
    item->level -= 1;
    item->Init(*below, false);
    // The price sent is that of the level being given up: leaving a level that cost 200 returns
    // 200.
    SavePoints(SaturatingAdd(points, e.vals));
  }
  SaveConfig();
}

void PanelShuChong::ShowVideoStatue() {
  // A missing key counts as 1, so the video is on offer until VideoCallBack stores 0. This key is
  // the availability; the similar one read in OnInit is the size of the reward.
  const bool available = ToolsUtil::LoadCommonOr<int>(K::save_keyShuChongVideoCount, 1) > 0;
  BindObject("BtnVideo")->SetActive(available);
  BindObject("GoLoopSpin")->SetActive(available);
  BindObject("GoDoneVideo")->SetActive(!available);
  BindObject("GoSpineSingle")->SetActive(!available);
}

void PanelShuChong::OnCliCkVideo() {
  ToolsUtil::PlayClickSound();
  engine::Ref<PanelShuChong> self(this);
  PanelSmallVideoData offer{engine::text::Format(kVideoOffer, videoShuChong), [self] { if (self) self->VideoCallBack(); }, kVideoReason};
  auto opened = engine::App::Current().Service<engine::PanelManager>().Open<PanelSmallVideo>(offer, engine::PanelManager::kCommon);
  if (!opened) engine::Log::Error("perk video offer: ", opened.status().message());
}

// The offer is marked as used before the points are paid. The payout uses the amount that was
// advertised, and the amount is raised afterwards for the next offer.
void PanelShuChong::VideoCallBack() {
  ToolsUtil::SaveCommon(K::save_keyShuChongVideoCount, 0);
  ShowVideoStatue();
  int gain = videoShuChong;
  // An owned SCZJ perk adds its value: an amount of 200 and an effct of 50 pay 250. The search
  // stops at the first match.
  for (const ShuChongItem* item : allItem_)
    if (item->type == ShuChongType::SCZJ && item->level > 0) {
      gain += item->effct;
      break;
    }
  SavePoints(SaturatingAdd(StoredPoints(), gain));
  // The reward grows 200, 350, 500 and so on, reaches 2000 after twelve videos and stays there.
  videoShuChong = std::min(videoShuChong + kVideoStep, kMaxVideo);
  ToolsUtil::SaveCommon(K::save_keyCommonShuChongVideoCount, videoShuChong);
}

}  // namespace Veltric
