// Calls each wide function the program binds late, with names the ANSI code
// page holds, and prints what came back, one "what=result" a line (UTF-8).
// Run once as Windows NT (the system's own W functions) and once with Wine
// answering as Windows 98 (the ANSI stand-ins), the two outputs must match
// but for the first line. The first argument is an empty folder to work in.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <string>

namespace {

// Converts in two passes: the first call only measures the bytes needed, the second fills the
// string. A length of -1 means the text ends at its NUL. With an explicit length of 0 the system
// call fails, n is 0 and the result is empty.
std::string Utf8(const wchar_t* wide, int length = -1) {
  if (!wide) return "(null)";
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
  std::string text(n > 0 ? static_cast<size_t>(n) : 0, '\0');
  if (n > 0) ::WideCharToMultiByte(CP_UTF8, 0, wide, length, &text[0], n, nullptr, nullptr);
  if (length < 0 && !text.empty()) text.pop_back();
  return text;
}

void Print(const char* what, const std::string& value) { std::printf("%s=%s\n", what, value.c_str()); }
void Print(const char* what, long long value) { std::printf("%s=%lld\n", what, value); }

// NULs in a list written as "|".
std::string List(const wchar_t* buffer, DWORD n) {
  // Built from pointer and count, so the copy goes past the NULs inside the list; Utf8 would
  // otherwise stop at the first of them.
  std::wstring copy(buffer, n);
  for (auto& c : copy)
    if (c == L'\0') c = L'|';
  return Utf8(copy.c_str());
}

void Files(const std::wstring& folder) {
  Print("chdir", ::SetCurrentDirectoryW(folder.c_str()));
  HANDLE file = ::CreateFileW(L"M\u00fcller.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
  Print("create", file != INVALID_HANDLE_VALUE);
  DWORD written = 0;
  ::WriteFile(file, "x", 1, &written, nullptr);
  ::CloseHandle(file);
  Print("attributes", ::GetFileAttributesW(L"M\u00fcller.txt") != INVALID_FILE_ATTRIBUTES);
  Print("copy", ::CopyFileW(L"M\u00fcller.txt", L"\u00d6l.txt", TRUE));
  Print("copy again", ::CopyFileW(L"M\u00fcller.txt", L"\u00d6l.txt", TRUE));
  Print("move", ::MoveFileW(L"\u00d6l.txt", L"\u00c4pfel.txt"));
  Print("mkdir", ::CreateDirectoryW(L"Gr\u00f6\u00dfe", nullptr));
  WIN32_FIND_DATAW found{};
  HANDLE find = ::FindFirstFileW(L"*", &found);
  std::string names;
  if (find != INVALID_HANDLE_VALUE) {
    do {
      names += Utf8(found.cFileName) + (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? "/" : "") + " " +
               std::to_string(found.nFileSizeLow) + ";";
    } while (::FindNextFileW(find, &found));
    ::FindClose(find);
  }
  Print("found", names);
  // Without a buffer the answer is the size needed, NUL included; a successful call returns the
  // length without it, hence got + 1. If both calls fail, 0 == 1 is false and 0 is printed.
  const DWORD needed = ::GetShortPathNameW(L"M\u00fcller.txt", nullptr, 0);
  wchar_t shortName[MAX_PATH] = {};
  const DWORD got = ::GetShortPathNameW(L"M\u00fcller.txt", shortName, MAX_PATH);
  Print("short needs", needed == got + 1);
  // Two characters cannot hold the name, so the call must report the needed size again instead of
  // a length.
  Print("short too small", ::GetShortPathNameW(L"M\u00fcller.txt", shortName, 2) == needed);
  Print("rmdir", ::RemoveDirectoryW(L"Gr\u00f6\u00dfe"));
  Print("delete", ::DeleteFileW(L"\u00c4pfel.txt"));
  Print("drive", ::GetDriveTypeW(L"C:\\"));
}

// Checks the counts as well as the texts, since they must be in wide characters even when the
// answer was fetched as ANSI. The file is named by its full path because a bare name would be
// looked up in the Windows folder.
void Profile(const std::wstring& folder) {
  const std::wstring file = folder + L"\\Tovrek.ini";
  Print("profile write", ::WritePrivateProfileStringW(L"Gr\u00f6\u00dfe", L"Schl\u00fcssel", L"Wert \u00e4", file.c_str()));
  ::WritePrivateProfileStringW(L"Gr\u00f6\u00dfe", L"Zwei", L"2", file.c_str());
  ::WritePrivateProfileStringW(L"Andere", L"Eins", L"1", file.c_str());
  wchar_t value[64] = {};
  DWORD n = ::GetPrivateProfileStringW(L"Gr\u00f6\u00dfe", L"Schl\u00fcssel", L"", value, 64, file.c_str());
  Print("profile value", Utf8(value) + " " + std::to_string(n));
  n = ::GetPrivateProfileStringW(L"Gr\u00f6\u00dfe", L"Schl\u00fcssel", L"", value, 4, file.c_str());
  Print("profile cut", Utf8(value) + " " + std::to_string(n));
  n = ::GetPrivateProfileStringW(L"Gr\u00f6\u00dfe", L"Fehlt", L"vorgabe \u00fc", value, 64, file.c_str());
  Print("profile fallback", Utf8(value) + " " + std::to_string(n));
  n = ::GetPrivateProfileStringW(L"Gr\u00f6\u00dfe", nullptr, L"", value, 64, file.c_str());
  Print("profile keys", List(value, n + 1));
  n = ::GetPrivateProfileStringW(nullptr, nullptr, L"", value, 64, file.c_str());
  Print("profile sections", List(value, n + 1));
  // A list that does not fit is cut and ended by two NULs, and the count is the size less two.
  // Here that is 6, so n + 2 shows all 8 characters.
  n = ::GetPrivateProfileStringW(nullptr, nullptr, L"", value, 8, file.c_str());
  Print("profile sections cut", List(value, n + 2));
}

// Works on a key of its own under HKEY_CURRENT_USER and deletes it at the end. Sizes are the point
// here: the registry counts bytes, and a wide caller must be told wide sizes.
void Registry() {
  HKEY key = nullptr;
  Print("reg create", ::RegCreateKeyW(HKEY_CURRENT_USER, L"Software\\Tovrek probe \u00fc", &key));
  const std::wstring text = L"M\u00fcller";
  // The size includes the NUL: (6 + 1) characters of 2 bytes are 14 bytes, the figure the queries
  // below should report.
  Print("reg set", ::RegSetValueExW(key, L"Name \u00e4", 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                    static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))));
  const DWORD number = 1234;
  ::RegSetValueExW(key, L"Zahl", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
  ::RegCloseKey(key);
  Print("reg open", ::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Tovrek probe \u00fc", 0, KEY_READ, &key));
  DWORD type = 0, size = 0;
  // With no data buffer the query succeeds and only reports type and size: "0 1 14".
  LONG result = ::RegQueryValueExW(key, L"Name \u00e4", nullptr, &type, nullptr, &size);
  Print("reg size", std::to_string(result) + " " + std::to_string(type) + " " + std::to_string(size));
  wchar_t small[2] = {};
  // Four bytes are too few for 14, so the result is ERROR_MORE_DATA (234) and smallSize is raised
  // to the size needed.
  DWORD smallSize = sizeof small;
  result = ::RegQueryValueExW(key, L"Name \u00e4", nullptr, nullptr, reinterpret_cast<BYTE*>(small), &smallSize);
  Print("reg small", std::to_string(result) + " " + std::to_string(smallSize));
  wchar_t read[32] = {};
  // The size is both input and output, so it must be set to the buffer's capacity again before
  // each query.
  size = sizeof read;
  result = ::RegQueryValueExW(key, L"Name \u00e4", nullptr, &type, reinterpret_cast<BYTE*>(read), &size);
  Print("reg value", std::to_string(result) + " " + Utf8(read) + " " + std::to_string(size));
  DWORD gotNumber = 0;
  size = sizeof gotNumber;
  result = ::RegQueryValueExW(key, L"Zahl", nullptr, &type, reinterpret_cast<BYTE*>(&gotNumber), &size);
  Print("reg number", std::to_string(result) + " " + std::to_string(gotNumber) + " " + std::to_string(size));
  Print("reg missing", ::RegQueryValueExW(key, L"Fehlt", nullptr, &type, nullptr, &size));
  ::RegCloseKey(key);
  ::RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Tovrek probe \xfc");
}

// Prints mostly comparisons rather than the paths themselves. The program must keep the name
// stand_ins_probe.exe, or the searches for it print 0.
void Module() {
  wchar_t path[MAX_PATH] = {};
  const DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  Print("module name", Utf8(path).find("stand_ins_probe.exe") != std::string::npos && n == static_cast<DWORD>(::lstrlenW(path)));
  // Cut short: the answer is the buffer's size (whether the cut text ends
  // with a NUL differs between Windows versions).
  wchar_t cut[6] = {};
  Print("module cut", ::GetModuleFileNameW(nullptr, cut, 6));
  Print("module handle", ::GetModuleHandleW(L"kernel32.dll") != nullptr);
  Print("library", ::LoadLibraryW(L"comctl32.dll") != nullptr);
  Print("command line", Utf8(::GetCommandLineW()).find("stand_ins_probe") != std::string::npos);
  wchar_t windows[MAX_PATH] = {};
  Print("windows folder", ::GetWindowsDirectoryW(windows, MAX_PATH) == static_cast<UINT>(::lstrlenW(windows)));
}

std::string TextOf(HWND window) {
  wchar_t text[64] = {};
  const LRESULT n = ::SendMessageW(window, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text));
  return Utf8(text) + " " + std::to_string(n);
}

// Nothing is shown: the main window lacks WS_VISIBLE and serves as parent or owner of the
// controls, so destroying it at the end takes them along. That must come before UnregisterClassW,
// which fails while a window of the class exists.
void Windows() {
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  WNDCLASSW type{};
  type.lpfnWndProc = ::DefWindowProcW;
  type.hInstance = instance;
  type.lpszClassName = L"Probe \u00fc";
  Print("class", ::RegisterClassW(&type) != 0);
  HWND window = ::CreateWindowExW(0, L"Probe \u00fc", L"Fenster \u00fc", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                                  nullptr, nullptr, instance, nullptr);
  wchar_t text[64] = {};
  Print("title", Utf8(text, ::GetWindowTextW(window, text, 64)));
  Print("title length", ::GetWindowTextLengthW(window) >= 9);
  Print("class name", Utf8(text, ::GetClassNameW(window, text, 64)));
  ::SetWindowTextW(window, L"Neu \u00e4");
  Print("title set", TextOf(window));
  ::SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Gesendet \u00f6"));
  Print("title sent", TextOf(window));
  HWND list = ::CreateWindowExW(0, L"LISTBOX", nullptr, WS_CHILD | LBS_HASSTRINGS, 0, 0, 100, 100, window, nullptr,
                                instance, nullptr);
  ::SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"\u00c4pfel"));
  ::SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Birnen"));
  const LRESULT length = ::SendMessageW(list, LB_GETTEXTLEN, 0, 0);
  // One more than the reported length, for the NUL that LB_GETTEXT writes.
  std::wstring entry(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT got = ::SendMessageW(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(&entry[0]));
  Print("list", Utf8(entry.c_str()) + " " + std::to_string(got) + " " +
                    std::to_string(::SendMessageW(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                  reinterpret_cast<LPARAM>(L"Birnen"))));
  HWND combo = ::CreateWindowExW(0, L"COMBOBOX", nullptr, WS_CHILD | CBS_DROPDOWNLIST | CBS_HASSTRINGS, 0, 0, 100,
                                 100, window, nullptr, instance, nullptr);
  ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Gr\u00fcn"));
  std::wstring choice(static_cast<size_t>(::SendMessageW(combo, CB_GETLBTEXTLEN, 0, 0)) + 1, L'\0');
  ::SendMessageW(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(&choice[0]));
  Print("combo", Utf8(choice.c_str()));
  HWND edit = ::CreateWindowExW(0, L"EDIT", L"Anfang ", WS_CHILD, 0, 0, 100, 20, window, nullptr, instance, nullptr);
  ::SendMessageW(edit, EM_SETSEL, 7, 7);
  ::SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"\u00fcbrig"));
  Print("edit", TextOf(edit));
  // Registers the tab and tooltip classes; creating those controls needs them.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES | ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&controls);
  HWND tabs = ::CreateWindowExW(0, WC_TABCONTROLW, nullptr, WS_CHILD, 0, 0, 200, 100, window, nullptr, instance,
                                nullptr);
  TCITEMW tab{};
  tab.mask = TCIF_TEXT;
  tab.pszText = const_cast<LPWSTR>(L"Anzeige \u00e4");
  ::SendMessageW(tabs, TCM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&tab));
  Print("tabs", ::SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
  HWND tips = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP, 0, 0, 0, 0, window, nullptr,
                                instance, nullptr);
  TTTOOLINFOW tool{};
  // The size of the structure's first version, which older and newer common controls alike accept.
  tool.cbSize = TTTOOLINFOW_V1_SIZE;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = window;
  // With TTF_IDISHWND the id is the edit's window handle. It and hwnd identify the tool, so the
  // same structure serves to add, update and delete it.
  tool.uId = reinterpret_cast<UINT_PTR>(edit);
  tool.lpszText = const_cast<LPWSTR>(L"Hinweis \u00fc");
  ::SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  tool.lpszText = const_cast<LPWSTR>(L"Anders \u00f6");
  ::SendMessageW(tips, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  Print("tools", ::SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0));
  ::SendMessageW(tips, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  Print("tools deleted", ::SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0));

  HDC dc = ::GetDC(window);
  // DT_CALCRECT draws nothing and only sets the rectangle, whose width should equal the one
  // GetTextExtentPoint32W measures.
  RECT r{0, 0, 0, 0};
  ::DrawTextW(dc, L"M\u00fcller", -1, &r, DT_SINGLELINE | DT_CALCRECT);
  SIZE size{};
  ::GetTextExtentPoint32W(dc, L"M\u00fcller", 6, &size);
  Print("measured", std::to_string(r.right) + " " + std::to_string(size.cx) + " " + std::to_string(r.right == size.cx));
  ::ReleaseDC(window, dc);
  MSG msg{};
  ::PostMessageW(window, WM_USER + 7, 1, 2);
  Print("peek", ::PeekMessageW(&msg, window, WM_USER + 7, WM_USER + 7, PM_REMOVE) && msg.wParam == 1);
  ::PostMessageW(window, WM_USER + 8, 3, 4);
  // GetMessageW waits until a message fits the filter; the one posted just before keeps it from
  // blocking.
  Print("get", ::GetMessageW(&msg, window, WM_USER + 8, WM_USER + 8) && msg.lParam == 4);
  ::DispatchMessageW(&msg);
  Print("dialog message", ::IsDialogMessageW(window, &msg) ? 1 : 0);
  ::DestroyWindow(window);
  Print("unregister", ::UnregisterClassW(L"Probe \u00fc", instance));
}

void ShellCalls(const std::wstring& folder) {
  const std::wstring file = folder + L"\\M\u00fcller.txt";
  SHFILEINFOW info{};
  ::SHGetFileInfoW(file.c_str(), 0, &info, sizeof info, SHGFI_DISPLAYNAME | SHGFI_ATTRIBUTES);
  Print("display name", Utf8(info.szDisplayName));
  LPITEMIDLIST list = nullptr;
  wchar_t path[MAX_PATH] = {};
  if (SUCCEEDED(::SHGetSpecialFolderLocation(nullptr, CSIDL_WINDOWS, &list))) {
    // More than 3 characters means more than a bare drive root such as "C:\\".
    Print("path from list", ::SHGetPathFromIDListW(list, path) && ::lstrlenW(path) > 3);
    SHFILEINFOW byList{};
    ::SHGetFileInfoW(reinterpret_cast<LPCWSTR>(list), 0, &byList, sizeof byList, SHGFI_PIDL | SHGFI_DISPLAYNAME);
    Print("name from list", byList.szDisplayName[0] != L'\0');
    ::ILFree(list);
  }
  wchar_t module[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, module, MAX_PATH);
  // Index -1 with no icon arrays extracts nothing and returns the number of icons in the program's
  // file.
  Print("icons", ::ExtractIconExW(module, -1, nullptr, nullptr, 0));
  wchar_t wallpaper[MAX_PATH] = {};
  Print("wallpaper", ::SystemParametersInfoW(SPI_GETDESKWALLPAPER, MAX_PATH, wallpaper, 0));
  Print("delete file", ::DeleteFileW(file.c_str()));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  // The high bit of GetVersion is set on Windows 9x; this is the line that may differ between the
  // two runs.
  Print("windows9x", (::GetVersion() & 0x80000000u) != 0);
  // Has to be an absolute path: once Files has made it the current folder, a relative one would be
  // looked up inside itself.
  const std::wstring folder = argv[1];
  Files(folder);
  Profile(folder);
  Registry();
  Module();
  Windows();
  ShellCalls(folder);
  return 0;
}
