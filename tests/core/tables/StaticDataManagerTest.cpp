/*
 * Pins down how table text becomes rows, cells and numbers. RawTable cuts a text into rows behind
 * three header lines, StaticDataManager stores such tables by id and reads cells with a
 * quote-aware split, and RowReader reads typed cells with a plain split on commas. The two splits
 * disagree on purpose for quoted cells, so most checks state which of them applies. Number cells
 * go through short fast paths that must agree exactly with the engine's general parsers. Failures
 * surface as TableReadError with a column for cells, and as a Status for whole tables.
 */
#include "core/tables/StaticDataManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "core/tables/CellNumbers.h"
#include "core/tables/DataType.h"
#include "core/tables/IdxTables.h"
#include "core/tables/RawTable.h"
#include "core/tables/RowReader.h"
#include "core/tables/TableReadError.h"
#include "engine/text/Numbers.h"

namespace Veltric {
namespace {

using Cells = std::vector<std::string>;

// One row with the result of both splitters. For 7,"[1,2,3]" the raw split gives the two cells 7
// and [1,2,3], while the typed split cuts inside the quotes and gives the four cells 7, "[1, 2 and
// 3]".
struct SplitCase {
  // Becomes part of the generated test name, so it must be unique in the suite and made of letters
  // and digits.
  const char* name;
  const char* row;
  Cells raw;    // quote-aware, trimmed
  Cells typed;  // plain split, exact text
};

// Test output names the case, not its bytes.
void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.name; }

class RowSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(RowSplitTest, RawAndTypedSplitsDiffer) {
  const SplitCase& c = GetParam();
  EXPECT_EQ(StaticDataManager::CSVstrToArry(c.row), c.raw);
  const RowReader reader(c.row);
  Cells typed;
  for (size_t i = 0; i < c.typed.size(); ++i) typed.push_back(reader.Text(static_cast<int>(i)));
  EXPECT_EQ(typed, c.typed);
  // The loop above reads only the expected cells. Asking for the one after them proves that the
  // reader found no more: with 3 expected cells, index 3 must throw.
  EXPECT_THROW(reader.Text(static_cast<int>(c.typed.size())), TableReadError);
}

// The raw split drops quotes, outer spaces and carriage returns wherever they stand. The typed
// split removes only carriage returns at the end of the row, so one inside a cell stays in its
// text. A quote also hides commas only when it is closed later: a,",b still has three cells.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowSplitTest,
    ::testing::Values(
        SplitCase{"QuotedListAndSpaces", "7,\"[1,2,3]\", word ,\"x\"", {"7", "[1,2,3]", "word", "x"},
                  {"7", "\"[1", "2", "3]\"", " word ", "\"x\""}},
        SplitCase{"EmptyMiddleCell", "1,,3", {"1", "", "3"}, {"1", "", "3"}},
        SplitCase{"CarriageReturnAtEnd", "1,2\r", {"1", "2"}, {"1", "2"}},
        SplitCase{"TwoCarriageReturnsAtEnd", "1,2\r\r", {"1", "2"}, {"1", "2"}},
        SplitCase{"QuotedComma", "a,\"b,c\",d", {"a", "b,c", "d"}, {"a", "\"b", "c\"", "d"}},
        SplitCase{"QuoteInsideACell", "a,b\"c,d", {"a", "bc", "d"}, {"a", "b\"c", "d"}},
        SplitCase{"LoneQuoteCell", "a,\",b", {"a", "", "b"}, {"a", "\"", "b"}},
        SplitCase{"CarriageReturnInside", "a\rb,c", {"ab", "c"}, {"a\rb", "c"}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// An empty cell is not an empty list, so callers see one element with no text. A bar at the end
// likewise adds an empty last element, which makes a|b| three elements long.
TEST(RowReader, EmptyTextListCellIsOneEmptyElement) {
  const RowReader reader("1,,a|b|");
  EXPECT_EQ(reader.TextList(1), Cells{""});
  EXPECT_EQ(reader.TextList(2), (Cells{"a", "b", ""}));
}

TEST(RowReader, NumbersAreStrictAndLocaleFree) {
  const RowReader reader("12,-3,+4,1.5,abc,3x,,1||2, 7 ");
  EXPECT_EQ(reader.Int(0), 12);
  EXPECT_EQ(reader.Int(1), -3);
  EXPECT_EQ(reader.Int(2), 4);
  EXPECT_FLOAT_EQ(reader.FloatOr(3, 0.0f), 1.5f);
  // A decimal in an integer column is an error and is not cut down to 1.
  EXPECT_THROW(reader.Int(3), TableReadError);
  EXPECT_THROW(reader.Int(4), TableReadError);
  EXPECT_THROW(reader.Int(5), TableReadError);
  EXPECT_THROW(reader.Int(6), TableReadError);
  // The fallback stands in for an empty cell. It does not hide a malformed one: IntOr on a cell
  // with other text still throws.
  EXPECT_EQ(reader.IntOr(6, -1), -1);
  // One bad element fails the whole list; here it is the empty one between the two bars of 1||2.
  EXPECT_THROW(reader.IntList(7), TableReadError);
  EXPECT_THROW(reader.IntList(6), TableReadError);
  EXPECT_EQ(reader.Int(8), 7);
  // That this call throws is already checked above. The catch looks only at the reported column,
  // which is the zero-based index passed in.
  try {
    reader.Int(5);
  } catch (const TableReadError& error) {
    EXPECT_EQ(error.Column(), 5);
  }
}

// Which cell fails, and why, for a reader call that throws.
std::pair<int, std::string> Failure(const std::function<void()>& read) {
  try {
    read();
  } catch (const TableReadError& error) {
    return {error.Column(), error.what()};
  }
  // Reached only when nothing was thrown. The pair differs from each failure expected below, so a
  // missing exception shows up as a readable mismatch.
  return {-1, "no error"};
}

TEST(RowReader, RowsOfAnyWidthReadEveryCell) {
  // Wider than the reader keeps in place: its cells move to the heap and still read the same.
  for (int width : {1, 15, 16, 17, 64, 200}) {
    // Adds the width to the output of a failing check, as the checks in the loop do not print it
    // themselves.
    SCOPED_TRACE(width);
    std::string row;
    for (int i = 0; i < width; ++i) row += (i == 0 ? "" : ",") + std::to_string(i);
    // The line ending sits behind the last number, so reading that cell also proves that the
    // carriage return is gone before the integer is parsed.
    row += "\r";
    const RowReader reader(row);
    for (int i = 0; i < width; ++i) EXPECT_EQ(reader.Int(i), i);
    EXPECT_EQ(Failure([&] { reader.Int(width); }),
              std::make_pair(width, "该行只有 " + std::to_string(width) + " 列"));
    // Only the message is compared for a negative index; the reported column is left open.
    EXPECT_EQ(Failure([&] { reader.Int(-1); }).second, "该行只有 " + std::to_string(width) + " 列");
  }
}

TEST(RowReader, OnlyTextCellsMustBeUtf8) {
  // Building the reader over broken bytes must not throw, and cell 2 must stay readable next to
  // them. Cell 3 starts with two bytes of a three-byte character, cut off by the bar.
  const RowReader reader("1,\xFF,名字,\xE5\xA4|好");
  EXPECT_EQ(reader.Text(2), "名字");
  EXPECT_EQ(Failure([&] { reader.Text(1); }), std::make_pair(1, std::string(kNotUtf8)));
  EXPECT_EQ(Failure([&] { reader.TextList(3); }), std::make_pair(3, std::string(kNotUtf8)));
  // Integer cells skip the encoding check and fail as "not an integer", with the raw byte quoted
  // in the message.
  EXPECT_EQ(Failure([&] { reader.IntOr(1, 0); }), std::make_pair(1, std::string("不是整数：\"\xFF\"")));
}

// The bars of one cell must not leak into its neighbours: in a|b,c,1|2,3 the cells c and 3 are
// lists of one element. The second reader covers a row with no bar at all.
TEST(RowReader, ListsSplitOnlyTheirOwnCell) {
  const RowReader withBars("a|b,c,1|2,3");
  EXPECT_EQ(withBars.TextList(0), (Cells{"a", "b"}));
  EXPECT_EQ(withBars.TextList(1), Cells{"c"});
  EXPECT_EQ(withBars.IntList(2), (std::vector<int>{1, 2}));
  EXPECT_EQ(withBars.IntList(3), std::vector<int>{3});
  const RowReader withoutBars("a,,3");
  EXPECT_EQ(withoutBars.TextList(0), Cells{"a"});
  EXPECT_EQ(withoutBars.TextList(1), Cells{""});
  EXPECT_EQ(withoutBars.IntList(2), std::vector<int>{3});
  EXPECT_EQ(Failure([&] { withoutBars.IntList(1); }).first, 1);
}

TEST(RowReader, DecimalsReadExactlyAsTheGeneralParser) {
  // Mixes forms the fast path takes, such as -0.75, with forms it leaves alone, such as 1e3, +2
  // and a leading space. FloatOr must give the same value either way.
  const Cells cells{"0.1", "2.5", "-0.75", "1234567", "0.0000001", "123.4567", "9999.999", "3.3333333",
                    " 1.5", "1e3", "+2", "-12345.67", "0.30000001"};
  std::string row;
  for (const std::string& cell : cells) row += (row.empty() ? "" : ",") + cell;
  const RowReader reader(row);
  for (size_t i = 0; i < cells.size(); ++i) {
    // Exact equality is intended, since a difference in the last bit would already mean that the
    // two paths round differently.
    EXPECT_EQ(reader.FloatOr(static_cast<int>(i), -1.0f), *ParseCellFloat(cells[i])) << cells[i];
  }
}

// The fast paths of the cell parsers against the engine's general ones, over a sweep of the
// short forms they take (every digit count and point position, both signs) and texts next to
// them that they must leave to the general parser.
TEST(CellNumbers, ShortFormsReadExactlyAsTheGeneralParsers) {
  size_t fastInts = 0;
  size_t fastFloats = 0;
  // Covers 1263 numbers of up to seven digits. For 7919 the inner loop tries .7919, 7.919, 79.19,
  // 791.9 and 7919, each with and without a minus sign.
  for (long mantissa = 0; mantissa < 10000000; mantissa += 7919) {
    const std::string digits = std::to_string(mantissa);
    for (const std::string sign : {"", "-"}) {
      const std::string whole = sign + digits;
      int value = 0;
      // The fast path may refuse a text, and then nothing is compared; it may not accept one and
      // give another value.
      if (ReadShortInt(whole, value)) {
        ++fastInts;
        EXPECT_EQ(value, engine::text::ParseInt(whole)) << whole;
      }
      for (size_t point = 0; point <= digits.size(); ++point) {
        const std::string text = point == digits.size() ? whole : sign + digits.substr(0, point) + "." + digits.substr(point);
        float parsed = 0;
        if (ReadShortFloat(text, parsed)) {
          ++fastFloats;
          EXPECT_EQ(parsed, *engine::text::ParseFloat(text)) << text;
        }
      }
    }
  }
  // Keeps the sweep from passing without comparing anything, should the fast paths start to refuse
  // nearly every text.
  EXPECT_GT(fastInts, 2000u);
  EXPECT_GT(fastFloats, 10000u);

  int value = 0;
  float parsed = 0;
  // Ten digits are refused even where the value fits an int. The last text is a full-width digit,
  // which is several bytes in UTF-8 and no ASCII digit.
  for (const char* text : {"", "-", "+1", " 1", "1 ", "1234567890", "-1234567890", "1e3", "0x1", "１"}) {
    EXPECT_FALSE(ReadShortInt(text, value)) << text;
  }
  EXPECT_TRUE(ReadShortInt("-999999999", value));
  EXPECT_EQ(value, -999999999);
  // The fast float path needs a digit on both sides of the point and takes at most seven digits,
  // so 12345678 is left to the general parser.
  for (const char* text : {"", "-", ".", ".5", "1.", "-.5", "1.2.3", "12345678", "1e3", "+2", " 1.5", "1,5"}) {
    EXPECT_FALSE(ReadShortFloat(text, parsed)) << text;
  }
  EXPECT_EQ(ParseCellInt(" 12 "), 12);  // the general parser still takes what the fast path leaves
  EXPECT_EQ(ParseCellFloat(".5"), 0.5f);
}

// Copies the rows into strings, because the views point into text owned by the table, which dies
// at the end of this function. A fatal ASSERT cannot be used in a function that returns a value,
// hence the check and the early return.
Cells Rows(const std::string& text) {
  engine::Result<RawTable> table = RawTable::Read(text, "Config/t");
  EXPECT_TRUE(table.ok()) << table.error();
  if (!table) return {};
  return Cells(table->Rows().begin(), table->Rows().end());
}

TEST(RawTable, HeaderLinesAndRowCounting) {
  // Rows begin after the line break that ends the third header line. Without that break there are
  // none; with it there is at least one, even if it is empty.
  EXPECT_TRUE(Rows("a\nb\nc").empty());
  EXPECT_EQ(Rows("a\nb\nc\n"), Cells{""});
  EXPECT_EQ(Rows("a\nb\nc\nrow"), Cells{"row"});
  // Rows are cut at line feeds only, so the carriage returns stay in the raw rows.
  EXPECT_EQ(Rows("a\r\nb\r\nc\r\n1\r\n\r\n2\r\n"), (Cells{"1\r", "\r", "2\r", ""}));
}

TEST(RawTable, RowsStayValidWhenTheTableMoves) {
  // Short rows would sit inside a moved std::string; the views must not point into it.
  engine::Result<RawTable> read = RawTable::Read("a\nb\nc\n1\n2", "Config/t");
  ASSERT_TRUE(read.ok());
  std::map<int, RawTable> tables;
  // The table is moved out of the result and into a map node. The views are read only after that,
  // when the first owner no longer holds the text.
  tables.emplace(1, std::move(read).value());
  EXPECT_EQ(tables.at(1).Rows(), (std::vector<std::string_view>{"1", "2"}));
}

// Uses a store of its own instead of Instance(), so these tests need no Harness and share no
// tables with each other.
class TableStoreTest : public ::testing::Test {
 protected:
  void Load(int type, const std::string& text) {
    engine::Status status = store.LoadData(type, "Config/t", [&](const std::string&) { return text; });
    // A fatal failure here leaves only Load; the calling test carries on.
    ASSERT_TRUE(status.ok()) << status.message();
  }
  StaticDataManager store;
};

TEST_F(TableStoreTest, GetDataRowByIdHitMissAndTrailingLineBreak) {
  Load(DataType::CollageList, "id\nname\ndiff\n3,理工学院,2\n0,经济管理学院,0\n0,重复,1\n");
  // Two rows have id 0, and the first in file order wins. The returned row has no line break.
  EXPECT_EQ(store.GetDataRowByID(DataType::CollageList, IdxTableCollageList::id, 0), "0,经济管理学院,0");
  EXPECT_EQ(store.GetDataRowByID(DataType::CollageList, IdxTableCollageList::diffculty, 2), "3,理工学院,2");
  // The miss walks past the empty last row, which holds no integer.
  EXPECT_EQ(store.GetDataRowByID(DataType::CollageList, IdxTableCollageList::id, 9), "");
  // A column that no row has, and below a table that was not loaded, count as a miss. Both give an
  // empty string and do not throw.
  EXPECT_EQ(store.GetDataRowByID(DataType::CollageList, 7, 0), "");
  EXPECT_EQ(store.GetDataRowByID(DataType::Setting, 0, 0), "");
  ASSERT_NE(store.GetTable(DataType::CollageList), nullptr);
  EXPECT_EQ(store.GetTable(DataType::CollageList)->back(), "");
  EXPECT_EQ(store.GetTable(DataType::Task), nullptr);
}

TEST_F(TableStoreTest, MissingAssetDuplicateIdAndMissingHeadersAreErrors) {
  engine::Status missing = store.LoadData(1, "Config/nothing", [](const std::string&) { return std::nullopt; });
  EXPECT_EQ(missing.code(), engine::ErrorCode::AbsentKey);
  EXPECT_NE(missing.message().find("Config/nothing"), std::string::npos);
  Load(1, "a\nb\nc\n");
  engine::Status twice = store.LoadData(1, "Config/again", [](const std::string&) { return std::string("x"); });
  EXPECT_FALSE(twice.ok());
  EXPECT_NE(twice.message().find("Config/again"), std::string::npos);
  engine::Status headless = store.LoadData(2, "Config/short", [](const std::string&) { return std::string("a\nb"); });
  EXPECT_EQ(headless.code(), engine::ErrorCode::Format);
  // A table whose headers are incomplete leaves no entry behind under its id.
  EXPECT_EQ(store.GetTable(2), nullptr);
}

TEST(RawGetters, ReadQuotedAndTrimmedCells) {
  // Five cells: the quotes keep the commas of the lists from splitting them, and the carriage
  // return must not reach the number 2.5. Index 5 is therefore the first one out of range.
  const std::string row = "4, 名字 ,\"[4]\",\"[1, 2,3]\",2.5\r";
  EXPECT_EQ(StaticDataManager::GetIntValueByRowDataId(0, row), 4);
  EXPECT_EQ(StaticDataManager::GetStrValueByRowDataId(1, row), "名字");
  EXPECT_EQ(StaticDataManager::GetArrayValueByRowDataId(2, row), std::vector<int>{4});
  EXPECT_EQ(StaticDataManager::GetArrayValueByRowDataId(3, row), (std::vector<int>{1, 2, 3}));
  EXPECT_FLOAT_EQ(StaticDataManager::GetFloatValueByRowDataId(4, row), 2.5f);
  EXPECT_THROW(StaticDataManager::GetIntValueByRowDataId(1, row), TableReadError);
  EXPECT_THROW(StaticDataManager::GetStrValueByRowDataId(5, row), TableReadError);
}

}  // namespace
}  // namespace Veltric
