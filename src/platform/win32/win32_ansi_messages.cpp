#include "platform/win32/win32_ansi_messages.h"

#include <commctrl.h>

#include <string>

#include "platform/win32/win32_ansi_text.h"

namespace tovrek {

namespace {

LPCWSTR TextOf(LPARAM l) { return reinterpret_cast<LPCWSTR>(l); }

// A list or combo box drawn by its owner without strings keeps a number in
// each entry, not a text.
bool HoldsStrings(HWND window, UINT message) {
  const LONG style = ::GetWindowLongA(window, GWL_STYLE);
  const bool combo = message >= CB_GETEDITSEL && message <= CB_MSGMAX;
  const LONG ownerDraw = combo ? (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE) : (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE);
  const LONG hasStrings = combo ? CBS_HASSTRINGS : LBS_HASSTRINGS;
  return (style & ownerDraw) == 0 || (style & hasStrings) != 0;
}

LRESULT SendText(HWND window, UINT message, WPARAM w, LPARAM l) {
  const AnsiArg text(TextOf(l));
  return ::SendMessageA(window, message, w, reinterpret_cast<LPARAM>(text.get()));
}

// An entry's text into a caller's buffer sized by the matching length
// message, which counts bytes here, never fewer than the characters.
LRESULT GetEntryText(HWND window, UINT message, UINT lengthMessage, WPARAM index, LPARAM l) {
  const LRESULT length = ::SendMessageA(window, lengthMessage, index, 0);
  if (length < 0) return length;
  std::string ansi(static_cast<size_t>(length) + 1, '\0');
  const LRESULT n = ::SendMessageA(window, message, index, reinterpret_cast<LPARAM>(&ansi[0]));
  if (n < 0) return n;
  const std::wstring wide = WideOf(ansi.c_str(), static_cast<int>(n));
  return CopyInto(wide, reinterpret_cast<LPWSTR>(l), static_cast<int>(length) + 1);
}

LRESULT ReadWindowText(HWND window, WPARAM size, LPARAM l) {
  if (size == 0 || !l) return 0;
  std::string ansi(2 * size + 1, '\0');
  const LRESULT n = ::SendMessageA(window, WM_GETTEXT, ansi.size(), reinterpret_cast<LPARAM>(&ansi[0]));
  return CopyInto(WideOf(ansi.c_str(), static_cast<int>(n > 0 ? n : 0)), reinterpret_cast<LPWSTR>(l),
                  static_cast<int>(size));
}

LRESULT SendTab(HWND window, UINT message, WPARAM w, LPARAM l) {
  const auto* wide = reinterpret_cast<const TCITEMW*>(l);
  if (!wide) return ::SendMessageA(window, message, w, l);
  TCITEMA ansi{};
  ansi.mask = wide->mask;
  ansi.dwState = wide->dwState;
  ansi.dwStateMask = wide->dwStateMask;
  ansi.iImage = wide->iImage;
  ansi.lParam = wide->lParam;
  const AnsiArg text((wide->mask & TCIF_TEXT) ? wide->pszText : nullptr);
  ansi.pszText = const_cast<LPSTR>(text.get());
  return ::SendMessageA(window, message, w, reinterpret_cast<LPARAM>(&ansi));
}

LRESULT SendTool(HWND window, UINT message, WPARAM w, LPARAM l) {
  const auto* wide = reinterpret_cast<const TTTOOLINFOW*>(l);
  if (!wide) return ::SendMessageA(window, message, w, l);
  TTTOOLINFOA ansi{};
  ansi.cbSize = wide->cbSize <= TTTOOLINFOW_V1_SIZE ? TTTOOLINFOA_V1_SIZE : sizeof ansi;
  ansi.uFlags = wide->uFlags;
  ansi.hwnd = wide->hwnd;
  ansi.uId = wide->uId;
  ansi.rect = wide->rect;
  ansi.hinst = wide->hinst;
  ansi.lParam = wide->lParam;
  const bool callback = wide->lpszText == LPSTR_TEXTCALLBACKW;
  const AnsiArg text(callback ? nullptr : wide->lpszText);
  ansi.lpszText = callback ? LPSTR_TEXTCALLBACKA : const_cast<LPSTR>(text.get());
  return ::SendMessageA(window, message, w, reinterpret_cast<LPARAM>(&ansi));
}

}  // namespace

LRESULT SendAsAnsi(HWND window, UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_SETTEXT:
    case EM_REPLACESEL: return SendText(window, message, w, l);
    case WM_GETTEXT: return ReadWindowText(window, w, l);
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
    case LB_SELECTSTRING:
    case CB_ADDSTRING:
    case CB_INSERTSTRING:
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
    case CB_SELECTSTRING:
      return HoldsStrings(window, message) ? SendText(window, message, w, l) : ::SendMessageA(window, message, w, l);
    case LB_GETTEXT:
      return HoldsStrings(window, message) ? GetEntryText(window, LB_GETTEXT, LB_GETTEXTLEN, w, l)
                                           : ::SendMessageA(window, message, w, l);
    case CB_GETLBTEXT:
      return HoldsStrings(window, message) ? GetEntryText(window, CB_GETLBTEXT, CB_GETLBTEXTLEN, w, l)
                                           : ::SendMessageA(window, message, w, l);
    case TCM_INSERTITEMW: return SendTab(window, TCM_INSERTITEMA, w, l);
    case TCM_SETITEMW: return SendTab(window, TCM_SETITEMA, w, l);
    case TTM_ADDTOOLW: return SendTool(window, TTM_ADDTOOLA, w, l);
    case TTM_DELTOOLW: return SendTool(window, TTM_DELTOOLA, w, l);
    case TTM_UPDATETIPTEXTW: return SendTool(window, TTM_UPDATETIPTEXTA, w, l);
    case TTM_SETTOOLINFOW: return SendTool(window, TTM_SETTOOLINFOA, w, l);
    default: return ::SendMessageA(window, message, w, l);
  }
}

}  // namespace tovrek
