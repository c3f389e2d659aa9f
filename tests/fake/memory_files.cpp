/*
 * Keeps a file tree in two containers, file contents by path and a set of folders, both under the
 * form of a path that Key makes. Lookups and changes pass through Key, so a file has one entry
 * however its path is written. A file goes in only below a folder already in the set, so
 * CreateFolder has to come before WriteAll or Copy. Nothing touches the disk.
 */
#include "fake/memory_files.h"

#include "core/paths.h"
#include "core/text_helpers.h"

namespace tovrek {

namespace {

std::string Key(const std::string& path) {
  std::string key = Lower(path);
  while (!key.empty() && key.back() == '\\') key.pop_back();
  return key;
}

}  // namespace

bool MemoryFiles::Exists(const std::string& path) { return files_.count(Key(path)) > 0 || IsFolder(path); }

bool MemoryFiles::IsFolder(const std::string& path) { return folders_.count(Key(path)) > 0; }

bool MemoryFiles::ReadAll(const std::string& path, std::string& content) {
  content.clear();
  const auto it = files_.find(Key(path));
  if (it == files_.end()) return false;
  content = it->second;
  return true;
}

bool MemoryFiles::ReadStart(const std::string& path, size_t limit, std::string& content) {
  if (!ReadAll(path, content)) return false;
  if (content.size() > limit) content.resize(limit);
  return true;
}

bool MemoryFiles::WriteAll(const std::string& path, const std::string& content) {
  if (path.empty() || IsFolder(path) || !IsFolder(ParentFolder(path))) return false;
  files_[Key(path)] = content;
  return true;
}

bool MemoryFiles::Copy(const std::string& from, const std::string& to) {
  std::string content;
  return ReadAll(from, content) && WriteAll(to, content);
}

bool MemoryFiles::Delete(const std::string& path) { return files_.erase(Key(path)) > 0; }

bool MemoryFiles::CreateFolder(const std::string& path) {
  if (Exists(path)) return false;
  const std::string parent = ParentFolder(path);
  // A parent of at most two characters, such as a bare C:, need not exist; a longer one must.
  if (!parent.empty() && !IsFolder(parent) && parent.size() > 2) return false;
  folders_.insert(Key(path));
  return true;
}

bool MemoryFiles::DeleteFolderTree(const std::string& path) {
  if (!IsFolder(path)) return false;
  // The closing backslash keeps neighbours out: deleting C:\Data must leave c:\database alone. The
  // folder's own key lacks it, hence the separate erase at the end.
  const std::string prefix = Key(path) + "\\";
  for (auto it = files_.begin(); it != files_.end();)
    it = it->first.compare(0, prefix.size(), prefix) == 0 ? files_.erase(it) : std::next(it);
  for (auto it = folders_.begin(); it != folders_.end();)
    it = it->compare(0, prefix.size(), prefix) == 0 ? folders_.erase(it) : std::next(it);
  folders_.erase(Key(path));
  return true;
}

std::vector<FolderEntry> MemoryFiles::List(const std::string& folder, const std::string& pattern) {
  std::vector<FolderEntry> entries;
  const std::string prefix = Key(folder) + "\\";
  auto add = [&](const std::string& key, bool isFolder) {
    if (key.compare(0, prefix.size(), prefix) != 0) return;
    const std::string name = key.substr(prefix.size());
    // A backslash left in the name means the entry lies deeper, in a subfolder. Names come out in
    // lower case, as the keys hold them, folders before files.
    if (name.find('\\') == std::string::npos && MatchesPattern(name, pattern)) entries.push_back({name, isFolder});
  };
  for (const auto& folderKey : folders_) add(folderKey, true);
  for (const auto& [key, content] : files_) add(key, false);
  return entries;
}

bool MemoryFiles::SetCurrentFolder(const std::string& path) { return IsFolder(path); }

std::string MemoryFiles::Content(const std::string& path) const {
  const auto it = files_.find(Key(path));
  return it == files_.end() ? std::string() : it->second;
}

std::string MemoryFiles::ShortPathName(const std::string& path) { return Exists(path) ? path : std::string(); }

PathSearch MemoryFiles::Search(const std::string& path) { return Exists(path) ? PathSearch::Found : PathSearch::Missing; }

}  // namespace tovrek
