/*
 * Works on text byte by byte and keeps no state between calls. Case folding touches ASCII letters
 * only, so it never changes a string's length or the bytes of a multi-byte UTF-8 character. The
 * number readers share SkipBlanksAndSign and stop at the first character that does not fit; their
 * results are meant to pass through RoundHalfEven, where there is a fraction, and AssignIfFits on
 * the way to a field.
 */
#include "core/text_helpers.h"

#include <cmath>
#include <limits>

namespace tovrek {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Plain range tests instead of toupper and tolower keep the locale out of it, and bytes above 127
// pass unchanged.
char UpperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char LowerChar(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string TrimLeft(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && IsBlank(s[b])) ++b;
  return std::string(s.substr(b));
}

std::string TrimRight(std::string_view s) {
  size_t e = s.size();
  while (e > 0 && IsBlank(s[e - 1])) --e;
  return std::string(s.substr(0, e));
}

std::string Trim(std::string_view s) { return TrimLeft(TrimRight(s)); }

std::string Upper(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = UpperChar(c);
  return r;
}

std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = LowerChar(c);
  return r;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerChar(a[i]) != LowerChar(b[i])) return false;
  return true;
}

size_t FindNoCase(std::string_view hay, std::string_view needle, size_t from) {
  // An empty needle matches at `from` itself, the end of hay included.
  if (needle.empty()) return from <= hay.size() ? from : std::string_view::npos;
  if (hay.size() < needle.size()) return std::string_view::npos;
  for (size_t i = from; i + needle.size() <= hay.size(); ++i)
    if (EqualsNoCase(hay.substr(i, needle.size()), needle)) return i;
  return std::string_view::npos;
}

bool EndsWithNoCase(std::string_view s, std::string_view tail) {
  // The size test has to come first: without it the subtraction would wrap around for a tail
  // longer than s.
  return s.size() >= tail.size() && EqualsNoCase(s.substr(s.size() - tail.size()), tail);
}

bool StartsWithNoCase(std::string_view s, std::string_view head) {
  return s.size() >= head.size() && EqualsNoCase(s.substr(0, head.size()), head);
}

namespace {

// Where the digits of a leading number start: after blanks and a sign.
size_t SkipBlanksAndSign(std::string_view s, bool& negative) {
  size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  negative = i < s.size() && s[i] == '-';
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  return i;
}

}  // namespace

int64_t LeadingNumber(std::string_view s) {
  bool negative = false;
  size_t i = SkipBlanksAndSign(s, negative);
  // The largest v that still takes a digit is 922337203685477570; times ten plus 9 that is
  // 9223372036854775709, below the int64_t maximum, so neither the step nor the negation at the
  // end can overflow.
  constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / 10 - 10;
  int64_t v = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    if (v > kLimit) continue;  // saturate; such a value never fits a field
    v = v * 10 + (s[i] - '0');
  }
  return negative ? -v : v;
}

double LeadingDecimal(std::string_view s) {
  bool negative = false;
  size_t i = SkipBlanksAndSign(s, negative);
  double v = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) v = v * 10 + (s[i] - '0');
  if (i < s.size() && s[i] == '.') {
    // For "2.5xyz" v is 2, the 5 adds 5 * 0.1, and the x ends the loop at 2.5. Digits before the
    // point may be missing: "-.25" gives -0.25.
    double scale = 0.1;
    for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, scale /= 10) v += (s[i] - '0') * scale;
  }
  return negative ? -v : v;
}

int64_t RoundHalfEven(double v) {
  // LeadingDecimal has no limit of its own, so a string of several hundred digits arrives here as
  // infinity and becomes 0.
  if (!std::isfinite(v)) return 0;
  // 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
  double r = std::nearbyint(v);  // default rounding mode rounds halves to even
  // The bound lies a little inside the int64_t range of about 9.22e18, because casting a double
  // outside that range is undefined.
  if (r > 9.0e18) return std::numeric_limits<int64_t>::max();
  if (r < -9.0e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(r);
}

bool FitsByte(int64_t v) { return v >= 0 && v <= 255; }
bool FitsInt16(int64_t v) { return v >= -32768 && v <= 32767; }

void AssignIfFits(uint8_t& field, int64_t v) {
  if (FitsByte(v)) field = static_cast<uint8_t>(v);
}
void AssignIfFits(int16_t& field, int64_t v) {
  if (FitsInt16(v)) field = static_cast<int16_t>(v);
}
void AssignIfFits(int32_t& field, int64_t v) {
  if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
    field = static_cast<int32_t>(v);
}

// Always returns at least one part: an empty string gives one empty part, and "a><b><" gives "a",
// "b" and an empty one.
std::vector<std::string> SplitList(std::string_view s) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t p = s.find(kListSeparator, start);
    if (p == std::string_view::npos) {
      parts.emplace_back(s.substr(start));
      return parts;
    }
    parts.emplace_back(s.substr(start, p - start));
    start = p + kListSeparator.size();
  }
}

std::vector<std::string> SplitLines(std::string_view content) {
  std::vector<std::string> lines;
  size_t start = 0;
  size_t i = 0;
  while (i < content.size()) {
    char c = content[i];
    if (c == '\r' || c == '\n') {
      lines.emplace_back(content.substr(start, i - start));
      // Steps over the LF of a CR LF pair, which would otherwise count as an empty line of its
      // own. "a\r\n\nb" gives "a", "" and "b".
      if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
      start = i + 1;
    }
    ++i;
  }
  // Content that ends in a line end adds no empty last line, and empty content gives no lines at
  // all.
  if (start < content.size()) lines.emplace_back(content.substr(start));
  return lines;
}

std::string FirstLine(std::string_view content) {
  size_t e = content.find_first_of("\r\n");
  // Without a line end e is npos, and substr then takes the whole content.
  return std::string(content.substr(0, e));
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string r;
  for (const auto& l : lines) {
    r += l;
    r += "\r\n";
  }
  return r;
}

// A single "&" is dropped and the character after it copied on the next turn, so "&Save && exit"
// reads "Save & exit". One at the very end is dropped as well.
std::string AsItReads(std::string_view caption) {
  std::string out;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      out += caption[i];
    } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
      out += '&';
      ++i;
    }
  }
  return out;
}

std::string AsCaption(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += '&';
    out += c;
  }
  return out;
}

std::string CutAtNul(std::string_view s) {
  size_t e = s.find('\0');
  return std::string(s.substr(0, e));
}

}  // namespace tovrek
