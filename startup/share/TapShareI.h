#pragma once

#include <functional>

namespace Veltric {

// The share result callback: the plug-in's code.
using TapShareIResult = std::function<void(int code)>;

// The proxy through which the share plug-in reports its result.
class TapShareI {
 public:
  explicit TapShareI(TapShareIResult result) : rlt(std::move(result)) {}
  void OnComplete(int code) const {
    if (rlt) rlt(code);
  }

 private:
  TapShareIResult rlt;
};

}  // namespace Veltric
