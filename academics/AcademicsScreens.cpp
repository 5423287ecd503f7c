/*
 * Ties two system type numbers and one panel name to functions that open the matching panel, each
 * with empty open data, in the directory the caller passes in.
 */
#include "academics/AcademicsScreens.h"

#include "academics/courses/PanelSelectCourse.h"
#include "academics/ranking/PanelMidRank.h"
#include "academics/timetable/PanelKeChengBiao.h"
#include "core/ui/ScreenDirectory.h"

namespace Veltric {

void RegisterAcademicsScreens(ScreenDirectory& screens) {
  screens.SetSystemScreen(1, OpenPanel<PanelSelectCourse>(PanelSelectCourseData{}));
  screens.SetSystemScreen(2, OpenPanel<PanelMidRank>(PanelMidRankData{}));
  screens.SetScreen(PanelConf::PanelKeChengBiao, OpenPanel<PanelKeChengBiao>(PanelKeChengBiaoData{}));
}

}  // namespace Veltric
