#include "store/start_data.h"

#include "bar/bar_geometry.h"
#include "bar/bar_scale.h"
#include "bar/tray_icon.h"
#include "core/paths.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "media/startup_music.h"
#include "store/desktop_icons.h"
#include "store/items_file.h"
#include "store/option_ranges.h"
#include "store/options_file.h"
#include "store/options_repack.h"

namespace tovrek {

namespace {

// Settings the rest of the program relies on being in range.
void CorrectSettings(Tovrek& t) {
  Options& o = t.options;
  if (o.Hoek < 0) o.Hoek = HoekResetValue(t);
  if (o.WerkAfstand > 9) o.WerkAfstand = 0;
  if (o.IcoGrootte == 0) o.IcoGrootte = 32;
  if (o.Gevoeligheid < 1) o.Gevoeligheid = 0;
  if (o.Focus == 0) o.Focus = 1;
  if (o.KolomBreedte < 1) o.KolomBreedte = 0;
  if (o.AnimatieSnelheid < 1) o.AnimatieSnelheid = 25;
  if (o.HerstartInterval < 1) o.HerstartInterval = 15;
  if (o.Max < 1) o.Max = kDefaultMax;
  ClampToDialogRanges(o);
}

// Reads the items file, or notes that there is none. True when a fresh
// file is due: the file is missing or the reader gave up on it. A file that
// reads as empty (captions without programs, say) is left as it is.
bool ReadItems(Tovrek& t) {
  if (!t.os.files.Exists(t.paths.ItemsFile)) {
    t.items.TableEmpty = 1;
    return true;
  }
  LeesTovrekini(t, 0, "");
  if (t.items.ReaderGaveUp) return true;
  if (t.options.AutoSchik == 1) RepackItems(t, t.options.Max, t.options.Max, kRepackCompact);
  return false;
}

void StartMusic(Tovrek& t) {
  const Options& o = t.options;
  if (!t.core.AtStart || o.MuziekStart == 0 || o.MuziekSelectie.empty()) return;
  StartStartupMusic(t, o.MuziekSelectie, o.MuziekRandom == 1);
}

}  // namespace

void LeesStartGegevens(Tovrek& t) {
  ResetOptions(t);
  t.os.files.CreateFolder(t.paths.UserFolder);
  t.os.files.CreateFolder(JoinPath(t.paths.UserFolder, t.Text(154)));
  LeesTovrek(t);
  ApplyDesktopIcons(t);
  CorrectSettings(t);
  ComputeBarMetrics(t);
  t.geometry.n = t.options.Max;
  t.items.Init(t.options.Max);
  const bool freshFileDue = ReadItems(t);
  UpdateTrayIcon(t);
  if (freshFileDue) {
    t.items.Init(t.options.Max);
    SaveItems(t, 0);
  }
  StartMusic(t);
}

}  // namespace tovrek
