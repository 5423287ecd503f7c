/*
 * Drives the talent cards and the final slide. Awake collects the cards and subscribes to the bus;
 * each enable then rolls new talents into the unlocked cards. A tap on a card comes back as an
 * event that sets the selection, and the lock buttons act on that selection. The slide sends the
 * name to the server, and the matching answer either commits the role and leaves for the lobby or
 * resets the slider. GameManager.isCreateSend and latestRequest_ together keep a second request
 * from starting.
 */
#include "startup/rolecreate/RoleCreateTwo.h"

#include <algorithm>

#include "campus/perks/ShuChongConfig.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "core/state/ShuChongType.h"
#include "core/state/UIEventID.h"
#include "core/ui/PanelConf.h"
#include "engine/scene/GameObject.h"
#include "engine/base/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/PanelManager.h"
#include "startup/ads/PanelSmallVideo.h"
#include "startup/boot/ScreenRoutes.h"
#include "startup/net/HttpManager.h"
#include "startup/rolecreate/ElementWidgets.h"
#include "startup/rolecreate/RoleCommit.h"
#include "startup/rolecreate/TalentRoll.h"
#include "startup/title/PanelLogin.h"

namespace Veltric {

namespace {

engine::PanelManager& Panels() { return engine::App::Current().Service<engine::PanelManager>(); }

// Takes effxt of the first SXED perk whose level is not 0. No such perk gives 0, and a negative
// value is raised to 0.
int FreeLocks() {
  const auto perks = ToolsUtil::LoadCommonOr<std::vector<ShuChongConfig>>(FileSaveConstKey::save_keyCommonShuChongConfig, {});
  auto it = std::find_if(perks.begin(), perks.end(),
                         [](const ShuChongConfig& c) { return c.type == ShuChongType::SXED && c.level != 0; });
  return it == perks.end() ? 0 : std::max(0, it->effxt);
}

}  // namespace

void RoleCreateTwo::Awake() {
  engine::GameObject* page = gameObject();
  BtnLast = ElementWidget<engine::Button>(page, "BtnLast");
  TxtDesc = ElementWidget<engine::Text>(page, "DescBox/TxtDesc");
  GoUnLock = ElementObject(page, "GoUnLock");
  GoLock = ElementObject(page, "GoLock");
  BtnTen = ElementWidget<engine::Button>(page, "BtnTen");
  SliderGame = ElementWidget<engine::Slider>(page, "SliderGame");
  BtnLast->onClick.AddListener([this] { OnClickBack(); });
  // The names tell the card's state, not the action: GoUnLock shows on an unlocked card and locks
  // it, GoLock shows on a locked card and unlocks it.
  ElementWidget<engine::Button>(page, "GoUnLock")->onClick.AddListener([this] { OnClickLock(); });
  ElementWidget<engine::Button>(page, "GoLock")->onClick.AddListener([this] { OnClickUnLock(); });
  BtnTen->onClick.AddListener([this] {
    ToolsUtil::PlayClickSound();
    InitTenRandom();
  });
  engine::GameObject* content = ElementObject(page, "GoTzContent");
  for (std::size_t i = 0; i < content->childCount(); ++i) {
    auto* card = content->child(i)->GetComponent<TeZiItem>();
    if (!card) continue;
    // The index is the position in teziItemList, not among the children, since children without a
    // TeZiItem are skipped. Selection and freeLock_ rely on this match.
    card->Setup(static_cast<int>(teziItemList.size()));
    card->gameObject()->SetActive(false);
    teziItemList.push_back(card);
  }
  freeLock_.assign(teziItemList.size(), false);
  TxtDesc->SetText("");
  GoUnLock->SetActive(false);
  GoLock->SetActive(false);
  SliderGame->SetValueWithoutNotify(0);
  auto& bus = engine::App::Current().bus();
  bus.Register<EventTeZiItemSelect>(this, &RoleCreateTwo::OnEventTeZiItemSelect);
  bus.Register<EventCreateRole>(this, &RoleCreateTwo::OnEventCreateRole);
  // Lets OnDestroy unregister just what Awake registered, and no more than once.
  registered_ = true;
  SliderGame->onValueChanged.AddListener([this](float v) { OnSlider(v); });
  lockCount = FreeLocks();
}

void RoleCreateTwo::OnEnable() { InitTenRandom(); }

void RoleCreateTwo::OnDestroy() {
  if (!registered_) return;
  registered_ = false;
  auto& bus = engine::App::Current().bus();
  bus.Unregister<EventTeZiItemSelect>(this, &RoleCreateTwo::OnEventTeZiItemSelect);
  bus.Unregister<EventCreateRole>(this, &RoleCreateTwo::OnEventCreateRole);
}

// Deals new talents to the unlocked cards. Locked cards keep theirs, and their ids are kept out of
// the roll so that none appears twice. Both lock buttons stay hidden until a card is tapped again.
void RoleCreateTwo::InitTenRandom() {
  TxtDesc->SetText("");
  GoUnLock->SetActive(false);
  GoLock->SetActive(false);
  std::vector<int> kept;
  for (TeZiItem* card : teziItemList) {
    card->SetSelected(false);
    if (card->isLock) kept.push_back(card->teZiId);
  }
  const auto rolled = TalentRoll::RandomTen(GameManager::Instance().talentList, kept);
  // Rolled talents go by position, so with card 2 locked, rolled[2] is dropped and card 3 still
  // takes rolled[3]. If the roll is short, the cards past its end are left unchanged.
  for (std::size_t i = 0; i < rolled.size() && i < teziItemList.size(); ++i)
    if (!teziItemList[i]->isLock) teziItemList[i]->InitInfo(static_cast<int>(i), *rolled[i]);
}

void RoleCreateTwo::OnEventTeZiItemSelect(const EventTeZiItemSelect& e) {
  // Checked here once, so the stored selection is either -1 or a valid card index for the lock
  // handlers.
  if (e.index < 0 || static_cast<std::size_t>(e.index) >= teziItemList.size()) return;
  currentSelctIndex = e.index;
  for (TeZiItem* card : teziItemList) card->SetSelected(card->mIndex == e.index);
  TeZiItem* card = teziItemList[static_cast<std::size_t>(e.index)];
  TxtDesc->SetText(card->info);
  ShowLockButtons(card->isLock);
  // Prepared at selection time; OnClickLock passes it to the video offer.
  showStr = "<color=#333333>观看广告锁定</color><color=#ff3f3f>" + card->name + "</color>";
}

void RoleCreateTwo::ShowLockButtons(bool locked) {
  GoUnLock->SetActive(!locked);
  GoLock->SetActive(locked);
}

int RoleCreateTwo::lockedCount() const {
  return static_cast<int>(std::count_if(teziItemList.begin(), teziItemList.end(), [](TeZiItem* c) { return c->isLock; }));
}

// The limit is tested before anything is spent, so a sixth lock costs neither a free lock nor a
// video. Free locks go first; the video is offered when none is left.
void RoleCreateTwo::OnClickLock() {
  ToolsUtil::PlayClickSound();
  if (currentSelctIndex < 0) return;
  if (lockedCount() >= kMaxLocks) return ToolsUtil::ShowLowTip(engine::text::Format("最多锁定{0}个特质", kMaxLocks), 1);
  if (lockCount >= 1) {
    --lockCount;
    return LockSelected(true);
  }
  // The callback can run after this page is gone, so it holds a checked reference instead of using
  // a bare this.
  engine::Ref<RoleCreateTwo> self(this);
  PanelSmallVideoData offer{showStr, [self] {
                              if (self) self->LockSelected(false);
                            },
                            "锁定特征"};
  auto opened = Panels().Open<PanelSmallVideo>(std::move(offer), engine::PanelManager::kCommon);
  if (!opened) engine::Log::Error("role creation: the video offer: ", opened.error());
}

// Shared end of both ways to lock. It works on the card selected when it runs, which for a video
// is when the callback fires.
void RoleCreateTwo::LockSelected(bool usedFreeLock) {
  if (currentSelctIndex < 0) return;
  const auto index = static_cast<std::size_t>(currentSelctIndex);
  TeZiItem* card = teziItemList[index];
  if (card->isLock) {
    if (usedFreeLock) ++lockCount;  // already locked: the free lock is not spent
    return;
  }
  card->SetLock(true);
  // Remembers how the lock was paid for, as only a free one is returned: with lockCount 2, locking
  // makes it 1 and unlocking makes it 2 again, while a video lock leaves it alone.
  freeLock_[index] = usedFreeLock;
  ShowLockButtons(true);
}

void RoleCreateTwo::OnClickUnLock() {
  ToolsUtil::PlayClickSound();
  if (currentSelctIndex < 0) return;
  const auto index = static_cast<std::size_t>(currentSelctIndex);
  TeZiItem* card = teziItemList[index];
  if (!card->isLock) return;
  card->SetLock(false);
  // A free lock goes back to the pool; a video lock is simply released.
  if (freeLock_[index]) ++lockCount;
  // Cleared so that a later video lock on this card is not refunded as a free one.
  freeLock_[index] = false;
  ShowLockButtons(false);
}

// A value of exactly 0.98 does not trigger. The slider reports many values past that point during
// one drag, so the flag is set before the request goes out and the later ones return at once.
void RoleCreateTwo::OnSlider(float value) {
  GameManager& gm = GameManager::Instance();
  if (value <= kSlideDone || gm.isCreateSend || committed_) return;
  gm.isCreateSend = true;
  latestRequest_ = HttpManager::Instance().DoHttpRequestGetCreateRoleCallBack(gm.CreateRoleTemp.FirstName +
                                                                             gm.CreateRoleTemp.LastName);
}

void RoleCreateTwo::OnEventCreateRole(const EventCreateRole& e) {
  // Drops answers to other requests and any that arrive after the commit.
  if (committed_ || e.requestId != latestRequest_) return;
  // Forgetting the id first makes a repeated answer to the same request fail the test above.
  latestRequest_ = 0;
  if (e.bSucess) return CreateSucess();
  // Refused name: the slider returns to the start without calling OnSlider, and the flag is
  // released for another try.
  SliderGame->SetValueWithoutNotify(0);
  GameManager::Instance().isCreateSend = false;
}

void RoleCreateTwo::OnClickBack() {
  ToolsUtil::PlayClickSound();
  SliderGame->SetValueWithoutNotify(0);
  // A registration still on its way keeps the slider locked until it answers, so there is
  // never a second one in flight.
  if (latestRequest_ == 0) GameManager::Instance().isCreateSend = false;
  Panels().SendUIMessage(UIEventID::PanelEvents::ReturnRoleCreate);
}

// A card that was never dealt a talent contributes its default id, -1.
std::vector<int> RoleCreateTwo::TeZiIds() const {
  std::vector<int> ids;
  for (TeZiItem* card : teziItemList) ids.push_back(card->teZiId);
  return ids;
}

void RoleCreateTwo::CreateSucess() {
  if (!RoleCommit::CreateSucess(GameManager::Instance().CreateRoleTemp, TeZiIds())) {
    SliderGame->SetValueWithoutNotify(0);  // nothing was written: the player may slide again
    return;
  }
  // Set before leaving, so later slides and answers are ignored. The lobby opens before this panel
  // closes, and no member is touched after the close, so the page may be destroyed by it.
  committed_ = true;
  PanelLogin::GrantPendingGifts();
  ScreenRoutes::Get().OpenLobby();
  Panels().CloseByPath(PanelConf::PanelRoleCreate);
  engine::App::Current().bus().Send(EventRoleInfoChange{});
}

}  // namespace Veltric
