#include "platform/win32/win32_icon_preview.h"

#include <shellapi.h>

#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_wide_text.h"

namespace tovrek {

namespace {

constexpr int kIconSize = 32;

// The item editor sets its icon 8 pixels in, the saved-items dialog 3.
int InsetOf(const Control& picture) { return picture.name == "PicPictogram" ? 8 : 3; }

HICON LoadPreviewIcon(const std::string& file, int index) {
  HICON large = nullptr;
  if (::ExtractIconExW(WideText(file).c_str(), index, &large, nullptr, 1) > 0 && large) return large;
  SHFILEINFOW info{};
  if (::SHGetFileInfoW(WideText(file).c_str(), 0, &info, sizeof info, SHGFI_ICON | SHGFI_LARGEICON) != 0)
    return info.hIcon;
  return nullptr;
}

}  // namespace

void PaintIconPreview(Form& form, Control& picture, HDC dc, const RECT& area) {
  (void)form;
  if (picture.text.empty()) return;
  UniqueIcon icon(LoadPreviewIcon(picture.text, picture.value));
  if (!icon) return;
  const int inset = InsetOf(picture);
  ::DrawIconEx(dc, area.left + inset, area.top + inset, icon.Get(), kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
}

}  // namespace tovrek
