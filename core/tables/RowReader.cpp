#include "core/tables/RowReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/tables/CellNumbers.h"
#include "core/tables/TableReadError.h"
#include "engine/text/Utf.h"

namespace Veltric {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

constexpr const char* kBadListElement = "整数列表含无效元素：";

// Calls fn with each "|"-separated element of cell, empty ones included. Searched with find:
// list cells of dialogue lines are long, and most cells of a row with bars have none.
template <class Fn>
void ForEachElement(std::string_view cell, Fn fn) {
  for (size_t bar = cell.find('|'); bar != std::string_view::npos; bar = cell.find('|')) {
    fn(cell.substr(0, bar));
    cell.remove_prefix(bar + 1);
  }
  fn(cell);
}

// The failures, out of line so the readers of the common cells stay small.
[[noreturn, gnu::cold, gnu::noinline]] void Fail(int col, const char* what) { throw TableReadError(col, what); }

[[noreturn, gnu::cold, gnu::noinline]] void FailMissingColumn(int col, size_t cells) {
  throw TableReadError(col, "该行只有 " + std::to_string(cells) + " 列");
}

size_t ElementCount(std::string_view cell) { return static_cast<size_t>(std::count(cell.begin(), cell.end(), '|')) + 1; }

// One bit per byte of a 16-byte block of a row, the first byte lowest.
struct BlockBits {
  uint32_t commas;
  uint32_t bars;
  uint32_t nonAscii;
};

constexpr size_t kBlock = 16;

BlockBits ScanBlock(const char* bytes) {
#if defined(__SSE2__)
  const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
  return {static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(',')))),
          static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8('|')))),
          static_cast<uint32_t>(_mm_movemask_epi8(block))};
#else
  BlockBits bits{0, 0, 0};
  for (size_t i = 0; i < kBlock; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    bits.commas |= static_cast<uint32_t>(byte == ',') << i;
    bits.bars |= static_cast<uint32_t>(byte == '|') << i;
    bits.nonAscii |= static_cast<uint32_t>(byte >> 7) << i;
  }
  return bits;
#endif
}

// The last `count` (< 16) bytes of the row of size `size` that ends at end, without reading
// outside it.
BlockBits ScanTail(const char* end, size_t size, size_t count) {
  if (size >= kBlock) {
    const BlockBits bits = ScanBlock(end - kBlock);
    const auto drop = static_cast<int>(kBlock - count);  // bytes scanned already
    return {bits.commas >> drop, bits.bars >> drop, bits.nonAscii >> drop};
  }
  std::array<char, kBlock> copy{};
  std::memcpy(copy.data(), end - count, count);
  return ScanBlock(copy.data());
}

// The integer in text (a cell or a list element) that is not a short decimal; the error says
// what and quotes the text. Kept out of line so the common case stays small.
[[gnu::noinline]] int ParseLongInteger(int col, std::string_view text, const char* what) {
  std::optional<int> parsed = ParseCellInt(text);
  if (!parsed) throw TableReadError(col, what + Quoted(text));
  return *parsed;
}

int ParseInteger(int col, std::string_view text, const char* what = "不是整数：") {
  int value = 0;
  if (ReadShortInt(text, value)) return value;
  return ParseLongInteger(col, text, what);
}

}  // namespace

RowReader::RowReader(std::string_view row) : row_(row) {
  while (!row_.empty() && row_.back() == '\r') row_.remove_suffix(1);
  SplitCells();
}

// One pass over the row, 16 bytes at a time: the commas give the cells, the high bits tell
// whether the row is plain ASCII and needs no UTF-8 check at all, the bars whether its list
// cells need splitting (a row without any has one-element lists).
void RowReader::SplitCells() {
  bounds_ = SplitInto(inlineStarts_.data(), inlineStarts_.size());
  if (bounds_ == 0) {
    heapStarts_.resize(static_cast<size_t>(std::count(row_.begin(), row_.end(), ',')) + 2 + kBlock);
    bounds_ = SplitInto(heapStarts_.data(), heapStarts_.size());
    starts_ = heapStarts_.data();
  }
}

size_t RowReader::SplitInto(size_t* starts, size_t capacity) {
  const char* data = row_.data();
  const size_t size = row_.size();
  uint32_t nonAscii = 0;
  uint32_t bars = 0;
  size_t used = 0;
  starts[used++] = 0;
  for (size_t base = 0; base < size; base += kBlock) {
    if (capacity - used < kBlock + 1) return 0;  // no room for a block of commas and the end
    const size_t count = std::min(kBlock, size - base);
    const BlockBits bits = count == kBlock ? ScanBlock(data + base) : ScanTail(data + size, size, count);
    nonAscii |= bits.nonAscii;
    bars |= bits.bars;
    for (uint32_t commas = bits.commas; commas != 0; commas &= commas - 1) {
      starts[used++] = base + static_cast<size_t>(std::countr_zero(commas)) + 1;
    }
  }
  starts[used++] = size + 1;
  rowHasBars_ = bars != 0;
  if (nonAscii != 0) rowIsUtf8_ = engine::text::FindInvalidUtf8(row_) == std::string_view::npos;
  return used;
}

std::string_view RowReader::Cell(int col) const {
  const size_t cells = bounds_ - 1;
  const auto i = static_cast<size_t>(col);  // a negative column wraps past the last one
  if (i >= cells) FailMissingColumn(col, cells);
  return {row_.data() + starts_[i], starts_[i + 1] - 1 - starts_[i]};
}

int RowReader::Int(int col) const {
  const std::string_view cell = Cell(col);
  if (cell.empty()) Fail(col, "此列不能为空");
  return ParseInteger(col, cell);
}

int RowReader::IntOr(int col, int emptyValue) const {
  const std::string_view cell = Cell(col);
  return cell.empty() ? emptyValue : ParseInteger(col, cell);
}

float RowReader::FloatOr(int col, float emptyValue) const {
  std::string_view cell = Cell(col);
  if (cell.empty()) return emptyValue;
  auto value = ParseCellFloat(cell);
  if (!value) throw TableReadError(col, "不是小数：" + Quoted(cell));
  return *value;
}

std::string_view RowReader::TextCell(int col) const {
  const std::string_view cell = Cell(col);
  if (!rowIsUtf8_ && engine::text::FindInvalidUtf8(cell) != std::string_view::npos) Fail(col, kNotUtf8);
  return cell;
}

std::string RowReader::Text(int col) const { return std::string(TextCell(col)); }

std::vector<std::string> RowReader::TextList(int col) const {
  const std::string_view cell = TextCell(col);
  if (!rowHasBars_ || cell.find('|') == std::string_view::npos) {
    // Made at its final size: growing an empty vector by one takes the general growth path.
    std::vector<std::string> texts(1);
    texts.front().assign(cell);
    return texts;
  }
  std::vector<std::string> texts;
  texts.reserve(ElementCount(cell));
  ForEachElement(cell, [&](std::string_view element) { texts.emplace_back(element); });
  return texts;
}

std::vector<int> RowReader::IntList(int col) const {
  const std::string_view cell = Cell(col);
  std::vector<int> values;
  if (!rowHasBars_) {
    values.push_back(ParseInteger(col, cell, kBadListElement));
    return values;
  }
  values.reserve(ElementCount(cell));
  ForEachElement(cell, [&](std::string_view element) { values.push_back(ParseInteger(col, element, kBadListElement)); });
  return values;
}

}  // namespace Veltric
