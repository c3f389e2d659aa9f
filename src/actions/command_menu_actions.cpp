#include "actions/command_menu_actions.h"

#include "bar/splash.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "desktop/picture_state.h"
#include "desktop/pictures.h"
#include "desktop/wallpaper.h"
#include "dialogs/file_browser.h"
#include "store/items_file.h"
#include "store/options_file.h"

namespace tovrek {

namespace {

constexpr int kShowNormal = 1;
constexpr int kPickWait = 50;  // ms between looks at the window picker's result

void RunDll(Tovrek& t, const std::string& parameters) {
  t.os.shell.Execute("Open", "rundll32.exe", parameters, std::nullopt, kShowNormal);
}

// Handles window messages while `condition` holds and the program goes on.
template <typename Condition>
void WaitWhile(Tovrek& t, Condition condition) {
  while (condition() && !t.core.Ending) {
    t.os.timers.WaitForMessages(kPickWait);
    if (!t.os.timers.PumpMessages()) return;
  }
}

void Inform(Tovrek& t, int16_t text, BoxIcon icon) { t.os.boxes.Show(t.Text(text), t.Text(999), icon, BoxButtons::Ok); }

// The random wallpaper ends: no folder, no list.
void ForgetRandomWallpaper(Tovrek& t) {
  t.options.RandomWallpaper = 0;
  t.options.WallpaperFolder.clear();
  t.os.files.Delete(UserFile(t, kRandomListFile));
}

}  // namespace

void ToggleOption(Tovrek& t, uint8_t& option) { SetOptionAndSave(t, option, option == 0 ? 1 : 0); }

void SetOptionAndSave(Tovrek& t, uint8_t& option, uint8_t value) {
  option = value;
  SaveOptions(t);
}

void OpenControlPanel(Tovrek& t) { RunDll(t, "shell32.dll,Control_RunDLL"); }

void OpenRunDialog(Tovrek& t) {
  Input& in = t.os.input;
  in.SendKeyEvent(vk::LWin, KeyMove::Down);
  in.SendKeyEvent('R', KeyMove::Down);
  in.SendKeyEvent('R', KeyMove::Up);
  in.SendKeyEvent(vk::LWin, KeyMove::Up);
}

void CompactBarsNow(Tovrek& t) {
  RepackItems(t, t.options.Max, t.options.Max, kRepackCompact);
  Inform(t, 671, BoxIcon::Information);
}

void ApplySpacerIconToAll(Tovrek& t) {
  ChoosePicture(t, kSpacerIcon);
  if (t.pictures.PictureCancelled) return;
  int given = 0;
  for (int slot = 1; slot <= t.items.SlotCount(); ++slot) {
    Item& item = t.items[slot];
    if (item.Spatie == 0) continue;
    item.Icoon = t.options.SpatieIcoon;
    item.IcoonIndex = t.options.SpatieIcoonIndex;
    ++given;
  }
  if (given == 0) return Inform(t, 689, BoxIcon::Warning);
  SaveItems(t, 0);
  Inform(t, 688, BoxIcon::Information);
}

void ChooseWallpaperNow(Tovrek& t) {
  ForgetRandomWallpaper(t);
  ChoosePicture(t, kWallpaper);
}

void ToggleRandomWallpaper(Tovrek& t) {
  Options& o = t.options;
  o.RandomWallpaper = o.RandomWallpaper == 0 ? 1 : 0;
  if (o.RandomWallpaper == 1) {
    std::string folder;
    if (BrowseForWallpaperFolder(t, o.WallpaperFolder, folder)) {
      o.WallpaperFolder = folder;
      bool now = true, later = false;
      RandomWallpaperPick(t, now);
      RandomWallpaperPick(t, later);
    } else {
      ForgetRandomWallpaper(t);
    }
  } else {
    ForgetRandomWallpaper(t);
    ApplyWallpaperStyle(t, "-1", "0");
  }
  SaveOptions(t);
}

void PickWindowOnTop(Tovrek& t, ZOrder order) {
  ShowSplash(t, t.PaddedText(24) + "(" + t.Text(order == ZOrder::Topmost ? 25 : 26) + ") ");
  // A menu may act on the press of the button that chose the entry: the
  // pick begins once that button is up, or it would take the window under
  // the menu.
  WaitWhile(t, [&t] { return KeyHeld(t.os.input, vk::LButton); });
  t.bar.PickedWindow = 0;
  t.bar.WindowPickCancelled = false;
  t.os.timers.Start(TimerId::WindowPicker, kPickWait);
  WaitWhile(t, [&t] { return t.bar.PickedWindow == 0; });
  // The click lands on a control as often as not; its window is meant.
  const WindowRef picked = t.bar.PickedWindow;
  if (picked != 0 && picked != kPickCancelled) t.os.windows.SetZOrder(t.os.windows.TopLevelOf(picked), order);
  t.os.timers.Stop(TimerId::WindowPicker);
  CloseSplash(t);
  t.bar.PickedWindow = 0;
}

}  // namespace tovrek
