#include "core/language.h"

#include <cstdlib>

#include "core/text_file.h"
#include "core/text_helpers.h"
#include "platform/files.h"

namespace tovrek {

namespace {

// Text(-32768) asks for "32768", the largest number a lookup can ask for.
constexpr uint32_t kLargestNumber = 32768;
constexpr size_t kLongestNumber = 5;  // digits

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void LanguageModule::SetFile(const std::string& path) {
  languageFile_ = path;
  ClearCache();
}

void LanguageModule::LoadIfNeeded() {
  if (!cache_.empty() || languageFile_.empty()) return;
  // An unreadable module leaves the cache empty: every text is empty and
  // the next lookup tries again.
  files_.Read(languageFile_, cache_);
  BuildIndex();
}

// A number's key is its decimal digits without leading zeros, found first
// wherever those digits stand, inside a longer number or a text too. Every
// run of digits in the module holds the keys of all its digit substrings;
// the first place of each key decides, as a search from the start would.
void LanguageModule::BuildIndex() {
  texts_.clear();
  if (cache_.empty()) return;
  std::vector<size_t> first(kLargestNumber + 1, std::string::npos);
  const size_t size = cache_.size();
  for (size_t p = 0; p < size; ++p) {
    if (!IsDigit(cache_[p])) continue;
    uint32_t value = 0;
    for (size_t q = p; q < size && q - p < kLongestNumber && IsDigit(cache_[q]); ++q) {
      value = value * 10 + static_cast<uint32_t>(cache_[q] - '0');
      if (value > kLargestNumber) break;
      if (first[value] == std::string::npos) first[value] = p;
      if (cache_[p] == '0') break;  // "0" is a key, "05" is none
    }
  }
  texts_.resize(kLargestNumber + 1);
  for (uint32_t n = 0; n <= kLargestNumber; ++n) {
    const size_t p = first[n];
    if (p == std::string::npos) continue;
    const size_t e = cache_.find('\r', p);
    if (e == std::string::npos) continue;
    const size_t start = p + std::to_string(n).size() + 1;
    if (start >= e) continue;
    texts_[n] = {static_cast<uint32_t>(start), static_cast<uint32_t>(e - start)};
  }
  // Numbers above the last one with a text need no room.
  size_t used = texts_.size();
  while (used > 0 && texts_[used - 1].length == 0) --used;
  texts_.resize(used);
  texts_.shrink_to_fit();
}

std::string LanguageModule::Text(int16_t n) {
  LoadIfNeeded();
  const size_t number = static_cast<size_t>(std::abs(static_cast<int>(n)));
  if (number >= texts_.size()) return {};
  const Span span = texts_[number];
  return cache_.substr(span.start, span.length);
}

std::string LanguageModule::PaddedText(int16_t n) { return " " + Trim(Text(n)) + " "; }

}  // namespace tovrek
