#pragma once

namespace Veltric {

// Open data of the dialogue player; opened without it, the player is in story mode.
struct PanelTalkData {
  bool isEndData = false;  // play the ending sequence
};

}  // namespace Veltric
