#include "engine/text/Utf.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::text {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
  char32_t codePoint;
  size_t length;  // bytes consumed, at least 1
  bool valid;
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one character at the start of `text` (not empty). An invalid sequence consumes
// its maximal valid prefix (at least one byte), the usual replacement practice, so a bad
// byte never swallows the good characters after it.
Decoded DecodeOne(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1, true};

  size_t length = 0;
  char32_t codePoint = 0;
  // Allowed range of the second byte: it excludes overlong forms, surrogates and > U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {kReplacement, 1, false};
  }

  for (size_t i = 1; i < length; ++i) {
    if (i >= text.size()) return {kReplacement, i, false};
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool inRange = i == 1 ? (byte >= low && byte <= high) : IsContinuation(byte);
    if (!inRange) return {kReplacement, i, false};
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  return {codePoint, length, true};
}

size_t Utf16Units(char32_t codePoint) { return codePoint >= 0x10000 ? 2 : 1; }

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Fast paths of FindInvalidUtf8 for the bulk of the game's text: runs of ASCII, eight bytes
// at a time, and CJK characters, whose lead bytes (not E0 or ED, which narrow the second byte)
// take any two continuation bytes. Everything else goes through DecodeOne.
size_t LeadingAsciiOfWord(const unsigned char* bytes) {
  uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  const uint64_t high = word & 0x8080808080808080u;
  if (high == 0) return 8;
  const int bit = std::endian::native == std::endian::little ? std::countr_zero(high) : std::countl_zero(high);
  return static_cast<size_t>(bit) / 8;
}

bool IsPlainThreeByte(const unsigned char* bytes) {
  const bool lead = (bytes[0] >= 0xE1 && bytes[0] <= 0xEC) || bytes[0] == 0xEE || bytes[0] == 0xEF;
  return lead && IsContinuation(bytes[1]) && IsContinuation(bytes[2]);
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    const Decoded d = DecodeOne(utf8);
    utf8.remove_prefix(d.length);
    if (d.codePoint >= 0x10000) {
      const char32_t v = d.codePoint - 0x10000;
      out += static_cast<char16_t>(0xD800 + (v >> 10));
      out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    } else {
      out += static_cast<char16_t>(d.codePoint);
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size() * 3);
  for (size_t i = 0; i < utf16.size(); ++i) {
    const char16_t unit = utf16[i];
    if (IsHighSurrogate(unit) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
      const char32_t cp = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(utf16[i + 1]) - 0xDC00);
      AppendUtf8(out, cp);
      ++i;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

size_t Utf16Length(std::string_view utf8) {
  size_t units = 0;
  while (!utf8.empty()) {
    const Decoded d = DecodeOne(utf8);
    utf8.remove_prefix(d.length);
    units += Utf16Units(d.codePoint);
  }
  return units;
}

std::string Utf16Prefix(std::string_view utf8, size_t units) {
  std::string out;
  size_t used = 0;
  while (!utf8.empty()) {
    const Decoded d = DecodeOne(utf8);
    const size_t need = Utf16Units(d.codePoint);
    if (used + need > units) break;
    used += need;
    // Valid characters are copied byte for byte; a bad sequence becomes U+FFFD, as in Utf8ToUtf16.
    if (d.valid) {
      out.append(utf8.substr(0, d.length));
    } else {
      AppendUtf8(out, kReplacement);
    }
    utf8.remove_prefix(d.length);
  }
  return out;
}

Utf8Character FirstCharacter(std::string_view utf8) {
  const Decoded d = DecodeOne(utf8);
  return {d.length, Utf16Units(d.codePoint)};
}

namespace {

// The scalar check from offset, a character at a time, until offset reaches stop (it may pass
// it by the rest of a character). False, with offset at the bad byte, for an invalid sequence.
bool CheckUtf8Until(std::string_view utf8, size_t& offset, size_t stop) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
  const size_t size = utf8.size();
  while (offset < stop) {
    if (offset + 8 <= size) {
      const size_t ascii = LeadingAsciiOfWord(bytes + offset);
      offset += ascii;
      if (ascii == 8) continue;
    } else if (bytes[offset] < 0x80) {
      ++offset;
      continue;
    }
    if (offset >= stop) break;
    if (offset + 3 <= size && IsPlainThreeByte(bytes + offset)) {
      // The run of characters that follows, without the ASCII test on each one.
      do {
        offset += 3;
      } while (offset < stop && offset + 3 <= size && IsPlainThreeByte(bytes + offset));
      continue;
    }
    const Decoded d = DecodeOne(utf8.substr(offset));
    if (!d.valid) return false;
    offset += d.length;
  }
  return true;
}

#if defined(__SSE2__)
constexpr size_t kBlock = 16;

// Whether the 16 bytes at bytes, from byte `from` on, hold nothing but ASCII and the plain
// three-byte characters of IsPlainThreeByte, the game's Chinese text: such bytes are valid
// exactly when the continuation bytes are the two after each lead. pending carries the
// continuation bytes a lead expects in the next block (bit 0: its first byte, bit 1: its
// second), in and out.
bool IsPlainBlock(const unsigned char* bytes, size_t from, uint32_t& pending) {
  const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
  // As signed bytes: continuations 0x80..0xBF are below -64, leads 0xE1..0xEF between
  // -32 and -16 (0xE0 and 0xF0), 0xED left out.
  const __m128i continuation = _mm_cmplt_epi8(block, _mm_set1_epi8(-64));
  const __m128i leadRange = _mm_and_si128(_mm_cmpgt_epi8(block, _mm_set1_epi8(-32)), _mm_cmplt_epi8(block, _mm_set1_epi8(-16)));
  const __m128i lead = _mm_andnot_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8(-19)), leadRange);
  const uint32_t checked = (0xFFFFu << from) & 0xFFFFu;
  const uint32_t ascii = ~static_cast<uint32_t>(_mm_movemask_epi8(block)) | ~checked;
  const uint32_t continuations = static_cast<uint32_t>(_mm_movemask_epi8(continuation)) & checked;
  const uint32_t leads = static_cast<uint32_t>(_mm_movemask_epi8(lead)) & checked;
  const uint32_t expected = (leads << 1) | (leads << 2) | (pending << from);
  if (((ascii | continuations | leads) & 0xFFFFu) != 0xFFFFu || continuations != (expected & 0xFFFFu)) return false;
  pending = expected >> 16;
  return true;
}

// Skips the whole blocks from offset (a character boundary) on while they are plain, and
// returns the boundary where they end: the lead of a character the last block cut (pending
// 1 is a lead two bytes back, pending 3 one byte back).
size_t SkipPlainBlocks(const unsigned char* bytes, size_t size, size_t offset) {
  uint32_t pending = 0;
  while (offset + kBlock <= size && IsPlainBlock(bytes + offset, 0, pending)) offset += kBlock;
  return offset - (pending == 0 ? 0 : pending == 1 ? 2 : 1);
}
#endif

}  // namespace

size_t FindInvalidUtf8(std::string_view utf8) {
  const size_t size = utf8.size();
  size_t offset = 0;
#if defined(__SSE2__)
  // Plain blocks between stretches of the scalar check; a stretch checks at least one block so
  // the fast check is not retried byte by byte.
  const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
  while (true) {
    offset = SkipPlainBlocks(bytes, size, offset);
    if (offset + kBlock > size) break;
    if (!CheckUtf8Until(utf8, offset, offset + kBlock)) return offset;
  }
  // The rest, shorter than a block, as the end of the last block of the text.
  uint32_t pending = 0;
  if (size >= kBlock && IsPlainBlock(bytes + size - kBlock, offset - (size - kBlock), pending) && pending == 0) {
    return std::string_view::npos;
  }
#endif
  if (!CheckUtf8Until(utf8, offset, size)) return offset;
  return std::string_view::npos;
}

}  // namespace engine::text
