// The random source of the tests: scripted draws, then a fixed sequence,
// and a record of the seeds the program gave it.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/random.h"

namespace tovrek {

class FakeRandom : public RandomSource {
 public:
  void Seed(double seed) override { seeds.push_back(seed); }
  double Next() override {
    if (!draws.empty()) {
      const double d = draws.front();
      draws.pop_front();
      return d;
    }
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<double>((state_ >> 8) & 0xFFFFFF) / 16777216.0;
  }
  std::deque<double> draws;  // values in [0, 1), taken first
  std::vector<double> seeds;

 private:
  uint32_t state_ = 1;
};

}  // namespace tovrek
