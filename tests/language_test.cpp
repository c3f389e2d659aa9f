#include <gtest/gtest.h>

#include <cstdlib>

#include "core/language.h"
#include "fixture.h"

namespace tovrek {
namespace {

struct LookupCase {
  const char* module;
  int16_t number;
  const char* expected;
};

class LookupRule : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LookupRule, FindsFirstOccurrenceAndSkipsOneCharacter) {
  FakePlatform fake;
  fake.PutFile("C:\\m.mnu", GetParam().module);
  LanguageModule language(fake.text);
  language.SetFile("C:\\m.mnu");
  EXPECT_EQ(language.Text(GetParam().number), GetParam().expected);
}

constexpr const char* kThreeLines = "9 Cancel\r\n10 Guest\r\n11 Main\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, LookupRule,
    ::testing::Values(LookupCase{kThreeLines, 10, "Guest"}, LookupCase{kThreeLines, 11, "Main"},
                      // "1" is found first inside "10": one character skipped after it.
                      LookupCase{kThreeLines, 1, " Guest"}, LookupCase{kThreeLines, 2, ""},
                      LookupCase{kThreeLines, 9, "Cancel"},
                      // The last line without a CR is never found.
                      LookupCase{"9 Cancel\r\n10 Guest", 10, ""},
                      // With no line 7 but a line 70, text 7 is line 70 with its separator.
                      LookupCase{"70 Seventy\r\n", 7, " Seventy"},
                      // Blanks are kept as they stand.
                      LookupCase{"12  spaced  \r\n", 12, " spaced  "},
                      // A module without the mark is ANSI (code page 1252 here), one
                      // with it UTF-8, for a language outside the code page.
                      LookupCase{"5 L\xF6schen\r\n", 5, "L\xC3\xB6schen"},
                      LookupCase{"\xEF\xBB\xBF" "5 \xD0\x9F\xD1\x80\xD0\xB8\r\n", 5, "\xD0\x9F\xD1\x80\xD0\xB8"}));

TEST(Language, PaddedTextTrimsThenPads) {
  FakePlatform fake;
  fake.PutFile("C:\\m.mnu", "12  spaced  \r\n13 \r\n");
  LanguageModule language(fake.text);
  language.SetFile("C:\\m.mnu");
  EXPECT_EQ(language.PaddedText(12), " spaced ");
  EXPECT_EQ(language.PaddedText(13), "  ");
  EXPECT_EQ(language.PaddedText(14), "  ");
}

TEST(Language, UnreadableModuleGivesEmptyTextsAndIsTriedAgain) {
  FakePlatform fake;
  LanguageModule language(fake.text);
  language.SetFile("C:\\missing.mnu");
  EXPECT_EQ(language.Text(10), "");
  fake.PutFile("C:\\missing.mnu", "10 Later\r\n");
  EXPECT_EQ(language.Text(10), "Later");
}

TEST(Language, CacheIsKeptUntilTheFileChanges) {
  FakePlatform fake;
  fake.PutFile("C:\\m.mnu", "10 First\r\n");
  LanguageModule language(fake.text);
  language.SetFile("C:\\m.mnu");
  EXPECT_EQ(language.Text(10), "First");
  fake.PutFile("C:\\m.mnu", "10 Edited\r\n");
  EXPECT_EQ(language.Text(10), "First");  // edits show after the next choice
  language.ClearCache();
  EXPECT_EQ(language.Text(10), "Edited");
}

// The lookup as a walk over the module: the first occurrence of the digits
// anywhere, one character skipped, up to the next CR. The index must give
// exactly this for every number.
std::string WalkedText(const std::string& module, int16_t n) {
  const std::string key = std::to_string(std::abs(static_cast<int>(n)));
  const size_t p = module.find(key);
  if (p == std::string::npos) return {};
  const size_t e = module.find('\r', p);
  if (e == std::string::npos) return {};
  const size_t start = p + key.size() + 1;
  if (start >= e) return {};
  return module.substr(start, e - start);
}

void ExpectSameAsWalk(const std::string& module) {
  FakePlatform fake;
  fake.PutFile("C:\\m.mnu", module);
  LanguageModule language(fake.text);
  language.SetFile("C:\\m.mnu");
  int differences = 0;
  for (int n = -32768; n <= 32767 && differences < 5; ++n) {
    const int16_t number = static_cast<int16_t>(n);
    const std::string expected = WalkedText(module, number);
    const std::string got = language.Text(number);
    if (got != expected) {
      ++differences;
      ADD_FAILURE() << "text " << n << ": \"" << got << "\" instead of \"" << expected << "\"";
    }
  }
}

TEST(Language, IndexGivesTheWalksResultForEveryNumberOfTheShippedModule) { ExpectSameAsWalk(ShippedModule()); }

TEST(Language, IndexGivesTheWalksResultForEveryNumberOfOddModules) {
  const char* const modules[] = {
      "",                                              // nothing at all
      "10 Ten",                                        // no CR anywhere
      "10 Ten\n11 Eleven\n",                          // LF only
      "0 Zero\r\n007 Bond\r\n05 Five\r\n",           // leading zeros are no keys of their own
      "1234567 long run\r\n32768 max\r\n32767 top\r\n",  // runs longer than any number
      "5 Cancel 12 inside\r\n12 Twelve\r\n3\r\n",     // numbers inside a text, a number with no text
      "20 Twenty\r\n2\r\r\n99999\r\n",                // a text of one CR, a number too large
      "abc\r\n\r\n42\r42 Answer\r\n7",                 // a CR right after the digits, digits at the end
      "-12 minus\r\n12a\r\n",                          // a sign is just a character
  };
  for (const char* module : modules) {
    SCOPED_TRACE(module);
    ExpectSameAsWalk(module);
  }
}

}  // namespace
}  // namespace tovrek
