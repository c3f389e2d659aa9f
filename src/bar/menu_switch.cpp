/*
 * Switches to another menu: the current item's sound comes first, then the new menu is read unless
 * it is already the current one, and last the highlight and strip are hidden. A playlist sound may
 * open a popup, and choosing nothing there ends the switch before anything is read.
 */
#include "bar/menu_switch.h"

#include "actions/build_popup.h"
#include "bar/bar_show.h"
#include "core/command_line.h"
#include "core/mixer.h"
#include "core/poll_timer.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "dialogs/item_editor.h"
#include "media/play_media.h"
#include "media/start_sequence.h"
#include "store/item_check.h"
#include "store/start_data.h"
#include "media/media_names.h"

namespace tovrek {

namespace {

enum class SoundOutcome { Played, Cancelled };

// A playlist sound: offered as a popup of its tracks unless playlists are
// no popups. Nothing chosen cancels the switch.
SoundOutcome PlayPlaylist(Tovrek& t, const std::string& playlist) {
  // The poll timer stands still while the popup is up; every way out of this function starts it
  // again.
  StopPollTimer(t);
  if (t.options.PopupMenus2 == 0) {
    ForceForeground(t, t.os.barWindows.Ref(BarWindow::FrmTovrek));
    BuildPopup(t, popup_kind::Playlist);
    ShowBarPopup(t);
    PopupState& p = t.popup;
    // Zero or less is no choice, 1 falls through to the whole playlist, and a higher entry, say 3,
    // plays that track alone.
    const int e = p.ChosenEntry;
    if (e <= 0) {
      ClearPopup(t);
      StartPollTimer(t);
      t.bar.BarShown = true;
      t.bar.PauseAfterDialog = 2;
      t.bar.HighlightedPosition = 0;
      t.os.barWindows.Hide(BarWindow::PicIcoon);
      return SoundOutcome::Cancelled;
    }
    if (e > 1) {
      // Copied out because ClearPopup runs before the key is played.
      const std::string key = p.cP->ItemKey(e), caption = p.cP->Caption(e);
      const int run = t.items.RunSlot();
      t.CurrentItem = run;
      t.items.ClearItem(run);
      t.items[run].Geluid = key;
      t.items[run].Tooltip = caption;
      StartPollTimer(t);
      ClearPopup(t);
      PlayMedia(t, key);
      return SoundOutcome::Played;
    }
    ClearPopup(t);
  }
  StartSequence(t, playlist);
  StartPollTimer(t);
  return SoundOutcome::Played;
}

}  // namespace

void VerwisselMenu(Tovrek& t, const std::string& WelkMenu) {
  t.core.TrayRefresh = true;
  const int request = t.bar.MenuSwitchRequest;
  // A copy, since a chosen track moves CurrentItem to the run slot and overwrites that slot's
  // Geluid.
  const std::string sound = t.items[t.CurrentItem].Geluid;
  if (!sound.empty() && HasMixer(t)) {
    if (IsPlaylist(sound)) {
      if (PlayPlaylist(t, sound) == SoundOutcome::Cancelled) return;
    } else {
      PlayMedia(t, sound);
    }
  }
  // Case is ignored, so "ANN/Main" while "ann/main" is loaded reads nothing and leaves the bar
  // shown.
  if (!EqualsNoCase(WelkMenu, t.paths.UserName + "/" + t.paths.GroupName)) {
    std::string line = WelkMenu;
    LeesCommandoRegel(t, line);
    t.core.BalkIcoonBefore = t.options.BalkIcoon;
    LeesStartGegevens(t);
    t.bar.BarShown = false;
  } else {
    t.bar.BarShown = true;
  }
  t.os.barWindows.Hide(BarWindow::PicIcoon);
  t.os.barWindows.Hide(BarWindow::FrmTray);
  if (t.items.TableEmpty != 0) {
    t.CurrentItem = 1;
    OpenItemEditor(t);
  } else if (t.options.AutoCheck0 != 0) {
    CheckAllItems(t);
  }
  // Puts back the request as it was on entry; a cancelled playlist returns earlier and skips this.
  t.bar.MenuSwitchRequest = request;
}

}  // namespace tovrek
