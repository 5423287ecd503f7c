#pragma once

#include <string>

#include "engine/app/App.h"
#include "startup/net/HttpManager.h"

namespace Veltric {

// The one entry point of rewarded videos, and the ads SDK's set-up at the end of the road.
class VideoManager : public engine::AppService {
 public:
  explicit VideoManager(engine::App& app) : app_(app) {}
  static VideoManager& Instance() { return engine::App::Current().Service<VideoManager>(); }

  void initSDK();
  // Release: click report, video, reward callback, reward report. Development mode: the
  // callback at once, no traffic.
  void ShowRewardVideo(BackFunc func, const std::string& fromRes);

 private:
  engine::App& app_;
};

}  // namespace Veltric
