#include "campus/phone/PhoneScreens.h"

#include "campus/phone/PanelChat.h"
#include "core/ui/PanelConf.h"
#include "core/ui/ScreenDirectory.h"
#include "turnloop/hub/CoinVideo.h"

namespace Veltric {

// The conversation, the gift screen, the profile card and the date talk open only with their
// character, from the friend list, the conversation and the hub's date checks.
void RegisterPhoneScreens(ScreenDirectory& screens) {
  screens.SetScreen(PanelConf::PanelChat, OpenPanel<PanelChat>(PanelChatData{}));
  screens.SetScreen(PanelConf::PanelSmallVideo, [] { return CoinVideo::Offer(); });
}

}  // namespace Veltric
