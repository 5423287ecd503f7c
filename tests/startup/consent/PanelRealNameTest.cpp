/*
 * Fills in the real-name form by typing and tapping while a fake server holds its requests, and
 * checks both halves of the exchange. The parameterised cases cover submitting: a rejected field
 * gives a toast and no request, accepted fields give one request with trimmed, encoded values. The
 * answer tests boot the game first, because the reply is acted on outside the form, then complete
 * the held request by hand and look at the panels that result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "core/ui/PanelAlert.h"
#include "core/ui/PanelToast.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/PanelManager.h"
#include "startup/boot/StartGame.h"
#include "startup/comic/PanelManHua.h"
#include "startup/consent/PanelRealName.h"
#include "startup/net/HttpManager.h"
#include "tests/core/GameHarness.h"
#include "tests/startup/net/HeldRequests.h"

namespace Veltric {
namespace {

constexpr const char* kFrame = "UIRoot/Common/PanelRealName/Frame";
constexpr const char* kAlertOk = "UIRoot/Pop/PanelAlert/Frame/BtnSure";

// The form against a fake game server that holds every request.
struct RealNameForm : ::testing::Test {
  testing::GameHarness h;
  engine::testing::UiDriver ui{h};
  // Members are built in declaration order, so the harness has to stay above the driver and the
  // server, which both take it or its services.
  testing::HeldRequests server{h.app().Service<HttpManager>()};

  engine::PanelManager& panels() { return h.app().Service<engine::PanelManager>(); }
  std::string Path(const char* widget) { return std::string(kFrame) + "/" + widget; }

  void OpenForm() { ASSERT_TRUE(panels().Open<PanelRealName>(PanelRealNameData{}, engine::PanelManager::kCommon)); }
  // Types what is not empty and taps the submit button.
  void Submit(const std::string& name, const std::string& card) {
    // An empty string skips typing altogether, so such a case submits the field as the form first
    // shows it.
    if (!name.empty()) {
      ASSERT_TRUE(ui.TypeText(Path("InputName"), name));
    }
    if (!card.empty()) {
      ASSERT_TRUE(ui.TypeText(Path("InputIDCard"), card));
    }
    ASSERT_TRUE(ui.Tap(Path("BtnSure")));
  }
};

// Each case fills either `toast` or `query`, never both, and the test picks its branch by whether
// `toast` is empty.
struct SubmitCase {
  const char* name;
  std::string typedName;
  std::string typedCard;
  std::string toast;  // empty: the request is sent
  std::string query;  // the request's own parameters
  // googletest finds this by argument lookup and prints the case's name in place of a dump of its
  // bytes.
  friend void PrintTo(const SubmitCase& c, std::ostream* os) { *os << c.name; }
};

class RealNameSubmit : public RealNameForm, public ::testing::WithParamInterface<SubmitCase> {};

TEST_P(RealNameSubmit, ChecksBothFieldsTrimmedBeforeSending) {
  const SubmitCase& c = GetParam();
  OpenForm();
  auto& audio = h.app().Service<engine::AudioPlayer>();
  // Taken after the form has opened, so that only sounds made by the submission are counted.
  int sounds = audio.soundsPlayed();
  Submit(c.typedName, c.typedCard);
  EXPECT_EQ(audio.soundsPlayed(), sounds + 1);
  EXPECT_EQ(audio.lastSound(), "Sound/effct/btnClick");
  auto* toast = panels().Get<PanelToast>();
  if (c.toast.empty()) {
    EXPECT_EQ(toast, nullptr);
    auto sent = server.To("/v1/user/setidcard");
    ASSERT_EQ(sent.size(), 1u);
    // Cutting at "&id_card=" drops the address and the common parameters in front, among them the
    // time and signature, which depend on the clock.
    EXPECT_EQ(sent[0]->url.substr(sent[0]->url.find("&id_card=")), c.query);
  } else {
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->data().str, c.toast);
    EXPECT_EQ(toast->data().type, 2);
    EXPECT_TRUE(server.sent.empty());
  }
  // Holds in both branches: a rejected field leaves the form open for another try, and a sent
  // request has no answer yet.
  EXPECT_TRUE(panels().IsOpen<PanelRealName>());
}

// With both fields empty the name's message is expected, which fixes the order of the checks.
// Trimming touches only the ends: " 李 四 " is sent as %E6%9D%8E%20%E5%9B%9B with its inner space
// kept, and a tab before 12345 is dropped like a blank.
INSTANTIATE_TEST_SUITE_P(
    Fields, RealNameSubmit,
    ::testing::Values(SubmitCase{"BothEmptyNamesTheNameFirst", "", "", "姓名不合法！"},
                      SubmitCase{"EmptyName", "", "110101199001011234", "姓名不合法！"},
                      SubmitCase{"BlankName", "   ", "110101199001011234", "姓名不合法！"},
                      SubmitCase{"EmptyCard", "李四", "", "身份证号不合法！"},
                      SubmitCase{"BlankCard", "李四", " \t ", "身份证号不合法！"},
                      SubmitCase{"BothGiven", "李四", "110101199001011234", "",
                                 "&id_card=110101199001011234&true_name=%E6%9D%8E%E5%9B%9B"},
                      SubmitCase{"BothSentTrimmed", " 李 四 ", "\t12345 ", "", "&id_card=12345&true_name=%E6%9D%8E%20%E5%9B%9B"}),
    [](const auto& info) { return std::string(info.param.name); });

// The answer goes to the boot object, which closes the form and enters the game, or ends the run.
struct RealNameAnswer : RealNameForm {
  // The consent flag is stored before Boot so that the road can reach the server login without a
  // tap on the consent dialog.
  void SetUp() override {
    ToolsUtil::SaveCommon(FileSaveConstKey::save_keyAgreeXieYi, true);
    StartGame::Boot(h.app());
    // The road waits for its server login, which nobody answers here.
    ASSERT_TRUE(h.RunUntil([this] { return !server.To("/v1/user/login").empty(); }, 1));
    OpenForm();
    Submit("李四", "110101199001011234");
    ASSERT_EQ(server.To("/v1/user/setidcard").size(), 1u);
  }
  // Looks the request up by path, because the unanswered login is still held as well and the
  // position in the list says nothing about which is which.
  void Answer(const std::string& body) { server.To("/v1/user/setidcard").at(0)->done({.status = 200, .body = body}); }
};

// Two values decide here: errno 1 says the server accepted the call, and can_entry_game says
// whether the player may enter.
TEST_F(RealNameAnswer, AllowedClosesTheFormAndEntersTheGame) {
  Answer(R"({"errno":1,"msg":"ok","data":{"can_entry_game":1,"msg":"认证成功"}})");
  EXPECT_FALSE(panels().IsOpen<PanelRealName>());
  EXPECT_TRUE(panels().IsOpen<PanelManHua>());  // first start: the opening comic
  EXPECT_FALSE(h.app().quitRequested());
}

// errno is 1 here too, so the refusal comes from can_entry_game 0 alone. The alert carries a fixed
// text, not the msg of the answer.
TEST_F(RealNameAnswer, RefusedEntryShowsTheMessageAndOkQuits) {
  Answer(R"({"errno":1,"msg":"ok","data":{"can_entry_game":0,"msg":"未成年人"}})");
  auto* alert = panels().Get<PanelAlert>();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->data().str, "enter game error");
  EXPECT_FALSE(panels().IsOpen<PanelManHua>());
  ASSERT_TRUE(ui.Tap(kAlertOk));
  EXPECT_TRUE(h.app().quitRequested());
}

}  // namespace
}  // namespace Veltric
