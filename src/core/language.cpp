#include "core/language.h"

#include <cstdlib>

#include "core/text_file.h"
#include "core/text_helpers.h"
#include "platform/files.h"

namespace tovrek {

void LanguageModule::SetFile(const std::string& path) {
  languageFile_ = path;
  cache_.clear();
}

void LanguageModule::LoadIfNeeded() {
  if (!cache_.empty() || languageFile_.empty()) return;
  // An unreadable module leaves the cache empty: every text is empty and
  // the next lookup tries again.
  ReadTextFile(files_, languageFile_, cache_);
}

std::string LanguageModule::Text(int16_t n) {
  LoadIfNeeded();
  const std::string key = std::to_string(std::abs(static_cast<int>(n)));
  const size_t p = cache_.find(key);
  if (p == std::string::npos) return {};
  const size_t e = cache_.find('\r', p);
  if (e == std::string::npos) return {};
  const size_t start = p + key.size() + 1;
  if (start >= e) return {};
  return cache_.substr(start, e - start);
}

std::string LanguageModule::PaddedText(int16_t n) { return " " + Trim(Text(n)) + " "; }

}  // namespace tovrek
