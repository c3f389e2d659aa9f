// Arbitrary bytes as an animated cursor: the check of its chunks never
// reads outside the file, and a file it takes as whole is no longer whole
// once cut inside its RIFF body.
#include <cstddef>
#include <cstdint>
#include <string>

#include "desktop/animated_cursor.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tovrek;
  const std::string content(reinterpret_cast<const char*>(data), size);
  if (!AnimatedCursorIsWhole(content)) return 0;
  Require(IsRiffFile(content) && content.size() >= 12);
  const uint32_t riffSize = static_cast<uint32_t>(data[4]) | static_cast<uint32_t>(data[5]) << 8 |
                            static_cast<uint32_t>(data[6]) << 16 | static_cast<uint32_t>(data[7]) << 24;
  Require(riffSize <= size - 8);
  Require(!AnimatedCursorIsWhole(content.substr(0, 8 + riffSize - 1)));
  return 0;
}
