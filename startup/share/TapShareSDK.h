#pragma once

#include <string>

#include "engine/app/App.h"
#include "startup/share/TapShareI.h"

namespace Veltric {

// The bridge to the platform's share plug-in (the sdk's share provider), made once per run.
class TapShareSDK : public engine::AppService {
 public:
  static constexpr const char* kTitle = "以此文 致敬我逝去的青春！";
  static const char* const kContent;

  explicit TapShareSDK(engine::App& app) : app_(app) {}
  static TapShareSDK& GetInstance() { return engine::App::Current().Service<TapShareSDK>(); }

  // Hands the share to the plug-in; `result` hears its code on the main loop.
  void Share(const std::string& title, const std::string& content, const std::string& appId, TapShareIResult result);

 private:
  engine::App& app_;
};

}  // namespace Veltric
