// Functions Windows 95, 98 or NT 4 lack, bound late (see
// win32_late_import.h): where the system has none, the same from older calls.
#include <windows.h>

#include <shlobj.h>

#include <cstring>

#include "platform/win32/win32_late_import.h"

#if !defined(_WIN64)

namespace {

constexpr const char* kUser32 = "user32.dll";
constexpr const char* kShell32 = "shell32.dll";

bool IsChildWindow(HWND window) { return (::GetWindowLongA(window, GWL_STYLE) & WS_CHILD) != 0; }

// The item lists of the shell: each item begins with its size in two bytes;
// a size of 0 ends the list.
USHORT ItemSize(LPCITEMIDLIST item) { return item->mkid.cb; }
LPCITEMIDLIST NextItem(LPCITEMIDLIST item) {
  return reinterpret_cast<LPCITEMIDLIST>(reinterpret_cast<const BYTE*>(item) + ItemSize(item));
}

}  // namespace

// Windows 95 and NT 4 before its fourth service pack.
TOVREK_LATE_IMPORT(kUser32, Newer, HWND, GetAncestor, 8, (HWND window, UINT kind), (window, kind))
static HWND WINAPI StandIn_GetAncestor(HWND window, UINT kind) {
  if (!::IsWindow(window)) return nullptr;
  switch (kind) {
    case GA_PARENT: return IsChildWindow(window) ? ::GetParent(window) : ::GetDesktopWindow();
    case GA_ROOT:
      while (IsChildWindow(window) && ::GetParent(window)) window = ::GetParent(window);
      return window;
    case GA_ROOTOWNER:
      for (HWND up = ::GetParent(window); up; up = ::GetParent(up)) window = up;
      return window;
    default: return nullptr;
  }
}

// Before Windows 2000 and ME the shell exports ILFree only by its number;
// the shell's allocator frees what it gave.
TOVREK_LATE_IMPORT(kShell32, Newer, void, ILFree, 4, (PIDLIST_RELATIVE list), (list))
static void WINAPI StandIn_ILFree(PIDLIST_RELATIVE list) {
  IMalloc* allocator = nullptr;
  if (!list || FAILED(::SHGetMalloc(&allocator)) || !allocator) return;
  allocator->Free(list);
  allocator->Release();
}

// Before Windows 2000 and ME: the folder above the last item, bound from the
// desktop, and the last item itself (inside the given list).
TOVREK_LATE_IMPORT(kShell32, Newer, HRESULT, SHBindToParent, 16,
                   (PCIDLIST_ABSOLUTE list, REFIID kind, void** folder, PCUITEMID_CHILD* last),
                   (list, kind, folder, last))
static HRESULT WINAPI StandIn_SHBindToParent(PCIDLIST_ABSOLUTE list, REFIID kind, void** folder,
                                             PCUITEMID_CHILD* last) {
  if (!folder) return E_INVALIDARG;
  *folder = nullptr;
  if (!list || ItemSize(list) == 0) return E_INVALIDARG;
  LPCITEMIDLIST lastItem = list;
  for (LPCITEMIDLIST item = list; ItemSize(item) != 0; item = NextItem(item)) lastItem = item;
  IShellFolder* desktop = nullptr;
  if (FAILED(::SHGetDesktopFolder(&desktop)) || !desktop) return E_FAIL;
  HRESULT result = S_OK;
  if (lastItem == list) {
    result = desktop->QueryInterface(kind, folder);
  } else {
    // The parent's list: the items before the last one, and a closing 0.
    const size_t bytes = static_cast<size_t>(reinterpret_cast<const BYTE*>(lastItem) - reinterpret_cast<const BYTE*>(list));
    IMalloc* allocator = nullptr;
    BYTE* parent = nullptr;
    if (SUCCEEDED(::SHGetMalloc(&allocator)) && allocator)
      parent = static_cast<BYTE*>(allocator->Alloc(bytes + sizeof(USHORT)));
    if (!parent) {
      result = E_OUTOFMEMORY;
    } else {
      std::memcpy(parent, list, bytes);
      parent[bytes] = parent[bytes + 1] = 0;
      result = desktop->BindToObject(reinterpret_cast<LPCITEMIDLIST>(parent), nullptr, kind, folder);
      allocator->Free(parent);
    }
    if (allocator) allocator->Release();
  }
  desktop->Release();
  if (SUCCEEDED(result) && last) *last = lastItem;
  return result;
}

#endif
