/*
 * Implements the fixture's two helpers: one closes toasts until none reappears, the other hangs a
 * probe on panel messages and bus events so a test can compare what was saved at each moment.
 */
#include "tests/academics/AcademicsFixture.h"

#include "core/state/UIEventID.h"
#include "core/ui/PanelToast.h"
#include "engine/ui/UiRoot.h"

namespace Veltric::testing {

std::string AcademicsTest::DismissToasts() {
  std::string last;
  // The wait comes before each check, so a toast that follows the closed one is caught too.
  for (h.RunFor(1.5); Panels().IsOpen<PanelToast>(); h.RunFor(1.5)) {
    last = ui.Text("UIRoot/Pop/PanelToast/bg/TxtTip");
    Panels().Close<PanelToast>();
  }
  return last;
}

void AcademicsTest::Trace(std::function<std::string()> probe) {
  auto* o = h.app().scene().Create("Trace", h.app().Service<engine::UiRoot>().common());
  auto* c = o->AddComponent<engine::Component>();
  for (int id : {UIEventID::RoleInfoChange, UIEventID::CurrentCourseClassAdd})
    Panels().Subscribe(id, c, [this, probe](int m) { trace.push_back(std::to_string(m) + " " + probe()); });
  h.app().bus().Listen<EventCheck>([this, probe](const EventCheck&) { trace.push_back("check " + probe()); });
  h.app().bus().Listen<EventCheckClassStatue>(
      [this, probe](const EventCheckClassStatue&) { trace.push_back("class " + probe()); });
}

}  // namespace Veltric::testing
