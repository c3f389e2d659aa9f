// The entries of folders and playlists in a popup, page by page.
#include <algorithm>

#include "actions/build_popup.h"
#include "actions/list_folder.h"
#include "bar/icon_extract.h"
#include "core/screen_size.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "media/playlist_file.h"
#include "media/media_names.h"

namespace tovrek {

namespace {

// File kinds shown with their shell icon, asked for once per kind: all
// but those that carry icons of their own.
bool HasOwnIcon(const std::string& lowerPath) {
  for (const char* ext : {".exe", ".dll", ".ico", ".icl", ".cpl", ".scr", ".lnk", ".url", ".pif"})
    if (EndsWithNoCase(lowerPath, ext)) return true;
  return false;
}

// The dot must lie in the last path part: "c:\a\x.txt" gives ".txt", while "c:\a.b\readme" gives
// ".", the kind shared by files without an extension.
std::string KindOf(const std::string& lowerPath) {
  const size_t dot = lowerPath.rfind('.');
  const size_t slash = lowerPath.rfind('\\');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return ".";
  return lowerPath.substr(dot);
}

bool EndsWithAny(const std::string& lower, std::initializer_list<const char*> tails) {
  for (const char* tail : tails)
    if (EndsWithNoCase(lower, tail)) return true;
  return false;
}

// The two children that make an entry a cascade filled when it opens.
void MakeLazyCascade(Tovrek& t, int entry, const std::string& opener) {
  // The opener is added directly after its cascade, so it normally has the number entry + 1. The
  // two count functions rely on this when they rewrite its caption later.
  cPopupMenu& cP = *t.popup.cP;
  const int first = cP.AddItem(opener, "", 0, entry);
  cP.SetDefault(first, true);
  cP.AddItem("-", "", 0, entry);
}

// A list's path and the index its page starts at ("path<>index").
std::string PageStart(const std::string& path, size_t& start) {
  // "c:\music<>40" gives "c:\music" and 40. Without a mark, or with a number that is not above 0,
  // the page starts at the first entry.
  start = 0;
  const size_t mark = path.find("<>");
  if (mark == std::string::npos) return path;
  const int64_t n = LeadingNumber(path.substr(mark + 2));
  start = n > 0 ? static_cast<size_t>(n) : 0;
  return path.substr(0, mark);
}

// Whether the key is already filled; records it otherwise.
bool AlreadyFilled(std::vector<std::string>& filled, const std::string& path, int parent) {
  // The parent is part of the key, so one folder can fill two different cascades, yet reopening
  // the same cascade adds nothing twice. The path still holds its page mark here, which keeps
  // later pages apart.
  const std::string key = Lower(path) + " " + std::to_string(parent);
  if (std::find(filled.begin(), filled.end(), key) != filled.end()) return true;
  filled.push_back(key);
  return false;
}

// The page is full: a separator and the continuation entry, which becomes
// the parent of what follows.
int ContinuationEntry(Tovrek& t, int parent, size_t remaining) {
  cPopupMenu& cP = *t.popup.cP;
  cP.AddItem("-", "", 0, parent);
  return cP.AddItem(">>" + t.PaddedText(159) + ">> - (" + std::to_string(remaining) + ")", "", 0, parent);
}

struct FolderLine {
  std::string caption, key, record, iconPath;
  bool cascade = false;
  bool separatorAfter = false;
};

// A "(-)" in a name is left out of the caption and puts a separator after
// the entry. Whenever the caption is no longer the name, the name becomes
// the key, so that the entry's path is made from the real name.
void ApplySeparatorMark(FolderLine& line, const std::string& name) {
  const size_t mark = line.caption.find("(-)");
  if (mark == std::string::npos) return;
  line.caption.erase(mark, 3);
  line.separatorAfter = true;
  if (line.key.empty()) line.key = name;
}

FolderLine DescribeFolderLine(Tovrek& t, const std::string& folder, std::string text) {
  FolderLine line;
  if (!text.empty() && text[0] == '\\') {
    text.erase(0, 1);
    const size_t p = Lower(text).find(".lnk\\");
    line.cascade = true;
    if (p != std::string::npos) {
      line.key = text.substr(0, p + 4);
      line.record = text.substr(p + 5);
      line.caption = text.substr(0, p);
      line.iconPath = folder + line.key;
    } else {
      line.caption = text;
      line.record = folder + text;
      line.iconPath = folder + text;
    }
    ApplySeparatorMark(line, text);
    return line;
  }
  const std::string lower = Lower(text);
  line.iconPath = folder + text;
  line.caption = text;
  if (EndsWithAny(lower, {".lnk", ".pif", ".url", ".qpl"})) {
    line.caption = text.substr(0, text.size() - 4);
    line.key = text;
  }
  if (EndsWithNoCase(lower, ".qpl") && t.options.PopupMenus2 == 0) {
    line.cascade = true;
    line.record = folder + text;
  }
  ApplySeparatorMark(line, text);
  return line;
}

std::string JoinFilters(const std::vector<std::string>& filters) {
  std::string out;
  for (const std::string& f : filters) out += f + ";";
  return out;
}

// The first page shows how many entries the whole list has.
void ShowFolderCount(Tovrek& t, int parent, size_t n) {
  cPopupMenu& cP = *t.popup.cP;
  const std::string count = " - (" + std::to_string(n) + ")";
  // At the top level the opener is entry 1, and only a folder popup has one to rename. Inside a
  // cascade it is the entry after the parent.
  if (parent == 0 && t.popup.PopupKind == popup_kind::Folder)
    cP.SetCaption(1, ">> &" + t.items[t.CurrentItem].Tooltip + " <<" + count);
  else if (parent != 0)
    cP.SetCaption(parent + 1, ">>" + t.PaddedText(160) + "<<" + count);
}

void ShowPlaylistCount(Tovrek& t, int parent, size_t n) {
  // A cascade is named after the playlist it opens (RunSlot carries it).
  const std::string& name = parent == 0 ? t.items[t.CurrentItem].Tooltip : t.items[t.items.RunSlot()].Tooltip;
  // Parent 0 gives entry 1, so one formula serves the top level and a cascade alike.
  t.popup.cP->SetCaption(parent + 1, ">> &" + name + " << - (" + std::to_string(n) + ")");
}

// The height of an entry, at the DPI the menus are drawn at.
int RowPixels(const Tovrek& t) { return ScaledPixels(MenuIconSize(t) + 4, t.geometry.Dpi); }

// The caption of a playlist line: its file name without the extension
// (an entry without one keeps its whole name).
std::string PlaylistEntryCaption(const std::string& line) {
  const size_t slash = line.rfind('\\');
  std::string name = slash == std::string::npos ? line : line.substr(slash + 1);
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}


// A page fills the height of the bars' monitor, where the menu opens.
int PageRows(Tovrek& t) { return ScreenSize(t).y / RowPixels(t); }

}  // namespace

int AddEntryIcon(Tovrek& t, const std::string& path, int index) {
  PopupState& p = t.popup;
  if (!p.images) return -1;
  const IconSize size = t.options.Menus0 == 32 ? IconSize::Large : IconSize::Small;
  Graphics& g = t.os.graphics;
  const std::string lower = Lower(path);
  // Files without icons of their own take the shell's icon of their kind,
  // asked for once per popup; folders share the folder icon likewise.
  std::string kind;
  if (!HasOwnIcon(lower)) kind = t.os.files.IsFolder(path) ? "\\" : KindOf(lower);
  if (!kind.empty()) {
    auto known = p.kindIcons.find(kind);
    if (known != p.kindIcons.end()) return known->second;
  }
  std::unique_ptr<Icon> icon;
  if (kind.empty()) {
    // Drawn scaled, a file's own icon is made at the size drawn.
    const int drawn = ScaledPixels(MenuIconSize(t), t.geometry.Dpi);
    icon = OwnIcon(t, path, index, t.geometry.Dpi == kBaseDpi ? IconRequest(size) : IconRequest(size, drawn));
    if (!icon) icon = g.FileIcon(path, size);
  } else {
    icon = kind == "\\" ? g.FileIcon(path, size) : g.FileKindIcon("x" + kind, size);
  }
  ++p.IconCount;
  const int at = icon ? p.images->Add(std::move(icon)) : p.images->AddShared(g.ProgramIcon());
  if (!kind.empty()) p.kindIcons[kind] = at;
  return at;
}

void AddFolderEntries(Tovrek& t, const std::string& path, int parent) {
  PopupState& p = t.popup;
  if (!p.cP || AlreadyFilled(p.FilledFolders, path, parent)) return;
  cPopupMenu& cP = *p.cP;
  size_t start = 0;
  const std::string listed = PageStart(path, start);
  const std::string folder = !listed.empty() && listed.back() == '\\' ? listed : listed + "\\";
  // A later page of the folder listed last reads the same list again.
  const std::string listKey = Lower(folder) + "|" + JoinFilters(p.FolderFilters);
  if (start == 0 || p.listedFolder != listKey) {
    p.lstfiles = ListFolder(t, listed, "*.*", p.FolderFilters);
    p.listedFolder = listKey;
  }
  const size_t n = p.lstfiles.size();
  if (start == 0) ShowFolderCount(t, parent, n);
  const int row = RowPixels(t);
  int under = parent, continuation = 0, added = 0, separators = 0;
  for (size_t h = start; h < n; ++h) {
    FolderLine line = DescribeFolderLine(t, folder, p.lstfiles[h]);
    const int icon = AddEntryIcon(t, line.iconPath, 0);
    const int e = cP.AddNameItem(line.caption, under, icon, line.key);
    if (line.cascade) {
      p.records[e] = line.record;
      MakeLazyCascade(t, e, ">>" + t.PaddedText(160) + "<<");
    }
    if (line.separatorAfter) {
      cP.AddItem("-", "", 0, under);
      ++separators;
    }
    ++added;
    if (continuation != 0) {
      p.records[continuation] = listed + "<>" + std::to_string(h + 1);
      return;
    }
    const int capacity = PageRows(t) + separators * ScaledPixels(6, t.geometry.Dpi) / row;
    if (added > capacity - 4 && h + 1 < n) {
      continuation = ContinuationEntry(t, under, n - (h + 1));
      under = continuation;
    }
  }
}

void AddPlaylistEntries(Tovrek& t, const std::string& path, int parent) {
  PopupState& p = t.popup;
  if (!p.cP || AlreadyFilled(p.FilledPlaylists, path, parent)) return;
  cPopupMenu& cP = *p.cP;
  size_t start = 0;
  const std::string file = PageStart(path, start);
  // The player's own reading: comments and blank lines left out, an entry
  // relative to the playlist's folder made whole.
  std::vector<std::pair<std::string, std::string>> lines;  // folded key, entry
  for (std::string& entry : ReadPlaylist(t.text, file)) lines.emplace_back(Lower(entry), std::move(entry));
  std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  p.lstfiles.clear();
  p.listedFolder.clear();
  for (auto& l : lines) p.lstfiles.push_back(std::move(l.second));
  const size_t n = p.lstfiles.size();
  if (start == 0) ShowPlaylistCount(t, parent, n);
  const int capacity = PageRows(t) - 4;
  int under = parent, continuation = 0, added = 0;
  for (size_t h = start; h < n; ++h) {
    const std::string& line = p.lstfiles[h];
    const int icon = AddEntryIcon(t, line, 0);
    cP.AddNameItem(PlaylistEntryCaption(line), under, icon, line);
    ++added;
    if (continuation != 0) {
      p.records[continuation] = file + "<>" + std::to_string(h + 1);
      return;
    }
    if (added > capacity && h + 1 < n) {
      continuation = ContinuationEntry(t, under, n - (h + 1));
      under = continuation;
    }
  }
}

// `which` is a bar number, except in the command menu, where it is the entry number of a bar
// cascade. There bar starts at 0, so that a small entry number is not taken for a bar; the third
// cascade from the top gives bar 6.
void LeesMenu(Tovrek& t, int which) {
  PopupState& p = t.popup;
  int bar = which, parent = 0;
  if (p.PopupKind == popup_kind::CommandMenu) {
    bar = 0;
    parent = which;
    for (int k = 1; k <= 8; ++k)
      if (p.BarCascades[static_cast<size_t>(k)] == which) bar = 9 - k;
  }
  if (bar < 1 || bar > 8) return;
  // Slots without a Tooltip are passed over, even those marked as separators.
  for (int slot = t.items.FirstSlot(bar); slot <= t.items.LastSlotOfBar(bar); ++slot)
    if (!t.items[slot].Tooltip.empty()) ZetMenuItem(t, slot, parent);
}

void ZetMenuItem(Tovrek& t, int slot, int parent) {
  PopupState& p = t.popup;
  if (!p.cP || !t.items.IsValidSlot(slot)) return;
  cPopupMenu& cP = *p.cP;
  const Item& item = t.items[slot];
  const std::string sound = Lower(item.Geluid);
  const bool playlistSwitch = item.Gebruiker == 1 && EndsWithNoCase(sound, ".qpl");
  int icon = -1;
  std::string key;
  if (playlistSwitch) {
    icon = p.images ? p.images->AddShared(t.os.graphics.PlaylistIcon()) : -1;
    ++p.IconCount;
    key = item.Geluid;
  } else if (item.Spatie != 1) {
    icon = AddEntryIcon(t, item.Icoon.empty() ? item.Programma : item.Icoon, item.IcoonIndex);
  }
  if (item.Spatie == 1) {
    cP.AddItem("-", "", 0, parent);
  } else {
    const int e = cP.AddNameItem(item.Tooltip, parent, icon, key);
    p.EntryItem[e] = slot;
    const bool playlist = item.Gebruiker == 1 && IsPlaylist(sound);
    if (t.options.PopupMenus2 == 0 && playlist) MakeLazyCascade(t, e, "");
    else if (t.options.PopupMenus0 == 0 && item.Gebruiker == 0 && t.os.files.IsFolder(item.Programma))
      MakeLazyCascade(t, e, "");
  }
  p.FixedEntryCount = cP.Count();
}

bool IsPlaylistRecord(Tovrek& t, const std::string& record) {
  const std::string path = record.substr(0, record.find("<>"));
  return IsPlaylist(path) && !t.os.files.IsFolder(path);
}

}  // namespace tovrek
