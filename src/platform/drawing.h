// Pictures, icons and the canvas of a window's persistent back buffer.
// Everything here is in pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/shell.h"

namespace tovrek {

// DrawEdge edge codes, with Windows' values. The appearance choices offer
// 0 (nothing), 1, 2, 4, 5, 6, 8, 9 and 10.
namespace edge {
inline constexpr int RaisedOuter = 0x1, SunkenOuter = 0x2, RaisedInner = 0x4, SunkenInner = 0x8;
inline constexpr int Raised = 5, Etched = 6, Bump = 9, Sunken = 10;
}  // namespace edge

// DrawEdge border flags; the bar always frames all four sides.
namespace border {
inline constexpr int Rect = 0xF;  // BF_RECT
}

struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const PixelRect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};

// An icon handle. The owner of a std::unique_ptr<Icon> destroys the icon
// with it; a shared icon is handed out as a plain pointer and never destroyed.
class Icon {
 public:
  virtual ~Icon() = default;
  Icon() = default;
  Icon(const Icon&) = delete;
  Icon& operator=(const Icon&) = delete;
};

// A loaded picture (BMP, ICO, cursor, GIF, JPEG, WMF or EMF).
class Picture {
 public:
  virtual ~Picture() = default;
  Picture() = default;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  virtual int Width() const = 0;  // pixels
  virtual int Height() const = 0;
};

// Large (32 x 32 system size) or small (16 x 16) variant of an icon.
enum class IconSize { Large, Small };

// The persistent image of one window. Drawing goes into the back buffer;
// Refresh shows the buffer on the screen.
class Canvas {
 public:
  virtual ~Canvas() = default;
  // Fills the buffer with the window's background colour and, when one is
  // set, its background picture at (0, 0) in its own size.
  virtual void Clear() = 0;
  // The picture that Clear lays under everything; null for none. The canvas
  // keeps it until it is replaced.
  virtual void SetBackground(std::unique_ptr<Picture> picture) = 0;
  virtual bool HasBackground() const = 0;
  virtual void DrawPicture(const Picture& picture, int x, int y) = 0;
  virtual void DrawPictureStretched(const Picture& picture, int x, int y, int width, int height) = 0;
  // DrawIconEx with DI_NORMAL at the given size.
  virtual void DrawIcon(const Icon& icon, int x, int y, int width, int height) = 0;
  // DrawEdge(rect, edgeCode, flags).
  virtual void DrawEdge(const PixelRect& rect, int edgeCode, int flags) = 0;
  // Shows the buffer on the screen now.
  virtual void Refresh() = 0;
  // Grows with every change to the buffer (each drawing, clearing, new
  // background or growth of the buffer), so that a painting can tell
  // whether the buffer still holds it.
  virtual uint64_t Changes() const = 0;
};

// Where icons and pictures come from.
class Graphics {
 public:
  virtual ~Graphics() = default;
  // ExtractIconExA(file, index, &large, &small, 1); the variant not asked
  // for is destroyed at once. Null when the file gives no icon.
  virtual std::unique_ptr<Icon> ExtractIconFrom(const std::string& file, int index, IconSize size) = 0;
  // Icon `index` of `file` made `pixels` square from the file's image
  // nearest that size, so that a scaled drawing shows the file's own larger
  // picture instead of a small one stretched. Where the system cannot make
  // an icon at a size, ExtractIconFrom's variant for that size.
  virtual std::unique_ptr<Icon> ExtractIconSized(const std::string& file, int index, int pixels) = 0;
  // SHGetFileInfoA(path, 0, info, size, SHGFI_ICON [| SHGFI_SMALLICON]).
  virtual std::unique_ptr<Icon> FileIcon(const std::string& path, IconSize size) = 0;
  // SHGetFileInfoA(name, FILE_ATTRIBUTE_NORMAL, info, size, SHGFI_ICON |
  // SHGFI_USEFILEATTRIBUTES [| SHGFI_SMALLICON]): the shell's icon for files
  // of a kind, by a name with that extension, without reading any file.
  virtual std::unique_ptr<Icon> FileKindIcon(const std::string& name, IconSize size) = 0;
  // The built-in playlist icon: shared, never destroyed.
  virtual const Icon* PlaylistIcon() = 0;
  // The program's own icon (the active tray icon): shared.
  virtual const Icon* ProgramIcon() = 0;
  // One of the tray icon's pictures, at the size of a small icon: shared.
  virtual const Icon* TrayPicture(TrayImage image) = 0;
  // ExtractIconExA(file, -1, null, null, 0): how many icons the file holds;
  // 0 for none or a file that cannot be read.
  virtual int IconCount(const std::string& file) = 0;
  // Writes the picture's pixels as a Windows bitmap file, whatever format it
  // was loaded from. False when no file was written.
  virtual bool SaveAsBmp(const Picture& picture, const std::string& path) = 0;
  // The platform's picture loader. Null when the file is missing or is no
  // picture it knows.
  virtual std::unique_ptr<Picture> LoadPicture(const std::string& path) = 0;
};

}  // namespace tovrek
