#pragma once

#include <string>
#include <vector>

#include "academics/thesis/LunWenData.h"
#include "core/tables/StudyRecords.h"

namespace Veltric {

// One "k_v" entry of a title's requirements: k 0 论点, 1 论据, 2 论证; v the points it adds.
struct TitleRequirement {
  int k = 0;
  int v = 0;
};

// Targets and plagiarism limit of the proposal's filled slots.
struct ProposalTotals {
  int ldScore = 500;
  int ljScore = 500;
  int lzScore = 500;
  int chaChong = 10;
  int totalScore = 1500;
  std::string requirementList;  // one line per k, in the order the k values first appear
};

// The proposal's rules: which titles a college draws, the thesis name, the totals and grades.
class ProposalRules {
 public:
  static constexpr const char* kRequirementLabels[3] = {"论点需求+", "论据需求+", "论证需求+"};

  // The titles of every college (5) or of this one, in table order.
  static std::vector<const PaperTitle*> Eligible(const std::vector<PaperTitle>& titles, int college);
  // The entries of a title that read as "k_v" with k 0 to 2; the load refuses any other.
  static std::vector<TitleRequirement> Requirements(const PaperTitle& title);  // empty entries skipped
  static bool ParseRequirement(const std::string& entry, TitleRequirement& out);
  // The selected card's requirement lines ("论点需求+100\n" ...).
  static std::string RequirementLines(const PaperTitle& title);
  static ProposalTotals Totals(const std::vector<const PaperTitle*>& filled);
  // Layout 1: A和B--以C为例; layout 2: A--以C为例,论B (A, B the two titles, C the example).
  static std::string Name(int style, const std::string& first, const std::string& second, const std::string& example);
  static std::string Name(const LunWenData& thesis);
  static std::string Difficulty(int totalScore);
  // 0 经济管理 ... 5 通用; empty for any other value.
  static std::string CollegeName(int collage);
};

}  // namespace Veltric
