#include "actions/list_folder.h"

#include <algorithm>

#include "actions/shortcut_files.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

bool PassesFilters(const std::string& lowerName, const std::vector<std::string>& filters) {
  if (filters.empty()) return true;
  for (const std::string& f : filters)
    if (lowerName.find(f) != std::string::npos) return true;
  return false;
}

// A shortcut as listed: by its name when it points at a file (or cannot be
// read, or points into a shell namespace), otherwise as a folder entry
// naming its target.
std::string ShortcutEntry(Tovrek& t, const std::string& folder, const std::string& name) {
  const int run = t.items.RunSlot();
  t.items.ClearItem(run);
  const uint8_t before = t.launch.ResolveShortcut;
  t.launch.ResolveShortcut = 0;
  std::string caption = name;
  ItemFromShortcut(t, folder + name, run, caption);
  const uint8_t resolved = t.launch.ResolveShortcut;
  t.launch.ResolveShortcut = before;
  // A namespace target has no path to list: the shortcut opens as a file.
  if (resolved == 2 || resolved == 3) return name;
  const std::string target = t.items[run].Programma;
  Files& files = t.os.files;
  if (files.Exists(target) && !files.IsFolder(target) && t.os.system.DriveType(target) == drive::NoRootDir)
    return name;
  return "\\" + name + "\\" + target + (!target.empty() && target.back() == '\\' ? "" : "\\");
}

struct Sorted {
  std::string key;  // case-folded once
  std::string text;
};

}  // namespace

std::vector<std::string> ListFolder(Tovrek& t, const std::string& folder, const std::string& pattern,
                                    const std::vector<std::string>& filters) {
  const std::string base = !folder.empty() && folder.back() == '\\' ? folder : folder + "\\";
  // "*.*" names everything, as FindFirstFile reads it, dotless names too.
  const std::string wanted = pattern == "*.*" ? "*" : pattern;
  std::vector<Sorted> found;
  for (const FolderEntry& entry : t.os.files.List(base, wanted)) {
    const std::string name = CutAtNul(entry.name);
    if (name.empty()) continue;
    if (entry.isFolder) {
      if (name[0] != '.') found.push_back({Lower("\\" + name), "\\" + name});
      continue;
    }
    const std::string lower = Lower(name);
    if (!PassesFilters(lower, filters)) continue;
    std::string text = name;
    if (t.options.PopupMenus1 == 0 && EndsWithNoCase(lower, ".lnk")) text = ShortcutEntry(t, base, name);
    found.push_back({Lower(text), text});
  }
  // Folder entries first, then the names, case-blind.
  std::stable_sort(found.begin(), found.end(), [](const Sorted& a, const Sorted& b) {
    const bool af = a.key[0] == '\\', bf = b.key[0] == '\\';
    if (af != bf) return af;
    return a.key < b.key;
  });
  std::vector<std::string> out;
  out.reserve(found.size());
  for (Sorted& s : found) out.push_back(std::move(s.text));
  return out;
}

}  // namespace tovrek
