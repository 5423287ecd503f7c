/*
 * Turns each press and release on the object into a bus event; the press also carries the object,
 * the release just Index and downType.
 */
#include "core/ui/CommonButtonDown.h"

#include "core/state/EventsStory.h"
#include "engine/app/App.h"

namespace Veltric {

void CommonButtonDown::OnPointerDown(engine::PointerEventData&) {
  engine::App::Current().bus().Send(EventButtonDown{Index, gameObject(), static_cast<int>(downType)});
}

void CommonButtonDown::OnPointerUp(engine::PointerEventData&) {
  engine::App::Current().bus().Send(EventButtonUp{Index, static_cast<int>(downType)});
}

}  // namespace Veltric
