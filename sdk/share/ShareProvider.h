#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/app/App.h"

namespace sdk {

// The platform's share plug-in as the game uses it: share a title and a text for the store's
// app, and hear back an integer code on the main loop (-1: the store app is missing, -2: its
// version cannot share).
class ShareProvider {
 public:
  static constexpr int kNotInstalled = -1;
  static constexpr int kVersionTooOld = -2;

  virtual ~ShareProvider() = default;
  virtual void Share(const std::string& title, const std::string& content, const std::string& appId,
                     std::function<void(int code)> result) = 0;
};

// The App's share provider: the local stand-in unless a test put another in.
class Share : public engine::AppService {
 public:
  explicit Share(engine::App& app);
  ~Share() override;
  static Share& Get() { return engine::App::Current().Service<Share>(); }

  ShareProvider& provider() { return *provider_; }
  void Replace(std::unique_ptr<ShareProvider> provider) { provider_ = std::move(provider); }

 private:
  std::unique_ptr<ShareProvider> provider_;
};

}  // namespace sdk
