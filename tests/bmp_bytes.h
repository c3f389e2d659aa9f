// A small 24-bit Windows bitmap file, byte for byte, for the tests that
// hand pictures to the desktop.
#pragma once

#include <cstdint>
#include <string>

namespace tovrek {

inline void PutLittle(std::string& b, size_t at, uint32_t v, size_t width) {
  for (size_t i = 0; i < width; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// `width` x `height` pixels of one colour byte; `claimedWidth` and
// `claimedHeight`, when given, are written into the header instead.
inline std::string BmpBytes(int width, int height, char colour = 'x', int claimedWidth = 0, int claimedHeight = 0) {
  const size_t row = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
  std::string b(54, '\0');
  b += std::string(row * static_cast<size_t>(height), colour);
  b[0] = 'B';
  b[1] = 'M';
  PutLittle(b, 2, static_cast<uint32_t>(b.size()), 4);
  PutLittle(b, 10, 54, 4);
  PutLittle(b, 14, 40, 4);
  PutLittle(b, 18, static_cast<uint32_t>(claimedWidth ? claimedWidth : width), 4);
  PutLittle(b, 22, static_cast<uint32_t>(claimedHeight ? claimedHeight : height), 4);
  PutLittle(b, 26, 1, 2);
  PutLittle(b, 28, 24, 2);
  return b;
}

}  // namespace tovrek
