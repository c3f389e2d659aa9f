// Animated cursors: the check of their chunks against the file, and the
// bar's cursor from the options, which a damaged file must not reach the
// system's loader as.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/text_helpers.h"
#include "desktop/animated_cursor.h"
#include "fixture.h"
#include "store/options_file.h"

namespace tovrek {
namespace {

// Four bytes, lowest first, as RIFF files store their numbers: 36 becomes 24 00 00 00 in
// hexadecimal.
std::string U32(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// The size field leaves out both the 8 byte head and the padding byte that keeps chunks at even
// offsets. Five bytes of data give 4 + 4 + 5 + 1 = 14 bytes with a size of 5.
std::string Chunk(const std::string& id, const std::string& data) {
  return id + U32(static_cast<uint32_t>(data.size())) + data + (data.size() % 2 ? std::string(1, '\0') : "");
}

// A cursor file of one 32 x 32 image of `imageBytes` bytes at `offset`.
std::string Cursor(uint32_t imageBytes = 40, uint32_t offset = 22) {
  // The explicit lengths keep the zero bytes, at which a plain literal would stop. A 6 byte head
  // and one 16 byte directory entry put the image at 22, and the file is 62 bytes long whatever
  // the arguments claim.
  std::string s("\0\0\2\0\1\0", 6);
  s += std::string("\x20\x20\0\0\0\0\0\0", 8) + U32(imageBytes) + U32(offset);
  return s + std::string(40, '\x11');
}

// By default a valid animation: three steps show frames 0, 1 and 0 again, each with its own rate.
// A test changes one part and leaves the header's counts to disagree with it.
struct AniParts {
  uint32_t frames = 2, steps = 3;
  std::vector<std::string> icons{Cursor(), Cursor()};
  std::string sequence = U32(0) + U32(1) + U32(0);
  std::string rates = U32(10) + U32(10) + U32(10);
  std::string extra;  // chunks after the frames
};

std::string Ani(const AniParts& p) {
  // The fields add up to the 36 bytes that the first of them states: 5 x 4 for the numbers and 16
  // more.
  std::string header = U32(36) + U32(p.frames) + U32(p.steps) + std::string(20, '\0') + U32(1);
  std::string frames = "fram";
  for (const std::string& icon : p.icons) frames += Chunk("icon", icon);
  // The INFO list comes before the frames and has the same chunk name, so a check must tell the
  // two lists apart by their type.
  std::string body = "ACON" + Chunk("LIST", "INFO" + Chunk("INAM", "Hand")) + Chunk("anih", header);
  if (!p.rates.empty()) body += Chunk("rate", p.rates);
  if (!p.sequence.empty()) body += Chunk("seq ", p.sequence);
  body += Chunk("LIST", frames) + p.extra;
  // The RIFF size counts from the "ACON" on, 8 bytes less than the file.
  return "RIFF" + U32(static_cast<uint32_t>(body.size())) + body;
}

TEST(AnimatedCursorCheck, AWholeFilePassesAndEveryCutOneFails) {
  const std::string whole = Ani({});
  EXPECT_TRUE(AnimatedCursorIsWhole(whole));
  // Some of these cuts fall exactly between two chunks, where what is left is well formed and only
  // the RIFF size shows the loss.
  for (size_t n = 0; n < whole.size(); ++n) EXPECT_FALSE(AnimatedCursorIsWhole(whole.substr(0, n))) << n;
}

TEST(AnimatedCursorCheck, SizesThatPassTheirPlaceFail) {
  const auto with = [](auto change) {
    AniParts p;
    change(p);
    return Ani(p);
  };
  std::string longRiff = Ani({});
  // The whole file's length is 8 too many for this field, so the claim passes the end by just the
  // head.
  longRiff.replace(4, 4, U32(static_cast<uint32_t>(longRiff.size())));
  std::string overlongChunk = Ani({});
  const size_t rate = overlongChunk.find("rate");
  overlongChunk.replace(rate + 4, 4, U32(4000));
  // Each file differs from a valid one in the way its name says. The moved image, for example,
  // would end at 30 + 40 = 70 in a 62 byte icon, and "junk" is a chunk name with no size after it.
  const struct {
    const char* what;
    std::string file;
    bool whole;
  } cases[] = {
      {"no sequence and no rates", with([](AniParts& p) { p.sequence.clear(); p.rates.clear(); }), true},
      {"more frames than icons", with([](AniParts& p) { p.frames = 3; }), false},
      {"no frame at all", with([](AniParts& p) { p.frames = 0; p.icons.clear(); p.sequence.clear(); }), false},
      {"a step naming a frame that is not there", with([](AniParts& p) { p.sequence = U32(0) + U32(2) + U32(0); }), false},
      {"fewer steps than the header counts", with([](AniParts& p) { p.sequence = U32(0) + U32(1); }), false},
      {"fewer rates than steps", with([](AniParts& p) { p.rates = U32(10); }), false},
      {"an image past its icon", with([](AniParts& p) { p.icons[1] = Cursor(40, 30); }), false},
      {"an icon without images", with([](AniParts& p) { p.icons[0] = std::string("\0\0\2\0\0\0", 6); }), false},
      {"a chunk cut short at the end", with([](AniParts& p) { p.extra = "junk"; }), false},
      {"a RIFF size past the file", longRiff, false},
      {"a chunk size past the file", overlongChunk, false},
      {"a plain cursor file", Cursor(), false},
  };
  for (const auto& c : cases) EXPECT_EQ(AnimatedCursorIsWhole(c.file), c.whole) << c.what;
}

class BarCursorFile : public ::testing::Test, public TovrekFixture {
 public:
  BarCursorFile() {
    fake.PutFile(kTestModule, SmallModule());
    t->language.SetFile(kTestModule);
    t->core.AppFolder = kAppFolder;
    t->paths.UserFolder = "C:\\Tovrek\\Anna (Tovrek)";
    t->paths.ItemsFile = "C:\\Tovrek\\Anna (Tovrek)\\Games.ini";
    fake.files.CreateFolder(t->paths.UserFolder);
    ResetOptions(*t);
  }
  // Reads options whose cursor line names `path`.
  void ReadWithCursor(const std::string& path) {
    // Starts from the default options so that only the cursor line differs, and resets before
    // reading so that nothing is left from an earlier case.
    std::vector<std::string> lines = DefaultOptionLines(*t);
    lines[25] = path;
    fake.PutFile("C:\\Tovrek\\Anna (Tovrek)\\Tovrek.cfg", JoinLines(lines));
    ResetOptions(*t);
    LeesTovrek(*t);
  }
};

// A cut or damaged animated cursor is forgotten like a missing one, before
// the system's loader sees it; a whole one loads.
TEST_F(BarCursorFile, ADamagedAnimatedCursorGivesTheStandardPointer) {
  const std::string whole = Ani({});
  const struct {
    const char* path;
    std::string content;
    bool loads;
  } cases[] = {
      {"C:\\hand.ani", whole, true},
      {"C:\\cut.ani", whole.substr(0, whole.size() - 30), false},
      {"C:\\named.cur", whole.substr(0, whole.size() - 30), false},
  };
  for (const auto& c : cases) {
    fake.PutFile(c.path, c.content);
    // The fake loader would accept each of these files, so a missing cursor can only come from the
    // check before it. The damaged .cur shows that the content decides, not the extension.
    fake.windows.cursorFiles[c.path] = 77;
    fake.log.calls.clear();
    ReadWithCursor(c.path);
    EXPECT_EQ(t->bar.CustomCursor, c.loads ? 77u : 0u) << c.path;
    EXPECT_EQ(t->options.Muiswijzer, c.loads ? c.path : "") << c.path;
    EXPECT_EQ(fake.log.Contains(std::string("LoadCursorFromFile ") + c.path), c.loads) << c.path;
    // The next case starts without a cursor, so the handle it finds is its own result.
    t->bar.CustomCursor = 0;
  }
}

}  // namespace
}  // namespace tovrek
