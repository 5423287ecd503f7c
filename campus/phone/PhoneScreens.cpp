#include "campus/phone/PhoneScreens.h"

#include "core/ui/ScreenDirectory.h"

namespace Veltric {

void RegisterPhoneScreens(ScreenDirectory& screens) { (void)screens; }

}  // namespace Veltric
