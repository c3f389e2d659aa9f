#include "actions/shortcut_files.h"

#include <algorithm>
#include <vector>

#include "core/text_helpers.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

// The longest texts a shortcut holds: paths of MAX_PATH characters with
// their null, arguments of 1024 (INFOTIPSIZE). Shorter buffers would cut a
// long target into another path.
constexpr size_t kPathLength = 259;
constexpr size_t kArgumentsLength = 1023;
constexpr int kShowMinNoActive = 7;  // SW_SHOWMINNOACTIVE

std::string Field(const std::string& s, size_t length) { return CutAtNul(s).substr(0, length); }

}  // namespace

bool ReadShortcut(Tovrek& t, const std::string& path, ShellLink& link) {
  link = ShellLink{};
  if (path.empty()) return false;
  // Read into a separate record, so that a failed read leaves `link` empty.
  ShellLink read;
  if (!t.os.shellLinks.Read(path, read)) return false;
  link.target = Field(read.target, kPathLength);
  link.workingFolder = Field(read.workingFolder, kPathLength);
  link.arguments = Field(read.arguments, kArgumentsLength);
  link.iconFile = Field(read.iconFile, kPathLength);
  link.iconIndex = read.iconIndex;
  link.showCommand = read.showCommand == kShowMinNoActive ? start_mode::Minimized : read.showCommand;
  return true;
}

bool FollowShortcutChain(Tovrek& t, const std::string& path, std::string& last, ShellLink& link) {
  last = path;
  if (!ReadShortcut(t, path, link)) return true;
  std::vector<std::string> passed{Lower(path)};
  while (EndsWithNoCase(Trim(link.target), ".lnk")) {
    const std::string next = Trim(link.target);
    if (std::find(passed.begin(), passed.end(), Lower(next)) != passed.end()) return false;
    if (passed.size() >= static_cast<size_t>(kLongestShortcutChain)) return false;
    ShellLink read;
    if (!ReadShortcut(t, next, read)) return true;  // the shell says what is wrong with that target
    passed.push_back(Lower(next));
    last = next;
    link = read;
  }
  return true;
}

void ItemFromShortcut(Tovrek& t, const std::string& path, int slot, std::string& text) {
  ShellLink link;
  std::string last;
  if (!FollowShortcutChain(t, path, last, link)) link = ShellLink{};
  const bool read = !Trim(link.target).empty();
  if (slot < 0) {
    text = link.arguments;  // empty when the shortcut could not be read
    return;
  }
  if (!read) {
    t.launch.ResolveShortcut = 2;
    return;
  }
  if (!t.items.IsValidSlot(slot)) return;
  Item& item = t.items[slot];
  if (t.bar.SlotMode == slot_mode::Off && !item.Tooltip.empty()) return;
  if (link.target.find("\\{") != std::string::npos && link.target.find("}\\") != std::string::npos) {
    t.launch.ResolveShortcut = 3;
    return;
  }
  item.Tooltip = text;
  item.Programma = link.target;
  item.Parameters = link.arguments;
  item.Icoon = link.iconFile;
  AssignIfFits(item.IcoonIndex, link.iconIndex);
  item.Werkmap = link.workingFolder;
  AssignIfFits(item.StartMode, link.showCommand);
  item.Actief = item.Gebruiker = item.VraagParameters = item.Scherm = item.Resolutie = 0;
  item.Geluid.clear();
}

}  // namespace tovrek
