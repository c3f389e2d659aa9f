#include "platform/win32/win32_menus.h"

#include <shlobj.h>
#include <shobjidl.h>

#include <cstddef>
#include <string>

#include "platform/win32/ole_on_demand.h"
#include "platform/win32/win32_menu_keyboard.h"
#include "platform/win32/win32_menu_painter.h"
#include "platform/win32/win32_screen.h"
#include "platform/win32/win32_wide_text.h"

namespace tovrek {

namespace {

// The record's size before Windows 98 and 2000 added hbmpItem: Windows 95
// and NT 4 refuse the longer one, later systems take both.
constexpr UINT kMenuItemInfoSize = offsetof(MENUITEMINFOA, hbmpItem);
static_assert(offsetof(MENUITEMINFOA, hbmpItem) == offsetof(MENUITEMINFOW, hbmpItem), "one size for both");

HMENU AsMenu(MenuRef m) { return reinterpret_cast<HMENU>(m); }
MenuRef AsRef(HMENU m) { return reinterpret_cast<MenuRef>(m); }
HWND AsWindow(WindowRef w) { return reinterpret_cast<HWND>(w); }

// The shell's context menu takes these command numbers; the extra entry
// lies outside them.
constexpr UINT kShellFirst = 1;
constexpr UINT kShellLast = 0x7FFF;
// One past kShellLast, so that it cannot clash with a number the shell gives to its own commands.
constexpr UINT kShellExtra = 0x8000;

// What the subclassed owner and the message hook reach while one menu is
// tracked. Menus are modal, so there is only ever one.
struct Tracking {
  MenuSink* sink = nullptr;
  IContextMenu2* shellMenu = nullptr;  // while the shell's context menu is up
  const Win32Menus* menus = nullptr;
  // The owner's procedure from before the subclassing: unhandled messages go to it, and the scope
  // puts it back.
  WNDPROC previous = nullptr;
  HWND owner = nullptr;
  HHOOK hook = nullptr;
};
// A window procedure and a hook get no pointer of ours with their calls, so they find the sink
// here.
Tracking g_tracking;

uint32_t ItemDataOf(HMENU menu, UINT item, bool byPosition) {
  MENUITEMINFOA info{};
  info.cbSize = kMenuItemInfoSize;
  info.fMask = MIIM_DATA;
  if (!::GetMenuItemInfoA(menu, item, byPosition ? TRUE : FALSE, &info)) return 0;
  return static_cast<uint32_t>(info.dwItemData);
}

LRESULT OnMeasureItem(HWND window, WPARAM wParam, LPARAM lParam) {
  auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
  // Owner-drawn controls in the same window send this message too; those stay with its own
  // procedure.
  if (measure->CtlType != ODT_MENU || !g_tracking.sink)
    return ::CallWindowProcA(g_tracking.previous, window, WM_MEASUREITEM, wParam, lParam);
  // A measure message brings no device context, so one is taken here. The fonts are the ones used
  // for drawing, so that the measured widths fit.
  WindowDC dc(nullptr);
  Win32MenuPainter painter(dc.Get(), g_tracking.menus->MenuFont(false), g_tracking.menus->MenuFont(true));
  int width = 0, height = 0;
  g_tracking.sink->Measure(static_cast<uint32_t>(measure->itemData), painter, width, height);
  measure->itemWidth = static_cast<UINT>(width);
  measure->itemHeight = static_cast<UINT>(height);
  return TRUE;
}

LRESULT OnDrawItem(HWND window, WPARAM wParam, LPARAM lParam) {
  const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
  if (draw->CtlType != ODT_MENU || !g_tracking.sink)
    return ::CallWindowProcA(g_tracking.previous, window, WM_DRAWITEM, wParam, lParam);
  Win32MenuPainter painter(draw->hDC, g_tracking.menus->MenuFont(false), g_tracking.menus->MenuFont(true));
  MenuDrawState state;
  // Taken from the item data and not from itemID, because a cascade was given its submenu's handle
  // where the id would go.
  state.id = static_cast<uint32_t>(draw->itemData);
  state.rect = {draw->rcItem.left, draw->rcItem.top, draw->rcItem.right, draw->rcItem.bottom};
  state.selected = (draw->itemState & ODS_SELECTED) != 0;
  state.checked = (draw->itemState & ODS_CHECKED) != 0;
  state.disabled = (draw->itemState & (ODS_GRAYED | ODS_DISABLED)) != 0;
  g_tracking.sink->Draw(state, painter);
  return TRUE;
}

LRESULT OnMenuSelect(WPARAM wParam, LPARAM lParam) {
  const UINT flags = HIWORD(wParam);
  HMENU menu = reinterpret_cast<HMENU>(lParam);
  // Flags of 0xFFFF with a null menu are how Windows reports that the menu has closed.
  if (flags == 0xFFFF && menu == nullptr) {
    g_tracking.sink->Select(0, 0, true);
    return 0;
  }
  // The low word is a position for an entry that opens a submenu and a command id for others. A
  // cascade in third place sends 2 with MF_POPUP set, so it has to be looked up by position.
  const bool popup = (flags & MF_POPUP) != 0;
  const uint32_t id = ItemDataOf(menu, LOWORD(wParam), popup);
  g_tracking.sink->Select(id, AsRef(menu), false);
  return 0;
}

LRESULT OnMenuChar(HWND window, WPARAM wParam, LPARAM lParam) {
  // The owner is an ANSI window: the character comes in the ANSI code page.
  const std::string typed = Utf8FromAnsi(std::string(1, static_cast<char>(LOWORD(wParam))));
  const int position = g_tracking.sink->MenuChar(typed, AsRef(reinterpret_cast<HMENU>(lParam)));
  if (position >= 0) return MAKELRESULT(position, MNC_EXECUTE);
  return ::CallWindowProcA(g_tracking.previous, window, WM_MENUCHAR, wParam, lParam);
}

LRESULT CALLBACK TrackingOwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (g_tracking.shellMenu) {
    switch (message) {
      case WM_INITMENUPOPUP:
      case WM_DRAWITEM:
      case WM_MEASUREITEM:
        // A handled WM_INITMENUPOPUP is answered with 0, drawing and measuring with TRUE. If the
        // shell's menu declines, the message falls through to the previous procedure.
        if (SUCCEEDED(g_tracking.shellMenu->HandleMenuMsg(message, wParam, lParam))) return message == WM_INITMENUPOPUP ? 0 : TRUE;
        break;
      default: break;
    }
    return ::CallWindowProcA(g_tracking.previous, window, message, wParam, lParam);
  }
  // Reached without a sink when the shell's menu offers no IContextMenu2; everything is then
  // passed on.
  if (!g_tracking.sink) return ::CallWindowProcA(g_tracking.previous, window, message, wParam, lParam);
  switch (message) {
    case WM_MEASUREITEM: return OnMeasureItem(window, wParam, lParam);
    case WM_DRAWITEM: return OnDrawItem(window, wParam, lParam);
    case WM_INITMENUPOPUP:
      // A high word other than zero marks the window's system menu, which is not the sink's to
      // fill.
      if (!HIWORD(lParam)) g_tracking.sink->InitPopup(AsRef(reinterpret_cast<HMENU>(wParam)));
      return 0;
    case WM_MENUSELECT: return OnMenuSelect(wParam, lParam);
    case WM_MENUCHAR: return OnMenuChar(window, wParam, lParam);
    default: return ::CallWindowProcA(g_tracking.previous, window, message, wParam, lParam);
  }
}

bool IsMenuWindow(HWND window) {
  // #32768 is the class name of Windows' own menu windows. A longer class name is cut to fit the
  // buffer and still does not match.
  char name[16] = {};
  return window && ::GetClassNameA(window, name, sizeof name) > 0 && lstrcmpA(name, "#32768") == 0;
}

// The menu loop's messages: the right button going down over a menu is
// offered to the sink, which may take it and close the menu itself.
LRESULT CALLBACK MenuFilterProc(int code, WPARAM wParam, LPARAM lParam) {
  const auto* msg = reinterpret_cast<const MSG*>(lParam);
  // This kind of hook also sees the messages of dialog boxes and scroll bars, hence the test for
  // MSGF_MENU.
  if (code == MSGF_MENU && msg && msg->message == WM_RBUTTONDOWN && g_tracking.sink && !g_tracking.shellMenu) {
    POINT pt{};
    ::GetCursorPos(&pt);
    // TRUE keeps the press from the menu loop; it is returned only when the pointer is over a menu
    // and the sink has taken the click.
    if (IsMenuWindow(::WindowFromPoint(pt)) && g_tracking.sink->RightButton()) return TRUE;
  }
  return ::CallNextHookEx(g_tracking.hook, code, wParam, lParam);
}

// The owner subclassed, and the hook set, for as long as this lives.
class TrackingScope {
 public:
  TrackingScope(HWND owner, MenuSink* sink, IContextMenu2* shellMenu, const Win32Menus* menus) {
    // Sink, shell menu and fonts are in place before the procedure is swapped, so that
    // TrackingOwnerProc finds them from its first message.
    g_tracking.sink = sink;
    g_tracking.shellMenu = shellMenu;
    g_tracking.menus = menus;
    g_tracking.owner = owner;
    g_tracking.previous = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(owner, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TrackingOwnerProc)));
    // Only a menu with a sink needs the hook, and the thread id limits it to this thread's
    // messages.
    if (sink) g_tracking.hook = ::SetWindowsHookExA(WH_MSGFILTER, MenuFilterProc, nullptr, ::GetCurrentThreadId());
  }
  ~TrackingScope() {
    if (g_tracking.hook) ::UnhookWindowsHookEx(g_tracking.hook);
    if (g_tracking.previous)
      ::SetWindowLongPtrA(g_tracking.owner, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_tracking.previous));
    // Cleared last, because the steps above still read the hook, the owner and the previous
    // procedure from it.
    g_tracking = Tracking{};
  }
  TrackingScope(const TrackingScope&) = delete;
  TrackingScope& operator=(const TrackingScope&) = delete;
};

}  // namespace

Win32Menus::Win32Menus() { MakeFonts(ScreenDotsPerInch()); }

void Win32Menus::SetDrawingDpi(int dpi) {
  if (dpi > 0 && dpi != fontDpi_) MakeFonts(dpi);
}

// The system's menu font is that of its own DPI (the screen's); at another
// DPI it is made at that size.
void Win32Menus::MakeFonts(int dpi) {
  fontDpi_ = dpi;
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  if (!::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    metrics.lfMenuFont = LOGFONTA{};
    metrics.lfMenuFont.lfHeight = -11;
    ::lstrcpyA(metrics.lfMenuFont.lfFaceName, "MS Sans Serif");
  }
  metrics.lfMenuFont.lfHeight = SystemFontSizeAt(metrics.lfMenuFont.lfHeight, dpi);
  font_.Reset(::CreateFontIndirectA(&metrics.lfMenuFont));
  metrics.lfMenuFont.lfWeight = FW_BOLD;
  // Smoothed, the bold face at the menu's size looks no heavier than the
  // plain one under Wine (which draws the plain one crisp): a default
  // entry is drawn crisp, so that it shows bold.
  metrics.lfMenuFont.lfQuality = NONANTIALIASED_QUALITY;
  boldFont_.Reset(::CreateFontIndirectA(&metrics.lfMenuFont));
}

MenuRef Win32Menus::CreatePopup() { return AsRef(::CreatePopupMenu()); }

// DestroyMenu takes attached submenus with it, so a menu given to MakeCascade must not be
// destroyed a second time while it is attached.
void Win32Menus::Destroy(MenuRef menu) {
  if (menu) ::DestroyMenu(AsMenu(menu));
}

bool Win32Menus::Append(MenuRef menu, uint32_t id, bool enabled, bool separator) {
  // A separator keeps its type, so that the keys step over it.
  const UINT flags = MF_OWNERDRAW | (separator ? MF_SEPARATOR : 0u) | (enabled ? 0u : MF_GRAYED);
  // With MF_OWNERDRAW the last argument is item data and not a caption. The id is passed there as
  // well, since the measure and draw handlers read it from the item data.
  return ::AppendMenuA(AsMenu(menu), flags, id, reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(id))) != FALSE;
}

bool Win32Menus::MakeCascade(MenuRef menu, int position, uint32_t id, MenuRef sub, bool enabled) {
  const UINT flags = MF_BYPOSITION | MF_POPUP | MF_OWNERDRAW | (enabled ? 0u : MF_GRAYED);
  // With MF_POPUP the id argument holds the submenu's handle, so the entry's own id survives only
  // as item data. If the entry already opened another submenu, ModifyMenuA destroys that one.
  return ::ModifyMenuA(AsMenu(menu), static_cast<UINT>(position), flags, static_cast<UINT_PTR>(sub),
                       reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(id))) != FALSE;
}

void Win32Menus::Enable(MenuRef menu, int position, bool enabled) {
  ::EnableMenuItem(AsMenu(menu), static_cast<UINT>(position), MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
}

// DeleteMenu also destroys a submenu that the entry opens, so its handle is no longer valid
// afterwards.
void Win32Menus::Remove(MenuRef menu, int position) {
  ::DeleteMenu(AsMenu(menu), static_cast<UINT>(position), MF_BYPOSITION);
}

// Windows answers -1 for a handle that is not a menu.
int Win32Menus::ItemCount(MenuRef menu) { return ::GetMenuItemCount(AsMenu(menu)); }

Point Win32Menus::ClientToScreen(WindowRef owner, Point client) {
  POINT p{client.x, client.y};
  ::ClientToScreen(AsWindow(owner), &p);
  return {p.x, p.y};
}

uint32_t Win32Menus::Track(const MenuTrack& track, MenuSink& sink) {
  HWND owner = AsWindow(track.owner);
  // The 0 returned here is also the result of a menu closed without a choice.
  if (!track.menu || !::IsWindow(owner)) return 0;
  ::SendMessageA(owner, WM_ENTERMENULOOP, TRUE, 0);
  UINT result = 0;
  {
    // Scope and holder live in an inner block, so the owner has its own procedure back when
    // WM_EXITMENULOOP is sent. The holder goes first, while the owner is still subclassed.
    TrackingScope scope(owner, &sink, nullptr, this);
    // As Windows asks of a popup menu: the program in front, so that keys
    // and a click elsewhere reach the menu.
    MenuKeyboardHolder keys(owner);
    // The command comes back as the result: a posted WM_COMMAND would
    // arrive after the subclass is gone.
    UINT flags = TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON;
    // With this flag either button chooses an entry; without it only the left one does.
    if (!track.keepLeft) flags |= TPM_RIGHTBUTTON;
    TPMPARAMS params{};
    params.cbSize = sizeof params;
    // The area the menu should not cover. It is passed on only when track.exclude is set;
    // otherwise the point alone places the menu.
    params.rcExclude = RECT{track.excluded.left, track.excluded.top, track.excluded.right, track.excluded.bottom};
    result = static_cast<UINT>(::TrackPopupMenuEx(AsMenu(track.menu), flags, track.at.x, track.at.y, owner,
                                                  track.exclude ? &params : nullptr));
    ::PostMessageA(owner, WM_NULL, 0, 0);
  }
  ::SendMessageA(owner, WM_EXITMENULOOP, TRUE, 0);
  return result;
}

ShellMenuChoice Win32Menus::ShellContextMenu(const std::string& path, const std::string& extraCaption, Point at,
                                             WindowRef ownerRef) {
  HWND owner = AsWindow(ownerRef);
  // The shell's menu handlers are COM objects.
  if (!OleReady()) return ShellMenuChoice::Nothing;
  ComPtr<IShellFolder> desktop;
  if (FAILED(::SHGetDesktopFolder(desktop.Put()))) return ShellMenuChoice::Nothing;
  std::wstring wide = WideText(path);
  if (wide.empty()) return ShellMenuChoice::Nothing;
  LPITEMIDLIST pidl = nullptr;
  if (FAILED(desktop->ParseDisplayName(owner, nullptr, &wide[0], nullptr, &pidl, nullptr)) || !pidl)
    return ShellMenuChoice::Nothing;
  UniqueItemIdList idList(pidl);
  ComPtr<IShellFolder> parent;
  LPCITEMIDLIST child = nullptr;
  if (FAILED(::SHBindToParent(pidl, IID_IShellFolder, parent.PutVoid(), &child))) return ShellMenuChoice::Nothing;
  ComPtr<IContextMenu> menu;
  if (FAILED(parent->GetUIObjectOf(owner, 1, &child, IID_IContextMenu, nullptr, menu.PutVoid())))
    return ShellMenuChoice::Nothing;
  ComPtr<IContextMenu2> menu2;
  menu->QueryInterface(IID_IContextMenu2, menu2.PutVoid());
  UniqueMenu popup(::CreatePopupMenu());
  if (!popup) return ShellMenuChoice::Nothing;
  if (FAILED(menu->QueryContextMenu(popup.Get(), 0, kShellFirst, kShellLast, CMF_EXPLORE)))
    return ShellMenuChoice::Nothing;
  MENUITEMINFOW extra{};
  extra.cbSize = kMenuItemInfoSize;
  extra.fMask = MIIM_ID | MIIM_TYPE;
  extra.fType = MFT_STRING;
  extra.wID = kShellExtra;
  std::wstring caption = WideText(extraCaption);
  caption.push_back(L'\0');
  extra.dwTypeData = &caption[0];
  ::InsertMenuItemW(popup.Get(), 0, TRUE, &extra);
  MENUITEMINFOA line{};
  line.cbSize = kMenuItemInfoSize;
  line.fMask = MIIM_TYPE;
  line.fType = MFT_SEPARATOR;
  ::InsertMenuItemA(popup.Get(), 1, TRUE, &line);
  UINT command = 0;
  {
    TrackingScope scope(owner, nullptr, menu2.Get(), this);
    MenuKeyboardHolder keys(owner);
    // The clicks that closed the menu before must not close this one.
    MSG pending{};
    while (::PeekMessageA(&pending, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    }
    command = static_cast<UINT>(::TrackPopupMenu(popup.Get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN, at.x,
                                                 at.y, 0, owner, nullptr));
    ::PostMessageA(owner, WM_NULL, 0, 0);
  }
  if (command == kShellExtra) return ShellMenuChoice::Extra;
  if (command < kShellFirst || command > kShellLast) return ShellMenuChoice::Nothing;
  CMINVOKECOMMANDINFO invoke{};
  invoke.cbSize = sizeof invoke;
  invoke.hwnd = owner;
  invoke.lpVerb = MAKEINTRESOURCEA(command - kShellFirst);
  invoke.nShow = SW_SHOWNORMAL;
  return SUCCEEDED(menu->InvokeCommand(&invoke)) ? ShellMenuChoice::Invoked : ShellMenuChoice::Nothing;
}

}  // namespace tovrek
