#include "platform/win32/win32_remote_access.h"

#include <cstring>
#include <memory>

#include "core/text_helpers.h"
#include "platform/win32/win32_wide_text.h"

namespace tovrek {

namespace {

constexpr DWORD kMaxRecords = 256;
constexpr DWORD kNameBuffer = 256;

// The first layouts of the phonebook and connection records, which every
// version of rasapi32 takes (264 and 412 bytes on 32-bit Windows).
struct EntryName {
  DWORD dwSize;
  CHAR szEntryName[257];
};
// The field order and sizes must match what rasapi32 writes, and dwSize tells it which layout is
// meant. The 257 characters of the name are 256 and the closing NUL.
struct Connection {
  DWORD dwSize;
  HANDLE hrasconn;
  CHAR szEntryName[257];
  CHAR szDeviceType[17];
  CHAR szDeviceName[129];
};

using RasEnumEntriesFn = DWORD(WINAPI*)(LPCSTR, LPCSTR, EntryName*, LPDWORD, LPDWORD);
using RasEnumConnectionsFn = DWORD(WINAPI*)(Connection*, LPDWORD, LPDWORD);
using RasHangUpFn = DWORD(WINAPI*)(HANDLE);
using ConnectedStateFn = BOOL(WINAPI*)(LPDWORD, LPSTR, DWORD, DWORD);
using InternetDialFn = DWORD(WINAPI*)(HWND, LPSTR, DWORD, DWORD_PTR*, DWORD);

template <typename Fn>
Fn As(FARPROC p) {
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(p));
}

// The flag is set before loading, so a library that is missing is looked for only once. The
// function itself is looked up at each call.
FARPROC Load(bool& tried, UniqueLibrary& library, const char* dll, const char* name) {
  if (!tried) {
    tried = true;
    library.Reset(::LoadLibraryA(dll));
  }
  return library ? ::GetProcAddress(library.Get(), name) : nullptr;
}

}  // namespace

FARPROC Win32RemoteAccess::Ras(const char* name) { return Load(rasTried_, ras_, "rasapi32.dll", name); }
FARPROC Win32RemoteAccess::Inet(const char* name) { return Load(inetTried_, inet_, "wininet.dll", name); }

std::vector<std::string> Win32RemoteAccess::Entries() {
  std::vector<std::string> names;
  auto enumEntries = As<RasEnumEntriesFn>(Ras("RasEnumEntriesA"));
  if (!enumEntries) return names;
  auto records = std::make_unique<EntryName[]>(kMaxRecords);
  std::memset(records.get(), 0, sizeof(EntryName) * kMaxRecords);
  records[0].dwSize = sizeof(EntryName);
  DWORD bytes = sizeof(EntryName) * kMaxRecords;
  DWORD count = 0;
  if (enumEntries(nullptr, nullptr, records.get(), &bytes, &count) != 0) return names;
  for (DWORD i = 0; i < count && i < kMaxRecords; ++i)
    names.push_back(Utf8FromAnsi(CutAtNul(std::string(records[i].szEntryName, sizeof records[i].szEntryName))));
  return names;
}

bool Win32RemoteAccess::ConnectedState(std::string& name) {
  name.clear();
  auto connected = As<ConnectedStateFn>(Inet("InternetGetConnectedStateExA"));
  if (!connected) return false;
  DWORD flags = 0;
  char buffer[kNameBuffer] = {};
  const BOOL up = connected(&flags, buffer, kNameBuffer, 0);
  buffer[kNameBuffer - 1] = '\0';
  name = Utf8FromAnsi(std::string(buffer, static_cast<size_t>(::lstrlenA(buffer))));
  return up != FALSE;
}

uint32_t Win32RemoteAccess::Dial(WindowRef owner, const std::string& entry, uint32_t flags) {
  auto dial = As<InternetDialFn>(Inet("InternetDialA"));
  if (!dial) return ERROR_PROC_NOT_FOUND;
  // The dial-up calls are ANSI ones, the forms Windows 9x has too.
  std::string name = AnsiFromUtf8(entry);  // the call takes a writable text
  DWORD_PTR connection = 0;
  return dial(reinterpret_cast<HWND>(owner), &name[0], flags, &connection, 0);
}

// True with an empty list means that nothing is connected; false means that the question could not
// be answered.
bool Win32RemoteAccess::Connections(std::vector<uintptr_t>& handles) {
  handles.clear();
  auto enumConnections = As<RasEnumConnectionsFn>(Ras("RasEnumConnectionsA"));
  if (!enumConnections) return false;
  auto records = std::make_unique<Connection[]>(kMaxRecords);
  std::memset(records.get(), 0, sizeof(Connection) * kMaxRecords);
  records[0].dwSize = sizeof(Connection);
  DWORD bytes = sizeof(Connection) * kMaxRecords;
  DWORD count = 0;
  if (enumConnections(records.get(), &bytes, &count) != 0) return false;
  for (DWORD i = 0; i < count && i < kMaxRecords; ++i)
    handles.push_back(reinterpret_cast<uintptr_t>(records[i].hrasconn));
  return true;
}

// Takes a handle delivered by Connections. The result of hanging up is not reported.
void Win32RemoteAccess::HangUp(uintptr_t connection) {
  auto hangUp = As<RasHangUpFn>(Ras("RasHangUpA"));
  if (hangUp) hangUp(reinterpret_cast<HANDLE>(connection));
}

}  // namespace tovrek
