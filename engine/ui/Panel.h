#pragma once

#include <any>
#include <stdexcept>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

class PanelManager;

// A widget a panel asked for is not in its layout.
class MissingWidgetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Base of a screen opened by the PanelManager; sits on the root object of its layout.
// Hooks: OnInit inside Open; OnClose after it left the open set; OnBeforeDestroy at the end of
// the frame it closed in; OnUIMessage for the ids it listens to.
class Panel : public Component {
 public:
  const std::any& openData() const { return openData_; }
  const std::string& layoutPath() const { return layoutPath_; }
  bool isOpen() const { return open_; }

  // Closes this panel (same as PanelManager::Close).
  void Close();

  // Receive UI message id while open.
  void ListenUIMessage(int id);

  // Widget of type T on the object at a path below the panel ("Top/BtnOk"), or on the first
  // object of that name anywhere below. Throws MissingWidgetError naming the layout and the widget.
  template <class T>
  T* Bind(const std::string& pathOrName) {
    GameObject* o = FindWidgetObject(pathOrName);
    T* c = o ? o->GetComponent<T>() : nullptr;
    if (!c) FailBind(pathOrName, o != nullptr);
    return c;
  }
  GameObject* BindObject(const std::string& pathOrName) {
    GameObject* o = FindWidgetObject(pathOrName);
    if (!o) FailBind(pathOrName, false);
    return o;
  }

 protected:
  virtual void OnInit() {}
  virtual void OnClose() {}
  virtual void OnBeforeDestroy() {}
  virtual void OnUIMessage(int /*id*/) {}
  void OnDestroy() override;

 private:
  friend class PanelManager;
  std::any openData_;
  std::string layoutPath_;
  bool open_ = false;
  PanelManager* manager_ = nullptr;

  GameObject* FindWidgetObject(const std::string& pathOrName) const;
  [[noreturn]] void FailBind(const std::string& widget, bool objectFound) const;
};

}  // namespace engine
