/*
 * Passes a share request on to the current share provider and routes its result code back to the
 * caller's handler.
 */
#include "startup/share/TapShareSDK.h"

#include <memory>

#include "sdk/share/ShareProvider.h"

namespace Veltric {

const char* const TapShareSDK::kContent =
    "《大学生活模拟器》\n"
    "各位同学好！游戏可以一玩再玩，人生却只有一次。"
    "欢迎在下面写下你自己的大学生活：那些课、那些人、那些再也回不去的夜晚。";

void TapShareSDK::Share(const std::string& title, const std::string& content, const std::string& appId,
                        TapShareIResult result) {
  // The callback shares ownership of the proxy, which keeps the handler alive after this method
  // returns.
  auto proxy = std::make_shared<TapShareI>(std::move(result));
  app_.Service<sdk::Share>().provider().Share(title, content, appId, [proxy](int code) { proxy->OnComplete(code); });
}

}  // namespace Veltric
