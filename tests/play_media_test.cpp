// Media files: the MCI strings of a play, the end of a file, the
// now-playing timer, the transport commands' targets, the volume and the
// files that are missing or cannot be played.
#include <gtest/gtest.h>

#include "media/media_command.h"
#include "media/media_status.h"
#include "media/play_media.h"
#include "media_fixture.h"

namespace tovrek {
namespace {

using Strings = std::vector<std::string>;

class PlayMediaTest : public ::testing::Test, public MediaFixture {
 public:
  // MCI takes the parent window as decimal text inside the command.
  std::string Parent() { return std::to_string(fake.barWindows.Ref(BarWindow::FrmTovrek)); }
  // The name stands in quotes and the alias does not, so an alias must not contain blanks.
  std::string OpenString(const std::string& name, const std::string& alias) {
    return "open \"" + name + "\" type MPEGVideo Alias " + alias + " parent " + Parent() + " Style 1073741824";
  }
};

// The disc is played as the device cd, so no file enters OpenMediaList and the timer that watches
// files stays off. The two blanks before 5 belong to the expected command.
TEST_F(PlayMediaTest, ACdTrackNamePlaysTheDiscFromThatTrack) {
  PlayMedia(*t, "D:\\Track05.cda");
  EXPECT_EQ(Commands().back(), "play cd from  5");
  EXPECT_TRUE(t->music.OpenMediaList.empty());
  EXPECT_FALSE(fake.clock.IsOn(TimerId::NowPlaying));
}

// Opening the list sends nothing to MCI; it is just remembered.
TEST_F(PlayMediaTest, APlaylistOnlyBecomesTheLastMediaFile) {
  fake.PutFile("c:\\music\\list.qpl", "c:\\music\\a.mp3\r\n");
  PlayMedia(*t, "c:\\music\\list.qpl");
  EXPECT_EQ(t->music.LastMediaFile, "c:\\music\\list.qpl");
  EXPECT_TRUE(Commands().empty());
}

TEST_F(PlayMediaTest, AFileIsOpenedUnderItsShortPathAndPlayedToItsLength) {
  fake.PutFile("c:\\long music folder\\a song.mp3", "media");
  fake.files.shortNames["c:\\long music folder\\a song.mp3"] = "C:\\LONGMU~1\\ASONG~1.MP3";
  // Lengths are looked up by the name sent to MCI, which is the short path in lower case.
  mci.lengths["c:\\longmu~1\\asong~1.mp3"] = 123456;
  PlayMedia(*t, "c:\\long music folder\\a song.mp3");
  const std::string s = "c:\\longmu~1\\asong~1.mp3";
  // The close comes first, before its alias is opened again. The length is asked after the open,
  // because it gives the end position of the play command. Without blanks in it, the short path
  // serves as its own alias.
  EXPECT_EQ(Commands(), (Strings{"Close " + s, OpenString(s, s), "status " + s + " length",
                                 "Play " + s + " from 0 to 123456"}));
  EXPECT_EQ(t->music.OpenMediaList, Strings{s});
  EXPECT_EQ(t->music.LastMediaFile, s);
  EXPECT_TRUE(fake.clock.IsOn(TimerId::NowPlaying));
}

// Without short names the long path comes back: the element is quoted,
// the alias is a blank-free name kept for every later command, and the
// command is never cut.
TEST_F(PlayMediaTest, ALongPathWithBlanksIsQuotedAndGetsAnAliasOfItsOwn) {
  // The 200 letters push the open command past 255 characters, and the word wait in the file name
  // is an MCI flag, which would be read as one if the name were not quoted.
  const std::string folder = "c:\\" + std::string(200, 'x') + "\\my music";
  const std::string s = PutMedia(folder + "\\a wait b.mp3", 5000);
  PlayMedia(*t, s);
  // The lines below index up to the fourth command, so a shorter list has to end the test here.
  ASSERT_EQ(Commands().size(), 4u);
  EXPECT_EQ(Commands()[0], "Close tovrekmedia1");
  EXPECT_EQ(Commands()[1], OpenString(s, "tovrekmedia1"));
  EXPECT_EQ(Commands()[3], "Play tovrekmedia1 from 0 to 5000");
  EXPECT_GT(Commands()[1].size(), 255u);
  EXPECT_TRUE(mci.IsOpen("tovrekmedia1"));

  ClearCommands();
  MediaCommand(*t, MediaCode::Pause, MediaSource::HotKey);
  MediaCommand(*t, MediaCode::Stop, MediaSource::HotKey);
  // Stop is sent as Close, which is why the alias is no longer open afterwards.
  EXPECT_EQ(Commands(), (Strings{"Pause tovrekmedia1", "Close tovrekmedia1"}));
  EXPECT_FALSE(mci.IsOpen("tovrekmedia1"));
}

TEST_F(PlayMediaTest, AFileThatCannotBeOpenedShowsText156AndEndsItsSequence) {
  fake.PutFile("c:\\bad.wav", "text, not sound");
  mci.lengths["c:\\bad.wav"] = 1000;
  // Differs from the played name in case only, and must still be recognised as the playlist's
  // current entry for the Playlist timer to stop.
  t->music.CurrentEntry = "C:\\BAD.WAV";
  fake.clock.Start(TimerId::Playlist, 500);
  PlayMedia(*t, "c:\\bad.wav");
  ASSERT_EQ(BoxesShown(), 1);
  EXPECT_EQ(fake.boxes.shown[0].text, "This media file cannot be played.");
  EXPECT_EQ(fake.boxes.shown[0].icon, BoxIcon::Warning);
  EXPECT_FALSE(fake.clock.IsOn(TimerId::Playlist));
  EXPECT_EQ(Commands().size(), 2u);  // the close and the open
}

// MediaFinished rewrites the name it is given to the form used for MCI, here lower case. A file
// counts as finished at position 0 and from 1 ms before its end: with a length of 10000, 9998 is
// still playing and 9999 is done.
TEST_F(PlayMediaTest, MediaFinished) {
  const std::string s = PutMedia("c:\\a.wav", 10000);
  std::string name = "C:\\A.WAV";
  EXPECT_TRUE(MediaFinished(*t, name)) << "a file that is not open";
  EXPECT_EQ(name, s);
  PlayMedia(*t, s);
  const struct {
    int at;
    bool finished;
  } cases[] = {{0, true}, {100, false}, {9998, false}, {9999, true}, {10000, true}};
  const int64_t start = fake.clock.nowMs;
  for (const auto& c : cases) {
    // Set from the common start, so the times of the cases do not add up.
    fake.clock.nowMs = start + c.at;
    EXPECT_EQ(MediaFinished(*t, name), c.finished) << "at " << c.at;
  }
}

// A sound or music named by a device (a serial port would keep MCI waiting
// for good) plays nothing and is finished without a question to MCI.
TEST_F(PlayMediaTest, ADeviceNameNeverReachesMci) {
  // The device name is found as a whole name, before an extension, as a folder, before a colon and
  // before a blank, in either case.
  for (const std::string name : {"c:\\COM1", "c:\\music\\Aux.wav", "c:\\nul\\a.mp3", "c:\\com2:", "c:\\lpt3 .mp3"}) {
    // The file exists and has a length, so nothing but its name can keep it from playing.
    PutMedia(name, 1000);
    ClearCommands();
    PlayMedia(*t, name);
    PlayMedia(*t, name, MissingFile::Warn);
    // A copy, because MediaFinished may change its argument.
    std::string asked = name;
    EXPECT_TRUE(MediaFinished(*t, asked)) << name;
    EXPECT_EQ(Commands(), Strings{}) << name;
  }
}

TEST_F(PlayMediaTest, TheNowPlayingTimerClosesFinishedFilesAndThenGoesOff) {
  const std::string a = PutMedia("c:\\a.wav", 1500), b = PutMedia("c:\\b.wav", 60000);
  PlayMedia(*t, a);
  PlayMedia(*t, b);
  // After 2000 ms the file of 1500 is past its end and the one of 60000 is not, so the timer must
  // close just the first and keep running.
  RunFor(2000);
  EXPECT_FALSE(mci.IsOpen(a));
  EXPECT_TRUE(mci.IsOpen(b));
  EXPECT_EQ(t->music.OpenMediaList, Strings{b});
  StopAllMedia(*t);
  // Gives the timer time to run after everything was stopped; it is expected to find no open file
  // and switch itself off.
  RunFor(2000);
  EXPECT_TRUE(t->music.OpenMediaList.empty());
  EXPECT_FALSE(fake.clock.IsOn(TimerId::NowPlaying));
  EXPECT_EQ(t->music.LastMediaFile, "");
}

// A hot key goes to the disc when CdActive is set or no last file is known, otherwise to the last
// file. The menus ignore both: the command menu takes MuziekSelectie, the disc menu the disc and
// the item menu the current item's sound.
TEST_F(PlayMediaTest, TheTargetOfEachSource) {
  const std::string selection = PutMedia("c:\\music\\choice.mp3", 60000);
  const std::string sound = PutMedia("c:\\sounds\\ding.wav", 60000);
  const std::string last = PutMedia("c:\\last.wav", 60000);
  t->options.MuziekSelectie = selection;
  t->CurrentItem = 3;
  t->items[3].Geluid = sound;
  const struct {
    MediaSource source;
    bool cdActive;
    std::string lastFile;
    std::string sent;
  } cases[] = {
      {MediaSource::HotKey, true, last, "pause cd"},
      {MediaSource::HotKey, false, last, "Pause " + last},
      {MediaSource::HotKey, false, "", "pause cd"},
      {MediaSource::CommandMenu, true, last, "Pause " + selection},
      {MediaSource::CdMenu, false, last, "pause cd"},
      {MediaSource::ItemMenu, true, last, "Pause " + sound},
  };
  for (const auto& c : cases) {
    t->music.CdActive = c.cdActive;
    t->music.LastMediaFile = c.lastFile;
    ClearCommands();
    MediaCommand(*t, MediaCode::Pause, c.source);
    EXPECT_EQ(Commands().back(), c.sent) << static_cast<int>(c.source);
  }
  ClearCommands();
  MediaCommand(*t, MediaCode::Eject, MediaSource::CommandMenu);
  // Eject goes to the disc even from the command menu, whose target for Pause was the selected
  // file.
  EXPECT_EQ(Commands()[6], "set cd door open");
}

TEST_F(PlayMediaTest, TransportOnAFile) {
  const std::string s = PutMedia("c:\\a.wav", 60000);
  t->music.LastMediaFile = s;
  MediaCommand(*t, MediaCode::PlayInOrder, MediaSource::HotKey);
  EXPECT_EQ(mci.PlayingNow(), s);
  RunFor(1000);
  MediaCommand(*t, MediaCode::Pause, MediaSource::HotKey);
  EXPECT_EQ(Commands().back(), "Pause " + s);
  MediaCommand(*t, MediaCode::Resume, MediaSource::HotKey);
  EXPECT_EQ(Commands().back(), "Resume " + s);
  MediaCommand(*t, MediaCode::Stop, MediaSource::HotKey);
  EXPECT_EQ(Commands().back(), "Close " + s);
  EXPECT_FALSE(mci.IsOpen(s));
}

TEST_F(PlayMediaTest, VolumeStepsOfTenAndMute) {
  // One percent is 655 units. From 95 percent a step up stops at 100, which is 65500; from 3 a
  // step down stops at 0; and 65535 divides to 100, so a step down gives 90 times 655.
  const struct {
    uint32_t before;
    MediaCode code;
    uint32_t written;
  } cases[] = {
      {95 * 655, MediaCode::VolumeUp, 65500},
      {3 * 655, MediaCode::VolumeDown, 0},
      {65535, MediaCode::VolumeDown, 90 * 655},
      {0, MediaCode::VolumeUp, 10 * 655},
  };
  for (const auto& c : cases) {
    fake.media.volume = c.before;
    MediaCommand(*t, c.code, MediaSource::CommandMenu);
    EXPECT_EQ(fake.media.volume, c.written) << c.before;
  }
  fake.media.mute = 0;
  MediaCommand(*t, MediaCode::Mute, MediaSource::CommandMenu);
  EXPECT_TRUE(MuteOn(*t));
  MediaCommand(*t, MediaCode::Mute, MediaSource::CommandMenu);
  EXPECT_FALSE(MuteOn(*t));
  // Each Mute command writes the opposite of the current state, so two of them give 1 and then 0.
  EXPECT_EQ(fake.media.muteWrites, (std::vector<uint32_t>{1, 0}));
}

TEST_F(PlayMediaTest, AMixerWithoutTheControlsChangesNothing) {
  // Round 0 has no speakers line, round 1 has the line without its controls, and round 2 has both
  // but refuses the values.
  for (int what = 0; what < 3; ++what) {
    FakeMedia& m = fake.media;
    m.speakersLine = what != 0;
    m.volumeControl = m.muteControl = what != 1;
    m.refuseValues = what == 2;
    ChangeVolume(*t, 10);
    ChangeVolume(*t, 0);
    EXPECT_TRUE(m.volumeWrites.empty() && m.muteWrites.empty()) << what;
    // A mute state that cannot be read counts as off.
    EXPECT_FALSE(MuteOn(*t));
  }
}

// Music asked for by name that does not exist says so; an item's sound and
// a playlist's entry stay silent.
TEST_F(PlayMediaTest, AMissingFile) {
  // Without MissingFile::Warn a missing file shows no box.
  PlayMedia(*t, "c:\\gone.wav");
  EXPECT_EQ(BoxesShown(), 0);
  t->options.MuziekSelectie = "c:\\gone.wav";
  MediaCommand(*t, MediaCode::PlayInOrder, MediaSource::CommandMenu);
  EXPECT_EQ(BoxesShown(), 1);
  t->music.LastMediaFile = "c:\\deleted.wav";
  MediaCommand(*t, MediaCode::PlayInOrder, MediaSource::HotKey);
  EXPECT_EQ(BoxesShown(), 2);
  // A missing file must be noticed before MCI is asked to open it.
  EXPECT_TRUE(mci.opened.empty());
}

}  // namespace
}  // namespace tovrek
