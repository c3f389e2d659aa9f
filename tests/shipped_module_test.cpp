// Each shipped module holds every text the program asks for, each reached
// at its own line by the lookup rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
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

// The texts of a module by number, as the lines hold them.
std::map<int, std::string> TextsByNumber(const std::string& module) {
  std::map<int, std::string> texts;
  std::istringstream in(module);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t blank = line.find(' ');
    if (blank == std::string::npos) continue;
    texts[std::stoi(line.substr(0, blank))] = line.substr(blank + 1);
  }
  return texts;
}

class ShippedModules : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedModules, EveryLineEndsWithCrLfInAscendingOrder) {
  const std::string module = ShippedModule(GetParam());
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

TEST_P(ShippedModules, EveryNumberAskedIsFoundAtItsOwnLine) {
  FakePlatform fake;
  const std::string& cache = ShippedModule(GetParam());
  fake.PutFile("C:\\Module.mnu", cache);
  LanguageModule language(fake.text);
  language.SetFile("C:\\Module.mnu");
  std::set<int> numbers = CitedNumbers();
  const std::set<int> asked = NumbersAskedByTheCode();
  numbers.insert(asked.begin(), asked.end());
  ASSERT_GT(numbers.size(), 300u);
  for (int n : numbers) {
    const std::string key = std::to_string(n);
    const size_t at = cache.find(key);
    ASSERT_NE(at, std::string::npos) << "text " << n << " is missing";
    EXPECT_TRUE(at == 0 || cache[at - 1] == '\n') << "text " << n << " is found inside another line";
    EXPECT_FALSE(language.Text(static_cast<int16_t>(n)).empty()) << "text " << n << " is empty";
  }
  // Text 999 names the options file and the user folders: every module
  // keeps it, so that a change of language keeps the settings.
  EXPECT_EQ(language.Text(999), "Tovrek");
}

// Texts that are joined into longer messages carry their blanks at the
// joints; a translation keeps them where the English module has them, and
// holds the same numbers.
TEST_P(ShippedModules, KeepsTheEnglishNumbersAndTheBlanksAtTheJoints) {
  const auto english = TextsByNumber(ShippedModule());
  const auto texts = TextsByNumber(ShippedModule(GetParam()));
  for (const auto& [n, text] : english) {
    const auto it = texts.find(n);
    ASSERT_NE(it, texts.end()) << "text " << n << " is missing";
    const std::string& own = it->second;
    EXPECT_EQ(text.front() == ' ', !own.empty() && own.front() == ' ') << "leading blank of text " << n;
    EXPECT_EQ(text.back() == ' ', !own.empty() && own.back() == ' ') << "trailing blank of text " << n;
  }
  EXPECT_EQ(texts.size(), english.size());
}

INSTANTIATE_TEST_SUITE_P(Language, ShippedModules,
                         ::testing::Values("TovrekEnglish.mnu", "TovrekGerman.mnu"),
                         [](const ::testing::TestParamInfo<std::string>& module) {
                           return module.param.substr(6, module.param.size() - 10);
                         });

}  // namespace
}  // namespace tovrek
