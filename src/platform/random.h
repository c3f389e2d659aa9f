// A pseudo-random generator that the program reseeds before each draw.
#pragma once

namespace tovrek {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Seed(double seed) = 0;
  // The next value, uniform in [0, 1).
  virtual double Next() = 0;
};

}  // namespace tovrek
