#include "desktop/picture_previews.h"

#include "bar/bar_geometry.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "desktop/picture_files.h"
#include "desktop/wallpaper.h"
#include "dialogs/file_browser.h"
#include "store/options_file.h"

namespace tovrek {

namespace {

constexpr int16_t kUnreadablePicture = 325;

// Bars are numbered from 1 and index the arrays directly. Any kind but 1 lands in KnopBitmap, so
// callers must first make sure that the kind is 1 or 2.
std::string& BarPicture(Tovrek& t, int kind, int bar) {
  return kind == 1 ? t.options.BalkBitmap[static_cast<size_t>(bar)] : t.options.KnopBitmap[static_cast<size_t>(bar)];
}

void ClearHighlightPicture(Tovrek& t) { t.os.barWindows.CanvasOf(BarWindow::PicIcoon).SetBackground(nullptr); }

// A file that cannot be taken: said so, nothing stored, the preview cleared
// and OK left disabled, so the earlier choice stays.
void Refuse(Tovrek& t, FrmBladeren& b) {
  b.ShowPreviewPicture(nullptr);
  b("CmdOK").enabled = false;
  t.os.boxes.Show(t.Text(kUnreadablePicture), t.Text(999), BoxIcon::Error, BoxButtons::Ok);
}

// Shows the picture in the preview box; false when it does not load.
bool Preview(Tovrek& t, FrmBladeren& b, const std::string& path) {
  auto picture = LoadPictureFile(t, path);
  if (!picture) return false;
  b.ShowPreviewPicture(std::move(picture));
  return true;
}

// Puts the cursor of a file on the screen in place of the one shown
// before, which is destroyed; false when the file gives none.
bool PreviewCursor(Tovrek& t, const std::string& file) {
  const CursorRef cursor = LoadCursorChecked(t, file);
  if (cursor == 0) return false;
  // The new pointer shows at once when the pointer moves.
  t.os.input.SetScreenPointer(cursor);
  const Point at = t.os.input.CursorPos();
  t.os.input.SetCursorPos({at.x + 1, at.y});
  t.os.input.SetCursorPos(at);
  const CursorRef shownBefore = t.pictures.PreviewCursor;
  t.pictures.PreviewCursor = cursor;
  if (shownBefore != 0 && shownBefore != cursor) t.os.windows.DestroyCursor(shownBefore);
  return true;
}

void FileClicked(Tovrek& t, FrmBladeren& b) {
  const std::string selection = b.Selection();
  const int kind = t.pictures.PictureKind;
  switch (kind) {
    case 1:
    case 2:
      if (!Preview(t, b, selection)) return Refuse(t, b);
      BarPicture(t, kind, t.CurrentBar) = selection;
      b("ChkTile").enabled = true;
      b("CmdGeenAchtergrond").enabled = true;
      b("CmdAchtergrond", 1).enabled = true;
      PreviewBar(t);
      break;
    case -1:
      if (!Preview(t, b, selection)) return Refuse(t, b);
      b("CmdGeenAchtergrond").enabled = true;
      break;
    case 3:
      b.StartIconPicker();
      break;
    case 4:
      if (!PreviewCursor(t, selection)) return Refuse(t, b);
      break;
    case 5: {
      const std::string preview = UserFile(t, kPreviewWallpaperFile);
      if (!ConvertToBmp(t, selection, preview)) return Refuse(t, b);
      t.os.desktop.SetWallpaper(preview);
      break;
    }
    default: break;
  }
  b("CmdOK").enabled = true;
}

bool NoneClicked(Tovrek& t, FrmBladeren& b) {
  const int kind = t.pictures.PictureKind;
  if (kind == 1 || kind == 2) {
    BarPicture(t, kind, t.CurrentBar).clear();
    if (kind == 1) t.options.Tile[static_cast<size_t>(t.CurrentBar)] = 0;
    if (kind == 2) ClearHighlightPicture(t);
    b("CmdGeenAchtergrond").enabled = false;
    b("CmdAchtergrond", 1).enabled = true;
    PreviewBar(t);
    return false;  // the browser stays open for the other bars
  }
  if (kind == 5) {
    t.options.Achtergrond.clear();
    t.os.desktop.SetWallpaper("");
  }
  return true;
}

// The arrows step through the eight bars, wrapping round.
void StepBar(Tovrek& t, FrmBladeren& b, int step) {
  const int kind = t.pictures.PictureKind;
  // Adding 8 keeps the left side of % from going negative: bar 1 with step -1 gives 7 % 8 + 1 = 8,
  // and bar 8 with step 1 gives 16 % 8 + 1 = 1.
  t.CurrentBar = (t.CurrentBar - 1 + step + 8) % 8 + 1;
  const std::string& picture = BarPicture(t, kind, t.CurrentBar);
  b("TxtSelectie").text = picture;
  // Items are numbered on through the bars, Max() to each: with a Max() of 20, bar 3 begins at
  // item 41. When there are fewer slots than that, item 1 is taken.
  const int first = (t.CurrentBar - 1) * t.items.Max() + 1;
  t.CurrentItem = first > t.items.SlotCount() ? 1 : first;
  ClearHighlightPicture(t);
  PreviewBar(t);
  if (!picture.empty()) {
    b.LocateFile(picture);
    b("CmdGeenAchtergrond").enabled = true;
  } else {
    // This bar has no picture, so the previous bar's preview has to be cleared by hand.
    b.LocateFile(t.core.AppFolder + "\\");
    b.ShowPreviewPicture(nullptr);
    b("CmdGeenAchtergrond").enabled = false;
  }
  if (kind == 1) b("ChkTile").value = t.options.Tile[static_cast<size_t>(t.CurrentBar)];
}

void AllBars(Tovrek& t, FrmBladeren& b) {
  const int kind = t.pictures.PictureKind;
  // With no file selected this is empty, so the button clears the picture of all eight bars
  // instead of storing a folder path.
  const std::string chosen = b.SelectedFile().empty() ? std::string() : b.Selection();
  for (int bar = 1; bar <= 8; ++bar) {
    BarPicture(t, kind, bar) = chosen;
    if (kind == 1) t.options.Tile[static_cast<size_t>(bar)] = static_cast<uint8_t>(b("ChkTile").value);
  }
  b("CmdAchtergrond", 1).enabled = true;
  PreviewBar(t);
}

// Cancel puts back the layout and the very wallpaper the desktop showed when
// the chooser opened, whoever made it, and makes no file. Only a desktop
// left on the preview file (by a chooser that never closed) gets the chosen
// wallpaper again, since that file goes when the choice ends.
void CancelWallpaper(Tovrek& t) {
  if (t.pictures.PictureKind != 5) return;
  WriteRegistryText(t, kDesktopKey, "WallpaperStyle", t.pictures.SavedStyle);
  WriteRegistryText(t, kDesktopKey, "TileWallpaper", t.pictures.SavedTile);
  const std::string& saved = t.pictures.SavedWallpaper;
  if (!SameFile(t, saved, UserFile(t, kPreviewWallpaperFile))) {
    t.os.desktop.SetWallpaper(saved);
    return;
  }
  const std::string file = UserFile(t, kWallpaperFile);
  if (!t.options.Achtergrond.empty() && ConvertToBmp(t, t.options.Achtergrond, file))
    t.os.desktop.SetWallpaper(file);
  else
    t.os.desktop.SetWallpaper("");
}

// OK: the picture becomes the wallpaper once it has converted; one that
// does not changes nothing, as Cancel would.
void TakeWallpaper(Tovrek& t, const std::string& chosen) {
  if (t.pictures.PictureKind != 5) return;
  const std::string file = UserFile(t, kWallpaperFile);
  if (!ConvertToBmp(t, chosen, file)) return CancelWallpaper(t);
  t.options.Achtergrond = chosen;
  t.os.desktop.SetWallpaper(file);
}

}  // namespace

void EndCursorPreview(Tovrek& t) {
  const CursorRef cursor = t.pictures.PreviewCursor;
  if (cursor == 0) return;
  t.pictures.PreviewCursor = 0;
  if (t.os.input.ScreenPointer() == cursor) t.os.input.SetScreenPointer(0);
  t.os.windows.DestroyCursor(cursor);
}

// Both values must match, because tiled and centred share the style "0" and differ only in the
// tile value.
int CurrentLayoutOption(Tovrek& t) {
  const std::string style = ReadRegistryText(t, kDesktopKey, "WallpaperStyle");
  const std::string tile = ReadRegistryText(t, kDesktopKey, "TileWallpaper");
  for (int k = 1; k <= 3; ++k)
    if (style == kLayouts[k].style && tile == kLayouts[k].tile) return k;
  return 0;
}

void WirePicturePreviews(Tovrek& t, FrmBladeren& b) {
  b.onPictureFileClick = [&t, &b] { FileClicked(t, b); };
  b.onPictureNone = [&t, &b] { return NoneClicked(t, b); };
  b.onPictureOk = [&t, &b] { TakeWallpaper(t, Trim(b.Selection())); };
  b.onPictureCancel = [&t] { CancelWallpaper(t); };
  for (int i = 0; i < 2; ++i) b("CmdScrol", i).onClick = [&t, &b, i] { StepBar(t, b, i == 0 ? -1 : 1); };
  b("CmdAchtergrond", 0).onClick = [&t, &b] { AllBars(t, b); };
  b("CmdAchtergrond", 1).onClick = [&t] { SaveOptions(t); };
  b("ChkTile").onClick = [&t, &b] {
    t.options.Tile[static_cast<size_t>(t.CurrentBar)] = static_cast<uint8_t>(b("ChkTile").value);
    b("CmdAchtergrond", 1).enabled = true;
    PreviewBar(t);
  };
  for (int k = 1; k <= 3; ++k)
    b("OptLayout", k).onClick = [&t, k] { ApplyWallpaperStyle(t, kLayouts[k].style, kLayouts[k].tile); };
}

}  // namespace tovrek
