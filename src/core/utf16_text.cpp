/*
 * Converts between UTF-8 and UTF-16 and never fails: what is ill-formed becomes U+FFFD and the
 * conversion goes on. Both directions go by way of single code points, and those above U+FFFF take
 * a surrogate pair in UTF-16.
 */
#include "core/utf16_text.h"

#include <cstdint>

#include "core/utf8.h"

namespace tovrek {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point of the well-formed sequence of `length` bytes at `at`.
char32_t CodePointAt(std::string_view text, size_t at, size_t length) {
  // The cast matters where char is signed: a byte above 127 would otherwise widen to a negative
  // number.
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[at + k]); };
  if (length == 1) return byte(0);
  // Indexed by sequence length, so length must be 2 to 4 here. E2 82 AC keeps 2 from the lead
  // byte, then grows to 0x82 and 0x20AC.
  static constexpr uint8_t kLeadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
  char32_t point = byte(0) & kLeadBits[length];
  for (size_t k = 1; k < length; ++k) point = (point << 6) | (byte(k) & 0x3F);
  return point;
}

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::u16string Utf16FromUtf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const size_t length = Utf8SequenceLength(text, at);
    const char32_t point = length == 0 ? kReplacement : CodePointAt(text, at, length);
    if (point >= 0x10000) {
      // U+1F600 less 0x10000 is 0xF600: the upper ten bits, 0x3D, give D83D and the lower ten,
      // 0x200, give DE00.
      out += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(point);
    }
    // An ill-formed byte is passed singly, so each one yields its own U+FFFD and the loop still
    // moves on.
    at += length == 0 ? 1 : length;
  }
  return out;
}

std::string Utf8FromUtf16(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t point = text[i];
    if (IsHighSurrogate(point) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      point = 0x10000 + ((point - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (IsHighSurrogate(point) || IsLowSurrogate(point)) {
      // Only the unpaired half is replaced; the unit after it is looked at afresh on the next
      // turn.
      point = kReplacement;
    }
    AppendUtf8(out, static_cast<uint32_t>(point));
  }
  return out;
}

}  // namespace tovrek
