/*
 * Sets up the music to play, either by running the file browser, which may change MuziekSelectie,
 * or by reading the selection's folder into the list for the random play. Both ways then stop the
 * playing media unless sounds are off. The playlist timer is stopped on the browser's way only,
 * and nothing here starts it again.
 */
#include "media/choose_music.h"

#include <algorithm>

#include "core/paths.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "dialogs/file_browser.h"
#include "media/media_names.h"
#include "media/play_media.h"

namespace tovrek {

namespace {

// The browser's file list on the selection's folder: files matching the
// pattern, sorted blind to case as the browser sorts them.
void ListMusicFolder(Tovrek& t, const std::string& pattern) {
  MediaState& m = t.music;
  const std::string selection = Trim(t.options.MuziekSelectie);
  m.MusicFolder = selection.empty() ? t.core.AppFolder : ParentFolder(selection);
  m.MusicFiles.clear();
  for (const FolderEntry& e : t.os.files.List(m.MusicFolder, "*")) {
    if (e.isFolder || !MatchesAnyPattern(e.name, pattern)) continue;
    // The cap keeps the count below within its 16 bits; files past it are left out before the
    // sort, in the order the folder lists them.
    if (m.MusicFiles.size() >= static_cast<size_t>(kMaxEntries)) break;
    m.MusicFiles.push_back(e.name);
  }
  std::stable_sort(m.MusicFiles.begin(), m.MusicFiles.end(),
                   [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
  // This is the last index and not the number of files: 5 files give 4, an empty folder gives -1.
  // A loaded playlist keeps its own count.
  if (!m.PlaylistLoaded) m.EntryCount = static_cast<int16_t>(static_cast<int>(m.MusicFiles.size()) - 1);
}

void ChooseInBrowser(Tovrek& t) {
  const std::string old = t.options.MuziekSelectie;
  t.os.timers.Stop(TimerId::Playlist);
  const int drops = t.bar.OLEDropMode;
  t.bar.OLEDropMode = 0;
  const bool chosen = ShowMusicBrowser(t);
  t.bar.OLEDropMode = drops;
  // The browser may have written the option before it was cancelled, so the old value is put back.
  if (!chosen) t.options.MuziekSelectie = old;
}

}  // namespace

void ChooseMusic(Tovrek& t, bool showDialog) {
  const std::string pattern = IsPlaylist(t.options.MuziekSelectie) ? kPlaylistPattern : kMediaPattern;
  if (showDialog)
    ChooseInBrowser(t);
  else
    ListMusicFolder(t, pattern);
  if (t.options.GeenGeluid == 1) return;
  StopAllMedia(t);
}

}  // namespace tovrek
