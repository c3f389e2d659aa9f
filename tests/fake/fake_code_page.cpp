/*
 * Converts between single-byte text and UTF-8 by way of code points held as integers. One table
 * serves both directions: CharOf indexes it by byte, and ByteOf searches it for the code point.
 * Nothing is kept between calls.
 */
#include "fake/fake_code_page.h"

#include <cstdint>

#include "core/utf8.h"

namespace tovrek {

namespace {

// The characters of bytes 0x80-0x9F; the rest are their own code points.
constexpr uint16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

uint32_t CharOf(unsigned char byte) { return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : byte; }

uint32_t DecodeAt(std::string_view text, size_t at, size_t n) {
  // Keeps the low six bits of a following byte. With n of 3, E2 82 AC gives 0x2000 | 0x80 | 0x2C =
  // 0x20AC, which ByteOf turns into 0x80.
  const auto b = [&](size_t k) { return static_cast<unsigned char>(text[at + k]) & 0x3Fu; };
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  if (n == 1) return lead;
  if (n == 2) return (lead & 0x1Fu) << 6 | b(1);
  if (n == 3) return (lead & 0x0Fu) << 12 | b(1) << 6 | b(2);
  return (lead & 0x07u) << 18 | b(1) << 12 | b(2) << 6 | b(3);
}

bool ByteOf(uint32_t c, char& byte) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
    byte = static_cast<char>(c);
    return true;
  }
  for (int k = 0; k < 32; ++k)
    if (kHighControls[k] == c) {
      byte = static_cast<char>(0x80 + k);
      return true;
    }
  return false;
}

}  // namespace

std::string FakeCodePage::AnsiToUtf8(std::string_view ansi) {
  std::string out;
  out.reserve(ansi.size());
  for (char c : ansi) AppendUtf8(out, CharOf(static_cast<unsigned char>(c)));
  return out;
}

bool FakeCodePage::Utf8ToAnsi(std::string_view utf8, std::string& ansi) {
  ansi.clear();
  ansi.reserve(utf8.size());
  for (size_t at = 0; at < utf8.size();) {
    const size_t n = Utf8SequenceLength(utf8, at);
    char byte = 0;
    // A length of 0 has to stop here, since DecodeAt takes whatever is not 1 to 3 as four bytes.
    // On failure ansi keeps the bytes converted so far.
    if (n == 0 || !ByteOf(DecodeAt(utf8, at, n), byte)) return false;
    ansi += byte;
    at += n;
  }
  return true;
}

}  // namespace tovrek
