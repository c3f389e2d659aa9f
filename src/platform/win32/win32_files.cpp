#include "platform/win32/win32_files.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <limits>

#include "core/paths.h"
#include "core/text_helpers.h"
#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_wide_text.h"

namespace tovrek {

namespace {

DWORD AttributesOf(const std::string& path) {
  if (path.empty()) return INVALID_FILE_ATTRIBUTES;
  return ::GetFileAttributesW(WideText(path).c_str());
}

bool WriteBytes(HANDLE file, const std::string& content) {
  size_t done = 0;
  while (done < content.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(content.size() - done, 1u << 20));
    DWORD written = 0;
    if (!::WriteFile(file, content.data() + done, chunk, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return true;
}

// Writes the whole content to a new file and makes sure it reached the disk.
bool WriteNewFile(const std::string& path, const std::string& content) {
  UniqueFile file(::CreateFileW(WideText(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  return WriteBytes(file.Get(), content) && ::FlushFileBuffers(file.Get());
}

// Puts the written file in the place of the old one. Windows 9x has no
// MoveFileEx (it answers ERROR_CALL_NOT_IMPLEMENTED): there the old file is
// deleted first and the new one renamed.
bool ReplaceWith(const std::string& temp, const std::string& path) {
  const std::wstring from = WideText(temp), to = WideText(path);
  if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
  if (::GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) return false;
  if (AttributesOf(path) != INVALID_FILE_ATTRIBUTES && !::DeleteFileW(to.c_str())) return false;
  return ::MoveFileW(from.c_str(), to.c_str()) != FALSE;
}

bool IsDots(const wchar_t* name) { return std::wcscmp(name, L".") == 0 || std::wcscmp(name, L"..") == 0; }

// Calls visit(entry) for every entry of the folder but "." and "..".
template <typename Visit>
void ForEachEntry(const std::string& folder, Visit visit) {
  WIN32_FIND_DATAW data{};
  UniqueFind find(::FindFirstFileW(WideText(JoinPath(folder, "*")).c_str(), &data));
  if (!find) return;
  do {
    if (!IsDots(data.cFileName)) visit(data);
  } while (::FindNextFileW(find.Get(), &data));
}

// The file's first `limit` bytes, or all of it when it is shorter; false
// (and nothing) when it is a folder, cannot be opened or a read fails.
bool ReadUpTo(const std::string& path, size_t limit, std::string& content) {
  content.clear();
  if (path.empty()) return false;
  const DWORD attributes = AttributesOf(path);
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
  UniqueFile file(::CreateFileW(WideText(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  char buffer[64 * 1024];
  while (content.size() < limit) {
    DWORD got = 0;
    const DWORD ask = static_cast<DWORD>(std::min<size_t>(limit - content.size(), sizeof buffer));
    if (!::ReadFile(file.Get(), buffer, ask, &got, nullptr)) {
      content.clear();
      return false;
    }
    if (got == 0) break;
    content.append(buffer, got);
  }
  return true;
}

}  // namespace

bool Win32Files::Exists(const std::string& path) { return AttributesOf(path) != INVALID_FILE_ATTRIBUTES; }

bool Win32Files::IsFolder(const std::string& path) {
  const DWORD a = AttributesOf(path);
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool Win32Files::ReadAll(const std::string& path, std::string& content) {
  return ReadUpTo(path, std::numeric_limits<size_t>::max(), content);
}

bool Win32Files::ReadStart(const std::string& path, size_t limit, std::string& content) {
  return ReadUpTo(path, limit, content);
}

bool Win32Files::WriteAll(const std::string& path, const std::string& content) {
  if (path.empty() || IsFolder(path)) return false;
  const std::string temp = path + kWriteTempSuffix;
  if (WriteNewFile(temp, content) && ReplaceWith(temp, path)) return true;
  ::DeleteFileW(WideText(temp).c_str());
  return false;
}

bool Win32Files::Copy(const std::string& from, const std::string& to) {
  return ::CopyFileW(WideText(from).c_str(), WideText(to).c_str(), FALSE) != FALSE;
}

bool Win32Files::Delete(const std::string& path) {
  if (path.empty() || IsFolder(path)) return false;
  return ::DeleteFileW(WideText(path).c_str()) != FALSE;
}

bool Win32Files::CreateFolder(const std::string& path) {
  return !path.empty() && ::CreateDirectoryW(WideText(path).c_str(), nullptr) != FALSE;
}

// Everything inside goes, read-only files too. A folder that is a junction
// or link is removed as a link: what it points to is not entered.
bool Win32Files::DeleteFolderTree(const std::string& path) {
  if (!IsFolder(path)) return false;
  if ((AttributesOf(path) & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
    ForEachEntry(path, [&](const WIN32_FIND_DATAW& d) {
      const std::string child = JoinPath(path, Utf8Text(d.cFileName));
      const std::wstring wideChild = WideText(child);
      if (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        DeleteFolderTree(child);
        return;
      }
      if (d.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ::SetFileAttributesW(wideChild.c_str(), FILE_ATTRIBUTE_NORMAL);
      ::DeleteFileW(wideChild.c_str());
    });
  }
  return ::RemoveDirectoryW(WideText(path).c_str()) != FALSE;
}

// The pattern is matched against the long names here rather than handed to
// FindFirstFile, which would also match the short 8.3 names ("*.htm" would
// find "page.html").
std::vector<FolderEntry> Win32Files::List(const std::string& folder, const std::string& pattern) {
  std::vector<FolderEntry> entries;
  ForEachEntry(folder, [&](const WIN32_FIND_DATAW& d) {
    std::string name = Utf8Text(d.cFileName);
    if (!MatchesPattern(name, pattern)) return;
    entries.push_back({std::move(name), (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
  });
  std::sort(entries.begin(), entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return Lower(a.name) < Lower(b.name); });
  return entries;
}

bool Win32Files::SetCurrentFolder(const std::string& path) {
  return !path.empty() && ::SetCurrentDirectoryW(WideText(path).c_str()) != FALSE;
}

// Asks for the length first, so that a short form longer than any fixed
// buffer is never cut.
std::string Win32Files::ShortPathName(const std::string& path) {
  if (path.empty()) return "";
  const std::wstring wide = WideText(path);
  const DWORD needed = ::GetShortPathNameW(wide.c_str(), nullptr, 0);
  if (needed == 0) return "";
  std::wstring buffer(needed, L'\0');
  const DWORD length = ::GetShortPathNameW(wide.c_str(), buffer.data(), needed);
  if (length == 0 || length >= needed) return "";
  buffer.resize(length);
  return Utf8Text(buffer);
}

namespace {

// A path that is not there, on a drive whose root can be read, is missing;
// with no readable root the drive is absent or not ready.
PathSearch MissingOrAbsent(const std::string& path) {
  if (path.size() >= 2 && path[1] == ':') {
    const std::string root = path.substr(0, 2) + "\\";
    if (::GetFileAttributesW(WideText(root).c_str()) == INVALID_FILE_ATTRIBUTES) return PathSearch::DriveAbsent;
  }
  return PathSearch::Missing;
}

}  // namespace

PathSearch Win32Files::Search(const std::string& path) {
  WIN32_FIND_DATAW found{};
  HANDLE search = ::FindFirstFileW(WideText(path).c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    ::FindClose(search);
    return PathSearch::Found;
  }
  switch (::GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_NO_MORE_FILES: return MissingOrAbsent(path);
    case ERROR_NOT_READY:
    case ERROR_INVALID_DRIVE:
    case ERROR_DEV_NOT_EXIST: return PathSearch::DriveAbsent;
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_NETWORK_UNREACHABLE: return PathSearch::Unreachable;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION: return PathSearch::Denied;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE: return PathSearch::BadName;
    default: return MissingOrAbsent(path);
  }
}

}  // namespace tovrek
