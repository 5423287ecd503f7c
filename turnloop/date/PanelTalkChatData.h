#pragma once

#include <functional>

namespace Veltric {

// Open data of the date talk.
struct PanelTalkChatData {
  std::function<void()> action;  // run when the scene closes; may be empty
  bool enterMap = false;         // true: the date begins (going out); false: the date was missed
};

}  // namespace Veltric
