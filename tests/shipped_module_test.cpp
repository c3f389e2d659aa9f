// The shipped English module holds every text the program asks for, each
// reached at its own line by the lookup rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "core/language.h"
#include "fixture.h"

namespace tovrek {
namespace {

namespace fs = std::filesystem;

std::string ReadHostFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every number the sources look up: Text(n), PaddedText(n), t.Text(n)...
std::set<int> NumbersAskedByTheCode() {
  std::set<int> numbers;
  const std::regex call(R"((?:^|[^A-Za-z_])(?:Padded)?Text\((\d+)\))");
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(TOVREK_SOURCE_DIR) / "src")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
    const std::string source = ReadHostFile(entry.path());
    for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it)
      numbers.insert(std::stoi((*it)[1].str()));
  }
  return numbers;
}

std::set<int> CitedNumbers() {
  std::set<int> numbers;
  std::istringstream in(ReadHostFile(fs::path(TOVREK_SOURCE_DIR) / "Language" / "cited_texts.txt"));
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) numbers.insert(std::stoi(line));
  return numbers;
}

TEST(ShippedModule, EveryLineEndsWithCrLfInAscendingOrder) {
  const std::string module = ShippedModule();
  ASSERT_FALSE(module.empty());
  ASSERT_EQ(module.substr(module.size() - 2), "\r\n");
  std::istringstream in(module);
  int previous = -1;
  for (std::string line; std::getline(in, line);) {
    ASSERT_FALSE(line.empty());
    ASSERT_EQ(line.back(), '\r') << line;
    const int n = std::stoi(line);
    EXPECT_GT(n, previous) << line;
    previous = n;
  }
}

TEST(ShippedModule, EveryNumberAskedIsFoundAtItsOwnLine) {
  FakePlatform fake;
  fake.PutFile("C:\\TovrekEnglish.mnu", ShippedModule());
  LanguageModule language(fake.files);
  language.SetFile("C:\\TovrekEnglish.mnu");
  std::set<int> numbers = CitedNumbers();
  const std::set<int> asked = NumbersAskedByTheCode();
  numbers.insert(asked.begin(), asked.end());
  ASSERT_GT(numbers.size(), 300u);
  const std::string& cache = ShippedModule();
  for (int n : numbers) {
    const std::string key = std::to_string(n);
    const size_t at = cache.find(key);
    ASSERT_NE(at, std::string::npos) << "text " << n << " is missing";
    EXPECT_TRUE(at == 0 || cache[at - 1] == '\n') << "text " << n << " is found inside another line";
    EXPECT_FALSE(language.Text(static_cast<int16_t>(n)).empty()) << "text " << n << " is empty";
  }
  EXPECT_EQ(language.Text(999), "Tovrek");
}

}  // namespace
}  // namespace tovrek
