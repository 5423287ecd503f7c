/*
 * Opens, tracks and closes panels, and delivers numbered messages to subscribers. Open builds the
 * layout, adds the panel component and passes it to Init, which registers it before running
 * OnInit. Hooks and message handlers may close panels or change the lists, so the code holds a Ref
 * across such calls and loops over copies. A closed panel leaves open_ at once, while its objects
 * wait for the scene to destroy them.
 */
#include "engine/ui/PanelManager.h"

#include "engine/assets/AssetStore.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiRoot.h"

namespace engine {

PanelManager::PanelManager(App& app) : app_(app) { app_.Service<UiRoot>(); }

// Objects destroyed from outside (a cleared layer) stay until the end of the frame; their panel
// counts as gone at once.
Panel* PanelManager::Alive(const OpenPanel& p) {
  Panel* panel = p.panel.get();
  return panel && !panel->gameObject()->destroyPending() ? panel : nullptr;
}

Panel* PanelManager::FindOpen(std::type_index type) const {
  for (auto& p : open_)
    if (Panel* panel = Alive(p); panel && p.type == type) return panel;
  return nullptr;
}

bool PanelManager::IsOpen(const std::string& path) const {
  for (auto& p : open_)
    if (Panel* panel = Alive(p); panel && panel->layoutPath() == path) return true;
  return false;
}

Result<GameObject*> PanelManager::CreateLayout(const std::string& layer, const std::string& path) {
  GameObject* parent = app_.scene().Find(layer);
  if (!parent) return Status::Fail(ErrorCode::AbsentKey, "no UI layer \"" + layer + "\" for layout \"" + path + "\"");
  auto doc = app_.Service<AssetStore>().LoadJson(path);
  if (!doc) return Status::Fail(ErrorCode::AbsentKey, "no layout \"" + path + "\"");
  GameObject* root = Layout::Instantiate(*doc, app_.scene(), parent, path);
  if (!root) return Status::Fail(ErrorCode::Format, "layout \"" + path + "\" is not a tree");
  return root;
}

Status PanelManager::Init(Panel& panel, std::type_index type, std::any data, const std::string& path) {
  panel.openData_ = std::move(data);
  panel.layoutPath_ = path;
  panel.manager_ = this;
  // Set before OnInit, because Close ignores a panel that is not open and Live drops subscriptions
  // of one.
  panel.open_ = true;
  open_.push_back({type, &panel});
  Ref<Panel> ref(&panel);
  try {
    panel.OnInit();
  } catch (const MissingWidgetError& e) {
    // OnInit may have destroyed the panel before throwing, so it is reached through ref here.
    // OnClose is not run for a panel that failed to bind.
    if (ref) {
      std::erase_if(open_, [&](const OpenPanel& p) { return p.panel.get() == ref.get() || !p.panel; });
      ref->open_ = false;
      ref->gameObject()->SetActive(false);
      app_.scene().Destroy(ref->gameObject());
    }
    return Status::Fail(ErrorCode::AbsentKey, e.what());
  }
  // OnInit can succeed and still have closed its own panel; the caller then gets a failure instead
  // of a pointer to a dying panel.
  if (!ref || !ref->open_) return Status::Fail(ErrorCode::Refused, "panel \"" + path + "\" closed during its init");
  return Status::Ok();
}

void PanelManager::Show(Panel& panel) {
  panel.gameObject()->SetActive(true);
  panel.gameObject()->SetAsLastSibling();
}

void PanelManager::Close(Panel& panel) {
  if (!panel.open_) return;
  Ref<Panel> ref(&panel);
  // Deactivation stops the coroutines, timers and delayed calls owned by the panel's objects.
  panel.gameObject()->SetActive(false);
  // Cleared before OnClose, so a Close call from inside that hook returns at once.
  panel.open_ = false;
  std::erase_if(open_, [&](const OpenPanel& p) { return !p.panel || p.panel.get() == &panel; });
  // Deactivation, and later OnClose, may destroy the panel, so ref is tested after each.
  if (!ref) return;
  panel.OnClose();
  if (ref) app_.scene().Destroy(ref->gameObject());
}

void PanelManager::CloseByPath(const std::string& path) {
  // Loops over a copy because Close erases from open_. A panel already closed by another's OnClose
  // is skipped by the open_ test in Close.
  for (auto& p : std::vector<OpenPanel>(open_))
    if (p.panel && p.panel->layoutPath() == path) Close(*p.panel);
}

void PanelManager::CloseAll() {
  for (auto& p : std::vector<OpenPanel>(open_))
    if (p.panel) Close(*p.panel);
}

int PanelManager::Subscribe(int id, Component* owner, std::function<void(int)> fn) {
  subs_.push_back({++nextToken_, id, owner, std::move(fn)});
  return nextToken_;
}

void PanelManager::Unsubscribe(int token) {
  std::erase_if(subs_, [token](const Subscription& s) { return s.token == token; });
}

// The nearest panel at or above the owner decides; an owner outside any panel counts for as long
// as it exists.
bool PanelManager::Live(const Subscription& s) const {
  Component* c = s.owner.get();
  if (!c || c->destroyPending() || c->gameObject()->destroyPending()) return false;
  // Inside a panel, only while that panel is open.
  for (GameObject* o = c->gameObject(); o; o = o->parent())
    if (auto* p = o->GetComponent<Panel>()) return p->isOpen();
  return true;
}

void PanelManager::SendUIMessage(int id) {
  std::erase_if(subs_, [this](const Subscription& s) { return !Live(s); });
  // Handlers may subscribe or unsubscribe while this runs; new subscriptions first hear the next
  // message. Live is tested again because an earlier handler may have closed a later one's panel.
  auto snapshot = subs_;
  for (auto& s : snapshot)
    if (s.id == id && Live(s)) s.fn(id);
}

}  // namespace engine
