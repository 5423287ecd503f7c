/*
 * Connects a panel to its manager for closing and messages, and finds the widgets its Bind calls
 * ask for.
 */
#include "engine/ui/Panel.h"

#include <functional>

#include "engine/ui/PanelManager.h"

namespace engine {

void Panel::Close() {
  if (manager_) manager_->Close(*this);
}

// Does nothing until PanelManager::Init has set manager_, so call it from OnInit or later, not
// from a constructor.
void Panel::ListenUIMessage(int id) {
  if (manager_) manager_->Subscribe(id, this, [this](int msg) { OnUIMessage(msg); });
}

void Panel::OnDestroy() { OnBeforeDestroy(); }

GameObject* Panel::FindWidgetObject(const std::string& pathOrName) const {
  // A path match wins over the name search, which matters when several objects share a name.
  if (GameObject* o = gameObject()->Find(pathOrName)) return o;
  // By name, depth first in child order.
  std::function<GameObject*(GameObject*)> search = [&](GameObject* o) -> GameObject* {
    for (size_t i = 0; i < o->childCount(); ++i) {
      GameObject* c = o->child(i);
      if (c->name() == pathOrName) return c;
      if (GameObject* f = search(c)) return f;
    }
    return nullptr;
  };
  return search(gameObject());
}

void Panel::FailBind(const std::string& widget, bool objectFound) const {
  throw MissingWidgetError("layout \"" + layoutPath_ + "\": widget \"" + widget + "\" " +
                           (objectFound ? "lacks the expected component" : "not found"));
}

}  // namespace engine
