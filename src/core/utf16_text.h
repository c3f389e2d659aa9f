// UTF-8 and UTF-16, converted by the program itself: the same on every
// Windows (Windows 95 has no UTF-8 code page, and Windows before Vista drop
// invalid bytes where later ones put a stand-in).
#pragma once

#include <string>
#include <string_view>

namespace tovrek {

// A byte sequence that is not UTF-8 (a stray continuation byte, a cut-short
// or over-long sequence, a surrogate, a value past U+10FFFF) becomes one
// U+FFFD for each byte it spoils.
std::u16string Utf16FromUtf8(std::string_view text);
// A lone surrogate becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view text);

}  // namespace tovrek
