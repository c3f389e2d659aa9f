#include <gtest/gtest.h>

#include "core/utf16_text.h"

namespace tovrek {
namespace {

struct Case {
  const char* name;
  std::string utf8;
  std::u16string utf16;
};

TEST(Utf16Text, WellFormedTextGoesBothWays) {
  const Case cases[] = {
      {"ascii", "Tovrek.exe", u"Tovrek.exe"},
      {"two bytes", "M\xC3\xBCller", u"M\u00FCller"},
      {"three bytes", "\xE6\x9D\xB1\xE4\xBA\xAC", u"\u6771\u4EAC"},
      {"four bytes, a surrogate pair", "\xF0\x9F\x8E\xB5", u"\xD83C\xDFB5"},
      {"the highest code point", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
      {"empty", "", u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16) << c.name;
    EXPECT_EQ(Utf8FromUtf16(c.utf16), c.utf8) << c.name;
  }
}

TEST(Utf16Text, BytesThatAreNotUtf8BecomeOneStandInEach) {
  const Case cases[] = {
      {"an ANSI byte", "M\xFCller", u"M\uFFFDller"},
      {"a stray continuation byte", "a\x80z", u"a\uFFFDz"},
      {"cut short at the end", "ab\xE6\x9D", u"ab\uFFFD\uFFFD"},
      {"an overlong form", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"an encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16) << c.name;
}

TEST(Utf16Text, LoneSurrogatesBecomeStandIns) {
  EXPECT_EQ(Utf8FromUtf16(u"a\xD800z"), "a\xEF\xBF\xBDz");
  EXPECT_EQ(Utf8FromUtf16(u"\xDC00"), "\xEF\xBF\xBD");
  EXPECT_EQ(Utf8FromUtf16(u"\xD83C"), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace tovrek
