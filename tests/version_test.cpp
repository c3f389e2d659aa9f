// The version is kept in the build's project version alone; the README
// names the release it makes, so a new version that the README has not
// caught up with fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tovrek_version.h"

namespace tovrek {
namespace {

TEST(Version, TheReadmeNamesTheReleaseOfThisVersion) {
  std::ifstream in(std::filesystem::path(TOVREK_SOURCE_DIR) / "README.md", std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  const std::string readme = s.str();
  EXPECT_NE(readme.find("Tovrek-" TOVREK_VERSION "-win32.zip"), std::string::npos);
  EXPECT_NE(readme.find("Tovrek " TOVREK_VERSION), std::string::npos);
}

}  // namespace
}  // namespace tovrek
