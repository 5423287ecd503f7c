#pragma once

#include <sstream>
#include <string>

namespace engine {

// Console log with one switch. Errors always print: a player's bug report needs them.
class Log {
 public:
  static void SetEnabled(bool enabled);
  static bool Enabled();

  template <class... A> static void Info(const A&... parts) { if (Enabled()) Write("info", Join(parts...)); }
  template <class... A> static void Warn(const A&... parts) { if (Enabled()) Write("warn", Join(parts...)); }
  template <class... A> static void Error(const A&... parts) { Write("error", Join(parts...)); }

 private:
  template <class... A> static std::string Join(const A&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
  }
  static void Write(const char* level, const std::string& line);
};

}  // namespace engine
