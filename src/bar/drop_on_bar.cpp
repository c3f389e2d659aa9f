#include "bar/drop_on_bar.h"

#include <algorithm>

#include "bar/bar_geometry.h"
#include "bar/dropped_files.h"
#include "bar/splash.h"
#include "bar/web_address_drop.h"
#include "core/poll_timer.h"
#include "core/tovrek.h"
#include "store/items_file.h"

namespace tovrek {

namespace {

// The finish of every drop.
void FinishDrop(Tovrek& t) {
  t.bar.RedrawPending = true;
  t.geometry.BarEmpty = false;
  t.bar.Dragging = false;
}

// Slots first..last of the bar before the gap: k <- k + s, k + s cleared.
void ShiftAlong(ItemTable& items, int from, int to, int s) {
  for (int k = from; s > 0 ? k <= to : k >= to; k += s) {
    items.CopyItem(k + s, k);
    items.ClearItem(k + s);
  }
}

// The free slot to use, searched from the target `tt` (which may be moved
// one back for a drop before the button); CurrentItem holds it after.
int FreeSlotFor(Tovrek& t, int B, int max, int& tt) {
  switch (t.drop.InsertSide) {
    case insert_side::AfterLast: FindFreeSlot(t, tt, B + 1, -1); break;
    case insert_side::BeforeFirst: FindFreeSlot(t, tt, B + max, +1); break;
    default:
      if (FindFreeSlot(t, tt, B + max, +1))
        --tt;
      else
        FindFreeSlot(t, std::min(tt, B + max), B + 1, -1);
  }
  return t.CurrentItem;
}

void InternalDrop(Tovrek& t, int slot) {
  DropState& d = t.drop;
  const bool move = !t.bar.DragCopy && d.PasteState == paste_state::Off;
  if (move) {
    // Dropped on itself. Before the first or after the last button the
    // line decides, whatever button the pointer last passed over.
    if (t.CurrentItem == d.DragSource && d.InsertSide == insert_side::BeforeButton) return;
    t.items.ClearItem(d.DragSource);
  }
  int target = 0;
  const int p = OpenGap(t, target);
  if (p == 0) {
    if (move) t.items.CopyItem(slot, d.DragSource);
    CloseSplash(t);
    d.BarFull = true;
    if (d.PasteState == paste_state::Pasting) d.PasteState = paste_state::BarWasFull;
    return;
  }
  if (!t.items[p].Tooltip.empty()) {
    LeesTovrekini(t, 0, "");  // undoes the whole drop
    return;
  }
  t.items.CopyItem(slot, p);
  d.LastPlaced = p;
}

}  // namespace

bool FindFreeSlot(Tovrek& t, int from, int to, int step) {
  t.drop.FreeSlotFound = false;
  if (step == 0) return false;
  for (int s = from; step > 0 ? s <= to : s >= to; s += step) {
    if (!t.items.IsValidSlot(s) || !t.items[s].Tooltip.empty()) continue;
    t.CurrentItem = s;
    t.drop.FreeSlotFound = true;
    return true;
  }
  return false;
}

// The target and both searches stay inside the bar: at the bar's last
// slot the place "after it" on bars 5 to 8 is the end of the bar, never
// the next bar's first slot or a scratch slot.
int OpenGap(Tovrek& t, int& target) {
  DropState& d = t.drop;
  ItemTable& items = t.items;
  const int max = items.Max();
  const int B = (t.CurrentBar - 1) * max;
  int tt = target != 0 ? target : t.CurrentItem + (RunsBackward(t.CurrentBar) ? 1 : 0);
  if (d.InsertSide == insert_side::AfterLast) t.CurrentItem = tt = B + max;
  if (d.InsertSide == insert_side::BeforeFirst) t.CurrentItem = tt = B + 1;
  tt = std::clamp(tt, B + 1, B + max + 1);
  target = tt;
  if (!FindFreeSlot(t, B + 1, B + max, +1)) return 0;
  const int f = FreeSlotFor(t, B, max, tt);
  if (f == tt) return tt;
  int s = f < tt ? 1 : -1;
  int g = 2 * s;
  int o = s;
  if (d.InsertSide == insert_side::AfterLast) g = 1, o = 0;
  if (d.InsertSide == insert_side::BeforeFirst) g = -1, o = 0;
  ShiftAlong(items, f, tt - g, s);
  return tt - o;
}

void DropOnBar(Tovrek& t, const DropData* data, int slot) {
  DropState& d = t.drop;
  if (!t.bar.Dragging && d.PasteState == paste_state::Off) return;
  t.launch.ResolveShortcut = resolve_shortcut::No;
  d.DropFailed = false;
  d.LastPlaced = 0;
  d.BarFull = false;
  StopPollTimer(t);
  if (d.PasteState != paste_state::Off) d.InsertSide = insert_side::BeforeButton;
  if (t.CurrentBar >= 1 && t.CurrentBar <= kBarCount) {
    if (!data)
      InternalDrop(t, slot);
    else if (IsWebAddressDrop(*data))
      DropWebAddress(t, *data);
    else
      DropFiles(t, data->files);
  }
  FinishDrop(t);
}

void ShowBarFullMessage(Tovrek& t) {
  if (t.drop.BarFull) t.os.boxes.Show(t.Text(136), t.Text(999), BoxIcon::Information, BoxButtons::Ok);
}

}  // namespace tovrek
