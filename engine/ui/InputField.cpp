/*
 * Holds the text of an entry field and mirrors it to the text component and placeholder. Edits
 * from typing and Backspace go through SetText, which limits, refreshes and notifies; focused_
 * decides whether input is taken.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/GameObject.h"
#include "engine/text/Utf.h"

namespace engine {

std::string InputField::Limited(std::string text) const {
  if (characterLimit > 0) return text::Utf16Prefix(text, static_cast<size_t>(characterLimit));
  return text;
}

void InputField::SetTextWithoutNotify(std::string text) {
  text_ = Limited(std::move(text));
  Refresh();
}

void InputField::SetText(std::string text) {
  std::string old = text_;
  SetTextWithoutNotify(std::move(text));
  // Compared after the limit is applied, so typing into a full field raises no event.
  if (text_ != old) onValueChanged.Invoke(text_);
}

void InputField::Refresh() {
  if (Text* t = textComponent.get()) t->SetText(text_);
  if (GameObject* p = placeholder.get()) p->SetActive(text_.empty());
}

void InputField::OnSelect() { focused_ = IsInteractable(); }

void InputField::OnDeselect() {
  // After Enter focused_ is already false, so losing the selection does not fire onEndEdit twice.
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnTextInput(const std::string& utf8) {
  if (!focused_) return;
  // Line breaks end nothing here: a one-line field drops them.
  std::string clean;
  for (char c : utf8)
    if (c != '\n' && c != '\r') clean += c;
  SetText(text_ + clean);
}

void InputField::OnKey(Key key) {
  if (!focused_) return;
  if (key == Key::Backspace && !text_.empty()) {
    std::u16string u = text::Utf8ToUtf16(text_);
    size_t cut = u.size() - 1;
    // A character above U+FFFF takes two units; cutting only the low one (DC00 to DFFF) would
    // leave half a character.
    if (cut > 0 && u[cut] >= 0xDC00 && u[cut] < 0xE000) --cut;  // whole surrogate pair
    SetText(text::Utf16ToUtf8(u.substr(0, cut)));
  } else if (key == Key::Enter) {
    focused_ = false;
    onEndEdit.Invoke(text_);
  }
}

std::unique_ptr<Component> InputField::Clone() const {
  auto copy = std::make_unique<InputField>(*this);
  copy->onValueChanged.RemoveAllListeners();
  copy->onEndEdit.RemoveAllListeners();
  copy->focused_ = false;
  return copy;
}

void InputField::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  // References outside the cloned tree are not in the map and stay as they are.
  if (auto it = map.find(textComponent.get()); it != map.end()) textComponent = static_cast<Text*>(it->second);
  if (auto it = map.find(placeholder.get()); it != map.end()) placeholder = static_cast<GameObject*>(it->second);
}

}  // namespace engine
