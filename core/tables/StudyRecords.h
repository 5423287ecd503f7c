#pragma once

#include <string>
#include <string_view>
#include <vector>
#include <nlohmann/json.hpp>

namespace Veltric {

// Records of study: courses, lesson options, skip outcomes and thesis tables.
// ReadData fills a record from one row and throws TableReadError for a cell it cannot read.

// A course of the catalogue.
struct CourseElectiveData {
  int ID = 0;
  std::string CourseName;
  int CourseType = 0;
  int CourseInSpecific = 0;
  std::string CourseImage;
  int courseTalent = 0;
  int CourseLevel = 0;
  std::vector<std::string> PreviousCourse;
  int R_emo = 0;
  int r_exp = 0;
  int r_mem = 0;
  int r_kno = 0;
  int r_log = 0;
  int weight_emo = 0;
  int weight_exp = 0;
  int weight_mem = 0;
  int weight_kno = 0;
  int weight_log = 0;
  int totalPoint = 0;
  int starCourse = 0;
  int comp_em = 0;
  int sele_em = 0;
  int comp_cs = 0;
  int sele_cs = 0;
  int comp_sci = 0;
  int sele_sci = 0;
  int comp_hum = 0;
  int sele_hum = 0;
  int comp_edu = 0;
  int sele_edu = 0;
  std::vector<std::string> courseConversation;
  std::string shortName;

  void ReadData(std::string_view str);
};

// An option offered in a lesson; option 3 skips it.
struct ClassBehaviourData {
  int ID = 0;
  std::string optionText;
  float efficiency = 0.0f;
  std::string efficienyText;
  float rate = 0.0f;
  int fatigueChange = 0;
  std::string fatigueText;
  int pressureChange = 0;
  std::string pressureText;
  int motivationChange = 0;
  std::string motivationText;

  void ReadData(std::string_view str);
};

// Outcome of skipping a lesson.
struct SkipClassData {
  int ID = 0;
  std::string type;
  int fatigueChange = 0;
  int pressureChange = 0;
  int motivationChange = 0;
  float possibility = 0.0f;

  void ReadData(std::string_view str);
};

// A thesis title element; also saved inside the chosen thesis.
struct PaperTitle {
  int id = 0;
  std::string title;
  int type = 0;
  int collage = 0;
  int rate = 0;
  std::vector<std::string> requirementHigh;

  void ReadData(std::string_view str);

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(PaperTitle, id, title, type, collage, rate, requirementHigh)
};

// A thesis material card drawn in the library.
struct PaperData {
  int id = 0;
  std::string name;
  int weight = 0;
  int weightAD = 0;
  int rateLow = 0;
  int rateHigh = 0;
  int level = 0;
  float effect = 0.0f;
  int effectType = 0;

  void ReadData(std::string_view str);
};

}  // namespace Veltric
