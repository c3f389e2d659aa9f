// The system's ANSI code page, in which the stored files without a UTF-8
// byte-order mark are written.
#pragma once

#include <string>
#include <string_view>

namespace tovrek {

class CodePage {
 public:
  virtual ~CodePage() = default;
  // The ANSI bytes as UTF-8 text.
  virtual std::string AnsiToUtf8(std::string_view ansi) = 0;
  // The UTF-8 text as ANSI bytes. False when a character has no ANSI form
  // (or the text is not UTF-8): `ansi` is then not to be used.
  virtual bool Utf8ToAnsi(std::string_view utf8, std::string& ansi) = 0;
};

}  // namespace tovrek
