#pragma once

#include <any>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/ui/Panel.h"

namespace engine {

// Opens panels from layout assets onto a layer of the canvas ("UIRoot/Common", "UIRoot/Pop").
// One panel per class; opening an open class only shows it again. Also the UI message channel:
// numbered ids delivered at once to every subscriber whose panel is open.
class PanelManager : public AppService {
 public:
  static constexpr const char* kCommon = "UIRoot/Common";
  static constexpr const char* kPop = "UIRoot/Pop";

  explicit PanelManager(App& app);

  // Runs the panel's OnInit before returning. Null when the layout is missing or a widget it
  // binds is absent (the error names both; the half-built panel is removed).
  template <class T>
  T* Open(std::any data, const std::string& layer, const std::string& path) {
    if (Panel* open = FindOpen(typeid(T))) {
      Show(*open);
      return static_cast<T*>(open);
    }
    GameObject* root = CreateLayout(layer, path);
    if (!root) return nullptr;
    T* panel = root->AddComponent<T>();
    return Init(*panel, typeid(T), std::move(data), path) ? panel : nullptr;
  }

  template <class T>
  T* Get() const { return static_cast<T*>(FindOpen(typeid(T))); }
  template <class T>
  bool IsOpen() const { return FindOpen(typeid(T)) != nullptr; }
  bool IsOpen(const std::string& path) const;

  // Hide, leave the open set, then OnClose; the objects go at the end of the frame.
  template <class T>
  void Close() {
    if (Panel* p = FindOpen(typeid(T))) Close(*p);
  }
  void Close(Panel& panel);
  void CloseByPath(const std::string& path);
  void CloseAll();

  // UI messages. A subscription ends with its owner (destroyed, or its panel closed).
  int Subscribe(int id, Component* owner, std::function<void(int)> fn);
  void Unsubscribe(int token);
  void SendUIMessage(int id);

  const std::string& lastError() const { return lastError_; }

 private:
  struct OpenPanel {
    std::type_index type;
    Ref<Panel> panel;
  };
  struct Subscription {
    int token;
    int id;
    Ref<Component> owner;
    std::function<void(int)> fn;
  };
  App& app_;
  std::vector<OpenPanel> open_;
  std::vector<Subscription> subs_;
  int nextToken_ = 0;
  std::string lastError_;

  static Panel* Alive(const OpenPanel& p);
  Panel* FindOpen(std::type_index type) const;
  GameObject* CreateLayout(const std::string& layer, const std::string& path);
  bool Init(Panel& panel, std::type_index type, std::any data, const std::string& path);
  void Show(Panel& panel);
  bool Live(const Subscription& s) const;
};

}  // namespace engine
