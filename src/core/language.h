// The language module: numbered texts looked up in one file.
#pragma once

#include <cstdint>
#include <string>

namespace tovrek {

class Files;

class LanguageModule {
 public:
  explicit LanguageModule(Files& files) : files_(files) {}

  // The path of the module in use; a new path takes effect on the next
  // lookup.
  void SetFile(const std::string& path);
  const std::string& File() const { return languageFile_; }
  void ClearCache() { cache_.clear(); }
  const std::string& Cache() const { return cache_; }

  // The text numbered n: the first occurrence of n's digits anywhere in the
  // module, one separator character skipped, up to the next CR. Modules are
  // written in ascending order so that a number's own line is found first.
  std::string Text(int16_t n);
  // " " + Text(n) trimmed + " ", for texts placed between other words.
  std::string PaddedText(int16_t n);

 private:
  void LoadIfNeeded();

  Files& files_;
  std::string languageFile_;
  std::string cache_;
};

}  // namespace tovrek
