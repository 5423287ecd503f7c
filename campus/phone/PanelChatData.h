#pragma once

namespace Veltric {

// Open data of the friend list; it carries nothing.
struct PanelChatData {};

}  // namespace Veltric
