// A fresh program in a temporary folder, over the fake platform.
#pragma once

#include <memory>
#include <string>

#include "core/tovrek.h"
#include "fake/fake_platform.h"

namespace tovrek {

inline constexpr const char* kAppFolder = "C:\\Tovrek";
inline constexpr const char* kTestModule = "C:\\Tovrek\\Language\\TovrekTest.mnu";

// A small module: the texts most tests need, in ascending order.
std::string SmallModule();
// The shipped English module, read from the source tree.
// A module shipped in the Language folder, by its file name.
std::string ShippedModule(const std::string& name = "TovrekEnglish.mnu");

class TovrekFixture {
 public:
  // Installs a language module and its choice file unless told not to.
  explicit TovrekFixture(bool withLanguage = true);

  FakePlatform fake;
  std::unique_ptr<Tovrek> t;
};

}  // namespace tovrek
