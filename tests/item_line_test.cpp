/*
 * Checks how an item becomes one line of text, with `><` between the fields, and how it is read
 * back. kFullLine and FullItem hold the same values as text and as a struct, so writer and reader
 * are each held against a constant and not just against each other. The ParseCase rows feed short,
 * padded or odd lines to the reader over a prepared item, which shows what a line changes and what
 * it leaves alone.
 */
#include <gtest/gtest.h>

#include "store/item_line.h"

namespace tovrek {
namespace {

// A line of all 16 fields, for the cases that change one of them.
constexpr const char* kFullLine =
    "Editor><C:\\Apps\\ed.exe><-n><C:\\Icons\\ed.ico><3><C:\\Work><2><1><0><1><0><4><0><3><C:\\s.wav><LWRWSCAK";

// Fields not set here keep their ClearedItem value, which is why the ninth, eleventh and
// thirteenth fields of kFullLine are 0. A value changed here needs the same change in kFullLine.
Item FullItem() {
  Item i = ClearedItem();
  i.Tooltip = "Editor";
  i.Programma = "C:\\Apps\\ed.exe";
  i.Parameters = "-n";
  i.Icoon = "C:\\Icons\\ed.ico";
  i.IcoonIndex = 3;
  i.Werkmap = "C:\\Work";
  i.StartMode = 2;
  i.Actief = 1;
  i.Gebruiker = 1;
  i.Resolutie = 4;
  i.Diepte = 3;
  i.Geluid = "C:\\s.wav";
  i.Sneltoets = "LWRWSCAK";
  return i;
}

void ExpectSameItem(const Item& a, const Item& b) {
  EXPECT_EQ(ItemLine(a), ItemLine(b));
  EXPECT_EQ(a.Sneltoets, b.Sneltoets);
}

TEST(ItemLine, WritesTheSixteenFieldsInFileOrder) {
  EXPECT_EQ(ItemLine(FullItem()), kFullLine);
  EXPECT_EQ(ItemLine(ClearedItem()), "><><><><0><><1><0><0><0><0><0><0><0><><        ");
}

TEST(ItemLine, ReadsBackWhatItWrote) {
  Item back = ClearedItem();
  EXPECT_TRUE(ParseItemLine(kFullLine, back));
  ExpectSameItem(back, FullItem());
  // The empty item's line ends in blanks, which the reader trims away.
  Item empty = FullItem();
  // `empty` starts out full, so the line's empty fields have to overwrite old values. Sneltoets
  // must return to eight blanks although trimming has taken them off the line.
  EXPECT_FALSE(ParseItemLine(ItemLine(ClearedItem()), empty));
  ExpectSameItem(empty, ClearedItem());
}

// Each case parses `line` over a cleared item and checks one outcome.
struct ParseCase {
  const char* name;
  const char* line;
  void (*check)(const Item&);
};

class ParseEdges : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseEdges, Parse) {
  Item i = ClearedItem();
  // Werkmap is the sixth field: a line that stops before it must leave "earlier" in place.
  i.Werkmap = "earlier";
  ParseItemLine(GetParam().line, i);
  GetParam().check(i);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ParseEdges,
    ::testing::Values(
        // Caption, one separator, program: the program has no separator
        // after it, so it is not taken; the rest keeps its values.
        ParseCase{"CaptionAndPath", "Notes><C:\\notes.exe",
                  [](const Item& i) {
                    EXPECT_EQ(i.Tooltip, "Notes");
                    EXPECT_EQ(i.Programma, "");
                    EXPECT_EQ(i.Werkmap, "earlier");
                    EXPECT_EQ(i.StartMode, 1);
                  }},
        ParseCase{"EmptyProgramForcesNormalStart", "A><><p><i><0><w><3><1",
                  [](const Item& i) {
                    // The seventh field asks for 3, but the second field, the program, is empty,
                    // and that sets StartMode to 1.
                    EXPECT_EQ(i.StartMode, 1);
                    EXPECT_EQ(i.Actief, 1);  // the last digit field needs no separator
                    EXPECT_EQ(i.Werkmap, "w");
                  }},
        ParseCase{"ProgramKeepsItsStartMode", "A><p><><><0><><3><",
                  [](const Item& i) { EXPECT_EQ(i.StartMode, 3); }},
        ParseCase{"SevenCharacterHotKey", "A><p><><><0><><1><0><0><0><0><0><0><0><><    SCK",
                  [](const Item& i) { EXPECT_EQ(i.Sneltoets, "    SCK "); }},
        ParseCase{"HotKeyBeyondEightIgnored", "A><p><><><0><><1><0><0><0><0><0><0><0><><LWRWSCAKXYZ><more",
                  [](const Item& i) { EXPECT_EQ(i.Sneltoets, "LWRWSCAK"); }},
        ParseCase{"TextsTrimmedDigitFieldsFirstCharacter",
                  "  Cap  ><  p  ><><><  7 ><><29><x><><1",
                  [](const Item& i) {
                    EXPECT_EQ(i.Tooltip, "Cap");
                    EXPECT_EQ(i.Programma, "p");
                    EXPECT_EQ(i.IcoonIndex, 7);
                    // The field holds 29 and only its first character counts, which gives 2. The x
                    // in the next field is no digit and gives 0.
                    EXPECT_EQ(i.StartMode, 2);
                    EXPECT_EQ(i.Actief, 0);
                    EXPECT_EQ(i.VraagParameters, 0);
                    EXPECT_EQ(i.Gebruiker, 1);
                  }},
        ParseCase{"IconIndexHalvesToEven", "A><p><><><2.5><", [](const Item& i) { EXPECT_EQ(i.IcoonIndex, 2); }},
        ParseCase{"IconIndexNegative", "A><p><><><-3.5><", [](const Item& i) { EXPECT_EQ(i.IcoonIndex, -4); }},
        ParseCase{"IconIndexTooLargeKeepsValue", "A><p><><><40000><",
                  [](const Item& i) { EXPECT_EQ(i.IcoonIndex, 0); }},
        ParseCase{"SoundNeedsItsSeparator", "A><p><><><0><><1><0><0><0><0><0><0><0><C:\\s.wav",
                  [](const Item& i) {
                    // The line reaches the fifteenth field, but no `><` follows it, so its text is
                    // not taken. A digit field at the end of a line is.
                    EXPECT_EQ(i.Geluid, "");
                    EXPECT_EQ(i.Sneltoets, "        ");
                  }},
        ParseCase{"SpacerBeforeDepth", "A><><><><0><><1><0><0><0><0><5><1><2><><",
                  [](const Item& i) {
                    EXPECT_EQ(i.Resolutie, 5);
                    EXPECT_EQ(i.Spatie, 1);
                    EXPECT_EQ(i.Diepte, 2);
                  }}),
    [](const ::testing::TestParamInfo<ParseCase>& p) { return std::string(p.param.name); });

TEST(ItemLine, FactsTellWhatTheLineGave) {
  Item i = ClearedItem();
  ItemLineFacts facts;
  EXPECT_TRUE(ParseItemLine("A><p><><><0><><1><0><0><0><0><0><1><0><><", i, &facts));
  EXPECT_TRUE(facts.programmaSet);
  EXPECT_TRUE(facts.spacerSet);
  // A program that the line does not reach is not counted, even when the
  // item held one before.
  EXPECT_FALSE(ParseItemLine("B><q", i, &facts));
  // `facts` still holds true from the first call, so the parser has to reset it and not just set
  // it.
  EXPECT_FALSE(facts.programmaSet);
  EXPECT_EQ(i.Programma, "p");
}

// No text reaches the file in a form that shifts the fields or the lines.
TEST(ItemLine, WriterGuardsSeparatorsLineEndsAndCommentCaptions) {
  Item i = FullItem();
  i.Tooltip = ";-) a><b";
  i.Parameters = "x><y\r\nz";
  i.Geluid = "><";
  const std::string line = ItemLine(i);
  EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
  EXPECT_FALSE(IsItemComment(line));
  Item back = ClearedItem();
  ParseItemLine(line, back);
  // A leading semicolon would turn the whole line into a comment, so it becomes a comma. A blank
  // splits each `><`, and the carriage return and the line feed become one blank each.
  EXPECT_EQ(back.Tooltip, ",-) a> <b");
  EXPECT_EQ(back.Parameters, "x> <y  z");
  EXPECT_EQ(back.Geluid, "> <");
  EXPECT_EQ(back.Sneltoets, i.Sneltoets);
  EXPECT_EQ(back.Programma, i.Programma);
  // Texts next to the separator but not forming one pass unchanged.
  i = FullItem();
  i.Tooltip = "a>";
  i.Programma = "<b>";
  back = ClearedItem();
  ParseItemLine(ItemLine(i), back);
  // The line starts with `a>><<b>><`. The first `><` begins at the second `>`, which leaves "a>"
  // as the caption, and the next one comes after "<b>".
  EXPECT_EQ(back.Tooltip, "a>");
  EXPECT_EQ(back.Programma, "<b>");
}

TEST(ItemLine, CheckFieldTextNamesTheProblem) {
  EXPECT_EQ(CheckFieldText("a><b", false), FieldTextProblem::HoldsSeparator);
  EXPECT_EQ(CheckFieldText("a\nb", false), FieldTextProblem::HoldsLineEnd);
  EXPECT_EQ(CheckFieldText("  ;x", true), FieldTextProblem::CommentCaption);
  EXPECT_EQ(CheckFieldText(";x", false), FieldTextProblem::None);
  EXPECT_EQ(CheckFieldText("a> <b", true), FieldTextProblem::None);
}

TEST(ItemLine, CommentLines) {
  EXPECT_TRUE(IsItemComment(""));
  EXPECT_TRUE(IsItemComment("   "));
  EXPECT_TRUE(IsItemComment("  ; bar 2"));
  // An empty item still takes up a slot. If its line passed for a comment, the items after it
  // would move up.
  EXPECT_FALSE(IsItemComment("><><"));
}

}  // namespace
}  // namespace tovrek
