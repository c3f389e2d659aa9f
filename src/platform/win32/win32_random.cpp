#include "platform/win32/win32_random.h"

#include <cmath>
#include <cstdint>

namespace tovrek {

// The seed is the time of day in seconds: its milliseconds make seeds that
// follow each other differ.
void Win32Random::Seed(double seed) {
  const double ms = std::floor(std::fabs(seed) * 1000.0);
  engine_.seed(static_cast<uint32_t>(std::fmod(ms, 4294967295.0)) + 1u);
}

double Win32Random::Next() {
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  return uniform(engine_);
}

}  // namespace tovrek
