/*
 * Takes apart, joins and judges Windows paths and names purely as text, without looking at the
 * disk. The name tests build on one another: IsUsableMenuName narrows IsUsableName, which refuses
 * what IsReservedDeviceName recognises, and PathHasReservedName puts that last test to each part
 * of a path. MatchesPattern stands apart and leaves the wildcard work to the recursive MatchFrom.
 */
#include "core/paths.h"

#include "core/text_helpers.h"

namespace tovrek {

// The backslash is dropped too: "C:\Games" gives "C:", and a path without a backslash gives an
// empty string.
std::string ParentFolder(std::string_view path) {
  size_t p = path.rfind('\\');
  if (p == std::string_view::npos) return {};
  return std::string(path.substr(0, p));
}

std::string FileNamePart(std::string_view path) {
  size_t p = path.rfind('\\');
  return std::string(p == std::string_view::npos ? path : path.substr(p + 1));
}

// Exactly one backslash ends up between the two, whether folder or name brings its own. An empty
// folder adds none, so the result is then the name without its leading backslashes.
std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string r(folder);
  if (!r.empty() && r.back() != '\\') r += '\\';
  size_t b = 0;
  while (b < name.size() && name[b] == '\\') ++b;
  r += name.substr(b);
  return r;
}

bool IsReservedDeviceName(std::string_view name) {
  // Windows takes the part before the first full stop or colon, blanks at
  // its end ignored, as the device: "con", "Com1.txt", "COM1:" and
  // "NUL .ini" all name one.
  const std::string base = Upper(TrimRight(name.substr(0, name.find_first_of(".:"))));
  for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"})
    if (base == device) return true;
  // Just the digits 1 to 9 make a device: "COM1" is one, "COM0" and "COM10" are not.
  if (base.size() != 4 || base[3] < '1' || base[3] > '9') return false;
  const std::string_view stem = std::string_view(base).substr(0, 3);
  return stem == "COM" || stem == "LPT";
}

bool PathHasReservedName(std::string_view path) {
  for (size_t start = 0; start <= path.size();) {
    size_t end = path.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = path.size();
    if (IsReservedDeviceName(path.substr(start, end - start))) return true;
    // When the last part ends at path.size(), this steps one past it and ends the loop.
    start = end + 1;
  }
  return false;
}

bool IsUsableName(std::string_view name) {
  if (Trim(name).empty() || IsReservedDeviceName(name)) return false;
  // Names such as "." and ".." are refused because Windows reads them as the folder itself and its
  // parent.
  bool onlyDots = true;
  for (char c : name) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 32) return false;
    switch (c) {
      case '\\': case '/': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
        return false;
      default:
        break;
    }
    if (c != '.') onlyDots = false;
  }
  return !onlyDots;
}

bool IsUsableMenuName(std::string_view name) {
  return IsUsableName(name) && name.find('.') == std::string_view::npos;
}

namespace {

bool MatchFrom(std::string_view name, size_t n, std::string_view pat, size_t p) {
  while (p < pat.size()) {
    char pc = pat[p];
    if (pc == '*') {
      while (p < pat.size() && pat[p] == '*') ++p;
      if (p == pat.size()) return true;
      // Tries the shortest run for the star first and lengthens it on failure: "*.ini" against
      // "a.b.ini" fails at the first full stop and matches at the second.
      for (size_t k = n; k <= name.size(); ++k)
        if (MatchFrom(name, k, pat, p)) return true;
      return false;
    }
    if (n >= name.size()) return false;
    if (pc != '?' && !EqualsNoCase(std::string_view(&pc, 1), name.substr(n, 1))) return false;
    ++n;
    ++p;
  }
  return n == name.size();
}

}  // namespace

// A pattern that ends in ".*" also takes a name without an extension, as
// FindFirstFile does ("*.*" lists "Games" too).
bool MatchesPattern(std::string_view name, std::string_view pattern) {
  if (MatchFrom(name, 0, pattern, 0)) return true;
  const bool anyExtension = pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*";
  return anyExtension && name.find('.') == std::string_view::npos &&
         MatchFrom(name, 0, pattern.substr(0, pattern.size() - 2), 0);
}

}  // namespace tovrek
