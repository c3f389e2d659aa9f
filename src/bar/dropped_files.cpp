#include "bar/dropped_files.h"

#include <array>
#include <string_view>

#include "actions/shortcut_files.h"
#include "bar/drop_on_bar.h"
#include "bar/splash.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "store/items_file.h"

namespace tovrek {

namespace {

constexpr int16_t kSoundQuestion = 157;
constexpr int16_t kNotStorable = 286;

// Extensions offered as sound items, compared exactly in lower case.
constexpr std::array<std::string_view, 17> kMediaExtensions = {
    ".asf", ".qpl", ".m3u", ".m3u8", ".mp3", ".cda", ".wav", ".wax", ".midi",
    ".mid", ".qt",  ".snd", ".enc", ".au",  ".ai?", ".wma", ".rmi"};

std::string ExtensionOf(const std::string& path) {
  const size_t dot = path.find_last_of('.');
  return dot == std::string::npos ? std::string() : Lower(path.substr(dot));
}

bool IsMediaFile(const std::string& path) {
  const std::string ext = ExtensionOf(path);
  for (std::string_view m : kMediaExtensions)
    if (ext == m) return true;
  return false;
}

// A media file becomes a sound item when the user says so; a CD track from
// another drive than the CD drive never does.
bool AskSoundItem(Tovrek& t, const std::string& path) {
  if (!IsMediaFile(path)) return false;
  if (ExtensionOf(path) == ".cda" && Lower(path.substr(0, 3)) != Lower(t.core.CdDrive.substr(0, 3))) return false;
  return t.os.boxes.Show(t.Text(kSoundQuestion), t.Text(999), BoxIcon::Question, BoxButtons::YesNo) ==
         BoxAnswer::Yes;
}

// The items file separates fields by "><" and items by line ends: a path
// holding either could never be stored as it is.
bool Storable(const std::string& path) {
  return path.find(kListSeparator) == std::string::npos && path.find_first_of("\r\n") == std::string::npos;
}

// The caption of a dropped file: its name up to the last "."; a name with
// nothing before its "." (".profile") keeps the whole name.
std::string CaptionOf(const std::string& name) {
  const size_t dot = name.find_last_of('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

void MakeSoundItem(Tovrek& t, Item& item, const std::string& path) {
  item.Programma = t.Text(110);
  item.Werkmap = t.Text(110);
  item.Geluid = path;
  std::string program;
  const int found = t.os.shell.AssociatedProgram(path, "", program);
  if (EndsWithNoCase(Lower(path), ".qpl"))
    item.Icoon = path;
  else
    item.Icoon = found <= 32 ? std::string() : program;
  item.Gebruiker = 1;
  item.Parameters = t.paths.UserName + "/" + t.paths.GroupName;
}

// A shortcut read into the slot is done; one the reader could not read
// leaves the slot to be filled as a plain file.
bool ReadDroppedShortcut(Tovrek& t, const std::string& path, const std::string& name, int p) {
  std::string title = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
  ItemFromShortcut(t, path, p, title);
  if (t.launch.ResolveShortcut < resolve_shortcut::Unreadable && !t.items[p].Programma.empty()) {
    t.drop.LastPlaced = p;
    return true;
  }
  t.launch.ResolveShortcut = resolve_shortcut::No;
  t.items.ClearItem(p);
  return false;
}

}  // namespace

bool PlaceDroppedPath(Tovrek& t, const std::string& path, bool soundItem, int& target, bool single) {
  DropState& d = t.drop;
  const int p = OpenGap(t, target);
  if (p == 0) {
    CloseSplash(t);
    d.BarFull = true;
    if (single && d.PasteState == paste_state::Pasting) d.PasteState = paste_state::BarWasFull;
    return false;
  }
  const size_t cut = path.find_last_of('\\');
  if (cut == std::string::npos) {
    LeesTovrekini(t, 0, "");
    return false;
  }
  std::string folder = path.substr(0, cut);
  std::string name = path.substr(cut + 1);
  if (name.empty()) name = path;
  if (!folder.empty() && folder.back() == ':') folder += '\\';
  if (!t.items[p].Tooltip.empty()) {
    LeesTovrekini(t, 0, "");
    return true;
  }
  if (t.launch.ResolveShortcut == resolve_shortcut::Read && ReadDroppedShortcut(t, path, name, p)) return true;
  d.LastPlaced = p;
  t.items.ClearItem(p);
  Item& item = t.items[p];
  item.Tooltip = CaptionOf(name);
  if (soundItem) {
    MakeSoundItem(t, item, path);
  } else {
    item.Programma = path;
    item.Werkmap = folder;
  }
  return true;
}

void DropFiles(Tovrek& t, const std::vector<std::string>& files) {
  const bool single = files.size() <= 1;
  int target = 0;
  for (const std::string& path : files) {
    if (!Storable(path)) {
      t.os.boxes.Show(t.Text(kNotStorable) + "\r" + path, t.Text(999), BoxIcon::Error, BoxButtons::Ok);
      continue;
    }
    const bool sound = AskSoundItem(t, path);
    t.launch.ResolveShortcut = EndsWithNoCase(Upper(path), ".LNK") ? resolve_shortcut::Read : resolve_shortcut::No;
    if (KeyHeld(t.os.input, vk::Menu)) t.launch.ResolveShortcut = resolve_shortcut::No;
    if (!PlaceDroppedPath(t, path, sound, target, single)) return;
  }
}

}  // namespace tovrek
