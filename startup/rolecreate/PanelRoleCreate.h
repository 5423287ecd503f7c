/*
 * Holds the first creation page's choices, point counters and widget pointers. The choices and
 * counters are public, so other code can read and change them, while the widgets stay private to
 * the panel. The pointers are raw and start null, and the implicit destructor frees none of them.
 */
#pragma once

#include <array>
#include <string_view>

#include "core/ui/PanelConf.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "startup/rolecreate/AttributeRoll.h"
#include "startup/rolecreate/CreateAttrItem.h"

namespace Veltric {

// Empty because the page takes no opening data; its starting choices are the member defaults
// below.
struct PanelRoleCreateData {};

// Role creation, page 1: name, university, college, birthday, blood type and the five rolled
// attributes with their free points; Next checks the entries and builds the pending role in
// GameManager.CreateRoleTemp for page 2 (RoleCreateTwo), which commits it.
class PanelRoleCreate : public engine::Panel {
 public:
  // Page 2 passes the same PanelConf constant to CloseByPath after a commit, so both must keep
  // naming one path.
  static constexpr std::string_view kLayout = PanelConf::PanelRoleCreate;
  static constexpr const char* kUniversity = "锦官";
  static constexpr const char* kHead = "c_0";
  static constexpr int kMale = 1;

  int currentBlood = 0;
  int currentXueYuan = 0;
  int totalAttr = 0;
  int inItMax = 0;
  int videoPoint = 0;
  int addmaxPoint = 0;
  int currentCanPoint = 0;
  int haveVideoPoint = 0;
  // The empty braces null every slot, so a slot must be filled before it is dereferenced.
  std::array<CreateAttrItem*, AttributeRoll::kCount> createAttrItems{};
  int roleSex = kMale;
  // Own copy of the constant's text, so changing the head leaves kHead as it is.
  std::string roleHead = kHead;

  void RandomAttr();
  void OnClickNext();
  void OnClickVideoAddAttr();
  void OnMonthChanged();
  void OnDayChanged();
  void SelectXueYuan(int position, const std::string& name);
  void SelectBlood(int blood);

 protected:
  void OnInit() override;
  // Messages arrive as plain integer ids; the back button of page 2 sends ReturnRoleCreate through
  // the panel manager.
  void OnUIMessage(int id) override;

 private:
  // This pointer and the widget pointers after it are null until assigned, so no handler may touch
  // them earlier.
  engine::GameObject* GoPanel1 = nullptr;
  engine::GameObject* GoPanel2 = nullptr;
  engine::InputField* InputFirstName = nullptr;
  engine::InputField* InputLastName = nullptr;
  engine::InputField* InputUnivery = nullptr;
  engine::Button* GoDisUniver = nullptr;
  engine::Text* TxtUnivert = nullptr;
  engine::Button* BtnXueYuan = nullptr;
  engine::Text* TxtXueYuan = nullptr;
  engine::GameObject* GoDownXueYuan = nullptr;
  engine::GameObject* GoXueYuanItem = nullptr;
  engine::Button* GoDisXueYuan = nullptr;
  engine::Text* TxtDisXueYuan = nullptr;
  engine::InputField* InputMonth = nullptr;
  engine::InputField* InputDay = nullptr;
  engine::Button* BtnBlood = nullptr;
  engine::Text* TxtBlood = nullptr;
  engine::GameObject* GoDownBlood = nullptr;
  engine::GameObject* sexNanIcon = nullptr;
  engine::GameObject* sexNvIcon = nullptr;
  engine::Button* BtnNan = nullptr;
  engine::Button* BtnNV = nullptr;
  engine::GameObject* GoAttr = nullptr;
  engine::Text* TxtAttr = nullptr;
  engine::Button* BtnRandom = nullptr;
  engine::Button* BtnVideoAddAttr = nullptr;
  engine::Text* TxtAddAttr = nullptr;
  engine::Button* BtnNext = nullptr;

  void BindWidgets();
  void SetupIdentity();
  void FillColleges();
  void SetupBirthdayAndBlood();
  void SetupAttributes();
  void ShowPool();
};

}  // namespace Veltric
