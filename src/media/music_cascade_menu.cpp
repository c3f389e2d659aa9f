/*
 * Builds the Music cascade on the popup menu and sets the marks of its two transport submenus as
 * they open. Entries are found by counting from `t9`, so each AddItem call, separators included,
 * moves the offsets of those after it, and the order here must agree with the constants in
 * music_cascade.h. The mute, CD check and drive ticks are read once, while the menu is built; the
 * transport marks are worked out anew at each opening.
 */
#include "media/music_cascade_menu.h"

#include "core/tovrek.h"
#include "media/cd_audio.h"
#include "media/media_command.h"
#include "media/music_cascade.h"
#include "widgets/popup_menu.h"

namespace tovrek {

namespace {

constexpr const char* kSeparator = "-";

// The transport entries under `parent`, with a separator before Next.
void AddTransport(Tovrek& t, cPopupMenu& menu, int parent) {
  for (int i = 0; i < kTransportCount; ++i) {
    if (static_cast<Transport>(i) == Transport::Next) menu.AddItem(kSeparator, "", 0, parent);
    menu.AddItem(t.Text(kTransportTexts[static_cast<size_t>(i)]), "", 0, parent, -1, false, false);
  }
}

// The offsets count from `t9` and not from the submenu that holds the entries, so both submenus
// can share this.
void ApplyMarks(cPopupMenu& menu, int t9, const std::array<int, kTransportCount>& offsets,
                const TransportMarks& marks) {
  for (int i = 0; i < kTransportCount; ++i) {
    const int entry = t9 + offsets[static_cast<size_t>(i)];
    menu.SetEnabled(entry, marks.entries[static_cast<size_t>(i)].enabled);
    menu.SetChecked(entry, marks.entries[static_cast<size_t>(i)].checked);
  }
}

}  // namespace

void AddMusicCascade(Tovrek& t, cPopupMenu& menu, int t9) {
  menu.SetEnabled(t9, t.core.MixerPresent);
  // The music files take offsets 1 to 11: the heading, text 907 at 2, a separator at 3, and the
  // transport entries at 4 to 8, 10 and 11 around their own separator at 9.
  const int files = menu.AddItem(t.Text(909), "", 0, t9);
  menu.AddItem(t.Text(907), "", 0, files);
  menu.AddItem(kSeparator, "", 0, files);
  AddTransport(t, menu, files);
  // The heading is added first and lands on 12, so its transport entries run from 13 to 20.
  AddTransport(t, menu, menu.AddItem(t.Text(908), "", 0, t9));
  menu.AddItem(kSeparator, "", 0, t9);
  menu.AddItem(t.Text(903), "", 0, t9);
  menu.AddItem(t.Text(904), "", 0, t9);
  menu.AddItem(t.Text(905), "", 0, t9, -1, MuteOn(t));
  menu.AddItem(kSeparator, "", 0, t9);
  menu.AddItem(t.Text(910), "", 0, t9);
  menu.AddItem(kSeparator, "", 0, t9);
  menu.AddItem(t.Text(911), "", 0, t9);
  menu.AddItem(t.Text(912), "", 0, t9);
  menu.AddItem(kSeparator, "", 0, t9);
  menu.AddItem(t.Text(914), "", 0, t9, -1, t.options.SkipCdCheck != 0);
  // The drives come last because their number varies; an entry added after them would have no
  // fixed offset.
  const int drives = menu.AddItem(t.Text(913), "", 0, t9);
  for (const CdDriveEntry& d : CdDriveEntries(t)) menu.AddItem(d.caption, "", 0, drives, -1, d.checked);
}

bool InitMusicCascade(Tovrek& t, cPopupMenu& menu, int t9, int parent) {
  if (parent == t9 + music_offset::MusicFiles) {
    ApplyMarks(menu, t9, kMusicFilesTransport, UpdateMusicMenu(t));
    return true;
  }
  if (parent == t9 + music_offset::Cd) {
    // Working out these marks can act on the disc as well: UpdateCdMenu stops it when the check
    // finds no audio CD.
    ApplyMarks(menu, t9, kCdTransport, UpdateCdMenu(t));
    return true;
  }
  return false;
}

}  // namespace tovrek
