/*
 * Holds the fixed table of the four meetings and turns sales into points. OfTurn picks the row for
 * a turn, Points weighs the sales with that row's factors, and Total adds the scores saved under
 * the meeting numbers. Sums are built in 64 bits and clamped once at the end, so they cannot wrap
 * on the way.
 */
#include "campus/summer/LiHuiMeeting.h"

#include <cstdint>

#include "core/rules/Saturating.h"

namespace Veltric {

namespace {

// Colleague figures are the shipped texts; the points of each row follow its meeting's rule.
const std::array<LiHuiMeetingRow, 4> kMeetings = {{
    {69, 1, "锦官银行七月上旬业绩例会", "", {1, 1, 1, 1},
     {{{"0万", "26张", "0张", "16户", "42"},
       {"60万", "0张", "0张", "0户", "60"},
       {"0万", "22张", "10张", "0户", "32"},
       {"30万", "0张", "15张", "0户", "45"}}}},
    {70, 2, "锦官银行七月下旬业绩例会", "本次积分翻倍:信用卡开卡", {1, 2, 1, 1},
     {{{"26万", "30张", "15张", "10户", "111"},
       {"17万", "20张", "8张", "22户", "87"},
       {"30万", "30张", "5张", "8户", "103"},
       {"0万", "55张", "0张", "0户", "110"}}}},
    {71, 3, "锦官银行八月上旬业绩例会", "本次积分翻倍:存款获取", {2, 1, 1, 1},
     {{{"66万", "0张", "7张", "12户", "151"},
       {"72万", "5张", "12张", "12户", "173"},
       {"35万", "8张", "12张", "30户", "120"},
       {"100万", "0张", "0张", "0户", "200"}}}},
    {72, 4, "锦官银行八月下旬业绩例会", "本次积分翻倍:ETC办理", {1, 1, 2, 1},
     {{{"15万", "33张", "40张", "47户", "175"},
       {"50万", "20张", "20张", "36户", "146"},
       {"15万", "27张", "51张", "45户", "189"},
       {"7万", "0张", "80张", "0户", "167"}}}},
}};

}  // namespace

const std::array<LiHuiMeetingRow, 4>& LiHuiMeeting::All() { return kMeetings; }

// The pointer leads into the static table, so it stays valid and is not the caller's to free.
// Turns outside 69 to 72 give null, which callers have to check.
const LiHuiMeetingRow* LiHuiMeeting::OfTurn(int turn) {
  for (const LiHuiMeetingRow& m : kMeetings)
    if (m.turn == turn) return &m;
  return nullptr;
}

// Counts and factors share one order: deposits, credit cards, ETC cards, payment codes. On turn 70
// the factors are 1, 2, 1, 1, so sales of 26, 30, 15 and 10 give 26 + 60 + 15 + 10 = 111, the
// figure shown for the first colleague.
int LiHuiMeeting::Points(const LiHuiMeetingRow& meeting, const LiHuiData& sales) {
  const std::array<int, 4> counts = {sales.CunKuan, sales.XinYongKa, sales.ETC, sales.ShouKuanMa};
  std::int64_t sum = 0;
  for (size_t i = 0; i < counts.size(); ++i) sum += std::int64_t{meeting.factors[i]} * counts[i];
  return ClampToInt(sum);
}

int LiHuiMeeting::PointsOfTurn(int turn, const LiHuiData& sales) {
  const LiHuiMeetingRow* meeting = OfTurn(turn);
  return meeting ? Points(*meeting, sales) : 0;
}

// Looks up the numbers 1 to 4 instead of walking the map, so entries under other keys do not
// count.
int LiHuiMeeting::Total(const std::map<int, int>& scores) {
  std::int64_t sum = 0;
  for (int number = 1; number <= 4; ++number)
    if (auto it = scores.find(number); it != scores.end()) sum += it->second;
  return ClampToInt(sum);
}

}  // namespace Veltric
