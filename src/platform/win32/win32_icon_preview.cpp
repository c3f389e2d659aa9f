#include "platform/win32/win32_icon_preview.h"

#include <shellapi.h>

#include "platform/win32/win32_drawing.h"
#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_wide_text.h"
#include "platform/screen_dpi.h"

namespace tovrek {

namespace {

constexpr int kIconSize = 32;

// The item editor sets its icon 8 pixels in, the saved-items dialog 3.
int InsetOf(const Control& picture) { return picture.name == "PicPictogram" ? 8 : 3; }

HICON LoadPreviewIcon(const std::string& file, int index, int size) {
  const std::wstring wide = WideText(file);
  // The image of that size in the file: a 48-pixel one at 144 DPI, not a
  // 32-pixel one stretched.
  if (size != kIconSize)
    if (HICON icon = ExtractIconAtSize(wide, index, size)) return icon;
  HICON large = nullptr;
  if (::ExtractIconExW(wide.c_str(), index, &large, nullptr, 1) > 0 && large) return large;
  SHFILEINFOW info{};
  if (::SHGetFileInfoW(wide.c_str(), 0, &info, sizeof info, SHGFI_ICON | SHGFI_LARGEICON) != 0)
    return info.hIcon;
  return nullptr;
}

}  // namespace

void PaintIconPreview(Form& form, Control& picture, HDC dc, const RECT& area, int dpi) {
  (void)form;
  if (picture.text.empty()) return;
  const int size = ScaledPixels(kIconSize, dpi);
  UniqueIcon icon(LoadPreviewIcon(picture.text, picture.value, size));
  if (!icon) return;
  const int inset = ScaledPixels(InsetOf(picture), dpi);
  ::DrawIconEx(dc, area.left + inset, area.top + inset, icon.Get(), size, size, 0, nullptr, DI_NORMAL);
}

}  // namespace tovrek
