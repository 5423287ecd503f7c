#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Panel.h"

namespace Veltric {

// The child at `path` below a list element (a row, a card, a page) and its widget of type T;
// a missing one is a layout fault named with the element's path.
inline engine::GameObject* ElementObject(engine::GameObject* element, const char* path) {
  engine::GameObject* o = element->Find(path);
  if (!o) throw engine::MissingWidgetError(element->Path() + " lacks " + path);
  return o;
}

template <class T>
T* ElementWidget(engine::GameObject* element, const char* path) {
  T* c = ElementObject(element, path)->GetComponent<T>();
  if (!c) throw engine::MissingWidgetError(element->Path() + "/" + path + " lacks its widget");
  return c;
}

}  // namespace Veltric
