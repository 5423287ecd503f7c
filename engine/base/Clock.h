#pragma once

#include <cstdint>

namespace engine {

// Calendar fields of a moment in the device's local time zone.
struct LocalDateTime {
  int year = 1970;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int dayOfWeek = 4;  // 0 = Sunday
};

// Seconds that only go forward; drives frame timing.
class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  virtual double NowSeconds() const = 0;
};

// The device's calendar clock: UTC milliseconds plus the local time zone.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual int64_t NowUtcMs() const = 0;
  virtual LocalDateTime ToLocal(int64_t utcMs) const = 0;
  virtual int64_t FromLocal(const LocalDateTime& local) const = 0;
  LocalDateTime NowLocal() const { return ToLocal(NowUtcMs()); }
};

class SteadyClock final : public MonotonicClock {
 public:
  double NowSeconds() const override;
};

class SystemWallClock final : public WallClock {
 public:
  int64_t NowUtcMs() const override;
  LocalDateTime ToLocal(int64_t utcMs) const override;
  int64_t FromLocal(const LocalDateTime& local) const override;
};

// Test clock: moves only when told to.
class VirtualClock final : public MonotonicClock {
 public:
  double NowSeconds() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0;
};

// Test wall clock with a fixed offset from UTC (minutes east), no daylight saving.
class VirtualWallClock final : public WallClock {
 public:
  explicit VirtualWallClock(int64_t startUtcMs = 1798761600000 /* 2027-01-01 00:00 UTC */,
                            int offsetMinutes = 480)
      : nowMs_(startUtcMs), offsetMinutes_(offsetMinutes) {}
  int64_t NowUtcMs() const override { return nowMs_; }
  LocalDateTime ToLocal(int64_t utcMs) const override;
  int64_t FromLocal(const LocalDateTime& local) const override;
  void SetNowUtcMs(int64_t ms) { nowMs_ = ms; }
  void SetLocal(const LocalDateTime& local) { nowMs_ = FromLocal(local); }
  void AdvanceMs(int64_t ms) { nowMs_ += ms; }

 private:
  int64_t nowMs_;
  int offsetMinutes_;
};

}  // namespace engine
