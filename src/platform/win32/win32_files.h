// Files and folders through the Win32 file API, with Windows paths.
#pragma once

#include "platform/files.h"

namespace tovrek {

class Win32Files : public Files {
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
  std::string ShortPathName(const std::string& path) override;
  PathSearch Search(const std::string& path) override;
};

}  // namespace tovrek
