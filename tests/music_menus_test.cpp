// The music submenus as they open: enabled entries and the marks of what
// plays now; and what their play entries start.
#include <gtest/gtest.h>

#include "core/mixer.h"
#include "media/media_command.h"
#include "media/music_menus.h"
#include "media/play_media.h"
#include "media/sequence.h"
#include "media_fixture.h"

namespace tovrek {
namespace {

// Marks written as seven letters in menu order (play, random, pause,
// resume, stop, next, previous): "-" disabled, "e" enabled, "x" enabled
// and checked.
std::string Picture(const TransportMarks& marks) {
  std::string s;
  // A disabled entry prints "-" even if it is checked, so a picture can't show such a mark.
  for (const MenuMark& m : marks.entries) s += !m.enabled ? '-' : m.checked ? 'x' : 'e';
  return s;
}

class MusicMenus : public ::testing::Test, public MediaFixture {
 public:
  // Makes a disc appear in D: by way of a track file and canned replies to the status commands.
  // Tests that change the disc's state must clear these first, because they stay until replaced.
  void CdPresent(const std::string& mode, const std::string& position) {
    fake.PutFile("D:\\Track01.cda", "RIFF");
    fake.media.replies["status cd media present"] = {0, "true"};
    fake.media.replies["status cd mode"] = {0, mode};
    fake.media.replies["status cd position"] = {0, position};
  }
};

TEST_F(MusicMenus, TheMusicSubmenuOnASingleFile) {
  EXPECT_EQ(Picture(UpdateMusicMenu(*t)), "-------") << "nothing chosen";
  const std::string song = PutMedia("c:\\song.mp3", 60000);
  t->options.MuziekSelectie = song;
  EXPECT_EQ(Picture(UpdateMusicMenu(*t)), "e------") << "nothing plays";
  MusicMenuAction(*t, Transport::Play);
  // A single file never gets random, next or previous. Pausing later adds a mark to pause and
  // leaves the one on play.
  EXPECT_EQ(Picture(UpdateMusicMenu(*t)), "x-eee--");
  MusicMenuAction(*t, Transport::Pause);
  EXPECT_EQ(Picture(UpdateMusicMenu(*t)), "x-xee--");
}

TEST_F(MusicMenus, TheMusicSubmenuOnAPlaylist) {
  PutMedia("c:\\1.mp3", 60000);
  // One track is enough for the list to count as a playlist, so random is enabled even before
  // anything plays.
  fake.PutFile("c:\\l.m3u", "c:\\1.mp3\r\n");
  t->options.MuziekSelectie = "c:\\l.m3u";
  EXPECT_EQ(Picture(UpdateMusicMenu(*t)), "ee-----");
  MusicMenuAction(*t, Transport::RandomPlay);
  // A sequence starts its track from a timer, so time must pass before anything is playing and the
  // marks can be read.
  RunFor(600);
  ASSERT_EQ(mci.PlayingNow(), "c:\\1.mp3");
  EXPECT_EQ(Picture(UpdateMusicMenu(*t)), "exeeee-") << "random: previous disabled";
  MusicMenuAction(*t, Transport::Stop);
  MusicMenuAction(*t, Transport::Play);
  RunFor(600);
  // In menu order the mark has moved from random to play, and previous is now enabled.
  EXPECT_EQ(Picture(UpdateMusicMenu(*t)), "xeeeeee");
}

TEST_F(MusicMenus, TheCdSubmenu) {
  const struct {
    bool present, skipCheck;
    std::string mode, position;
    std::string picture;
    bool cdActive;
  } cases[] = {
      {false, false, "", "", "-------", false},
      {false, true, "", "", "eeeeeee", false},
      {true, false, "playing", "03:01:00:00", "xeeeeee", true},
      {true, false, "paused", "03:01:00:00", "xexeeee", false},
      {true, false, "stopped", "01:00:00:00", "ee-----", false},
  };
  for (const auto& c : cases) {
    // Replies, track file and CdActive all outlive a case. Without this reset the absent disc of
    // one row could look like the disc of another.
    fake.media.replies.clear();
    fake.files.Delete("D:\\Track01.cda");
    if (c.present) CdPresent(c.mode, c.position);
    t->options.SkipCdCheck = c.skipCheck ? 1 : 0;
    t->music.CdActive = false;
    ClearCommands();
    EXPECT_EQ(Picture(UpdateCdMenu(*t)), c.picture) << c.mode;
    EXPECT_EQ(t->music.CdActive, c.cdActive) << c.mode;
    if (c.skipCheck) {
      EXPECT_TRUE(Commands().empty());
    } else if (!c.present) {
      // A check that finds no disc ends by closing the device again.
      EXPECT_EQ(Commands().back(), "Close cd");
    }
  }
}

TEST_F(MusicMenus, TheItemMusicSubmenuOnItsSound) {
  t->CurrentItem = 2;
  EXPECT_FALSE(ItemMusicMenuEnabled(*t));
  const std::string ding = PutMedia("c:\\ding.wav", 60000);
  t->items[2].Geluid = ding;
  EXPECT_TRUE(ItemMusicMenuEnabled(*t));
  EXPECT_EQ(Picture(UpdateItemMusicMenu(*t)), "e------");
  ItemMusicMenuAction(*t, Transport::Play);
  EXPECT_EQ(Picture(UpdateItemMusicMenu(*t)), "x-eee--");

  // A sound that is a CD track makes the submenu follow the disc's state instead of a file's.
  t->items[2].Geluid = "D:\\Track04.cda";
  t->options.SkipCdCheck = 1;
  EXPECT_EQ(Picture(UpdateItemMusicMenu(*t)), "eeeeeee");
  t->options.SkipCdCheck = 0;
  CdPresent("stopped", "01:00:00:00");
  t->music.CdActive = true;  // the disc stopped by itself: the entries stay
  // The disc reports "stopped" here and in the next check. CdActive alone makes the difference
  // between seven enabled entries and "ee-----".
  EXPECT_EQ(Picture(UpdateItemMusicMenu(*t)), "eeeeeee");
  t->music.CdActive = false;
  EXPECT_EQ(Picture(UpdateItemMusicMenu(*t)), "ee-----");
  KnowMixer(*t, false);
  // The sound is still set, so the missing mixer by itself disables the submenu.
  EXPECT_FALSE(ItemMusicMenuEnabled(*t));
}

TEST_F(MusicMenus, PlayEntriesOnTheDiscAndOnACdSound) {
  // The disc has six tracks, a count that random play needs for its sequence.
  fake.media.replies["status cd number of tracks wait"] = {0, "06"};
  CdMenuAction(*t, Transport::Play);
  // The track number is padded to two places, hence the double space before 1.
  EXPECT_EQ(Commands().back(), "play cd from  1");
  EXPECT_FALSE(t->music.PlayAsSequence);

  CdMenuAction(*t, Transport::RandomPlay);
  EXPECT_TRUE(t->music.PlayAsSequence);
  EXPECT_EQ(t->music.SequenceName, "D:\\track01.cda");
  // Random play runs as a sequence on the playlist timer, so stopping has to end the timer as well
  // as close the devices.
  EXPECT_TRUE(fake.clock.IsOn(TimerId::Playlist));
  StopAllEntry(*t);
  EXPECT_FALSE(fake.clock.IsOn(TimerId::Playlist));
  EXPECT_EQ(Commands().back(), "close all");

  t->CurrentItem = 1;
  t->items[1].Geluid = "D:\\Track04.cda";
  ItemMusicMenuAction(*t, Transport::Play);
  EXPECT_FALSE(t->music.PlayAsSequence);
  // The starting track comes from the file name: Track04.cda plays from 4, directly and not as a
  // sequence.
  EXPECT_EQ(Commands().back(), "play cd from  4");
}

TEST_F(MusicMenus, TheCdCheckToggleIsSavedAtOnce) {
  ToggleSkipCdCheck(*t);
  EXPECT_EQ(t->options.SkipCdCheck, 1);
  const std::vector<std::string> lines = SplitLines(fake.FileContent(kMediaOptionsFile));
  // The setting is the fortieth line, index 39, so a shorter file must stop the test before it is
  // read.
  ASSERT_GE(lines.size(), 40u);
  EXPECT_EQ(lines[39], "1");
}

}  // namespace
}  // namespace tovrek
