// Icons, pictures and the back-buffer canvas through GDI, the shell and
// OLE pictures.
#pragma once

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>

#include <memory>
#include <string>

#include "platform/drawing.h"
#include "platform/win32/win32_handles.h"

namespace tovrek {

// A memory device context, deleted once.
struct MemoryDCTraits {
  using Handle = HDC;
  static Handle Invalid() { return nullptr; }
  static bool Valid(Handle h) { return h != nullptr; }
  static void Close(Handle h) { ::DeleteDC(h); }
};
using UniqueMemoryDC = UniqueResource<MemoryDCTraits>;

// An object selected into a device context for as long as this lives.
// Whether this Windows can make an icon at any size from a file's image
// nearest it (PrivateExtractIconsW, Windows 2000 on).
bool CanExtractIconsAtSize();
// The icon `index` of the file at `pixels` square from its image nearest
// that size; null where the file has none, cannot be read, or the system
// lacks the call.
HICON ExtractIconAtSize(const std::wstring& file, int index, int pixels);

class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), old_(object ? ::SelectObject(dc, object) : nullptr) {}
  ~SelectedObject() {
    if (old_) ::SelectObject(dc_, old_);
  }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// An icon handle; an owned one is destroyed with this object, a shared one
// (the playlist and program icons) never.
class Win32Icon : public Icon {
 public:
  enum class Ownership { Owned, Shared };
  Win32Icon(HICON icon, Ownership ownership)
      : owned_(ownership == Ownership::Owned ? icon : nullptr), handle_(icon) {}
  HICON Handle() const { return handle_; }

 private:
  UniqueIcon owned_;
  HICON handle_;
};

// A picture loaded through OleLoadPicture.
class Win32Picture : public Picture {
 public:
  Win32Picture(IPicture* picture, int width, int height);  // takes the reference
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // Renders the picture into a device context at a size in pixels.
  void Render(HDC dc, int x, int y, int width, int height) const;

 private:
  ComPtr<IPicture> picture_;
  int width_;
  int height_;
  OLE_XSIZE_HIMETRIC himetricWidth_ = 0;
  OLE_YSIZE_HIMETRIC himetricHeight_ = 0;
};

// The persistent image of a window: a memory bitmap that the window's
// WM_PAINT copies to the screen. It only grows, so a window that shrinks and
// grows again keeps what was drawn, as a persistent image does.
// The background of the insertion line: red, which no system colour is.
inline constexpr int kRedBackground = -1;

class Win32Canvas : public Canvas {
 public:
  // `backColour` is a GetSysColor index, or kRedBackground.
  Win32Canvas(HWND window, int backColour);
  ~Win32Canvas() override;
  Win32Canvas(const Win32Canvas&) = delete;
  Win32Canvas& operator=(const Win32Canvas&) = delete;
  void Clear() override;
  void SetBackground(std::unique_ptr<Picture> picture) override;
  bool HasBackground() const override { return background_ != nullptr; }
  void DrawPicture(const Picture& picture, int x, int y) override;
  void DrawPictureStretched(const Picture& picture, int x, int y, int width, int height) override;
  void DrawIcon(const Icon& icon, int x, int y, int width, int height) override;
  void DrawEdge(const PixelRect& rect, int edgeCode, int flags) override;
  void Refresh() override;
  uint64_t Changes() const override { return changes_; }

  // The window's new client size; the buffer grows to hold it.
  void Resize(int width, int height);
  // Copies the buffer onto a window's paint device context.
  void PaintTo(HDC dc, const RECT& area) const;

 private:
  void FillBack(int left, int top, int right, int bottom);
  HDC Dc() const { return dc_.Get(); }

  HWND window_;
  int backColour_;
  UniqueMemoryDC dc_;
  UniqueGdiObject bitmap_;
  HGDIOBJ originalBitmap_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<Picture> background_;
  uint64_t changes_ = 0;
};

class Win32Graphics : public Graphics {
 public:
  explicit Win32Graphics(HINSTANCE instance);
  std::unique_ptr<Icon> ExtractIconFrom(const std::string& file, int index, IconSize size) override;
  std::unique_ptr<Icon> ExtractIconSized(const std::string& file, int index, int pixels) override;
  std::unique_ptr<Icon> FileIcon(const std::string& path, IconSize size) override;
  std::unique_ptr<Icon> FileKindIcon(const std::string& name, IconSize size) override;
  const Icon* PlaylistIcon() override { return &playlist_; }
  const Icon* ProgramIcon() override { return &program_; }
  const Icon* TrayPicture(TrayImage image) override;
  std::unique_ptr<Picture> LoadPicture(const std::string& path) override;
  int IconCount(const std::string& file) override;
  bool SaveAsBmp(const Picture& picture, const std::string& path) override;

 private:
  HINSTANCE instance_;
  Win32Icon playlist_;
  Win32Icon program_;
  std::unique_ptr<Win32Icon> trayPictures_[11];
};

}  // namespace tovrek
