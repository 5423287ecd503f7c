// STAND-IN PIECES: see SelfStudyPieces.h.
#include "academics/selfstudy/SelfStudyPieces.h"

#include "core/rules/ToolsUtil.h"
#include "core/state/EventsAcademics.h"
#include "engine/app/App.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace Veltric::selfstudypieces {

// Sets up an item for a new fall and may run repeatedly on the same object, so colour, label and
// tween are set afresh. Index must be set beforehand because it selects the label.
void LittleGameButtle::InitSelfStudy(int, bool isRed, bool isAddSpeed) {
  engine::GameObject* self = gameObject();
  if (engine::GameObject* bar = self->Find("bg/bar")) bar->SetActive(false);
  SprIcon = self->GetComponent<engine::Image>();
  engine::GameObject* name = self->Find("TxtName");
  txtName = name ? name->GetComponent<engine::Text>() : nullptr;
  // Drawn even when isRed overrides it with colour 3, so either case uses up one random number.
  const int drawn = engine::Random::Range(0, 6);
  colorIndex = isRed ? 3 : drawn;
  if (SprIcon) SprIcon->color = colorList[colorIndex];
  if (txtName) {
    if (Index >= 1 && Index <= 3) {
      const RoleInfo role = ToolsUtil::LoadRole();
      const size_t i = static_cast<size_t>(Index - 1);
      // Index counts from 1, so Index 2 reads CurrentCourse[1]. A missing course or data row gives
      // an empty label, which clears a reused item's old name.
      const CourseElectiveData* row = i < role.CurrentCourse.size() ? ToolsUtil::GetCourseDataById(role.CurrentCourse[i].CourseId) : nullptr;
      txtName->SetText(row ? row->shortName : std::string());
    } else if (Index == 4) {
      txtName->SetText("全体+");
    } else if (Index == 5) {
      txtName->SetText("全体-");
    } else if (Index == 6) {
      txtName->SetText("时间+");
    }
  }
  // A reused item never keeps its previous fall.
  if (tweer) tweer->Kill();
  tweer = engine::TweenManager::Get().MoveLocalY(self, -1100.0f, isAddSpeed ? downTime * 2 : downTime);
}

// Stops the tween so that it doesn't go on moving a destroyed object.
void LittleGameButtle::OnDestroy() {
  if (tweer) tweer->Kill();
}

// Reacts only to leaving a collider tagged Wall. The item is already inactive when the recycle
// event is sent, and Shape falls back to 0 without a LittleGameButtle component.
void LittleGameCollier::OnTriggerExit2D(engine::Collider2D& other) {
  if (other.gameObject()->tag() != "Wall") return;
  gameObject()->SetActive(false);
  const auto* piece = gameObject()->GetComponent<LittleGameButtle>();
  engine::App::Current().bus().Send(EventRecyClePool{piece ? piece->Shape : 0, gameObject()});
}

void LittleGameTargetClo::OnTriggerEnter2D(engine::Collider2D& other) {
  // Passes the parent of this trigger's object, not the object itself, as the target.
  engine::App::Current().bus().Send(EventTargetEnterColler{other.gameObject(), gameObject()->parent()});
}

}  // namespace Veltric::selfstudypieces
