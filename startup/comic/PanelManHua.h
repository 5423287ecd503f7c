#pragma once

#include <string_view>

#include <string>

#include "engine/skeleton/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Selectable.h"

namespace Veltric {

struct PanelManHuaData {};

// The opening comic: four pages of one picture, advanced by taps on the full-screen `bg`; the
// fourth tap opens role creation. The slot of the new role is already in GameManager.tempRoleId.
class PanelManHua : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = "Resources/UIPrefab/PanelManHua";
  static constexpr const char* kAtlas = "ManHua";
  static constexpr int kPages = 4;

  int index() const { return index_; }

 protected:
  void OnInit() override;

 private:
  engine::GameObject* manhua = nullptr;
  engine::Button* bg = nullptr;
  engine::Animator* animator_ = nullptr;
  engine::Image* picture_ = nullptr;
  int index_ = 0;
  std::string aniName = "animanhua";

  void Advance();
  void ShowFrame();
};

}  // namespace Veltric
