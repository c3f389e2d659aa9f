// Files and folders. Paths are Windows paths; files are read and written
// whole, as bytes.
#pragma once

#include <string>
#include <vector>

namespace tovrek {

// What a search for a file or folder found.
enum class PathSearch {
  Found,
  Missing,      // not there, on a drive or share that is
  DriveAbsent,  // the drive does not exist or is not ready
  Unreachable,  // a network path that cannot be reached
  Denied,       // access denied
  BadName,      // not a usable path
};

struct FolderEntry {
  std::string name;  // without its folder
  bool isFolder = false;
};

// What a whole-file write is first written to, beside the file it replaces
// (the path plus this). One is left only by a program ended in mid-write.
inline constexpr const char* kWriteTempSuffix = ".tmp~";

class Files {
 public:
  virtual ~Files() = default;
  virtual bool Exists(const std::string& path) = 0;  // a file or a folder
  virtual bool IsFolder(const std::string& path) = 0;
  // False when the file cannot be opened; `content` is then empty.
  virtual bool ReadAll(const std::string& path, std::string& content) = 0;
  // At most `limit` bytes from the start of the file, for a file of which
  // only so much is ever shown. False when it cannot be opened or read.
  virtual bool ReadStart(const std::string& path, size_t limit, std::string& content) = 0;
  // Writes beside the file and replaces it, so a failure never leaves a
  // half-written file. False when nothing was replaced.
  virtual bool WriteAll(const std::string& path, const std::string& content) = 0;
  virtual bool Copy(const std::string& from, const std::string& to) = 0;
  virtual bool Delete(const std::string& path) = 0;
  virtual bool CreateFolder(const std::string& path) = 0;
  // Removes a folder with everything inside it.
  virtual bool DeleteFolderTree(const std::string& path) = 0;
  // Entries of a folder matching a "*"/"?" pattern, without "." and "..".
  virtual std::vector<FolderEntry> List(const std::string& folder, const std::string& pattern) = 0;
  virtual bool SetCurrentFolder(const std::string& path) = 0;
  // GetShortPathNameA: the 8.3 form of an existing path (the long path
  // itself where the volume keeps no short names); empty when the path
  // does not exist.
  virtual std::string ShortPathName(const std::string& path) = 0;
  // FindFirstFile for the path, with its failure sorted.
  virtual PathSearch Search(const std::string& path) = 0;
};

}  // namespace tovrek
