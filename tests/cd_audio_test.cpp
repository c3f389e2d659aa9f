// The audio CD: the exact MCI strings of each action, the mode, the disc
// test, eject and the drive submenu.
#include <gtest/gtest.h>

#include "media/cd_audio.h"
#include "media/media_command.h"
#include "media/media_status.h"
#include "media/play_media.h"
#include "media_fixture.h"

namespace tovrek {
namespace {

using Strings = std::vector<std::string>;

// Each CdCommand in these tests sends these three lines before its own, even Stop. The door
// commands send only the first of them, so it is also used alone as kOpening[0].
const Strings kOpening = {"open D:\\ Type cdaudio Alias cd wait shareable", "set cd time format tmsf wait",
                          "status cd number of tracks wait"};

// Copies `head` before appending, so kOpening stays as it is and calls can be nested to build
// longer sequences.
Strings After(const Strings& head, const Strings& tail) {
  Strings all = head;
  all.insert(all.end(), tail.begin(), tail.end());
  return all;
}

class CdAudio : public ::testing::Test, public MediaFixture {
 public:
  // The replies stay in the fake until they are overwritten, so a loop over cases must call this
  // again for each one.
  void Disc(const std::string& tracks, const std::string& position) {
    fake.media.replies["status cd number of tracks wait"] = {0, tracks};
    fake.media.replies["status cd position"] = {0, position};
  }
};

// The whole string is compared, so both blanks before the 3 count. The position can stay empty
// because PlayFrom never asks for it.
TEST_F(CdAudio, PlayFromSendsTheTrackWithTwoBlanksAfterTheOpening) {
  Disc("12", "");
  int16_t track = 3;
  CdCommand(*t, CdAction::PlayFrom, track);
  EXPECT_EQ(Commands(), After(kOpening, {"play cd from  3"}));
  EXPECT_TRUE(t->music.CdActive);
}

// The current track is the first field of the position. Previous goes back a whole track even when
// the current one has been playing for a while: at 04:00:10:00 it starts 3, not 4 again.
TEST_F(CdAudio, NextAndPreviousWrapAroundTheDisc) {
  struct Case {
    CdAction action;
    std::string position;
    int16_t started;
  } cases[] = {
      {CdAction::Next, "05:02:00:00", 1},      // the last track: track 1 next
      {CdAction::Previous, "01:00:10:00", 5},  // track 1: the last one before it
      {CdAction::Next, "02:00:10:00", 3},
      {CdAction::Previous, "04:00:10:00", 3},
  };
  for (const Case& c : cases) {
    Disc("05", c.position);
    ClearCommands();
    // The command writes the track it started back into this variable. In the first case that is
    // 1, the same as the start value, so there only the play command below proves the wrap from 5
    // to 1.
    int16_t track = 1;
    CdCommand(*t, c.action, track);
    EXPECT_EQ(track, c.started) << c.position;
    EXPECT_EQ(Commands(), After(kOpening, {"status cd position", "play cd from  " + std::to_string(c.started)}));
  }
}

TEST_F(CdAudio, PauseResumeAndStop) {
  Disc("05", "");
  const struct {
    CdAction action;
    Strings sent;
    bool active;
  } cases[] = {
      {CdAction::Pause, {"pause cd"}, true},
      {CdAction::Resume, {"play cd"}, true},
      {CdAction::Stop, {"stop cd wait", "Close cd"}, false},
  };
  for (const auto& c : cases) {
    ClearCommands();
    // Starts from the opposite of the expected flag, so that a command which leaves it alone
    // fails.
    t->music.CdActive = !c.active;
    CdCommand(*t, c.action);
    EXPECT_EQ(Commands(), After(kOpening, c.sent));
    EXPECT_EQ(t->music.CdActive, c.active);
  }
  // A closed alias answers nothing: the mode is empty.
  fake.media.replies.clear();
  EXPECT_EQ(CdMode(*t), "");
}

// The position decides what "stopped" means: 02:00:00:00 is the very start of track 2 and gives an
// empty mode, 02:01:10:00 is 1:10 into it and gives "paused". "playing" is passed on whatever the
// position.
TEST_F(CdAudio, ModeAtATrackStartIsEmptyAndAStoppedDiscElsewhereIsPaused) {
  const struct {
    std::string mode, position, expected;
  } cases[] = {
      {"stopped", "02:00:00:00", ""},
      {"stopped", "02:01:10:00", "paused"},
      {"playing", "02:01:10:00", "playing"},
      {"playing", "", "playing"},
  };
  for (const auto& c : cases) {
    fake.media.replies["status cd mode"] = {0, c.mode};
    fake.media.replies["status cd position"] = {0, c.position};
    EXPECT_EQ(CdMode(*t), c.expected) << c.mode << " at " << c.position;
  }
}

// Both conditions must hold. The reply counts in either case of letters, and an empty one means no
// disc.
TEST_F(CdAudio, AnAudioCdNeedsTrack01AndMediaPresent) {
  const struct {
    bool track01;
    std::string present;
    bool expected;
  } cases[] = {{false, "true", false}, {true, "TRUE", true}, {true, "false", false}, {true, "", false}};
  for (const auto& c : cases) {
    // The fake disk is shared by all cases, so the file is put or removed for each one.
    if (c.track01)
      fake.PutFile("D:\\Track01.cda", "RIFF");
    else
      fake.files.Delete("D:\\Track01.cda");
    fake.media.replies["status cd media present"] = {0, c.present};
    EXPECT_EQ(CheckAudioCd(*t), c.expected) << c.track01 << " " << c.present;
  }
}

TEST_F(CdAudio, EjectDuringTheRandomCdSequenceStopsThePlaylistTimerFirst) {
  t->music.SequenceName = "D:\\track01.cda";
  fake.clock.Start(TimerId::Playlist, 500);
  // Starts as true, so the test also fails when the door command is never sent.
  bool timerOnAtDoor = true;
  // Looks at the timer at the moment the door opens; a check after the eject could not tell
  // whether the timer stopped before or after it.
  fake.media.responder = [&](const std::string& c) -> std::optional<MciReply> {
    if (c == "set cd door open") timerOnAtDoor = fake.clock.IsOn(TimerId::Playlist);
    return std::nullopt;
  };
  MediaCommand(*t, MediaCode::Eject, MediaSource::CdMenu);
  EXPECT_FALSE(timerOnAtDoor);
  const Strings stop = After(kOpening, {"stop cd wait", "Close cd"});
  // The disc is stopped both before and after the door opens: 5 + 2 + 5 = 12 commands.
  EXPECT_EQ(Commands(), After(After(stop, {kOpening[0], "set cd door open"}), stop));
}

TEST_F(CdAudio, EjectOfAnotherSequenceLeavesItsTimer) {
  t->music.SequenceName = "c:\\music\\list.qpl";
  fake.clock.Start(TimerId::Playlist, 500);
  EjectCd(*t);
  EXPECT_TRUE(fake.clock.IsOn(TimerId::Playlist));
}

TEST_F(CdAudio, CloseDoorThenStop) {
  CloseCdDoor(*t);
  EXPECT_EQ(Commands(), After({kOpening[0], "set cd door closed"}, After(kOpening, {"stop cd wait", "Close cd"})));
}

// The choice comes back as the caption, so "Drive &D" must be turned into "D:\" again, ampersand
// and all. The drive is kept as the 39th line of the options file, index 38.
TEST_F(CdAudio, TheDriveSubmenuChecksTheDriveInUseAndAChoiceIsSaved) {
  t->core.CdDriveList = {"D:\\", "F:\\"};
  t->options.CdDrive = "F:\\";
  const std::vector<CdDriveEntry> entries = CdDriveEntries(*t);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].caption, "Drive &D");
  EXPECT_FALSE(entries[0].checked);
  EXPECT_EQ(entries[1].caption, "Drive &F");
  EXPECT_TRUE(entries[1].checked);

  SelectCdDrive(*t, entries[0].caption);
  EXPECT_EQ(t->options.CdDrive, "D:\\");
  const std::vector<std::string> lines = SplitLines(fake.FileContent(kMediaOptionsFile));
  ASSERT_GE(lines.size(), 39u);
  EXPECT_EQ(lines[38], "D:\\");
}

// The track of a CD sequence has finished when the disc plays another track
// or stands at the track's length; the disc is then stopped. Replies that do
// not read count as finished, so that a sequence never waits on them.
TEST_F(CdAudio, ATrackHasFinishedWhenAnotherPlaysOrItsLengthIsReached) {
  // A CD second has 75 frames, so 03:04:11:74 is the last frame before 4:12. Without a length the
  // track counts as finished, but the disc is not stopped.
  const struct {
    const char* position;  // tt:mm:ss:ff
    const char* length;    // of track 3, mm:ss:ff
    bool finished, stopped;
  } cases[] = {
      {"03:01:20:00", "04:12:00", false, false},  // within the track
      {"03:04:11:74", "04:12:00", false, false},  // a frame before its end
      {"03:04:12:00", "04:12:00", true, true},    // at its length
      {"04:00:01:00", "04:12:00", true, true},    // the next track plays
      {"01:00:00:00", "04:12:00", true, true},    // the disc went back to the start
      {"", "04:12:00", true, true},               // no position
      {"03:01:20:00", "", true, false},           // no length
  };
  for (const auto& c : cases) {
    Disc("12", c.position);
    // The question holds the track number, so this reply is found only when the length of track 3
    // is asked for, the track that both EntryIndex and the file name give.
    fake.media.replies["status cd length track 3"] = {0, c.length};
    t->music.EntryIndex = 3;
    ClearCommands();
    std::string name = "d:\\track03.cda";
    EXPECT_EQ(MediaFinished(*t, name), c.finished) << c.position << " " << c.length;
    const Strings sent = Commands();
    // Only the stop command is looked for, so the order and number of the status questions are
    // left open.
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "stop cd wait") != sent.end(), c.stopped) << c.position;
  }
}

TEST_F(CdAudio, StopAllMediaStopsTheDiscOnlyWhenItPlays) {
  for (bool active : {false, true}) {
    ClearCommands();
    t->music.CdActive = active;
    StopAllMedia(*t);
    EXPECT_EQ(Commands().front(), "close all");
    // With the disc playing: "close all", the three opening lines, then stop and close, 6 in all.
    // Otherwise "close all" is the only command.
    EXPECT_EQ(Commands().size(), active ? 6u : 1u);
  }
}

}  // namespace
}  // namespace tovrek
