#pragma once

#include <functional>
#include <string>

namespace Veltric {

// The checks of role creation's Next button, in their order; the first that fails names the
// alert. Lengths count UTF-16 units, so a character outside the BMP counts twice.
class RoleNameCheck {
 public:
  struct Entries {
    std::string surname;
    std::string givenName;
    std::string university;
    std::string college;
  };
  // True when a text holds a filtered word.
  using Filter = std::function<bool(const std::string&)>;

  static constexpr int kMaxName = 2;
  static constexpr int kMaxUniversity = 6;
  static constexpr int kMaxCollege = 6;

  // Surrounding white space, the ideographic space U+3000 included.
  static std::string Trim(const std::string& text);
  // The alert text of the first failing check, or empty when all pass. The entries are taken
  // as they are (callers trim first). Release mode adds the college length and the
  // Chinese-only checks.
  static std::string FirstFailure(const Entries& entries, bool release, const Filter& filtered);
};

}  // namespace Veltric
