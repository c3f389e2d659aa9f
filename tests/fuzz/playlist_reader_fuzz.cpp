// Arbitrary bytes as a playlist: read, then played for a few ticks of the
// playlist timer in order or at random.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/paths.h"
#include "core/tovrek.h"
#include "core/utf8.h"
#include "fake/fake_platform.h"
#include "fuzz/fuzz_support.h"
#include "media/playlist_file.h"
#include "media/reset_sequence.h"
#include "media/sequence.h"
#include "media/start_sequence.h"

namespace tovrek {
namespace {

// The same bytes as an ANSI playlist and as a UTF-8 one.
constexpr const char* kPlaylists[2] = {"C:\\Lists\\list.m3u", "C:\\Lists\\list.m3u8"};

struct Program {
  FakePlatform fake;
  Tovrek t{fake.platform};
  Program() {
    fake.PutFile("C:\\Tovrek\\Language\\Fuzz.mnu", "156 Cannot play\r\n999 Tovrek\r\n");
    t.language.SetFile("C:\\Tovrek\\Language\\Fuzz.mnu");
    t.core.AppFolder = "C:\\Tovrek";
    t.options.CdDrive = "D:\\";
    fake.PutFile("C:\\Lists\\a.wav", "RIFF");
  }
};

// Every entry is one line that is neither a comment nor blank, no longer
// than a path, and names no device.
void CheckEntries(const std::vector<std::string>& entries) {
  Require(entries.size() <= 32767);
  for (const std::string& e : entries) {
    Require(!e.empty() && e[0] != '#' && e.size() <= 259);
    Require(e.find("://") != std::string::npos || !PathHasReservedName(e));
    Require(e.find_first_of("\r\n") == std::string::npos);
  }
}

}  // namespace
}  // namespace tovrek

// The first byte chooses the play order and the playlist's kind; the rest
// is the playlist.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tovrek;
  static Program program;  // removed again at exit, with its folder
  Program* p = &program;
  Tovrek& t = p->t;
  p->fake.log.calls.clear();
  p->fake.media.commands.clear();
  p->fake.boxes.shown.clear();
  const uint8_t control = size ? data[0] : 0;
  const std::string content = size ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : std::string();

  CheckEntries(PlaylistEntries(content, "C:\\Lists"));
  const char* playlist = kPlaylists[(control >> 1) & 1];
  p->fake.PutFile(playlist, content);
  ResetSequence(t);
  t.music.RandomOrder = (control & 1) != 0;
  StartSequence(t, playlist);
  for (int tick = 0; tick < 8; ++tick) {
    TimerSpeelLijst(t);
    const MediaState& m = t.music;
    Require(m.EntryCount >= 0 && m.EntryCount <= 32767);
    Require(static_cast<size_t>(m.EntryCount) == m.Entries.size());
    Require(m.EntryIndex >= 0 && m.EntryIndex <= m.EntryCount);
  }
  CheckEntries(t.music.Entries);
  for (const std::string& e : t.music.Entries) Require(IsUtf8(e));  // read from either encoding
  p->fake.clock.Stop(TimerId::Playlist);
  p->fake.clock.Stop(TimerId::NowPlaying);
  t.music.OpenMediaList.clear();
  return 0;
}
