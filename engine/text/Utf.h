#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

// Text is UTF-8 everywhere in the game; some lengths (letter-by-letter reveal speed, name
// limits) are counted in UTF-16 code units, where a character outside the BMP counts 2.
//
// Malformed input never fails: each invalid UTF-8 sequence (stray continuation byte,
// overlong form, encoded surrogate, truncated sequence) and each unpaired UTF-16 surrogate
// stands for one U+FFFD replacement character.

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// Number of UTF-16 code units Utf8ToUtf16 would produce.
size_t Utf16Length(std::string_view utf8);

// The longest leading part of `utf8` that takes at most `units` UTF-16 code units, never
// cutting a character in two (a 2-unit character that does not fit is left out whole).
std::string Utf16Prefix(std::string_view utf8, size_t units);

// The first character of non-empty `utf8`: the bytes it takes and its UTF-16 units (an invalid
// sequence is one U+FFFD of one unit, over the same bytes the conversions above read for it).
struct Utf8Character {
  size_t bytes;
  size_t utf16Units;
};
Utf8Character FirstCharacter(std::string_view utf8);

// Offset of the first byte of the first invalid sequence, or npos when all of `utf8` is valid:
// for readers that must refuse bad text rather than show replacement characters.
size_t FindInvalidUtf8(std::string_view utf8);

}  // namespace engine::text
