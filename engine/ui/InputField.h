#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

// A one-line text entry. Typing goes in while it is selected (a tap selects it); text input
// arrives as UTF-8 (Chinese through the platform's text events). characterLimit counts
// UTF-16 units, 0 means none. Enter or losing the selection ends the edit.
class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
 public:
  Ref<Text> textComponent;
  Ref<GameObject> placeholder;  // shown while the text is empty
  int characterLimit = 0;
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string text);  // cut to the limit; notifies when it changed
  void SetTextWithoutNotify(std::string text);
  bool isFocused() const { return focused_; }

  void OnPointerClick(PointerEventData&) override {}
  void OnSelect() override;
  void OnDeselect() override;
  void OnTextInput(const std::string& utf8) override;
  void OnKey(Key key) override;

  std::unique_ptr<Component> Clone() const override;
  void RemapReferences(const CloneMap& map) override;

 protected:
  void Start() override { Refresh(); }

 private:
  std::string text_;
  bool focused_ = false;
  std::string Limited(std::string text) const;
  void Refresh();
};

}  // namespace engine
