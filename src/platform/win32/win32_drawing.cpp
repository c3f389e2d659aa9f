/*
 * Loads icons and pictures and draws them into a memory bitmap that a window copies to the screen
 * when it paints. Win32Graphics hands out icon and picture objects, and Win32Canvas draws them
 * into its buffer, counting changes as it goes; the screen shows them once PaintTo copies the
 * buffer. Most of the care here goes into ownership: handles sit in owning wrappers until an
 * object takes them over, and a bitmap must leave its device context before it is deleted.
 */
#include "platform/win32/win32_drawing.h"

#include <shellapi.h>

#include <algorithm>
#include <climits>

#include "platform/win32/lazy_library.h"
#include "platform/win32/ole_on_demand.h"
#include "platform/win32/resource_ids.h"
#include "platform/win32/win32_bmp_file.h"
#include "platform/win32/win32_tray_resources.h"
#include "platform/win32/win32_wide_text.h"

namespace tovrek {

namespace {

// Moveable global memory, freed once unless a stream took it over.
struct GlobalMemoryTraits {
  using Handle = HGLOBAL;
  static Handle Invalid() { return nullptr; }
  static bool Valid(Handle h) { return h != nullptr; }
  static void Close(Handle h) { ::GlobalFree(h); }
};
using UniqueGlobalMemory = UniqueResource<GlobalMemoryTraits>;

// Pixels per inch along one axis, by LOGPIXELSX or LOGPIXELSY; 96 stands in when the screen gives
// no usable answer, so the result is always positive.
int ScreenDpi(int index) {
  WindowDC screen(nullptr);
  const int dpi = screen ? ::GetDeviceCaps(screen.Get(), index) : 0;
  return dpi > 0 ? dpi : 96;
}

// The whole file in moveable memory, for a stream; null when unreadable.
UniqueGlobalMemory ReadIntoGlobalMemory(const std::string& path, DWORD& size) {
  UniqueFile file(::CreateFileW(WideText(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return UniqueGlobalMemory();
  size = ::GetFileSize(file.Get(), nullptr);
  // An empty file is turned away here as well, since a moveable block of zero bytes has no memory
  // to lock.
  if (size == INVALID_FILE_SIZE || size == 0) return UniqueGlobalMemory();
  UniqueGlobalMemory memory(::GlobalAlloc(GMEM_MOVEABLE, size));
  if (!memory) return memory;
  void* bytes = ::GlobalLock(memory.Get());
  if (!bytes) return UniqueGlobalMemory();
  DWORD read = 0;
  const BOOL ok = ::ReadFile(file.Get(), bytes, size, &read, nullptr);
  ::GlobalUnlock(memory.Get());
  // A short read counts as a failure, so a picture is never decoded from a partly filled block.
  if (!ok || read != size) return UniqueGlobalMemory();
  return memory;
}

// OLE pictures are only needed for the appearance pictures and the picture
// previews: their library is loaded when the first picture is.
HRESULT LoadOlePicture(IStream* stream, LONG size, IPicture** picture) {
  // Static, so one library object serves all pictures and the function pointer is not tied to a
  // single call.
  static LazyLibrary oleaut32("oleaut32.dll");
  using OleLoadPictureFunction = HRESULT(WINAPI*)(LPSTREAM, LONG, BOOL, REFIID, LPVOID*);
  const auto load = oleaut32.Get<OleLoadPictureFunction>("OleLoadPicture");
  if (!load) return E_FAIL;
  return load(stream, size, FALSE, IID_IPicture, reinterpret_cast<void**>(picture));
}

// LoadIconA returns shared icons, which must not be destroyed; callers wrap them as
// Ownership::Shared.
HICON SharedIcon(HINSTANCE instance, int id, LPCSTR fallback) {
  HICON icon = ::LoadIconA(instance, MAKEINTRESOURCEA(id));
  return icon ? icon : ::LoadIconA(nullptr, fallback);
}

}  // namespace

// --- pictures ----------------------------------------------------------------

Win32Picture::Win32Picture(IPicture* picture, int width, int height) : width_(width), height_(height) {
  *picture_.Put() = picture;
  // The HIMETRIC size is kept next to the pixel size because Render describes its source rectangle
  // in HIMETRIC.
  picture_->get_Width(&himetricWidth_);
  picture_->get_Height(&himetricHeight_);
}

// OLE pictures are measured in HIMETRIC with y growing upwards, hence the
// source rectangle that starts at the bottom and has a negative height.
void Win32Picture::Render(HDC dc, int x, int y, int width, int height) const {
  if (picture_)
    picture_->Render(dc, x, y, width, height, 0, himetricHeight_, himetricWidth_, -himetricHeight_, nullptr);
}

// --- canvas ------------------------------------------------------------------

namespace {

// System colour brushes belong to the system and are not deleted, while the red one is created for
// this fill and freed with it.
void FillWithBackground(HDC dc, const RECT& r, int colour) {
  if (colour != kRedBackground) {
    ::FillRect(dc, &r, ::GetSysColorBrush(colour));
    return;
  }
  UniqueGdiObject red(::CreateSolidBrush(RGB(255, 0, 0)));
  if (red) ::FillRect(dc, &r, static_cast<HBRUSH>(red.Get()));
}

}  // namespace

// The 1 by 1 buffer gives the canvas a real bitmap from the start, before the window's size is
// known.
Win32Canvas::Win32Canvas(HWND window, int backColour) : window_(window), backColour_(backColour) {
  WindowDC screen(nullptr);
  dc_.Reset(::CreateCompatibleDC(screen.Get()));
  Resize(1, 1);
}

Win32Canvas::~Win32Canvas() {
  // A bitmap cannot be deleted while it is selected. bitmap_ is destroyed before dc_, so the
  // context gets its first bitmap back here.
  if (dc_ && originalBitmap_) ::SelectObject(dc_.Get(), originalBitmap_);
}

void Win32Canvas::Resize(int width, int height) {
  // Each side grows on its own and neither shrinks: a 300 by 200 buffer asked for 200 by 400
  // becomes 300 by 400.
  if (!dc_ || (width <= width_ && height <= height_)) return;
  const int newWidth = std::max(width, width_);
  const int newHeight = std::max(height, height_);
  WindowDC screen(nullptr);
  // Made from the screen's context because a new memory context holds a monochrome bitmap, and a
  // bitmap compatible with that would have no colours.
  UniqueGdiObject bigger(::CreateCompatibleBitmap(screen.Get(), newWidth, newHeight));
  if (!bigger) return;
  {
    // The old image goes into the top-left corner of the new one.
    UniqueMemoryDC copy(::CreateCompatibleDC(screen.Get()));
    // The selection ends with this block. The new bitmap has to be free again before it goes into
    // Dc(), since a bitmap can be selected into only one context at a time.
    SelectedObject target(copy.Get(), bigger.Get());
    RECT all{0, 0, newWidth, newHeight};
    FillWithBackground(copy.Get(), all, backColour_);
    if (bitmap_) ::BitBlt(copy.Get(), 0, 0, width_, height_, Dc(), 0, 0, SRCCOPY);
  }
  ++changes_;
  HGDIOBJ previous = ::SelectObject(Dc(), bigger.Get());
  // Only the first swap returns the bitmap the context was created with; later ones return an
  // earlier buffer, which must not replace it.
  if (!originalBitmap_) originalBitmap_ = previous;
  // The old buffer is let go only now that the new one has taken its place in the context.
  bitmap_ = std::move(bigger);
  width_ = newWidth;
  height_ = newHeight;
}

void Win32Canvas::FillBack(int left, int top, int right, int bottom) {
  RECT r{left, top, right, bottom};
  FillWithBackground(Dc(), r, backColour_);
}

void Win32Canvas::Clear() {
  if (!dc_) return;
  ++changes_;
  FillBack(0, 0, width_, height_);
  // The background goes over the fill at its natural size from the top-left corner, so the back
  // colour stays visible beyond its edges.
  if (background_) DrawPicture(*background_, 0, 0);
}

// Nothing is drawn yet: the picture appears in the buffer at the next Clear. A null picture
// removes the background.
void Win32Canvas::SetBackground(std::unique_ptr<Picture> picture) {
  ++changes_;
  background_ = std::move(picture);
}

void Win32Canvas::DrawPicture(const Picture& picture, int x, int y) {
  DrawPictureStretched(picture, x, y, picture.Width(), picture.Height());
}

void Win32Canvas::DrawPictureStretched(const Picture& picture, int x, int y, int width, int height) {
  const auto* real = dynamic_cast<const Win32Picture*>(&picture);
  // The counter goes up even if nothing can be drawn, and one Clear with a background raises it
  // twice. It tells that something may have changed, not how many drawings were made.
  ++changes_;
  if (dc_ && real) real->Render(Dc(), x, y, width, height);
}

void Win32Canvas::DrawIcon(const Icon& icon, int x, int y, int width, int height) {
  const auto* real = dynamic_cast<const Win32Icon*>(&icon);
  ++changes_;
  if (dc_ && real && real->Handle()) ::DrawIconEx(Dc(), x, y, real->Handle(), width, height, 0, nullptr, DI_NORMAL);
}

void Win32Canvas::DrawEdge(const PixelRect& rect, int edgeCode, int flags) {
  if (!dc_) return;
  ++changes_;
  RECT r{rect.left, rect.top, rect.right, rect.bottom};
  ::DrawEdge(Dc(), &r, static_cast<UINT>(edgeCode), static_cast<UINT>(flags));
}

// Repaints at once, as a refresh of a persistent image does.
void Win32Canvas::Refresh() {
  ::InvalidateRect(window_, nullptr, FALSE);
  ::UpdateWindow(window_);
}

// The area serves as both source and target, so buffer and window coordinates must agree.
void Win32Canvas::PaintTo(HDC dc, const RECT& area) const {
  if (!dc_) return;
  ::BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, Dc(), area.left, area.top,
           SRCCOPY);
}

// --- icons and pictures ------------------------------------------------------

Win32Graphics::Win32Graphics(HINSTANCE instance)
    : instance_(instance),
      playlist_(SharedIcon(instance, IDI_PLAYLIST, IDI_APPLICATION), Win32Icon::Ownership::Shared),
      program_(SharedIcon(instance, IDI_TOVREK, IDI_APPLICATION), Win32Icon::Ownership::Shared) {}

// Loaded at the first use and kept for the program's life.
const Icon* Win32Graphics::TrayPicture(TrayImage image) {
  const size_t n = static_cast<size_t>(image);
  // The cast to size_t turns a negative value into a huge one, so this one test covers both ends
  // of the array.
  if (n >= sizeof trayPictures_ / sizeof trayPictures_[0]) return nullptr;
  std::unique_ptr<Win32Icon>& icon = trayPictures_[n];
  if (!icon) {
    const HICON handle = static_cast<HICON>(::LoadImageA(instance_, MAKEINTRESOURCEA(TrayResourceOf(image)), IMAGE_ICON,
                                                         ::GetSystemMetrics(SM_CXSMICON),
                                                         ::GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    // The slot stays empty after a failure, so the next call tries to load the icon again.
    if (!handle) return nullptr;
    icon = std::make_unique<Win32Icon>(handle, Win32Icon::Ownership::Owned);
  }
  return icon.get();
}

std::unique_ptr<Icon> Win32Graphics::ExtractIconFrom(const std::string& file, int index, IconSize size) {
  HICON largeHandle = nullptr;
  HICON smallHandle = nullptr;
  // Both sizes are requested, and each handle gets an owner at once, so the one not wanted is
  // destroyed on return. The handles start as null, which lets the test below catch a size that
  // was not delivered.
  if (::ExtractIconExW(WideText(file).c_str(), index, &largeHandle, &smallHandle, 1) == 0) return nullptr;
  UniqueIcon largeIcon(largeHandle);
  UniqueIcon smallIcon(smallHandle);
  UniqueIcon& wanted = size == IconSize::Large ? largeIcon : smallIcon;
  if (!wanted) return nullptr;
  return std::make_unique<Win32Icon>(wanted.Release(), Win32Icon::Ownership::Owned);
}

namespace {

using PrivateExtractIconsFn = UINT(WINAPI*)(LPCWSTR, int, int, int, HICON*, UINT*, UINT, UINT);

PrivateExtractIconsFn PrivateExtractIcons() {
  // Looked up once; a null result is kept too, and means that this Windows lacks the function.
  static const auto extract = User32Function<PrivateExtractIconsFn>("PrivateExtractIconsW");
  return extract;
}

}  // namespace

bool CanExtractIconsAtSize() { return PrivateExtractIcons() != nullptr; }

// The caller owns the returned icon and must destroy it.
HICON ExtractIconAtSize(const std::wstring& file, int index, int pixels) {
  const auto extract = PrivateExtractIcons();
  HICON icon = nullptr;
  UINT id = 0;
  if (!extract) return nullptr;
  const UINT made = extract(file.c_str(), index, pixels, pixels, &icon, &id, 1, 0);
  // 0xFFFFFFFF: the file could not be read; 0: it holds no such icon.
  if (made == 0 || made == 0xFFFFFFFFu) return nullptr;
  return icon;
}

// PrivateExtractIconsW (Windows 2000 on) makes the icon from the file's
// image nearest the size; without it, the system's variant nearest it.
std::unique_ptr<Icon> Win32Graphics::ExtractIconSized(const std::string& file, int index, int pixels) {
  // With small icons of 16 pixels, a request for 16 falls back to the small variant and one for 17
  // to the large. Sizes of zero or less also come this way and get the small one.
  if (!CanExtractIconsAtSize() || pixels <= 0)
    return ExtractIconFrom(file, index, pixels > ::GetSystemMetrics(SM_CXSMICON) ? IconSize::Large : IconSize::Small);
  UniqueIcon icon(ExtractIconAtSize(WideText(file), index, pixels));
  if (!icon) return nullptr;
  return std::make_unique<Win32Icon>(icon.Release(), Win32Icon::Ownership::Owned);
}

std::unique_ptr<Icon> Win32Graphics::FileIcon(const std::string& path, IconSize size) {
  SHFILEINFOW info{};
  UINT flags = SHGFI_ICON;
  // The large icon needs no flag of its own, as SHGFI_LARGEICON is zero.
  if (size == IconSize::Small) flags |= SHGFI_SMALLICON;
  if (::SHGetFileInfoW(WideText(path).c_str(), 0, &info, sizeof info, flags) == 0 || !info.hIcon) return nullptr;
  return std::make_unique<Win32Icon>(info.hIcon, Win32Icon::Ownership::Owned);
}

std::unique_ptr<Icon> Win32Graphics::FileKindIcon(const std::string& name, IconSize size) {
  SHFILEINFOW info{};
  // SHGFI_USEFILEATTRIBUTES makes the shell go by the name and the given attributes without
  // touching the disk, so the file need not exist.
  UINT flags = SHGFI_ICON | SHGFI_USEFILEATTRIBUTES;
  if (size == IconSize::Small) flags |= SHGFI_SMALLICON;
  if (::SHGetFileInfoW(WideText(name).c_str(), FILE_ATTRIBUTE_NORMAL, &info, sizeof info, flags) == 0 || !info.hIcon)
    return nullptr;
  return std::make_unique<Win32Icon>(info.hIcon, Win32Icon::Ownership::Owned);
}

std::unique_ptr<Picture> Win32Graphics::LoadPicture(const std::string& path) {
  DWORD size = 0;
  UniqueGlobalMemory memory = ReadIntoGlobalMemory(path, size);
  if (!memory) return nullptr;
  ComPtr<IStream> stream;
  // TRUE hands the memory to the stream, but only if the stream is made. On failure the wrapper
  // still owns the block and frees it, so Release has to come after this test.
  if (FAILED(OleCreateStreamOnHGlobal(memory.Get(), TRUE, stream.Put()))) return nullptr;
  memory.Release();  // the stream frees it now
  IPicture* picture = nullptr;
  if (FAILED(LoadOlePicture(stream.Get(), static_cast<LONG>(size), &picture)) || !picture)
    return nullptr;
  OLE_XSIZE_HIMETRIC w = 0;
  OLE_YSIZE_HIMETRIC h = 0;
  picture->get_Width(&w);
  picture->get_Height(&h);
  // HIMETRIC counts 2540 units to the inch: a width of 5080 at 96 dpi gives 5080 * 96 / 2540 = 192
  // pixels.
  const int width = ::MulDiv(static_cast<int>(w), ScreenDpi(LOGPIXELSX), 2540);
  const int height = ::MulDiv(static_cast<int>(h), ScreenDpi(LOGPIXELSY), 2540);
  // The new object takes over the reference from the load, so it is not released here.
  return std::make_unique<Win32Picture>(picture, width, height);
}

int Win32Graphics::IconCount(const std::string& file) {
  // Index -1 with no handle arrays asks for the number of icons and extracts none.
  const UINT count = ::ExtractIconExW(WideText(file).c_str(), -1, nullptr, nullptr, 0);
  return count == UINT_MAX ? 0 : static_cast<int>(count);
}

bool Win32Graphics::SaveAsBmp(const Picture& picture, const std::string& path) {
  // The cast is unchecked, so the picture must be a Win32Picture, such as LoadPicture returns.
  return WriteBmpFile(static_cast<const Win32Picture&>(picture), path);
}

}  // namespace tovrek
