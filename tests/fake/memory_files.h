// Files kept in memory, for the fuzz targets: thousands of inputs a second
// cannot each go through the disk. Paths are Windows paths, blind to case;
// a folder exists once created or once a file lies in it.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"

namespace tovrek {

class MemoryFiles : public Files {
 public:
  bool Exists(const std::string& path) override;
  bool IsFolder(const std::string& path) override;
  bool ReadAll(const std::string& path, std::string& content) override;
  bool ReadStart(const std::string& path, size_t limit, std::string& content) override;
  bool WriteAll(const std::string& path, const std::string& content) override;
  bool Copy(const std::string& from, const std::string& to) override;
  bool Delete(const std::string& path) override;
  bool CreateFolder(const std::string& path) override;
  bool DeleteFolderTree(const std::string& path) override;
  std::vector<FolderEntry> List(const std::string& folder, const std::string& pattern) override;
  bool SetCurrentFolder(const std::string& path) override;
  // No short names in memory: an existing path is its own short form.
  std::string ShortPathName(const std::string& path) override;
  PathSearch Search(const std::string& path) override;

  // The content of a file; empty when there is none.
  std::string Content(const std::string& path) const;

 private:
  std::map<std::string, std::string> files_;  // by lower-case path
  std::set<std::string> folders_;             // lower-case paths
};

}  // namespace tovrek
