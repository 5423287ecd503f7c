#pragma once

#include "core/tables/StudyRecords.h"

namespace Veltric {

// The lesson result parked in GameManager while class-stage events play. The two records
// point into the GameManager lists, which live for the whole run.
struct PanelClassEndData {
  bool isSucess = false;
  const ClassBehaviourData* classData = nullptr;
  const CourseElectiveData* electiveData = nullptr;
  int currentJieke = 0;
};

}  // namespace Veltric
