/*
 * Lists the processes whose recorded parent is this one, and opens a child that was not there
 * before. ChildProcessIds chooses between two ways of listing, both of which give plain ids.
 * FindLastChildProcess compares such a list with one taken earlier and wraps the process it finds
 * in a handle object. A caller therefore takes the first list before it starts the child.
 */
#include "platform/win32/win32_processes.h"

#include <tlhelp32.h>

#include <algorithm>
#include <vector>

#include "platform/win32/win32_handles.h"

namespace tovrek {

namespace {

// Owns the process handle and closes it when destroyed. While the handle is open, the exit code
// can still be read after the process has ended.
class Win32ProcessHandle : public ProcessHandle {
 public:
  explicit Win32ProcessHandle(HANDLE process) : process_(process) {}
  bool ExitCode(uint32_t& code) override {
    // A process that is still running yields STILL_ACTIVE (259) with a successful call, so true
    // does not mean that it has ended. On failure code is left as it was.
    DWORD value = 0;
    if (!::GetExitCodeProcess(process_.Get(), &value)) return false;
    code = value;
    return true;
  }

 private:
  UniqueHandle process_;
};

// The start of PROCESS_BASIC_INFORMATION (24 bytes on 32-bit Windows): the
// process's own id at offset 16 and its parent's at offset 20.
struct BasicProcessInformation {
  LONG ExitStatus;
  PVOID PebBaseAddress;
  ULONG_PTR AffinityMask;
  LONG BasePriority;
  ULONG_PTR UniqueProcessId;
  ULONG_PTR InheritedFromUniqueProcessId;
};

using SnapshotFunction = HANDLE(WINAPI*)(DWORD, DWORD);
using ProcessWalkFunction = BOOL(WINAPI*)(HANDLE, PROCESSENTRY32*);
using EnumProcessesFunction = BOOL(WINAPI*)(DWORD*, DWORD, DWORD*);
using QueryProcessFunction = LONG(WINAPI*)(HANDLE, int, PVOID, ULONG, PULONG);

template <typename F>
F Function(HMODULE module, const char* name) {
  if (!module) return nullptr;
  // The step through void* avoids a direct cast between unrelated function pointer types. A name
  // that is not exported gives null, so callers test the result before calling.
  return reinterpret_cast<F>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

// Toolhelp: every entry of a process snapshot whose parent is this process,
// in list order.
std::vector<uint32_t> ChildrenBySnapshot(DWORD self) {
  HMODULE kernel = ::GetModuleHandleA("kernel32.dll");
  auto snapshot = Function<SnapshotFunction>(kernel, "CreateToolhelp32Snapshot");
  auto first = Function<ProcessWalkFunction>(kernel, "Process32First");
  auto next = Function<ProcessWalkFunction>(kernel, "Process32Next");
  if (!snapshot || !first || !next) return {};
  UniqueHandle list(snapshot(TH32CS_SNAPPROCESS, 0));
  if (!list) return {};
  std::vector<uint32_t> children;
  PROCESSENTRY32 entry{};
  // Process32First fails unless dwSize holds the size of the record beforehand.
  entry.dwSize = sizeof entry;
  for (BOOL more = first(list.Get(), &entry); more; more = next(list.Get(), &entry))
    if (entry.th32ParentProcessID == self) children.push_back(entry.th32ProcessID);
  return children;
}

// All process ids, with a buffer that doubles until the list fits.
std::vector<DWORD> ProcessIds(EnumProcessesFunction enumProcesses) {
  std::vector<DWORD> ids;
  DWORD bytes = 96;
  for (DWORD size = 8; bytes >= size && size < (1u << 24); size *= 2) {
    ids.assign(size / sizeof(DWORD), 0);
    // A failed call gives an empty list, so the caller's loop simply finds no children.
    if (!enumProcesses(ids.data(), size, &bytes)) return {};
  }
  ids.resize(bytes / sizeof(DWORD));
  return ids;
}

// NT 4: the process list of psapi, each process's parent from ntdll.
std::vector<uint32_t> ChildrenByProcessList(DWORD self) {
  // psapi has to be loaded, and so released below, while ntdll is present in every process and
  // needs only its module handle.
  HMODULE psapi = ::LoadLibraryA("psapi.dll");
  auto enumProcesses = Function<EnumProcessesFunction>(psapi, "EnumProcesses");
  auto query = Function<QueryProcessFunction>(::GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess");
  std::vector<uint32_t> children;
  if (enumProcesses && query) {
    for (DWORD id : ProcessIds(enumProcesses)) {
      UniqueHandle process(::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id));
      // A process that may not be opened, such as a protected one, is passed over, and the search
      // goes on with the rest.
      if (!process) continue;
      BasicProcessInformation info{};
      // Class 0 asks for the basic information, and status 0 means success. The parent id is only
      // read once the query has filled the record.
      if (query(process.Get(), 0, &info, sizeof info, nullptr) == 0 && info.InheritedFromUniqueProcessId == self)
        children.push_back(static_cast<uint32_t>(info.UniqueProcessId));
    }
  }
  // Released only after the loop, since enumProcesses points into this library.
  if (psapi) ::FreeLibrary(psapi);
  return children;
}

}  // namespace

std::vector<uint32_t> Win32Processes::ChildProcessIds(ChildSearch search) {
  const DWORD self = ::GetCurrentProcessId();
  return search == ChildSearch::ProcessList ? ChildrenByProcessList(self) : ChildrenBySnapshot(self);
}

// The last new id in list order wins, whatever the start times: with before = {100, 200} and now
// {100, 300, 320}, the result is 320. Null means that no new child was found or that it could not
// be opened.
std::unique_ptr<ProcessHandle> Win32Processes::FindLastChildProcess(ChildSearch search,
                                                                    const std::vector<uint32_t>& before) {
  // 0 can stand for "none found" because it is the id of the idle process, never of a child.
  DWORD child = 0;
  for (uint32_t id : ChildProcessIds(search))
    if (std::find(before.begin(), before.end(), id) == before.end()) child = id;
  if (child == 0) return nullptr;
  // The child may have ended since it was listed, in which case opening it can fail. The right
  // asked for here is the one GetExitCodeProcess needs.
  HANDLE process = ::OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, child);
  if (!process) return nullptr;
  return std::make_unique<Win32ProcessHandle>(process);
}

}  // namespace tovrek
