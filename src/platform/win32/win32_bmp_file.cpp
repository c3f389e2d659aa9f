#include "platform/win32/win32_bmp_file.h"

#include <windows.h>

#include "platform/win32/win32_drawing.h"
#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_wide_text.h"

namespace tovrek {

namespace {

bool WriteBytes(HANDLE file, const void* bytes, DWORD size) {
  DWORD written = 0;
  // A write that succeeds but stores fewer bytes than asked, as on a full disk, counts as a
  // failure.
  return ::WriteFile(file, bytes, size, &written, nullptr) && written == size;
}

}  // namespace

bool WriteBmpFile(const Win32Picture& picture, const std::string& path) {
  const int width = picture.Width();
  const int height = picture.Height();
  if (width <= 0 || height <= 0) return false;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // bottom-up, as BMP files are
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  const DWORD stride = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
  const DWORD imageSize = stride * static_cast<DWORD>(height);
  info.bmiHeader.biSizeImage = imageSize;

  UniqueMemoryDC dc(::CreateCompatibleDC(nullptr));
  if (!dc.Get()) return false;
  void* bits = nullptr;
  UniqueGdiObject bitmap(::CreateDIBSection(dc.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap || !bits) return false;
  {
    SelectedObject selected(dc.Get(), bitmap.Get());
    RECT all{0, 0, width, height};
    ::FillRect(dc.Get(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    picture.Render(dc.Get(), 0, 0, width, height);
    ::GdiFlush();
  }

  BITMAPFILEHEADER header{};
  header.bfType = 0x4D42;  // "BM"
  header.bfOffBits = sizeof header + sizeof info.bmiHeader;
  header.bfSize = header.bfOffBits + imageSize;
  UniqueFile file(::CreateFileW(WideText(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                nullptr));
  if (!file) return false;
  const bool ok = WriteBytes(file.Get(), &header, sizeof header) &&
                  WriteBytes(file.Get(), &info.bmiHeader, sizeof info.bmiHeader) &&
                  WriteBytes(file.Get(), bits, imageSize);
  file.Reset();
  if (!ok) ::DeleteFileW(WideText(path).c_str());
  return ok;
}

}  // namespace tovrek
