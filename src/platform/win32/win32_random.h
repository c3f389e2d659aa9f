// The pseudo-random generator: a minimal standard generator, reseeded by
// the program from the time of day before each draw.
#pragma once

#include <random>

#include "platform/random.h"

namespace tovrek {

class Win32Random : public RandomSource {
 public:
  void Seed(double seed) override;
  double Next() override;

 private:
  std::minstd_rand engine_;
};

}  // namespace tovrek
