/*
 * Keeps popup menus as lists of entries in a map and plays a tracked menu without a screen. Track
 * opens the popup through the sink, which measures and draws each entry on the recording painter,
 * then lets the next script act as the user and return the chosen command. Destroyed popups stay
 * in the map with a flag set, which is how LiveCount tells them from those left over.
 */
#include "fake/fake_menus.h"

namespace tovrek {

int FakeMenuPainter::TextWidth(const std::string& text, bool bold) {
  int chars = 0;
  // A single '&' marks the access key and has no width; "&&" is one visible ampersand, and ++i
  // steps over its second half. "&Save && quit" shows as "Save & quit", 11 characters, so 77
  // pixels, or 88 in bold.
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] != '&' || (i + 1 < text.size() && text[i + 1] == '&' && ++i)) ++chars;
  return chars * (bold ? 8 : 7);
}

void FakeMenuPainter::Fill(const PixelRect& rect, uint32_t colour) {
  (void)rect, (void)colour;
  drawn.push_back("Fill");
}

void FakeMenuPainter::Tile(const Picture& picture, const PixelRect& rect) {
  (void)picture, (void)rect;
  drawn.push_back("Tile");
}

void FakeMenuPainter::Text(const std::string& text, const PixelRect& rect, bool bold, uint32_t colour,
                           MenuTextAlign align) {
  (void)rect, (void)colour, (void)align;
  drawn.push_back(std::string(bold ? "Bold " : "Text ") + text);
  texts.push_back(text);
}

void FakeMenuPainter::Edge(const PixelRect& rect, int edgeCode, int flags) {
  (void)rect, (void)flags;
  drawn.push_back("Edge " + std::to_string(edgeCode));
}

void FakeMenuPainter::DrawIcon(const Icon& icon, int x, int y, int size, bool disabled) {
  (void)icon, (void)x, (void)y;
  drawn.push_back("Icon " + std::to_string(size) + (disabled ? " disabled" : ""));
}

MenuRef FakeMenus::CreatePopup() {
  // Handles count up from 0x5000, which leaves 0 free to mean failure here and "no cascade" in
  // Entry::sub.
  if (failCreate) return 0;
  const MenuRef m = next_++;
  popups[m] = Popup{};
  return m;
}

void FakeMenus::Destroy(MenuRef menu) {
  auto found = popups.find(menu);
  if (found == popups.end() || found->second.destroyed) return;
  // Set before the cascades are visited, so a popup reached twice, even through a cycle, is
  // handled once and the recursion ends.
  found->second.destroyed = true;
  for (const Entry& e : found->second.entries)
    if (e.sub != 0) Destroy(e.sub);
}

bool FakeMenus::Append(MenuRef menu, uint32_t id, bool enabled, bool separator) {
  (void)separator;
  auto found = popups.find(menu);
  if (found == popups.end() || found->second.destroyed) return false;
  found->second.entries.push_back({id, enabled, 0});
  return true;
}

bool FakeMenus::MakeCascade(MenuRef menu, int position, uint32_t id, MenuRef sub, bool enabled) {
  auto found = popups.find(menu);
  if (found == popups.end() || position < 0 || position >= static_cast<int>(found->second.entries.size()))
    return false;
  // The whole entry is replaced, so the id and enabled state given to Append are lost.
  found->second.entries[static_cast<size_t>(position)] = {id, enabled, sub};
  return true;
}

void FakeMenus::Enable(MenuRef menu, int position, bool enabled) {
  auto found = popups.find(menu);
  if (found == popups.end() || position < 0 || position >= static_cast<int>(found->second.entries.size())) return;
  found->second.entries[static_cast<size_t>(position)].enabled = enabled;
}

void FakeMenus::Remove(MenuRef menu, int position) {
  auto found = popups.find(menu);
  if (found == popups.end() || position < 0 || position >= static_cast<int>(found->second.entries.size())) return;
  std::vector<Entry>& entries = found->second.entries;
  // A cascade goes with its entry; otherwise its popup would still count as live with nothing
  // leading to it. This must come before the erase, which discards the handle.
  if (entries[static_cast<size_t>(position)].sub != 0) Destroy(entries[static_cast<size_t>(position)].sub);
  entries.erase(entries.begin() + position);
}

int FakeMenus::ItemCount(MenuRef menu) {
  auto found = popups.find(menu);
  return found == popups.end() ? -1 : static_cast<int>(found->second.entries.size());
}

Point FakeMenus::ClientToScreen(WindowRef owner, Point client) {
  (void)owner;
  return {client.x + ownerOrigin.x, client.y + ownerOrigin.y};
}

void FakeMenus::Open(MenuSink& sink, MenuRef popup) {
  // The sink may fill or change the popup here, so its entries are looked up only afterwards.
  // Measure and Draw must not add or remove entries of this popup, as the loop is walking its
  // vector.
  sink.InitPopup(popup);
  auto found = popups.find(popup);
  if (found == popups.end()) return;
  int top = 0;
  for (const Entry& e : found->second.entries) {
    int w = 0, h = 0;
    sink.Measure(e.id, painter, w, h);
    MenuDrawState state;
    state.id = e.id;
    // Entries are stacked downwards: with heights 20 and 24 the first spans 0 to 20 and the second
    // 20 to 44. Each is as wide as its own measure, not as the widest.
    state.rect = {0, top, w, top + h};
    state.disabled = !e.enabled;
    sink.Draw(state, painter);
    top += h;
  }
}

uint32_t FakeMenus::Track(const MenuTrack& track, MenuSink& sink) {
  tracks.push_back(track);
  Open(sink, track.menu);
  if (scripts.empty()) {
    sink.Select(0, 0, true);
    return 0;
  }
  // Taken off the queue before it runs, so a script that calls Track again gets the next script
  // and not itself.
  Script script = std::move(scripts.front());
  scripts.pop_front();
  const uint32_t chosen = script(*this, sink, track);
  sink.Select(0, 0, true);
  return chosen;
}

ShellMenuChoice FakeMenus::ShellContextMenu(const std::string& path, const std::string& extraCaption, Point at,
                                           WindowRef owner) {
  (void)owner;
  shellMenus.push_back({path, extraCaption, at});
  return shellChoice;
}

uint32_t FakeMenus::IdAt(MenuRef menu, int position) const {
  auto found = popups.find(menu);
  // 0 also answers a bad handle or position, so a script can't tell these from an entry whose id
  // is 0.
  if (found == popups.end() || position < 0 || position >= static_cast<int>(found->second.entries.size())) return 0;
  return found->second.entries[static_cast<size_t>(position)].id;
}

MenuRef FakeMenus::SubAt(MenuRef menu, int position) const {
  auto found = popups.find(menu);
  if (found == popups.end() || position < 0 || position >= static_cast<int>(found->second.entries.size())) return 0;
  return found->second.entries[static_cast<size_t>(position)].sub;
}

int FakeMenus::LiveCount() const {
  int n = 0;
  for (const auto& p : popups)
    if (!p.second.destroyed) ++n;
  return n;
}

}  // namespace tovrek
