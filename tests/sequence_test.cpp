// Playlists and the playlist timer: the reader, the orders, Previous, the
// random disc and folder, start-up music, choosing music and the mends for
// empty playlists, re-entry and missing files.
#include <gtest/gtest.h>

#include "core/pump_pause.h"
#include "media/choose_music.h"
#include "media/media_command.h"
#include "media/play_media.h"
#include "media/playlist_file.h"
#include "media/reset_sequence.h"
#include "media/sequence.h"
#include "media/start_sequence.h"
#include "media/startup_music.h"
#include "media_fixture.h"

namespace tovrek {
namespace {

using Strings = std::vector<std::string>;

TEST(PlaylistReader, EntriesAreThePathLinesInFileOrder) {
  const struct {
    std::string content;
    Strings entries;
  } cases[] = {
      {"#EXTM3U\r\n#EXTINF:123,Artist - Title\r\nc:\\music\\a.mp3\r\n\r\n   \r\nd:\\b.wav", {"c:\\music\\a.mp3", "d:\\b.wav"}},
      {"a.mp3\nsub\\b.mp3\n\\root.mp3\n\\\\server\\share\\c.mp3\nhttp://radio/x\n",
       {"c:\\lists\\a.mp3", "c:\\lists\\sub\\b.mp3", "c:\\root.mp3", "\\\\server\\share\\c.mp3", "http://radio/x"}},
      {"c:\\x.mp3  \r\n #not a comment\r\n", {"c:\\x.mp3  ", "c:\\lists\\ #not a comment"}},
      {"", {}},
  };
  // The second argument is the playlist's folder, which completes relative lines: sub\b.mp3
  // becomes c:\lists\sub\b.mp3, while \root.mp3 takes the drive alone. Network paths and web
  // addresses stay as they are. Blank lines are dropped, trailing blanks are kept, and a # marks a
  // comment only in the first column.
  for (const auto& c : cases) EXPECT_EQ(PlaylistEntries(c.content, "c:\\lists"), c.entries) << c.content;
}

TEST(PlaylistReader, AtMost32767EntriesAndBinaryContentReadsWithoutHarm) {
  std::string big;
  for (int i = 0; i < 40000; ++i) big += "c:\\m\\" + std::to_string(i) + ".mp3\r\n";
  const Strings entries = PlaylistEntries(big, "c:\\m");
  // Reading stops at the limit and keeps the front of the list. Numbering starts at 0, so the last
  // of 32767 entries is 32766.
  ASSERT_EQ(entries.size(), 32767u);
  EXPECT_EQ(entries.back(), "c:\\m\\32766.mp3");

  std::string binary;
  // As 7919 is odd, any 256 bytes in a row hold all 256 values, zero bytes and line ends among
  // them. The largest product, about 1.58 billion, still fits an int.
  for (int i = 0; i < 200000; ++i) binary += static_cast<char>((i * 7919) % 256);
  EXPECT_LE(PlaylistEntries(binary, "c:\\m").size(), 32767u);
}

// Runs sequences on a fake clock and a fake media device. RunFor lets the playlist timer fire as
// time passes, Tick calls its handler directly, and mci.opened records what began to play.
class Sequence : public ::testing::Test, public MediaFixture {
 public:
  // A playlist of the files given, each playing `ms` milliseconds.
  std::string Playlist(const std::string& path, const Strings& files, int ms = 2000) {
    std::string content = "#EXTM3U\r\n";
    for (const std::string& f : files) {
      PutMedia(f, ms);
      content += f + "\r\n";
    }
    // The path is handed back so that the call can stand inside StartSequence.
    fake.PutFile(path, content);
    return path;
  }
  // The files that began to play, in order.
  Strings Played(size_t from = 0) { return Strings(mci.opened.begin() + static_cast<std::ptrdiff_t>(from), mci.opened.end()); }
  void Tick() { TimerSpeelLijst(*t); }
};

TEST_F(Sequence, APlaylistInOrderStartsAgainAfterItsLast) {
  StartSequence(*t, Playlist("c:\\l.m3u", {"c:\\1.mp3", "c:\\2.mp3", "c:\\3.mp3"}));
  // Each entry gets 2500 ms: its own 2000 and up to 500 for the timer to notice the end and open
  // the next. 7500 + 600 = 8100 ms therefore reaches the fourth opening, the first file again, but
  // not a fifth.
  RunFor(2500 * 3 + 600);
  EXPECT_EQ(Played(), (Strings{"c:\\1.mp3", "c:\\2.mp3", "c:\\3.mp3", "c:\\1.mp3"}));
  EXPECT_EQ(t->music.SequenceName, "c:\\l.m3u");
  EXPECT_TRUE(fake.clock.IsOn(TimerId::Playlist));
}

// An editor's UTF-8 byte-order mark is not part of the first line: before
// an entry or before the "#EXTM3U" header, every entry plays.
TEST_F(Sequence, APlaylistWithAByteOrderMarkPlaysItsFirstEntry) {
  for (const std::string first : {"c:\\1.mp3\r\n", "#EXTM3U\r\nc:\\1.mp3\r\n"}) {
    ResetSequence(*t);
    mci.opened.clear();
    PutMedia("c:\\1.mp3", 2000);
    PutMedia("c:\\2.mp3", 2000);
    fake.PutFile("c:\\bom.qpl", "\xEF\xBB\xBF" + first + "c:\\2.mp3\r\n");
    EXPECT_EQ(ReadPlaylist(fake.text, "c:\\bom.qpl"), (Strings{"c:\\1.mp3", "c:\\2.mp3"})) << first;
    StartSequence(*t, "c:\\bom.qpl");
    RunFor(600);
    EXPECT_EQ(Played(), Strings{"c:\\1.mp3"}) << first;
  }
}

// A ".m3u8" playlist is UTF-8 without a mark, also when it is played by its
// short name; an ".m3u" with the same bytes is ANSI and names other files.
TEST_F(Sequence, AnM3u8PlaylistNamesItsSongsInUtf8) {
  const std::string tokyo = "c:\\\xE6\x9D\xB1\xE4\xBA\xAC.wav", kyoto = "c:\\\xE4\xBA\xAC\xE9\x83\xBD.wav";
  Playlist("c:\\songs.m3u", {tokyo, kyoto});
  EXPECT_NE(ReadPlaylist(fake.text, "c:\\songs.m3u")[0], tokyo);
  // Played by its short name, which has lost the ending that says UTF-8.
  Playlist("c:\\songs.m3u8", {tokyo, kyoto});
  fake.files.shortNames["c:\\songs.m3u8"] = "c:\\songs~1.m3u";
  fake.PutFile("c:\\songs~1.m3u", fake.FileContent("c:\\songs.m3u8"));
  StartSequence(*t, "c:\\songs.m3u8");
  RunFor(2500 + 600);
  EXPECT_EQ(Played(), (Strings{tokyo, kyoto}));
}

TEST_F(Sequence, RandomOrderPlaysEachEntryOnceAPass) {
  t->music.RandomOrder = true;
  StartSequence(*t, Playlist("c:\\l.qpl", {"c:\\1.mp3", "c:\\2.mp3", "c:\\3.mp3"}));
  // A draw times 3, rounded down, points at an entry: 0.9 gives the third. The second 0.9 points
  // there again, finds it played and moves on, round the end, to the first; the third 0.9 ends at
  // the second. In the next pass 0.1, 0.5 and 0.9 give the entries in file order.
  fake.random.draws = {0.9, 0.9, 0.9, 0.1, 0.5, 0.9};
  RunFor(2600 * 6 + 600);
  const Strings played = Played();
  // At least six, because the running time leaves room for a seventh entry to begin.
  ASSERT_GE(played.size(), 6u);
  EXPECT_EQ(Strings(played.begin(), played.begin() + 3), (Strings{"c:\\3.mp3", "c:\\1.mp3", "c:\\2.mp3"}));
  EXPECT_EQ(Strings(played.begin() + 3, played.begin() + 6), (Strings{"c:\\1.mp3", "c:\\2.mp3", "c:\\3.mp3"}));
  EXPECT_GE(fake.random.seeds.size(), 6u);  // reseeded from the clock before each draw
}

TEST_F(Sequence, PreviousFromTheFirstOfThreeGoesToTheThird) {
  // Files of a minute do not end during the test, so each change of entry comes from a command.
  StartSequence(*t, Playlist("c:\\l.m3u", {"c:\\1.mp3", "c:\\2.mp3", "c:\\3.mp3"}, 60000));
  RunFor(600);
  ASSERT_EQ(Played(), Strings{"c:\\1.mp3"});
  MediaCommand(*t, MediaCode::Previous, MediaSource::HotKey);
  // EntryIndex counts from 0 and names the entry to open next. While the first plays it is 1, so
  // Previous goes back two, past the front, and comes round to 2. The file itself opens at a later
  // tick.
  EXPECT_EQ(t->music.EntryIndex, 2);
  RunFor(600);
  EXPECT_EQ(Played().back(), "c:\\3.mp3");
  MediaCommand(*t, MediaCode::Next, MediaSource::HotKey);
  RunFor(600);
  EXPECT_EQ(Played().back(), "c:\\1.mp3");
}

TEST_F(Sequence, RandomCdPlaysTracksAndADiscOfOneTrackPlaysNothing) {
  for (const std::string tracks : {"01", "04"}) {
    // Clears what the round before left behind, so that both discs start from the same state.
    ResetSequence(*t);
    fake.media.replies["status cd number of tracks wait"] = {0, tracks};
    ClearCommands();
    t->music.PlayAsSequence = true;
    PrepareSequence(*t, "D:\\track01.cda", MediaCode::PlayRandom);
    // Written with a small d, unlike the path given to PrepareSequence: a new entry shows by its
    // capital D, and an untouched one keeps the small letter.
    t->music.CurrentEntry = "d:\\track01.cda";
    fake.random.draws = {0.5};
    Tick();
    const bool plays = tracks == "04";
    // With four tracks the draw of 0.5 leads to track 3. With one track there is nothing to draw
    // from, so the disc is closed, the entry stays and the timer goes off.
    EXPECT_EQ(Commands().back(), plays ? "play cd from  3" : "Close cd") << tracks;
    EXPECT_EQ(t->music.CurrentEntry, plays ? "D:\\track03.cda" : "d:\\track01.cda");
    EXPECT_EQ(fake.clock.IsOn(TimerId::Playlist), plays);
  }
}

TEST_F(Sequence, AStartupMp3PlaysOnceAndTheTimerGoesOff) {
  const std::string song = PutMedia("c:\\music\\song.mp3", 1000);
  StartStartupMusic(*t, song, false);
  // Five times the song's length, enough to show a second start if the timer were left on.
  RunFor(5000);
  EXPECT_EQ(Played(), Strings{song});
  EXPECT_FALSE(fake.clock.IsOn(TimerId::Playlist));
  EXPECT_FALSE(fake.clock.IsOn(TimerId::NowPlaying));
  EXPECT_FALSE(mci.IsOpen(song));
  EXPECT_EQ(BoxesShown(), 0);
}

TEST_F(Sequence, StartupMusicInRandomOrderDrawsOneFileFromItsFolder) {
  PutMedia("c:\\music\\b.mp3", 1000);
  PutMedia("c:\\music\\a.wav", 1000);
  PutMedia("c:\\music\\Z.mp3", 1000);
  fake.PutFile("c:\\music\\notes.txt", "");
  fake.PutFile("c:\\music\\sub\\c.mp3", "media");
  t->options.MuziekSelectie = "c:\\music\\b.mp3";
  fake.random.draws = {0.1};
  StartStartupMusic(*t, "c:\\music\\b.mp3", true);
  RunFor(600);
  // The folder's own media files, sorted without regard to case, so Z comes after b. The text file
  // and the file in the subfolder are left out.
  EXPECT_EQ(t->music.MusicFiles, (Strings{"a.wav", "b.mp3", "Z.mp3"}));
  // For a folder this is the highest index, not the number of files: three files give 2, and an
  // empty folder gives -1.
  EXPECT_EQ(t->music.EntryCount, 2);
  // The draw of 0.1 picks the first file of the folder, although b.mp3 was the one named.
  EXPECT_EQ(Played(), Strings{"c:\\music\\a.wav"});
  EXPECT_FALSE(fake.clock.IsOn(TimerId::Playlist));
}

// Music named by a device is as good as missing: nothing asks after it.
TEST_F(Sequence, MissingStartupMusicSaysSoOnce) {
  PutMedia("c:\\music\\COM1", 1000);
  fake.PutFile("c:\\aux.m3u", "c:\\music\\COM1\r\n");
  for (const char* name : {"c:\\gone.wav", "c:\\gone.m3u", "c:\\music\\COM1", "c:\\aux.m3u"}) {
    fake.boxes.shown.clear();
    ClearCommands();
    fake.log.calls.clear();
    StartStartupMusic(*t, name, false);
    RunFor(3000);
    EXPECT_EQ(BoxesShown(), 1) << name;
    EXPECT_FALSE(fake.clock.IsOn(TimerId::Playlist));
    EXPECT_EQ(Commands(), Strings{}) << name;
  }
}

// A missing entry is passed over in silence; one that cannot be played
// says so once and ends the sequence.
TEST_F(Sequence, MissingAndUnplayableEntries) {
  PutMedia("c:\\l\\1.mp3", 1000);
  PutMedia("c:\\l\\2.mp3", 1000);
  fake.PutFile("c:\\l\\bad.wav", "just text");
  mci.lengths["c:\\l\\bad.wav"] = 1000;
  // In turn: a good file, a missing one, a relative name, a file that holds no sound, and the
  // first again. The last line must not be reached, since bad.wav ends the sequence; if it were,
  // the file would show a second time in Played.
  fake.PutFile("c:\\l\\list.m3u", "c:\\l\\1.mp3\r\nc:\\l\\gone.mp3\r\n2.mp3\r\nbad.wav\r\nc:\\l\\1.mp3\r\n");
  StartSequence(*t, "c:\\l\\list.m3u");
  RunFor(10000);
  EXPECT_EQ(Played(), (Strings{"c:\\l\\1.mp3", "c:\\l\\2.mp3", "c:\\l\\bad.wav"}));
  EXPECT_EQ(BoxesShown(), 1);
  EXPECT_FALSE(fake.clock.IsOn(TimerId::Playlist));
}

// Each tick asks MCI only about the entry on hand: never about the playlist
// file, a device (MCI would open a serial port and wait for good) or a line
// longer than any path.
TEST_F(Sequence, OnlyTheEntryThatPlaysIsAskedAfter) {
  const std::string longLine = "c:\\l\\" + std::string(1 << 20, 'x') + ".mp3";
  for (const std::string device : {"c:\\l\\COM1", "c:\\l\\aux.mp3", "c:\\l\\con\\a.mp3", "c:\\l\\lpt1:"}) {
    fake.PutFile(device, "media");
    mci.lengths[Lower(device)] = 1000;
  }
  PutMedia("c:\\l\\1.mp3", 1000);
  fake.PutFile("c:\\l\\list.m3u",
               "COM1\r\naux.mp3\r\n" + longLine + "\r\nc:\\l\\con\\a.mp3\r\nlpt1:\r\nc:\\l\\1.mp3\r\n");
  StartSequence(*t, "c:\\l\\list.m3u");
  RunFor(3000);
  ASSERT_FALSE(Played().empty());
  for (const std::string& played : Played()) EXPECT_EQ(played, "c:\\l\\1.mp3");
  EXPECT_EQ(t->music.EntryCount, 1);
  for (const std::string& c : Commands()) {
    EXPECT_EQ(c.find("list.m3u"), std::string::npos) << c;
    EXPECT_LT(c.size(), 400u);
  }
  EXPECT_EQ(BoxesShown(), 0);
  fake.PutFile("c:\\l\\com1.m3u", "c:\\l\\1.mp3\r\n");
  EXPECT_EQ(ReadPlaylist(fake.text, "c:\\l\\com1.m3u"), Strings{});
}

// A CD track in a playlist plays on while the disc is on the track the
// entry names, whatever the entry's place in the list.
TEST_F(Sequence, ACdTrackEntryPlaysUntilTheDiscLeavesItsTrack) {
  PutMedia("c:\\l\\1.mp3", 1000);
  fake.PutFile("c:\\l\\list.qpl", "D:\\Track03.cda\r\nc:\\l\\1.mp3\r\n");
  fake.media.replies["status cd length track 3"] = {0, "04:10:20"};
  fake.media.replies["status cd position"] = {0, "03:00:10:00"};
  StartSequence(*t, "c:\\l\\list.qpl");
  RunFor(5000);
  EXPECT_EQ(t->music.CurrentEntry, "d:\\track03.cda");
  EXPECT_TRUE(Played().empty());
  fake.media.replies["status cd position"] = {0, "04:00:01:00"};
  RunFor(600);
  EXPECT_EQ(Played(), Strings{"c:\\l\\1.mp3"});
}

TEST_F(Sequence, AnEmptyPlaylistPlaysNothingAndGoesOnTicking) {
  for (bool random : {false, true}) {
    ResetSequence(*t);
    t->music.RandomOrder = random;
    fake.PutFile("c:\\empty.m3u", "#EXTM3U\r\n\r\n");
    StartSequence(*t, "c:\\empty.m3u");
    RunFor(3000);
    EXPECT_TRUE(mci.opened.empty());
    EXPECT_EQ(t->music.EntryCount, 0);
    // Having no entries does not end the sequence, so the timer stays on until a Stop command
    // turns it off.
    EXPECT_TRUE(fake.clock.IsOn(TimerId::Playlist)) << random;
    t->options.MuziekSelectie = "c:\\empty.m3u";
    MediaCommand(*t, MediaCode::Stop, MediaSource::CommandMenu);
    EXPECT_FALSE(fake.clock.IsOn(TimerId::Playlist));
  }
}

TEST_F(Sequence, AnEmptyFolderLeavesTheTimerOff) {
  fake.PutFile("c:\\quiet\\notes.txt", "");
  // The file need not exist: the folder to search is taken from this path, and it holds just a
  // text file.
  t->options.MuziekSelectie = "c:\\quiet\\gone.mp3";
  t->music.RandomOrder = true;
  t->music.CurrentEntry = "";
  Tick();
  EXPECT_EQ(t->music.EntryCount, -1);
  EXPECT_TRUE(mci.opened.empty());
  EXPECT_FALSE(fake.clock.IsOn(TimerId::Playlist));
}

// A timer message that arrives while the tick pauses before the open must
// not start a second entry.
TEST_F(Sequence, TheTickIsNotEnteredAgainWhileItRuns) {
  StartSequence(*t, Playlist("c:\\l.m3u", {"c:\\1.mp3", "c:\\2.mp3"}, 60000));
  fake.clock.nowMs += 500;
  // Due 10 ms into the tick below, so it arrives during that tick's pause and calls the handler
  // from inside itself.
  fake.clock.PostAt(fake.clock.nowMs + 10, [this] { Tick(); });
  Tick();
  EXPECT_EQ(Played(), Strings{"c:\\1.mp3"});
  // The index moved on once. A second run of the handler would have moved it again and opened
  // 2.mp3.
  EXPECT_EQ(t->music.EntryIndex, 1);
}

TEST_F(Sequence, ChoosingMusicStopsTheSequenceAndThePlayingMediaUnlessSoundsAreOff) {
  for (uint8_t geenGeluid : {0, 1}) {
    ResetSequence(*t);
    t->options.GeenGeluid = geenGeluid;
    StartSequence(*t, Playlist("c:\\l.m3u", {"c:\\1.mp3"}, 60000));
    RunFor(600);
    ASSERT_TRUE(mci.IsOpen("c:\\1.mp3"));
    ChooseMusic(*t, true);
    EXPECT_FALSE(fake.clock.IsOn(TimerId::Playlist));
    // The timer stops either way, but with GeenGeluid at 1 the file that is playing is left open.
    EXPECT_EQ(mci.IsOpen("c:\\1.mp3"), geenGeluid == 1);
    StopAllMedia(*t);
  }
}

TEST_F(Sequence, ACancelledBrowserKeepsTheOldChoice) {
  t->options.MuziekSelectie = "c:\\old.mp3";
  // The test sets no file for the browser to return, which counts as a cancel.
  ChooseMusic(*t, true);
  EXPECT_EQ(t->options.MuziekSelectie, "c:\\old.mp3");
  EXPECT_EQ(t->bar.OLEDropMode, 1);
}

TEST_F(Sequence, ANewSequenceEndsTheOneThatRan) {
  StartSequence(*t, Playlist("c:\\a.m3u", {"c:\\1.mp3"}, 60000));
  RunFor(600);
  StartSequence(*t, Playlist("c:\\b.m3u", {"c:\\2.mp3"}, 60000));
  // Checked before any time passes: StartSequence itself closes the old file, while the new one
  // waits for the timer.
  EXPECT_FALSE(mci.IsOpen("c:\\1.mp3"));
  RunFor(600);
  EXPECT_EQ(t->music.SequenceName, "c:\\b.m3u");
  EXPECT_EQ(mci.PlayingNow(), "c:\\2.mp3");
}

}  // namespace
}  // namespace tovrek
