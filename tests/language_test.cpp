#include <gtest/gtest.h>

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
  LanguageModule language(fake.files);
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
                      LookupCase{"12  spaced  \r\n", 12, " spaced  "}));

TEST(Language, PaddedTextTrimsThenPads) {
  FakePlatform fake;
  fake.PutFile("C:\\m.mnu", "12  spaced  \r\n13 \r\n");
  LanguageModule language(fake.files);
  language.SetFile("C:\\m.mnu");
  EXPECT_EQ(language.PaddedText(12), " spaced ");
  EXPECT_EQ(language.PaddedText(13), "  ");
  EXPECT_EQ(language.PaddedText(14), "  ");
}

TEST(Language, UnreadableModuleGivesEmptyTextsAndIsTriedAgain) {
  FakePlatform fake;
  LanguageModule language(fake.files);
  language.SetFile("C:\\missing.mnu");
  EXPECT_EQ(language.Text(10), "");
  fake.PutFile("C:\\missing.mnu", "10 Later\r\n");
  EXPECT_EQ(language.Text(10), "Later");
}

TEST(Language, CacheIsKeptUntilTheFileChanges) {
  FakePlatform fake;
  fake.PutFile("C:\\m.mnu", "10 First\r\n");
  LanguageModule language(fake.files);
  language.SetFile("C:\\m.mnu");
  EXPECT_EQ(language.Text(10), "First");
  fake.PutFile("C:\\m.mnu", "10 Edited\r\n");
  EXPECT_EQ(language.Text(10), "First");  // edits show after the next choice
  language.ClearCache();
  EXPECT_EQ(language.Text(10), "Edited");
}

}  // namespace
}  // namespace tovrek
