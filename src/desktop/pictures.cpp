/*
 * Runs one browser session for choosing a picture and brings the result into the options.
 * ChoosePicture builds the dialog in a fixed order: the frame combos are filled first, SetUpKind
 * then adapts the dialog to the kind and returns the current choice, and only after that are the
 * preview events wired. When the browser has closed, AfterClose turns the way it ended into option
 * changes, and saving and clearing up follow. The mode and the saved desktop values are kept in
 * t.pictures, which the preview code takes from the same Tovrek object.
 */
#include "desktop/pictures.h"

#include "bar/bar_geometry.h"
#include "bar/bar_show.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "core/unload_forms.h"
#include "desktop/picture_previews.h"
#include "desktop/wallpaper.h"
#include "dialogs/browser_rules.h"
#include "dialogs/file_browser.h"
#include "dialogs/file_browser_layout.h"
#include "store/options_file.h"

namespace tovrek {

namespace {

constexpr const char* kPicturePattern = "*.cur;*.ico;*.emf;*.wmf;*.jpg;*.dib;*.bmp;*.gif";
constexpr const char* kCursorPattern = "*.cur;*.ico;*.ani";
constexpr const char* kWallpaperPattern = "*.bmp;*.jpg;*.gif";

void Show(FrmBladeren& b, std::initializer_list<const char*> names, bool shown = true) {
  for (const char* n : names) b(n).visible = shown;
}

// The frame combos, arrows and apply buttons of the bar and highlight modes.
void SetUpBarControls(Tovrek& t, FrmBladeren& b) {
  // Each combo gets nine entries, one for no number and eight numbered, so its positions 0 to 8
  // cover all that PositionOfFrameValue can return.
  for (int i = 0; i < 2; ++i) {
    Control& combo = b("CmbKnopkader", i);
    combo.list.clear();
    combo.list.push_back(t.Text(316));
    for (int n = 1; n <= 8; ++n) combo.list.push_back(t.Text(317) + " " + std::to_string(n));
    combo.visible = true;
    b("CmdScrol", i).visible = true;
    b("CmdAchtergrond", i).visible = true;
  }
  b("CmdAchtergrond", 1).enabled = false;
  b("LblKader").caption = t.PaddedText(315);
  b("LblKader").visible = true;
  b("LblSelecteerIcoon").visible = false;
  b.height += browser_layout::kPictureGrowth;
}

// The list must have been filled by SetUpBarControls, because the text is read from it by index. A
// stored frame value is not a position: value 6 selects position 5, and a value without a
// position, such as 3, selects entry 0.
void SetCombo(FrmBladeren& b, int index, int value) {
  Control& combo = b("CmbKnopkader", index);
  combo.listIndex = PositionOfFrameValue(value);
  combo.text = combo.list[static_cast<size_t>(combo.listIndex)];
}

// Set-up by kind; returns the starting selection.
std::string SetUpKind(Tovrek& t, FrmBladeren& b, int kind) {
  PictureState& p = t.pictures;
  Control& none = b("CmdGeenAchtergrond");
  // ChoosePicture sets CurrentBar to 1 for the bar, highlight and popup kinds before this runs, so
  // the per-bar options below are those of bar 1.
  const size_t bar = static_cast<size_t>(t.CurrentBar);
  switch (kind) {
    case kBarPicture: {
      p.PictureKind = 1;
      SetCombo(b, 0, t.options.Knopkader);
      SetCombo(b, 1, t.options.Balkkader);
      const int16_t trans[3] = {323, 322, 324};
      for (int i = 0; i < 3; ++i) {
        b("LblTrans", i).caption = t.PaddedText(trans[i]);
        b("LblTrans", i).visible = true;
      }
      Show(b, {"TxtTrans", "HScrollIndex"});
      b("TxtTrans").enabled = b("HScrollIndex").enabled = t.core.OsKind == 3;
      b.caption = t.Text(304);
      b("ChkTile").caption = t.Text(307);
      b("ChkTile").visible = true;
      b("ChkTile").value = t.options.Tile[bar];
      return t.options.BalkBitmap[bar];
    }
    case kHighlightPicture:
      // The kind constant is 0 here while PictureKind becomes 2, since 0 in PictureKind means that
      // no picture mode is on.
      p.PictureKind = 2;
      SetCombo(b, 0, t.options.Markeerkader);
      // The highlight box has one frame setting, so only the first combo stays in view.
      b("CmbKnopkader", 1).visible = false;
      b.caption = t.Text(305);
      return t.options.KnopBitmap[bar];
    case kPopupPicture:
      p.PictureKind = -1;
      b.caption = t.Text(320);
      return t.options.Popup;
    case kMouseCursor:
      p.PictureKind = 4;
      b.pattern = kCursorPattern;
      b.caption = t.Text(310);
      b("LblSelecteerIcoon").caption = t.Text(313);
      none.caption = t.Text(311);
      if (t.options.Muiswijzer.empty()) b.previewShown = "program icon";
      return t.options.Muiswijzer;
    case kSpacerIcon:
      p.PictureKind = 3;
      // Replaces the Program tag that ChoosePicture gives every browser before the set-up by kind.
      b.okTag = browse_mode::SpacerIcon;
      b.caption = t.Text(p.SpacerForItem ? 314 : 306);
      none.caption = t.Text(308);
      b.startIconIndex = t.options.SpatieIcoonIndex;
      b.pattern = kIconFilePattern;
      return t.options.SpatieIcoon;
    case kWallpaper: {
      p.PictureKind = 5;
      b.okTag = browse_mode::Wallpaper;
      Show(b, {"PicIcoonSelectie", "LblSelecteerIcoon", "HScrollScrollen"}, false);
      // Options 1, 2 and 3 take the texts 715, 716 and 717.
      for (int k = 1; k <= 3; ++k) b("OptLayout", k).caption = t.Text(static_cast<int16_t>(714 + k));
      Show(b, {"FraLayout", "ImgTray"});
      // These three are read before a layout option is selected below, so they hold what the
      // registry had when the chooser opened.
      p.SavedStyle = ReadRegistryText(t, kDesktopKey, "WallpaperStyle");
      p.SavedTile = ReadRegistryText(t, kDesktopKey, "TileWallpaper");
      p.SavedWallpaper = ReadRegistryText(t, kDesktopKey, "Wallpaper");
      const int layout = CurrentLayoutOption(t);
      // Layout 0 means that the registry's pair matches no option, and then none is selected here.
      if (layout > 0) b.SelectOption(b("OptLayout", layout));
      b.caption = t.Text(321);
      b.pattern = kWallpaperPattern;
      // With no wallpaper of its own the browser starts at the desktop's.
      // Nothing is converted or taken yet: OK converts what it takes, and
      // Cancel puts back what was set, so nothing need change before either.
      return t.options.Achtergrond.empty() ? p.SavedWallpaper : t.options.Achtergrond;
    }
    default: return {};
  }
}

// Tvk-Wallpaper.bmp goes with the choice of a wallpaper, unless the
// desktop still shows it (a Cancel that put it back).
void DeleteUnusedWallpaperFile(Tovrek& t) {
  const std::string file = UserFile(t, kWallpaperFile);
  if (!SameFile(t, ReadRegistryText(t, kDesktopKey, "Wallpaper"), file)) t.os.files.Delete(file);
}

// Only the spacer icon, the cursor and the popup background are stored or cleared here. For the
// bar and highlight pictures None and Ok change nothing at this point, and for the wallpaper None
// only looks at whether the BMP copy can go.
void AfterClose(Tovrek& t, FrmBladeren& b, int kind) {
  const std::string selection = Trim(b.Selection());
  // Exists alone is not enough, because a folder may also count as existing; a selection such as
  // "C:\Pics" must not be stored as a picture.
  const bool isFile = !selection.empty() && t.os.files.Exists(selection) && !t.os.files.IsFolder(selection);
  switch (b.End()) {
    case BrowseEnd::None:
      if (kind == kPopupPicture) t.options.Popup.clear();
      if (kind == kSpacerIcon) {
        t.options.SpatieIcoon.clear();
        t.options.SpatieIcoonIndex = 0;
      }
      if (kind == kMouseCursor) t.options.Muiswijzer.clear();
      if (kind == kWallpaper) DeleteUnusedWallpaperFile(t);
      break;
    case BrowseEnd::Ok:
      // OK with only a folder chosen stores nothing.
      if (kind == kSpacerIcon && b.formTag != "-1" && isFile) {
        t.options.SpatieIcoon = selection;
        // The form tag carries the icon index as text: "3" stores 3, while "-1" was turned away by
        // the condition above.
        t.options.SpatieIcoonIndex = static_cast<int16_t>(LeadingNumber(b.formTag));
      }
      if (kind == kMouseCursor && isFile) t.options.Muiswijzer = selection;
      if (kind == kPopupPicture && isFile) t.options.Popup = selection;
      break;
    case BrowseEnd::Open:
    case BrowseEnd::Cancelled:
    case BrowseEnd::NoProgram:
      // A spacer icon leaves only a flag behind; the other kinds go through LeesTovrek, and this
      // happens before ChoosePicture saves the options.
      if (kind == kSpacerIcon)
        t.pictures.PictureCancelled = true;
      else
        LeesTovrek(t);
      break;
  }
}

}  // namespace

void ChoosePicture(Tovrek& t, int kind) {
  PictureState& p = t.pictures;
  // SpacerForItem is not reset along with these two: the set-up and the save below use it as it
  // stood on entry.
  p.PictureKind = 0;
  p.PictureCancelled = false;
  FrmBladeren b(t);
  b.formTag = "1";
  b.okTag = browse_mode::Program;
  Control& none = b("CmdGeenAchtergrond");
  none.visible = true;
  none.caption = t.Text(303);
  b.pattern = kPicturePattern;
  for (int i = 0; i < 2; ++i) b("OptFileKeuze", i).visible = false;
  const bool barKinds = kind == kBarPicture || kind == kHighlightPicture;
  if (barKinds || kind == kPopupPicture) {
    // Must come before SetUpKind, which uses CurrentBar as an index into the options.
    t.CurrentBar = 1;
    t.CurrentItem = 1;
  }
  if (barKinds) SetUpBarControls(t, b);
  const std::string start = Trim(SetUpKind(t, b, kind));
  b.pictureKind = p.PictureKind;
  // Taken after SetUpKind, which replaces the general picture pattern for the cursor, spacer icon
  // and wallpaper.
  b.usualPattern = b.pattern;
  // With no picture set there is nothing to remove, so the none button is disabled for these
  // kinds.
  if ((barKinds || kind == kPopupPicture) && start.empty()) none.enabled = false;
  WirePicturePreviews(t, b);
  b("TxtSelectie").text = start;
  // The lists go to the starting picture without storing or previewing it
  // again; the spacer icon's picker shows it.
  auto click = std::move(b.onPictureFileClick);
  if (kind == kSpacerIcon) b.onPictureFileClick = click;
  // Without a current choice the browser starts in the program folder.
  b.LocateFile(start.empty() ? t.core.AppFolder + "\\" : start);
  b.onPictureFileClick = std::move(click);
  if (!b.SelectedFile().empty()) b("CmdOK").enabled = true;
  if (barKinds && !t.os.barWindows.IsVisible(BarWindow::FrmTovrek)) PreviewBar(t);

  RunBrowser(t, b, BarWhileBrowsing::Disabled);
  EndCursorPreview(t);
  AfterClose(t, b, kind);
  // An icon picked for a new spacer item stays in t.options without being written to the options
  // file here.
  if (!p.SpacerForItem) SaveOptions(t);
  UnloadForms(t, UnloadWhich::AllDialogs);
  p.PictureKind = 0;
  t.os.files.Delete(UserFile(t, kPreviewWallpaperFile));
  // Has to follow AfterClose, which can still change the options. It covers every way of closing,
  // not just the none button, and keeps the file while the registry names it.
  if (t.options.Achtergrond.empty()) DeleteUnusedWallpaperFile(t);
  if (barKinds || kind == kPopupPicture) HideIfVisible(t, BarWindow::FrmTovrek);
}

}  // namespace tovrek
