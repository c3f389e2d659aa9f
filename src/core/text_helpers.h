// Small text and number helpers that the whole program leans on. Text is
// bytes in the ANSI code page; case folding only touches ASCII letters, as
// the program's own comparisons (file names, switches) are ASCII.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tovrek {

// Blanks are spaces and tabs, the way a line read from a file is trimmed.
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

std::string Upper(std::string_view s);
std::string Lower(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);

// Position of needle in hay, ignoring ASCII case; npos when absent.
size_t FindNoCase(std::string_view hay, std::string_view needle, size_t from = 0);
bool EndsWithNoCase(std::string_view s, std::string_view tail);
bool StartsWithNoCase(std::string_view s, std::string_view head);

// The leading-number rule: optional blanks, an optional sign and the digits
// at the start; anything else counts as 0. Values that overflow saturate.
int64_t LeadingNumber(std::string_view s);
// The same rule with an optional decimal fraction after the digits
// ("2.5xyz" gives 2.5); round with RoundHalfEven before storing.
double LeadingDecimal(std::string_view s);

// Rounds halves to the even neighbour, as the numeric conversions expect.
int64_t RoundHalfEven(double v);

// Fixed widths. A value that does not fit leaves the field unchanged.
bool FitsByte(int64_t v);
bool FitsInt16(int64_t v);
void AssignIfFits(uint8_t& field, int64_t v);
void AssignIfFits(int16_t& field, int64_t v);
void AssignIfFits(int32_t& field, int64_t v);

// "a><b><c" lists.
inline constexpr std::string_view kListSeparator = "><";
std::vector<std::string> SplitList(std::string_view s);

// Lines of a file: split at CR LF (a lone LF or CR also ends a line); a
// last line without an end still counts.
std::vector<std::string> SplitLines(std::string_view content);
// The first line, without its end; empty when the content is empty.
std::string FirstLine(std::string_view content);
// Joins lines, each followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

// A caption as a person reads it: the "&" that marks an access key taken
// out, and "&&", which means one "&", read as one. Captions are written
// for menus and buttons; a text box, a tool tip or a drawn strip shows them
// this way.
std::string AsItReads(std::string_view caption);
// The other way round: a text typed as it should read, written as a
// caption that reads so (each "&" doubled).
std::string AsCaption(std::string_view text);

// Cuts a buffer read from an API at its first NUL.
std::string CutAtNul(std::string_view s);

}  // namespace tovrek
