// What the fuzz targets share: a check that stops the fuzzer where an
// expectation fails, so that the input is kept as a crash.
#pragma once

#include <cstdlib>

namespace tovrek {

inline void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace tovrek
