// The wide text of a W function's arguments in the ANSI code page, and an A
// function's results back as wide text: what the stand-ins of the wide
// functions on Windows 9x convert.
#pragma once

#include <windows.h>

#include <string>

namespace tovrek {

// A wide argument as the A function takes it: null stays null, and a number
// in a string's place (a class atom, a resource number) passes unchanged.
class AnsiArg {
 public:
  explicit AnsiArg(LPCWSTR wide, int length = -1);
  LPCSTR get() const { return pointer_; }
  int size() const { return static_cast<int>(text_.size()); }

 private:
  std::string text_;
  LPCSTR pointer_ = nullptr;
};

// The wide text of `length` characters (-1: up to its NUL) in the ANSI code
// page; a character it lacks becomes the code page's stand-in.
std::string AnsiOf(LPCWSTR wide, int length = -1);
// ANSI text of `length` bytes (-1: up to its NUL) as wide text.
std::wstring WideOf(LPCSTR ansi, int length = -1);
// Copies `wide` into a buffer of `size` characters, cut to fit and always
// ended with a NUL; the characters copied, without the NUL.
int CopyInto(const std::wstring& wide, LPWSTR buffer, int size);

}  // namespace tovrek
