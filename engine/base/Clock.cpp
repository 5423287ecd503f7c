/*
 * Reads the system's steady and calendar clocks and converts between UTC milliseconds and local
 * calendar fields. The system clock uses the device's time zone rules, while the virtual one
 * shifts by a fixed offset and treats the result as UTC.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

LocalDateTime FromTm(const std::tm& t) {
  // std::tm counts years from 1900 and months from 0, so 127 and 0 become 2027 and 1.
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday};
}

std::tm ToTm(const LocalDateTime& l) {
  std::tm t{};
  t.tm_year = l.year - 1900;
  t.tm_mon = l.month - 1;
  t.tm_mday = l.day;
  t.tm_hour = l.hour;
  t.tm_min = l.minute;
  t.tm_sec = l.second;
  // A negative value lets mktime work out whether daylight saving applies.
  t.tm_isdst = -1;
  return t;
}

// Rounds down for negatives too: -1500 / 1000 gives -2, so moments before 1970 fall in the right
// second.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

double SteadyClock::NowSeconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemWallClock::NowUtcMs() const {
  using namespace std::chrono;
  // Nearest, not truncated: a truncated clock runs up to a millisecond behind the device's.
  return round<milliseconds>(system_clock::now().time_since_epoch()).count();
}

LocalDateTime SystemWallClock::ToLocal(int64_t utcMs) const {
  std::time_t secs = static_cast<std::time_t>(FloorDiv(utcMs, 1000));
  std::tm t{};
  localtime_r(&secs, &t);
  return FromTm(t);
}

int64_t SystemWallClock::FromLocal(const LocalDateTime& local) const {
  std::tm t = ToTm(local);
  return static_cast<int64_t>(std::mktime(&t)) * 1000;
}

LocalDateTime VirtualWallClock::ToLocal(int64_t utcMs) const {
  int64_t localMs = utcMs + int64_t{offsetMinutes_} * 60000;
  std::time_t secs = static_cast<std::time_t>(FloorDiv(localMs, 1000));
  std::tm t{};
  gmtime_r(&secs, &t);
  return FromTm(t);
}

int64_t VirtualWallClock::FromLocal(const LocalDateTime& local) const {
  std::tm t = ToTm(local);
  t.tm_isdst = 0;
  int64_t secs = static_cast<int64_t>(timegm(&t));
  // At an offset of 480, local 08:00 becomes 00:00 UTC.
  return secs * 1000 - int64_t{offsetMinutes_} * 60000;
}

}  // namespace engine
