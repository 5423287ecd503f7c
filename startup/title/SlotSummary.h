#pragma once

#include <optional>
#include <string>

namespace Veltric {

// What the title screen shows of one save slot: nothing for an empty slot (no file, or a file
// without a role record), else the role's name, university, college, study state, graduations
// and head picture.
struct SlotSummary {
  std::string name;
  std::string school;
  std::string college;
  std::string state;
  std::string graduations;
  std::string head;

  static std::optional<SlotSummary> Of(int slot);
  // The slot's playthrough count in the shared file; 1 when absent.
  static int PassCount(int slot);
};

}  // namespace Veltric
