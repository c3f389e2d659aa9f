// The ANSI code page through MultiByteToWideChar and WideCharToMultiByte.
#pragma once

#include "platform/code_page.h"

namespace tovrek {

class Win32CodePage : public CodePage {
 public:
  std::string AnsiToUtf8(std::string_view ansi) override;
  bool Utf8ToAnsi(std::string_view utf8, std::string& ansi) override;
};

}  // namespace tovrek
