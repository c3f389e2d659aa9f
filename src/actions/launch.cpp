#include "actions/launch.h"

#include <string>
#include <vector>

#include "actions/folder_menu.h"
#include "actions/launch_support.h"
#include "actions/multi_launch.h"
#include "actions/properties.h"
#include "bar/drag_drop_end.h"
#include "bar/highlight.h"
#include "dialogs/item_editor.h"
#include "bar/splash.h"
#include "core/paths.h"
#include "core/pump_pause.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "dialogs/parameters_prompt.h"
#include "store/items_file.h"
#include "store/saved_items.h"

namespace tovrek {

namespace {

constexpr uint8_t kHoldBar = 2;       // PauseAfterDialog: keep the bar for its hold time
constexpr uint8_t kPauseFirst = 1;    // PauseAfterDialog: a short pause before acting
constexpr double kFirstPause = 0.1;   // seconds

// Whether a bare drive ("D:") becomes its root before the launch checks.
enum class DriveRoot { Append, AsGiven };

void KeepBarUp(Tovrek& t) {
  t.bar.BarShown = true;
  t.bar.PauseAfterDialog = kHoldBar;
}

BoxAnswer Ask(Tovrek& t, const std::string& text, BoxButtons buttons, BoxDefault preset = BoxDefault::First) {
  StopPollTimer(t);
  return t.os.boxes.Show(text, t.Text(999), BoxIcon::Warning, buttons, preset);
}

// The program must be a file, or a folder the current folder can change to.
bool ProgramFound(Tovrek& t, const std::string& programma) {
  return IsExistingFile(t, programma) || CanEnterFolder(t, programma);
}

// The program is missing: the user may correct the item in the editor. The
// bar comes back with the item highlighted as from the keyboard.
void ReportMissingProgram(Tovrek& t, const Item& item) {
  const std::string text = "'" + item.Programma + "'" + t.PaddedText(118) + "\r" + t.Text(143);
  if (Ask(t, text, BoxButtons::YesNo) == BoxAnswer::Yes) OpenItemEditor(t);
  KeepBarUp(t);
  t.bar.HighlightedPosition = 0;
  const int slotMode = t.bar.SlotMode;
  t.bar.SlotMode = slot_mode::Keyboard;
  MarkeerKnop(t, t.bar.HoverPosition, t.bar.HoverPosition, MarkeerActie::Draw);
  t.bar.SlotMode = slotMode;
  StartPollTimer(t);
}

// The prompt's text is used for this launch only; the stored value waits in
// SavedParameters.
void PromptForParameters(Tovrek& t, Item& item) {
  t.launch.SavedParameters = item.Parameters;
  const std::string caption = t.PaddedText(701) + item.Tooltip;
  const std::string answer = AskInPrompt(t, PromptPurpose::Parameters, caption, item.Parameters);
  t.items[t.CurrentItem].Parameters = answer;
}

bool IsLaunchGroup(const Item& item) { return EndsWithNoCase(item.Programma, ".TVB") && !item.Werkmap.empty(); }

// The launch proper, after the checks: the splash, then the shell or the
// launch group.
void Launch(Tovrek& t, int shift, bool prompted) {
  if (shift == action_shift::Direct) shift = action_shift::Plain;
  const int slot = t.CurrentItem;
  const Item& item = t.items[slot];
  if (t.options.StartLogo != 1 && item.Scherm != 1) {
    if (t.options.Focus0 == 0) {
      t.os.barWindows.Hide(BarWindow::FrmTovrek);
      t.os.barWindows.Hide(BarWindow::PicIcoon);
    }
    ShowSplash(t, " " + item.Tooltip + t.PaddedText(120));
  }
  if (IsLaunchGroup(t.items[slot])) {
    MultiLaunch(t);
    // A launch group takes no parameters: the value typed for it must not
    // stay in the item in place of the stored one.
    if (prompted) t.items[slot].Parameters = t.launch.SavedParameters;
  } else {
    LaunchItem(t, shift);
  }
  if (shift == action_shift::ThenBaseMenu) t.bar.MenuSwitchRequest = menu_switch::Base;
}

// Steps of the launch checks; RunSlot (menu entries, launch groups) goes
// straight to the launch.
void CheckAndLaunch(Tovrek& t, int shift, DriveRoot root) {
  Item& item = t.items[t.CurrentItem];
  if (root == DriveRoot::Append && !item.Programma.empty() && item.Programma.back() == ':') item.Programma += "\\";
  bool prompted = false;
  if (t.CurrentItem < t.items.RunSlot()) {
    if (!ProgramFound(t, item.Programma)) {
      ReportMissingProgram(t, item);
      return;
    }
    if (!item.Werkmap.empty() && !CanEnterFolder(t, item.Werkmap)) {
      Ask(t, t.Text(119), BoxButtons::Ok);
      StartPollTimer(t);
      return;
    }
    if (item.VraagParameters == 1) {
      PromptForParameters(t, item);
      prompted = true;
    }
  }
  Launch(t, shift, prompted);
}

void ShowItemProperties(Tovrek& t) {
  const Item& item = t.items[t.CurrentItem];
  const WindowRef bar = t.os.barWindows.Ref(BarWindow::FrmTovrek);
  if (item.Spatie == 1) {
    if (!item.Icoon.empty()) ShowProperties(t, item.Icoon, bar);
  } else {
    ShowProperties(t, item.Programma, bar);
  }
  if (t.options.Focus0 != 1) return;
  t.bar.BarShown = true;
  t.os.barWindows.Hide(BarWindow::PicIcoon);
  t.bar.HighlightedPosition = 0;
}

// Every deleted item is kept in the saved-items file first.
void DeleteItems(Tovrek& t, int shift) {
  const bool wholeBar = shift == action_shift::DeleteBar;
  const int bar = t.CurrentBar;
  if (wholeBar && (bar < 1 || bar > kBarCount)) return;
  const std::string what = wholeBar ? " " + AsItReads(t.options.BarName[static_cast<size_t>(bar)])
                                    : "'" + t.items[t.CurrentItem].Tooltip + "'";
  if (Ask(t, what + t.PaddedText(117), BoxButtons::YesNo, BoxDefault::Second) != BoxAnswer::Yes) {
    KeepBarUp(t);
    StartPollTimer(t);
    return;
  }
  const int current = t.CurrentItem;
  const int first = wholeBar ? t.items.FirstSlot(bar) : current;
  const int last = wholeBar ? t.items.LastSlotOfBar(bar) : current;
  std::vector<int> slots;
  for (int slot = first; slot <= last; ++slot) slots.push_back(slot);
  // All copies are kept in one write before any slot is cleared; without
  // them every item stays.
  if (!SaveToSavedItems(t, slots)) {
    TellSavedItemsNotWritten(t);
    KeepBarUp(t);
    StartPollTimer(t);
    return;
  }
  for (int slot : slots) t.items.ClearItem(slot);
  t.bar.Dragging = true;
  EindeDragDrop(t);
  if (t.geometry.BarEmpty)
    t.bar.Dragging = false;
  else
    KeepBarUp(t);
  StartPollTimer(t);
}

// A folder item, or one whose program is missing: its folder menu.
void OpenFolderItem(Tovrek& t, int shift) {
  StopPollTimer(t);
  if (ShowFolderMenu(t) == FolderMenuOutcome::LaunchCurrent) CheckAndLaunch(t, shift, DriveRoot::Append);
}

// The left button with any shift but properties and deletion.
void LeftClick(Tovrek& t, int shift) {
  const Item& item = t.items[t.CurrentItem];
  if (item.Spatie == 1) return;
  if (item.Gebruiker == 1) {
    t.bar.MenuSwitchRequest = menu_switch::Named;
    return;
  }
  if (t.options.PopupMenus0 == 1) {
    CheckAndLaunch(t, shift, DriveRoot::AsGiven);
    return;
  }
  // A device name is no folder to list either: the checks report it as a
  // program that cannot be found.
  if (IsExistingFile(t, item.Programma) || PathHasReservedName(item.Programma))
    CheckAndLaunch(t, shift, DriveRoot::Append);
  else
    OpenFolderItem(t, shift);
}

}  // namespace

void NeemActie(Tovrek& t, int button, int x, int y, int shift) {
  if (shift == action_shift::Direct) {
    CheckAndLaunch(t, shift, DriveRoot::Append);
    return;
  }
  if (button == mouse_button::Left && shift == action_shift::Plain && t.items[t.CurrentItem].Spatie == 1) {
    t.bar.HighlightedPosition = 0;
    MarkeerKnop(t, x, y, MarkeerActie::Draw);
    return;
  }
  t.bar.BarShown = false;
  t.launch.SavedParameters.clear();
  t.os.barWindows.Hide(BarWindow::FrmTray);
  if (t.bar.PauseAfterDialog == kPauseFirst) {
    PumpPause(t, kFirstPause);
    t.bar.PauseAfterDialog = 0;
  }
  if (shift == action_shift::Alt) button = mouse_button::Right;
  if (button == mouse_button::Left) {
    if (shift == action_shift::Properties)
      ShowItemProperties(t);
    else if (shift == action_shift::Delete || shift == action_shift::DeleteBar)
      DeleteItems(t, shift);
    else
      LeftClick(t, shift);
  } else if (button == mouse_button::Right && !t.bar.Locked) {
    OpenItemEditor(t);
  }
}

}  // namespace tovrek
