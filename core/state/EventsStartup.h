#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Messages of start-up, accounts and the game-server client, with the records they carry.

namespace Veltric {

// A redeemed gift: item id ("product") and count ("num").
struct GiftCodeItem {
  int itemId = 0;
  int itemCount = 0;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(GiftCodeItem, itemId, itemCount)
};
// A promotion banner: picture and link.
struct ActivityItem {
  std::string imgUrl;
  std::string jumpUrl;
};

struct EventActivitytCode {
  std::vector<ActivityItem> itemList;
};
struct EventCheckRealName {};
struct EventCommonHttpCode {
  int code = 0;
  std::string message;
};
struct EventCreateRole {
  bool bSucess = false;
  int requestId = 0;  // the registration it answers (HttpManager numbers them from 1)
};
struct EventEnterGame {};
struct EventGetTimeHttp {
  int Code = 0;
  std::string httpStr;
};
struct EventGiftCode {
  std::vector<GiftCodeItem> itemList;
};
struct EventHttpLogin {
  int need_real_name = 0;
  std::string userId;
  std::int64_t time = 0;  // server time, Unix seconds
};
struct EventRealNameHttp {
  int Code = 0;
  std::string message;
  bool bCanEnterGame = false;
};
struct EventTeZiItemSelect {
  int index = 0;  // talent row
};

}  // namespace Veltric
