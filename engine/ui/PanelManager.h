#pragma once

#include <any>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/app/App.h"
#include "engine/base/Status.h"
#include "engine/ui/Panel.h"

namespace engine {

// Opens panels from layout assets onto a layer of the canvas ("UIRoot/Common", "UIRoot/Pop").
// A panel class names its layout once, as `static constexpr std::string_view kLayout`.
// One panel per class; opening an open class only shows it again. Also the UI message channel:
// numbered ids delivered at once to every subscriber whose panel is open.
class PanelManager : public AppService {
 public:
  static constexpr const char* kCommon = "UIRoot/Common";
  static constexpr const char* kPop = "UIRoot/Pop";

  explicit PanelManager(App& app);

  // Opens the panel class T from its layout T::kLayout and runs its OnInit before returning.
  // Fails when the layer or the layout is missing, or a widget the panel binds is absent (the
  // message names the layout and the widget; the half-built panel is removed).
  template <class T>
  Result<T*> Open(std::any data, const std::string& layer) {
    if (Panel* open = FindOpen(typeid(T))) {
      Show(*open);
      return static_cast<T*>(open);
    }
    const std::string path(T::kLayout);
    Result<GameObject*> root = CreateLayout(layer, path);
    if (!root) return root.status();
    T* panel = (*root)->template AddComponent<T>();
    if (Status init = Init(*panel, typeid(T), std::move(data), path); !init) return init;
    return panel;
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

  static Panel* Alive(const OpenPanel& p);
  Panel* FindOpen(std::type_index type) const;
  Result<GameObject*> CreateLayout(const std::string& layer, const std::string& path);
  Status Init(Panel& panel, std::type_index type, std::any data, const std::string& path);
  void Show(Panel& panel);
  bool Live(const Subscription& s) const;
};

}  // namespace engine
