// The fake's own failure modes, which the failure tests of the program
// rely on: each must refuse what it says it refuses.
#include <gtest/gtest.h>

#include "fake/fake_platform.h"

namespace tovrek {
namespace {

constexpr const char* kFile = "C:\\Data\\a.txt";
constexpr const char* kOther = "C:\\Data\\b.txt";

TEST(FakeFiles, AFullDiskRefusesCopiesToo) {
  FakePlatform fake;
  fake.PutFile(kFile, "a");
  fake.files.failWrites = true;
  EXPECT_FALSE(fake.files.Copy(kFile, kOther));
  EXPECT_FALSE(fake.files.Exists(kOther));
}

TEST(FakeFiles, AReadOnlyFolderReadsButTakesNothing) {
  FakePlatform fake;
  fake.PutFile(kFile, "a");
  fake.PutFile("C:\\Elsewhere\\c.txt", "c");
  fake.files.readOnly = {"C:\\Data"};
  std::string content;
  EXPECT_TRUE(fake.files.ReadAll(kFile, content));
  EXPECT_EQ(content, "a");
  EXPECT_FALSE(fake.files.WriteAll(kFile, "b"));
  EXPECT_FALSE(fake.files.WriteAll(kOther, "b"));
  EXPECT_FALSE(fake.files.Copy("C:\\Elsewhere\\c.txt", kOther));
  EXPECT_FALSE(fake.files.Delete(kFile));
  EXPECT_FALSE(fake.files.CreateFolder("C:\\Data\\sub"));
  EXPECT_EQ(fake.FileContent(kFile), "a");
  // Copying out of it and writing beside it still work.
  EXPECT_TRUE(fake.files.Copy(kFile, "C:\\Elsewhere\\a.txt"));
  EXPECT_TRUE(fake.files.WriteAll("C:\\DataTwo.txt", "x"));
}

// A tick that sleeps longer than its own interval.
class SlowTick : public TimerSink {
 public:
  explicit SlowTick(FakeClock& clock) : clock_(clock) {}
  void OnTimer(TimerId) override {
    ++ticks;
    clock_.Sleep(200);
  }
  int ticks = 0;

 private:
  FakeClock& clock_;
};

TEST(FakeClock, AdvanceReturnsWhenATickSleepsPastItsInterval) {
  FakePlatform fake;
  SlowTick sink(fake.clock);
  fake.clock.SetSink(&sink);
  fake.clock.Start(TimerId::Poll, 50);
  const int64_t start = fake.clock.nowMs;
  fake.clock.Advance(1000);
  EXPECT_GE(fake.clock.nowMs, start + 1000);
  EXPECT_GE(sink.ticks, 4);
  EXPECT_LE(sink.ticks, 6);
}

}  // namespace
}  // namespace tovrek
