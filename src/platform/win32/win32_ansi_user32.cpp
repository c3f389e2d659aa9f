// The wide window, message and text functions of user32 and gdi32, bound
// late (see win32_late_import.h); on Windows 9x through their A forms. There
// every window the program makes is an ANSI window, so the messages it gets
// and passes on are the ANSI ones throughout.
#include <cstring>
#include <string>

#include "platform/win32/win32_ansi_messages.h"
#include "platform/win32/win32_ansi_text.h"
#include "platform/win32/win32_late_import.h"

#if !defined(_WIN64)

namespace {

using tovrek::AnsiArg;
using tovrek::AnsiOf;
using tovrek::CopyInto;
using tovrek::WideOf;

constexpr const char* kUser32 = "user32.dll";
constexpr const char* kGdi32 = "gdi32.dll";

}  // namespace

TOVREK_LATE_IMPORT(kUser32, Wide, HWND, CreateWindowExW, 48,
                   (DWORD exStyle, LPCWSTR className, LPCWSTR title, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID parameter),
                   (exStyle, className, title, style, x, y, width, height, parent, menu, instance, parameter))
static HWND WINAPI StandIn_CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR title, DWORD style, int x,
                                           int y, int width, int height, HWND parent, HMENU menu,
                                           HINSTANCE instance, LPVOID parameter) {
  return ::CreateWindowExA(exStyle, AnsiArg(className).get(), AnsiArg(title).get(), style, x, y, width, height,
                           parent, menu, instance, parameter);
}

TOVREK_LATE_IMPORT(kUser32, Wide, LRESULT, DefWindowProcW, 16, (HWND window, UINT message, WPARAM w, LPARAM l),
                   (window, message, w, l))
static LRESULT WINAPI StandIn_DefWindowProcW(HWND window, UINT message, WPARAM w, LPARAM l) {
  return ::DefWindowProcA(window, message, w, l);
}

TOVREK_LATE_IMPORT(kUser32, Wide, LRESULT, DispatchMessageW, 4, (const MSG* msg), (msg))
static LRESULT WINAPI StandIn_DispatchMessageW(const MSG* msg) { return ::DispatchMessageA(msg); }

TOVREK_LATE_IMPORT(kUser32, Wide, BOOL, GetMessageW, 16, (LPMSG msg, HWND window, UINT first, UINT last),
                   (msg, window, first, last))
static BOOL WINAPI StandIn_GetMessageW(LPMSG msg, HWND window, UINT first, UINT last) {
  return ::GetMessageA(msg, window, first, last);
}

TOVREK_LATE_IMPORT(kUser32, Wide, BOOL, PeekMessageW, 20,
                   (LPMSG msg, HWND window, UINT first, UINT last, UINT remove), (msg, window, first, last, remove))
static BOOL WINAPI StandIn_PeekMessageW(LPMSG msg, HWND window, UINT first, UINT last, UINT remove) {
  return ::PeekMessageA(msg, window, first, last, remove);
}

TOVREK_LATE_IMPORT(kUser32, Wide, BOOL, IsDialogMessageW, 8, (HWND dialog, LPMSG msg), (dialog, msg))
static BOOL WINAPI StandIn_IsDialogMessageW(HWND dialog, LPMSG msg) { return ::IsDialogMessageA(dialog, msg); }

TOVREK_LATE_IMPORT(kUser32, Wide, int, DrawTextW, 20, (HDC dc, LPCWSTR text, int length, LPRECT rect, UINT format),
                   (dc, text, length, rect, format))
static int WINAPI StandIn_DrawTextW(HDC dc, LPCWSTR text, int length, LPRECT rect, UINT format) {
  const std::string ansi = AnsiOf(text, length);
  return ::DrawTextA(dc, ansi.c_str(), static_cast<int>(ansi.size()), rect, format & ~UINT{DT_MODIFYSTRING});
}

TOVREK_LATE_IMPORT(kUser32, Wide, int, GetClassNameW, 12, (HWND window, LPWSTR buffer, int size),
                   (window, buffer, size))
static int WINAPI StandIn_GetClassNameW(HWND window, LPWSTR buffer, int size) {
  char ansi[512] = {};
  const int n = ::GetClassNameA(window, ansi, sizeof ansi);
  return n > 0 ? CopyInto(WideOf(ansi, n), buffer, size) : 0;
}

// Bytes, not characters: never fewer than the text's characters, which is
// what a caller sizing its buffer needs.
TOVREK_LATE_IMPORT(kUser32, Wide, int, GetWindowTextLengthW, 4, (HWND window), (window))
static int WINAPI StandIn_GetWindowTextLengthW(HWND window) { return ::GetWindowTextLengthA(window); }

TOVREK_LATE_IMPORT(kUser32, Wide, int, GetWindowTextW, 12, (HWND window, LPWSTR buffer, int size),
                   (window, buffer, size))
static int WINAPI StandIn_GetWindowTextW(HWND window, LPWSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  std::string ansi(2 * static_cast<size_t>(size) + 1, '\0');
  const int n = ::GetWindowTextA(window, &ansi[0], static_cast<int>(ansi.size()));
  return CopyInto(WideOf(ansi.c_str(), n > 0 ? n : 0), buffer, size);
}

TOVREK_LATE_IMPORT(kUser32, Wide, HCURSOR, LoadCursorFromFileW, 4, (LPCWSTR file), (file))
static HCURSOR WINAPI StandIn_LoadCursorFromFileW(LPCWSTR file) { return ::LoadCursorFromFileA(AnsiArg(file).get()); }

TOVREK_LATE_IMPORT(kUser32, Wide, int, MessageBoxW, 16, (HWND owner, LPCWSTR text, LPCWSTR caption, UINT type),
                   (owner, text, caption, type))
static int WINAPI StandIn_MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  return ::MessageBoxA(owner, AnsiArg(text).get(), AnsiArg(caption).get(), type);
}

TOVREK_LATE_IMPORT(kUser32, Wide, ATOM, RegisterClassW, 4, (const WNDCLASSW* wide), (wide))
static ATOM WINAPI StandIn_RegisterClassW(const WNDCLASSW* wide) {
  if (!wide) return 0;
  const AnsiArg menu(wide->lpszMenuName), name(wide->lpszClassName);
  WNDCLASSA ansi{};
  ansi.style = wide->style;
  ansi.lpfnWndProc = wide->lpfnWndProc;
  ansi.cbClsExtra = wide->cbClsExtra;
  ansi.cbWndExtra = wide->cbWndExtra;
  ansi.hInstance = wide->hInstance;
  ansi.hIcon = wide->hIcon;
  ansi.hCursor = wide->hCursor;
  ansi.hbrBackground = wide->hbrBackground;
  ansi.lpszMenuName = menu.get();
  ansi.lpszClassName = name.get();
  return ::RegisterClassA(&ansi);
}

TOVREK_LATE_IMPORT(kUser32, Wide, BOOL, UnregisterClassW, 8, (LPCWSTR name, HINSTANCE instance), (name, instance))
static BOOL WINAPI StandIn_UnregisterClassW(LPCWSTR name, HINSTANCE instance) {
  return ::UnregisterClassA(AnsiArg(name).get(), instance);
}

TOVREK_LATE_IMPORT(kUser32, Wide, LRESULT, SendMessageW, 16, (HWND window, UINT message, WPARAM w, LPARAM l),
                   (window, message, w, l))
static LRESULT WINAPI StandIn_SendMessageW(HWND window, UINT message, WPARAM w, LPARAM l) {
  return tovrek::SendAsAnsi(window, message, w, l);
}

TOVREK_LATE_IMPORT(kUser32, Wide, BOOL, SetWindowTextW, 8, (HWND window, LPCWSTR text), (window, text))
static BOOL WINAPI StandIn_SetWindowTextW(HWND window, LPCWSTR text) {
  return ::SetWindowTextA(window, AnsiArg(text).get());
}

// The wallpaper's path is the one text these actions carry; every other
// action passes as it is.
TOVREK_LATE_IMPORT(kUser32, Wide, BOOL, SystemParametersInfoW, 16, (UINT action, UINT number, PVOID value, UINT flags),
                   (action, number, value, flags))
static BOOL WINAPI StandIn_SystemParametersInfoW(UINT action, UINT number, PVOID value, UINT flags) {
  if (action == SPI_SETDESKWALLPAPER) {
    const AnsiArg path(static_cast<LPCWSTR>(value));
    return ::SystemParametersInfoA(action, number, const_cast<LPSTR>(path.get()), flags);
  }
  if (action == SPI_GETDESKWALLPAPER) {
    char ansi[2 * MAX_PATH] = {};
    if (!::SystemParametersInfoA(action, sizeof ansi, ansi, flags)) return FALSE;
    CopyInto(WideOf(ansi), static_cast<LPWSTR>(value), static_cast<int>(number));
    return TRUE;
  }
  return ::SystemParametersInfoA(action, number, value, flags);
}

TOVREK_LATE_IMPORT(kUser32, Wide, BOOL, InsertMenuItemW, 16, (HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOW wide),
                   (menu, item, byPosition, wide))
static BOOL WINAPI StandIn_InsertMenuItemW(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOW wide) {
  if (!wide) return FALSE;
  MENUITEMINFOA ansi{};
  static_assert(sizeof ansi == sizeof *wide, "the A and W records differ only in their text's type");
  std::memcpy(&ansi, wide, sizeof ansi);
  const bool text = (wide->fMask & (MIIM_STRING | MIIM_TYPE)) != 0 && (wide->fType & (MFT_BITMAP | MFT_SEPARATOR | MFT_OWNERDRAW)) == 0;
  const std::string caption = text ? AnsiOf(wide->dwTypeData) : std::string();
  if (text) ansi.dwTypeData = const_cast<LPSTR>(caption.c_str());
  return ::InsertMenuItemA(menu, item, byPosition, &ansi);
}

TOVREK_LATE_IMPORT(kGdi32, Wide, BOOL, GetTextExtentPoint32W, 16, (HDC dc, LPCWSTR text, int length, LPSIZE size),
                   (dc, text, length, size))
static BOOL WINAPI StandIn_GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, LPSIZE size) {
  const std::string ansi = AnsiOf(text, length);
  return ::GetTextExtentPoint32A(dc, ansi.c_str(), static_cast<int>(ansi.size()), size);
}

#endif
