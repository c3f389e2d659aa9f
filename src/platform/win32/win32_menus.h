// Popup menus through user32: owner-drawn popups, tracked with
// TrackPopupMenuEx while the owner window is subclassed for the menu
// messages; and the shell's context menu of a file.
#pragma once

#include <windows.h>

#include "platform/menus.h"
#include "platform/win32/win32_handles.h"

namespace tovrek {

class Win32Menus : public Menus {
 public:
  Win32Menus();
  Win32Menus(const Win32Menus&) = delete;
  Win32Menus& operator=(const Win32Menus&) = delete;

  MenuRef CreatePopup() override;
  void Destroy(MenuRef menu) override;
  void SetDrawingDpi(int dpi) override;
  bool Append(MenuRef menu, uint32_t id, bool enabled, bool separator) override;
  bool MakeCascade(MenuRef menu, int position, uint32_t id, MenuRef sub, bool enabled) override;
  void Enable(MenuRef menu, int position, bool enabled) override;
  void Remove(MenuRef menu, int position) override;
  int ItemCount(MenuRef menu) override;
  Point ClientToScreen(WindowRef owner, Point client) override;
  uint32_t Track(const MenuTrack& track, MenuSink& sink) override;
  ShellMenuChoice ShellContextMenu(const std::string& path, const std::string& extraCaption, Point at,
                                   WindowRef owner) override;

  HFONT MenuFont(bool bold) const { return static_cast<HFONT>(bold ? boldFont_.Get() : font_.Get()); }

 private:
  void MakeFonts(int dpi);

  int fontDpi_ = 0;  // the DPI the fonts were made at
  UniqueGdiObject font_;
  UniqueGdiObject boldFont_;
};

}  // namespace tovrek
