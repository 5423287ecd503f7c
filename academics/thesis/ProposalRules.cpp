/*
 * Works out the proposal's figures and wording from title rows, without keeping state. Requirement
 * entries pass through ParseRequirement, then Requirements, which feeds both the lines of a single
 * card and the sums in Totals. The total score from there is the scale that Difficulty grades.
 */
#include "academics/thesis/ProposalRules.h"

#include <algorithm>
#include <charconv>

#include "engine/text/Numbers.h"

namespace Veltric {

std::vector<const PaperTitle*> ProposalRules::Eligible(const std::vector<PaperTitle>& titles, int college) {
  std::vector<const PaperTitle*> kept;
  for (const PaperTitle& title : titles)
    if (title.collage == 5 || title.collage == college) kept.push_back(&title);
  return kept;
}

// Both sides of the first '_' must be whole integers: "0_100" gives k 0 and v 100, while "120",
// "1_", "1_20x" and "3_50" are refused. On refusal out is left as it was. The range test on k
// matters because callers index three-element arrays with it.
bool ProposalRules::ParseRequirement(const std::string& entry, TitleRequirement& out) {
  const size_t bar = entry.find('_');
  if (bar == std::string::npos) return false;
  auto number = [](std::string_view s, int& value) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc{} && end == s.data() + s.size() && !s.empty();
  };
  const std::string_view text(entry);
  TitleRequirement r;
  if (!number(text.substr(0, bar), r.k) || !number(text.substr(bar + 1), r.v) || r.k < 0 || r.k > 2) return false;
  out = r;
  return true;
}

std::vector<TitleRequirement> ProposalRules::Requirements(const PaperTitle& title) {
  std::vector<TitleRequirement> entries;
  for (const std::string& entry : title.requirementHigh) {
    TitleRequirement r;
    if (ParseRequirement(entry, r)) entries.push_back(r);
  }
  return entries;
}

std::string ProposalRules::RequirementLines(const PaperTitle& title) {
  std::string lines;
  for (const TitleRequirement& r : Requirements(title))
    lines += std::string(kRequirementLabels[r.k]) + engine::text::FormatInt(r.v) + "\n";
  return lines;
}

// Adds the filled titles to the base values in ProposalTotals; null slots are skipped. Two titles
// with "0_100" and "0_50" and rates 5 and 8 give ldScore 650, chaChong 23, totalScore 1650 and the
// single line "论点需求+150".
ProposalTotals ProposalRules::Totals(const std::vector<const PaperTitle*>& filled) {
  ProposalTotals t;
  int* targets[3] = {&t.ldScore, &t.ljScore, &t.lzScore};
  std::vector<std::pair<int, int>> sums;  // (k, sum) in the order k first appears
  for (const PaperTitle* title : filled) {
    if (!title) continue;
    t.chaChong += title->rate;
    for (const TitleRequirement& r : Requirements(*title)) {
      *targets[r.k] += r.v;
      auto it = std::ranges::find_if(sums, [&r](const auto& s) { return s.first == r.k; });
      if (it == sums.end()) sums.emplace_back(r.k, r.v);
      else it->second += r.v;
    }
  }
  for (const auto& [k, sum] : sums) t.requirementList += std::string(kRequirementLabels[k]) + engine::text::FormatInt(sum) + "\n";
  t.totalScore = t.ldScore + t.ljScore + t.lzScore;
  return t;
}

std::string ProposalRules::Name(int style, const std::string& first, const std::string& second,
                                const std::string& example) {
  // Any style other than 2 falls through to the first layout.
  if (style == 2) return first + "--以" + example + "为例,论" + second;
  return first + "和" + second + "--以" + example + "为例";
}

std::string ProposalRules::Name(const LunWenData& thesis) {
  return Name(thesis.type, thesis.PData1.title, thesis.PData2.title, thesis.PLiZi.title);
}

// Both bounds are inclusive: 2250 is still "易", 2251 to 3000 is "中", and 3001 is "难". The base
// score of 1500 without any titles therefore grades "易".
std::string ProposalRules::Difficulty(int totalScore) {
  if (totalScore <= 2250) return "易";
  if (totalScore <= 3000) return "中";
  return "难";
}

std::string ProposalRules::CollegeName(int collage) {
  static const char* const kNames[] = {"经济管理", "教育", "人文", "计算机", "理工", "通用"};
  return collage >= 0 && collage <= 5 ? kNames[collage] : "";
}

}  // namespace Veltric
