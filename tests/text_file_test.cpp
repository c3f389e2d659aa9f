#include <gtest/gtest.h>

#include "store/item_line.h"
#include "store/items_file.h"
#include "store_fixture.h"

namespace tovrek {
namespace {

constexpr const char* kFile = "C:\\Tovrek\\notes.ini";
const std::string kMark = "\xEF\xBB\xBF";
// "Müller", "Привет" and "東京" in UTF-8; "Müller" in code page 1252.
const std::string kMuellerUtf8 = "M\xC3\xBCller";
const std::string kMuellerAnsi = "M\xFCller";
const std::string kPrivet = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";
const std::string kTokyo = "\xE6\x9D\xB1\xE4\xBA\xAC";

// One bar of eight slots as the program writes it, empty where not given.
std::vector<std::string> OneBar(std::vector<std::string> given) {
  given.resize(8, ItemLine(ClearedItem()));
  return given;
}

// --- reading and writing back -----------------------------------------------

struct StoredCase {
  const char* name;
  const char* path;
  std::string bytes;  // on disk
  std::string text;   // inside the program
};

class StoredFile : public ::testing::TestWithParam<StoredCase> {};

// The text is read as UTF-8 and a save of the same text puts back every
// byte, mark or not.
TEST_P(StoredFile, ReadsAsUtf8AndWritesBackByteForByte) {
  FakePlatform fake;
  fake.PutFile(GetParam().path, GetParam().bytes);
  std::string text;
  ASSERT_TRUE(fake.text.Read(GetParam().path, text));
  EXPECT_EQ(text, GetParam().text);
  fake.PutFile(GetParam().path, "");
  ASSERT_TRUE(fake.text.Write(GetParam().path, text));
  EXPECT_EQ(fake.FileContent(GetParam().path), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, StoredFile,
    ::testing::Values(StoredCase{"AnsiWithoutMark", kFile, kMuellerAnsi + ".exe\r\n\x80\x81\r\n",
                                 kMuellerUtf8 + ".exe\r\n\xE2\x82\xAC\xC2\x81\r\n"},
                      StoredCase{"Utf8WithMark", kFile, kMark + kPrivet + "\r\n" + kTokyo + "\r\n",
                                 kPrivet + "\r\n" + kTokyo + "\r\n"},
                      StoredCase{"MarkOnly", kFile, kMark, ""},
                      // A playlist of that name is UTF-8, and one without the mark keeps none.
                      StoredCase{"M3u8WithoutMark", "C:\\Music\\list.m3u8", kTokyo + ".wav\r\n", kTokyo + ".wav\r\n"},
                      StoredCase{"M3uIsAnsi", "C:\\Music\\list.m3u", kMuellerAnsi + ".wav\r\n",
                                 kMuellerUtf8 + ".wav\r\n"}),
    [](const auto& param) { return std::string(param.param.name); });

// A wrong mark loses nothing: what is not UTF-8 is taken as ANSI, and the
// save then writes it all as UTF-8.
TEST(StoredFile, BytesThatAreNotUtf8AfterTheMarkAreTakenAsAnsi) {
  FakePlatform fake;
  // "café" in code page 1252, an overlong "/", a cut-off sequence at the end.
  fake.PutFile(kFile, kMark + "caf\xE9 " + kPrivet + " \xC0\xAF " + kTokyo.substr(0, 2));
  std::string text;
  ASSERT_TRUE(fake.text.Read(kFile, text));
  EXPECT_EQ(text, "caf\xC3\xA9 " + kPrivet + " \xC3\x80\xC2\xAF \xC3\xA6\xC2\x9D");
  ASSERT_TRUE(fake.text.Write(kFile, text));
  EXPECT_EQ(fake.FileContent(kFile), kMark + text);
}

// --- leaving the code page ------------------------------------------------------

TEST(StoredFile, AnAnsiFileBecomesUtf8WithTheMarkOnlyWhenACharacterDoesNotFit) {
  FakePlatform fake;
  fake.PutFile(kFile, kMuellerAnsi + "\r\n");
  std::string text;
  ASSERT_TRUE(fake.text.Read(kFile, text));
  ASSERT_TRUE(fake.text.Write(kFile, text + "\xE2\x82\xAC\r\n"));  // the euro sign is in 1252
  EXPECT_EQ(fake.FileContent(kFile), kMuellerAnsi + "\r\n\x80\r\n");
  ASSERT_TRUE(fake.text.Write(kFile, text + kPrivet + "\r\n"));
  EXPECT_EQ(fake.FileContent(kFile), kMark + kMuellerUtf8 + "\r\n" + kPrivet + "\r\n");
  // From then on the file stays UTF-8, even where all would fit again.
  ASSERT_TRUE(fake.text.Write(kFile, "plain\r\n"));
  EXPECT_EQ(fake.FileContent(kFile), kMark + "plain\r\n");
}

TEST(StoredFile, ANewFileIsAnsiWhenEverythingFitsElseUtf8WithTheMark) {
  FakePlatform fake;
  ASSERT_TRUE(fake.text.Write("C:\\a.ini", kMuellerUtf8));
  ASSERT_TRUE(fake.text.Write("C:\\b.ini", kMuellerUtf8 + kTokyo));
  ASSERT_TRUE(fake.text.Write("C:\\c.m3u8", kTokyo));
  EXPECT_EQ(fake.FileContent("C:\\a.ini"), kMuellerAnsi);
  EXPECT_EQ(fake.FileContent("C:\\b.ini"), kMark + kMuellerUtf8 + kTokyo);
  EXPECT_EQ(fake.FileContent("C:\\c.m3u8"), kTokyo);
}

// A save that could not be written leaves the file as it was, and the file
// is not taken for UTF-8 by the next save.
TEST(StoredFile, AFailedSwitchLeavesTheFileAnsi) {
  FakePlatform fake;
  fake.PutFile(kFile, kMuellerAnsi);
  std::string text;
  ASSERT_TRUE(fake.text.Read(kFile, text));
  fake.files.failWrites = true;
  EXPECT_FALSE(fake.text.Write(kFile, kPrivet));
  EXPECT_EQ(fake.FileContent(kFile), kMuellerAnsi);
  fake.files.failWrites = false;
  ASSERT_TRUE(fake.text.Write(kFile, text + "!"));
  EXPECT_EQ(fake.FileContent(kFile), kMuellerAnsi + "!");
}

// --- the items file -------------------------------------------------------------

// A save that changes an ASCII caption of an ANSI items file leaves every
// other byte as it was, and the backup is written like the file.
TEST(StoredItems, AnAnsiItemsFileKeepsItsBytesWhereNothingChanged) {
  StoreFixture f;
  f.fake.files.CreateFolder(kUserFolder);
  f.t->items.Init(1);
  std::vector<std::string> lines =
      OneBar({ProgramLine("Old", "C:\\Tools\\M\xFCller.exe"), ProgramLine("Euro \x80", "C:\\e.exe")});
  f.fake.PutFile(kItemsFile, JoinLines(lines));
  LeesTovrekini(*f.t, 0, "");
  EXPECT_EQ(f.t->items[1].Programma, "C:\\Tools\\" + kMuellerUtf8 + ".exe");
  EXPECT_EQ(f.fake.FileContent(kBackupFile), JoinLines(lines));
  f.t->items[1].Tooltip = "New";
  SaveItems(*f.t, 0);
  lines[0] = ProgramLine("New", "C:\\Tools\\M\xFCller.exe");
  EXPECT_EQ(f.fake.FileContent(kItemsFile), JoinLines(lines));
}

// A name of 259 wide characters (the longest a path's last part may be)
// passes through a UTF-8 items file whole, and a caption outside the code
// page turns an ANSI file into UTF-8 at the save.
TEST(StoredItems, LongWideNamesPassWholeAndSwitchTheFileToUtf8) {
  StoreFixture f;
  f.fake.files.CreateFolder(kUserFolder);
  f.t->items.Init(1);
  std::string longName;
  for (int k = 0; k < 259; ++k) longName += k % 2 ? kPrivet.substr(0, 2) : kTokyo.substr(0, 3);
  std::vector<std::string> lines = OneBar({ProgramLine(kPrivet, "C:\\" + longName)});
  f.fake.PutFile(kItemsFile, kMark + JoinLines(lines));
  LeesTovrekini(*f.t, 0, "");
  EXPECT_EQ(f.t->items[1].Tooltip, kPrivet);
  EXPECT_EQ(f.t->items[1].Programma, "C:\\" + longName);
  SaveItems(*f.t, 0);
  EXPECT_EQ(f.fake.FileContent(kItemsFile), kMark + JoinLines(lines));

  f.fake.PutFile(kItemsFile, JoinLines(OneBar({ProgramLine("Plain", "C:\\p.exe")})));
  LeesTovrekini(*f.t, 0, "");
  f.t->items[2].Tooltip = kTokyo;
  f.t->items[2].Programma = "C:\\" + kTokyo + ".exe";
  SaveItems(*f.t, 0);
  lines = OneBar({ProgramLine("Plain", "C:\\p.exe"), ItemLine(f.t->items[2])});
  EXPECT_EQ(f.fake.FileContent(kItemsFile), kMark + JoinLines(lines));
  LeesTovrekini(*f.t, 0, "");
  EXPECT_EQ(f.t->items[2].Programma, "C:\\" + kTokyo + ".exe");
}

}  // namespace
}  // namespace tovrek
