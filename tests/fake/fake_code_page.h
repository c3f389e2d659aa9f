// Code page 1252, the ANSI code page of a Western system, as the fake's
// answer. Its five unassigned bytes map to the C1 controls of the same
// value, as Windows maps them, so that every byte goes there and back.
#pragma once

#include "platform/code_page.h"

namespace tovrek {

class FakeCodePage : public CodePage {
 public:
  std::string AnsiToUtf8(std::string_view ansi) override;
  bool Utf8ToAnsi(std::string_view utf8, std::string& ansi) override;
};

}  // namespace tovrek
