#pragma once

namespace Veltric {

class ScreenDirectory;

// The phone: chats, gifts, the profile card, the coin video and the date talk.
void RegisterPhoneScreens(ScreenDirectory& screens);

}  // namespace Veltric
