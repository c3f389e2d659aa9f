// The language module: numbered texts looked up in one file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tovrek {

class TextFiles;

class LanguageModule {
 public:
  explicit LanguageModule(TextFiles& files) : files_(files) {}

  // The path of the module in use; a new path takes effect on the next
  // lookup.
  void SetFile(const std::string& path);
  const std::string& File() const { return languageFile_; }
  void ClearCache() {
    cache_.clear();
    texts_.clear();
  }
  const std::string& Cache() const { return cache_; }

  // The text numbered n: the first occurrence of n's digits anywhere in the
  // module, one separator character skipped, up to the next CR. Modules are
  // written in ascending order so that a number's own line is found first.
  // The module is indexed by number once when it is read, so a lookup costs
  // the same for every number.
  std::string Text(int16_t n);
  // " " + Text(n) trimmed + " ", for texts placed between other words.
  std::string PaddedText(int16_t n);

 private:
  // Where a text stands in the cache: its start and length.
  struct Span {
    uint32_t start = 0;
    uint32_t length = 0;
  };

  void LoadIfNeeded();
  void BuildIndex();

  TextFiles& files_;
  std::string languageFile_;
  std::string cache_;
  std::vector<Span> texts_;  // by number, up to the last one with a text; empty until the module is read

};

}  // namespace tovrek
