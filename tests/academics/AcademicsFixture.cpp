#include "tests/academics/AcademicsFixture.h"

#include "core/ui/PanelToast.h"

namespace Veltric::testing {

std::string AcademicsTest::DismissToasts() {
  std::string last;
  for (h.RunFor(1.5); Panels().IsOpen<PanelToast>(); h.RunFor(1.5)) {
    last = ui.Text("UIRoot/Pop/PanelToast/bg/TxtTip");
    Panels().Close<PanelToast>();
  }
  return last;
}

}  // namespace Veltric::testing
