/*
 * Trims the name entries and finds the first rule they break. Lengths and characters are judged on
 * the text as given, so untrimmed spaces would count towards the limits.
 */
#include "startup/rolecreate/RoleNameCheck.h"

#include "core/rules/ToolsUtil.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf.h"

namespace Veltric {

namespace {

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

std::size_t Units(const std::string& text) { return engine::text::Utf16Length(text); }

bool LatinOrDigit(const std::string& text) { return ToolsUtil::IsContainEnglish(text) || ToolsUtil::IsContainNumber(text); }

}  // namespace

// Each pass takes at most one ideographic space from each end and then trims ordinary white space
// again, so mixed runs of both kinds disappear. It stops after a pass that removes nothing; text
// made only of spaces ends empty.
std::string RoleNameCheck::Trim(const std::string& text) {
  std::string out = engine::text::Trim(text);
  for (bool changed = true; changed;) {
    changed = false;
    if (out.starts_with(kIdeographicSpace)) out.erase(0, kIdeographicSpace.size()), changed = true;
    if (out.ends_with(kIdeographicSpace)) out.erase(out.size() - kIdeographicSpace.size()), changed = true;
    if (changed) out = engine::text::Trim(out);
  }
  return out;
}

std::string RoleNameCheck::FirstFailure(const Entries& e, bool release, const Filter& filtered) {
  if (filtered(e.surname)) return "姓包含非法字符";
  if (filtered(e.givenName)) return "名包含非法字符";
  // The joined name is tested too, because a filtered word can span surname and given name.
  if (filtered(e.surname + e.givenName)) return "姓名包含非法字符";
  if (Units(e.surname) > kMaxName) return "姓不能超过两个字";
  if (Units(e.givenName) > kMaxName) return "名不能超过两个字";
  if (Units(e.university) > kMaxUniversity) return "大学名不能超过六个字";
  // Outside release mode, empty and Latin entries pass.
  if (!release) return "";
  if (Units(e.college) > kMaxCollege) return "专业名称不能超过六个字";
  if (e.surname.empty() || e.givenName.empty() || e.university.empty() || LatinOrDigit(e.surname) ||
      LatinOrDigit(e.givenName) || LatinOrDigit(e.university))
    return "请输入中文字符";
  return "";
}

}  // namespace Veltric
