/*
 * Lists stored item lines in a modal dialog, either the saved items or, in check mode, the check
 * list, and lets the user place, delete or go to them. Load reads the lines and fills the list;
 * each entry ends in its line number, which leads back to lines_ and, in check mode, to the slot
 * at the same position in MissingSlots. Deleting blanks a line instead of removing it, so these
 * numbers stay valid. The table's save slot is the shared scratch place where a line is parsed
 * before its fields are read. Changes to the files wait for CmdBewaar_Click.
 */
#include "dialogs/saved_items_dialog.h"

#include <algorithm>

#include "actions/help_pages.h"
#include "bar/bar_geometry.h"
#include "bar/drop_on_bar.h"
#include "core/error_box.h"
#include "core/paths.h"
#include "core/poll_timer.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "core/unload_forms.h"
#include "store/item_check.h"
#include "store/item_line.h"
#include "store/items_file.h"

namespace tovrek {

namespace {

// Layout in twips.
constexpr int kMargin = 120;
constexpr int kListWidth = 4200;
constexpr int kListHeight = 2700;
constexpr int kFrameHeight = kListHeight + 420;
constexpr int kProgramTop = kMargin + kFrameHeight + kMargin;
constexpr int kProgramHeight = 900;
// The list, two margins of frame around it and two more margins come first: 120 + 4200 + 240 + 240
// = 4800 twips.
constexpr int kButtonsLeft = kMargin + kListWidth + 2 * kMargin + 2 * kMargin;
constexpr int kButtonWidth = 1800;
constexpr int kButtonHeight = 375;
constexpr int kFormWidth = kButtonsLeft + kButtonWidth + kMargin;
constexpr int kFormHeight = kProgramTop + kProgramHeight + kMargin;

// Rows count from 0 and lie 465 twips apart, so row 1 starts at 585.
int ButtonTop(int row) { return kMargin + row * (kButtonHeight + 90); }

}  // namespace

FrmBackupItems::FrmBackupItems(Tovrek& t, SavedItemsMode mode)
    : Form("FrmBackupItems", "", kFormWidth, kFormHeight), t_(t), mode_(mode) {
  Build();
}

void FrmBackupItems::Build() {
  Add(ControlKind::Frame, "FraTitels", {kMargin, kMargin, kListWidth + 2 * kMargin, kFrameHeight});
  Control& list = Add(ControlKind::ListBox, "CmbTitels", {2 * kMargin, kMargin + 300, kListWidth, kListHeight});
  list.container = "FraTitels";
  list.onClick = [this] { CmbTitels_Click(); };
  Add(ControlKind::Frame, "FraProgramma", {kMargin, kProgramTop, kListWidth + 2 * kMargin, kProgramHeight});
  Control& icon = Add(ControlKind::PictureBox, "PicIcoon", {2 * kMargin, kProgramTop + 300, 540, 540});
  icon.container = "FraProgramma";
  Control& program = Add(ControlKind::TextBox, "TxtProgramma", {2 * kMargin + 660, kProgramTop + 390, kListWidth - 660, 315});
  program.container = "FraProgramma";
  program.locked = true;
  struct Button {
    const char* name;
    int index;
    int row;
    void (FrmBackupItems::*handler)();
  };
  // CmdOK and CmdGaNaar share row 0, as SetCaptions shows only one of them in either mode.
  // CmdLinks and CmdRechts share row 1 and are cut to half width below.
  const Button buttons[] = {{"CmdOK", -1, 0, &FrmBackupItems::CmdOK_Click},
                            {"CmdGaNaar", -1, 0, &FrmBackupItems::CmdGaNaar_Click},
                            {"CmdLinks", -1, 1, &FrmBackupItems::CmdLinks_Click},
                            {"CmdRechts", -1, 1, &FrmBackupItems::CmdRechts_Click},
                            {"CmdWis", -1, 3, &FrmBackupItems::CmdWis_Click},
                            {"CmdWisAlles", -1, 4, &FrmBackupItems::CmdWisAlles_Click},
                            {"CmdBewaar", -1, 5, &FrmBackupItems::CmdBewaar_Click},
                            {"CmdAnnuleer", -1, 6, &FrmBackupItems::CmdAnnuleer_Click},
                            {"CmdHelp", -1, 7, &FrmBackupItems::CmdHelp_Click}};
  for (const Button& b : buttons) {
    Control& c = Add(ControlKind::CommandButton, b.name, {kButtonsLeft, ButtonTop(b.row), kButtonWidth, kButtonHeight});
    // Copied out of the local table, since the click handler runs long after the table is gone.
    const auto handler = b.handler;
    c.onClick = [this, handler] { (this->*handler)(); };
  }
  // Two halves of 870 with 60 between them fill the 1800 of a full button.
  const int half = kButtonWidth / 2 - 30;
  (*this)("CmdLinks").bounds.width = half;
  (*this)("CmdRechts").bounds = {kButtonsLeft + half + 60, ButtonTop(1), half, kButtonHeight};
  for (int k = 0; k < 2; ++k) {
    Control& c = Add(ControlKind::CommandButton, "CmdBalk", {kButtonsLeft + k * (half + 60), ButtonTop(2), half, kButtonHeight}, k);
    c.caption = k == 0 ? "<<" : ">>";
    c.onClick = [this, k] { CmdBalk_Click(k == 0 ? -1 : 1); };
  }
  (*this)("CmdHelp").caption = "?";
  (*this)("CmdHelp").bounds.width = 450;
  (*this)("CmdOK").isDefault = true;
  (*this)("CmdAnnuleer").isCancel = true;
}

// Sets the texts and decides which buttons the mode shows. Placing an item and moving along the
// bar belong to the normal mode; check mode offers CmdGaNaar in their place, and its save button
// gets texts of its own.
void FrmBackupItems::SetCaptions() {
  const bool check = mode_ == SavedItemsMode::Check;
  const struct {
    const char* name;
    int index;
    int16_t caption;
    int16_t tip;
  } captions[] = {{"CmdOK", -1, 971, 978},       {"CmdAnnuleer", -1, 972, 979}, {"CmdWis", -1, 975, 980},
                  {"CmdWisAlles", -1, 977, 982}, {"CmdLinks", -1, 221, 222},    {"CmdRechts", -1, 223, 224},
                  {"CmdBalk", 0, 0, 270},        {"CmdBalk", 1, 0, 269},        {"CmdHelp", -1, 0, 228},
                  {"CmdGaNaar", -1, 141, 605},   {"CmdBewaar", -1, static_cast<int16_t>(check ? 991 : 976),
                                                  static_cast<int16_t>(check ? 993 : 981)}};
  for (const auto& c : captions) {
    Control& control = (*this)(c.name, c.index);
    // Caption number 0 keeps the caption Build gave, such as "<<" or "?".
    if (c.caption) control.caption = t_.Text(c.caption);
    control.toolTip = t_.PaddedText(c.tip);
  }
  (*this)("FraTitels").caption = t_.Text(973);
  (*this)("FraProgramma").caption = t_.Text(974);
  for (const char* n : {"CmdOK", "CmdLinks", "CmdRechts"}) (*this)(n).visible = !check;
  for (int k = 0; k < 2; ++k) (*this)("CmdBalk", k).visible = !check;
  (*this)("CmdGaNaar").visible = check;
}

void FrmBackupItems::LoadLines() {
  const std::string path = mode_ == SavedItemsMode::Check ? JoinPath(t_.core.AppFolder, kCheckListFile)
                                                          : t_.paths.SavedItemsFile;
  std::string content;
  // Cleared before reading, so a file that cannot be read gives an empty list.
  lines_.clear();
  if (t_.text.Read(path, content)) lines_ = SplitLines(content);
  // A file over the limit shows what a save will keep; only a save, or the
  // next append, writes the cut.
  if (mode_ == SavedItemsMode::Normal && lines_.size() > kSavedItemsLimit) lines_ = KeepNewestSavedLines(lines_);
}

void FrmBackupItems::FillList() {
  Control& list = (*this)("CmbTitels");
  list.list.clear();
  const int save = t_.items.SaveSlot();
  for (size_t k = 0; k < lines_.size(); ++k) {
    if (Trim(lines_[k]).empty()) continue;
    LeesTovrekini(t_, save, lines_[k]);
    list.list.push_back(t_.items[save].Tooltip + " (" + std::to_string(k + 1) + ")");
  }
  // The order is by text, so the position in the list says nothing about the line. Of two items
  // with the same tooltip, the one ending in (10) comes before the one ending in (2).
  std::sort(list.list.begin(), list.list.end());
  const bool any = !list.list.empty();
  for (const char* n : {"CmdOK", "CmdWis", "CmdWisAlles"}) (*this)(n).enabled = any;
  list.listIndex = any ? 0 : -1;
}

// The number in the title counts the listed entries, so blank lines are left out; call it after
// each change to the list.
void FrmBackupItems::UpdateCaption() {
  caption = t_.Text(mode_ == SavedItemsMode::Check ? 990 : 970) + " (" +
            std::to_string((*this)("CmbTitels").list.size()) + ")";
}

void FrmBackupItems::Load() {
  t_.bar.DialogUsed = dialog_used::Dialog;
  if (mode_ == SavedItemsMode::Normal && t_.bar.SlotMode == slot_mode::Off) ShowBarOf(t_.CurrentItem);
  LoadLines();
  FillList();
  SetCaptions();
  (*this)("CmdBewaar").enabled = false;
  UpdateCaption();
  // FillList only sets the index, so the handler is called here to show the first entry's details.
  if ((*this)("CmbTitels").listIndex >= 0) CmbTitels_Click();
}

// Turns the selected entry back into its 1-based line, or 0 when nothing usable is selected.
// Callers must stop at 0, as they subtract 1 to index lines_.
int FrmBackupItems::SelectedLine() const {
  const Control* list = Find("CmbTitels");
  if (!list || list->listIndex < 0 || list->listIndex >= static_cast<int>(list->list.size())) return 0;
  const std::string& entry = list->list[static_cast<size_t>(list->listIndex)];
  // The last parenthesis is the one FillList added; a tooltip may hold others. "Paint (old) (12)"
  // gives 12.
  const size_t open = entry.find_last_of('(');
  if (open == std::string::npos) return 0;
  const int line = static_cast<int>(LeadingNumber(entry.substr(open + 1)));
  return line >= 1 && line <= static_cast<int>(lines_.size()) ? line : 0;
}

// Slots outside the table are ignored and leave CurrentItem as it was. That covers the 0 kept in
// MissingSlots for an item that is no longer there.
void FrmBackupItems::ShowBarOf(int slot) {
  if (slot < 1 || slot > t_.items.SlotCount()) return;
  t_.CurrentItem = slot;
  ShowItemInBar(t_);
}

void FrmBackupItems::CmbTitels_Click() {
  const int line = SelectedLine();
  if (line == 0) return;
  const int save = t_.items.SaveSlot();
  LeesTovrekini(t_, save, lines_[static_cast<size_t>(line - 1)]);
  const Item& item = t_.items[save];
  Control& icon = (*this)("PicIcoon");
  // An item without an icon file of its own takes its icon from the program.
  icon.text = item.Icoon.empty() ? item.Programma : item.Icoon;
  icon.value = item.IcoonIndex;
  std::string shown = item.Programma;
  if (shown == t_.Text(110)) shown = t_.Text(item.Tooltip == t_.Text(142) ? 142 : 268);
  (*this)("TxtProgramma").text = shown;
  // In check mode, selecting an entry also brings its item into view on the bar. The size test
  // matters because the list of lines may be longer than the list of slots.
  if (mode_ == SavedItemsMode::Check && line <= static_cast<int>(t_.check.MissingSlots.size()))
    ShowBarOf(t_.check.MissingSlots[static_cast<size_t>(line - 1)]);
}

void FrmBackupItems::CmdOK_Click() {
  const int line = SelectedLine();
  if (line == 0) return;
  const int save = t_.items.SaveSlot();
  // Parsed again because the save slot is shared and may hold another line by now; DropOnBar below
  // takes the item from this slot.
  LeesTovrekini(t_, save, lines_[static_cast<size_t>(line - 1)]);
  const Item& item = t_.items[save];
  // Only an entry that names a program and has both Spatie and Gebruiker at 0 is looked up on
  // disk. If the file is missing, the user may still place it, but the default answer is the
  // second button.
  const bool mustExist = !item.Programma.empty() && item.Spatie == 0 && item.Gebruiker == 0;
  if (mustExist && !t_.os.files.Exists(item.Programma) &&
      t_.os.boxes.Show(t_.Text(246) + "\r" + t_.Text(250), t_.Text(999), BoxIcon::Warning, BoxButtons::YesNo,
                       BoxDefault::Second) != BoxAnswer::Yes)
    return;
  DropState& d = t_.drop;
  const int remembered = t_.CurrentItem;
  t_.CurrentBar = t_.items.BarOfSlot(t_.CurrentItem);
  // The paste state covers both the drop and the message after it, and is switched off before the
  // bar is shown again.
  d.PasteState = paste_state::Pasting;
  DropOnBar(t_, nullptr, save);
  ShowBarFullMessage(t_);
  d.PasteState = paste_state::Off;
  // LastPlaced is 0 when nothing was placed; the item that was current before the drop is then
  // kept.
  t_.CurrentItem = d.LastPlaced != 0 ? d.LastPlaced : remembered;
  t_.geometry.ShownByItemDialog = 20;
  ShowBarOf(t_.CurrentItem);
}

// Steps one slot back and wraps from the first to the last. With an empty table this asks for slot
// 0, which ShowBarOf ignores.
void FrmBackupItems::CmdLinks_Click() {
  const int count = t_.items.SlotCount();
  ShowBarOf(t_.CurrentItem <= 1 ? count : t_.CurrentItem - 1);
}

void FrmBackupItems::CmdRechts_Click() {
  const int count = t_.items.SlotCount();
  ShowBarOf(t_.CurrentItem >= count ? 1 : t_.CurrentItem + 1);
}

// Wraps at both ends: one step back from bar 1 gives 0 and so the last bar, one step on from the
// last gives bar 1.
void FrmBackupItems::CmdBalk_Click(int step) {
  int bar = t_.CurrentBar + step;
  if (bar < 1) bar = kBarCount;
  if (bar > kBarCount) bar = 1;
  t_.CurrentBar = bar;
  ShowBarOf(t_.items.FirstSlot(bar));
}

// Takes a valid 1-based line and removes its entry from the list. In check mode it also keeps a
// copy of the text for the saved items and clears the slot in the table; the files are not touched
// until the save.
void FrmBackupItems::RemoveEntry(int line) {
  Control& list = (*this)("CmbTitels");
  std::string& text = lines_[static_cast<size_t>(line - 1)];
  if (mode_ == SavedItemsMode::Check && line <= static_cast<int>(t_.check.MissingSlots.size())) {
    // The copy has to be taken before the text is cleared below, since text refers to the line
    // itself.
    deleted_.push_back(text);
    const int slot = t_.check.MissingSlots[static_cast<size_t>(line - 1)];
    if (slot >= 1) t_.items.ClearItem(slot);  // 0: the item is no longer in the table
  }
  // Emptied, not erased: erasing would shift the later lines away from the numbers in their
  // entries and from their slots.
  text.clear();
  const std::string tail = "(" + std::to_string(line) + ")";
  for (size_t k = 0; k < list.list.size(); ++k) {
    const std::string& e = list.list[k];
    if (e.size() >= tail.size() && e.compare(e.size() - tail.size(), tail.size(), tail) == 0) {
      list.list.erase(list.list.begin() + static_cast<long>(k));
      // Selects the entry above the deleted one, or the new first entry when the first was
      // deleted; -1 marks an empty list.
      list.listIndex = list.list.empty() ? -1 : (k > 0 ? static_cast<int>(k) - 1 : 0);
      break;
    }
  }
}

void FrmBackupItems::CmdWis_Click() {
  const int line = SelectedLine();
  if (line == 0) return;
  RemoveEntry(line);
  const bool any = !(*this)("CmbTitels").list.empty();
  for (const char* n : {"CmdOK", "CmdWis", "CmdWisAlles"}) (*this)(n).enabled = any;
  (*this)("CmdBewaar").enabled = true;
  UpdateCaption();
  // The selection has moved to another entry, so its details replace those of the deleted one.
  if (any) CmbTitels_Click();
}

void FrmBackupItems::CmdWisAlles_Click() {
  // Walking the lines by index works because RemoveEntry blanks them and leaves their count
  // unchanged.
  for (size_t k = 0; k < lines_.size(); ++k)
    if (!lines_[k].empty()) RemoveEntry(static_cast<int>(k) + 1);
  (*this)("CmbTitels").list.clear();
  (*this)("CmbTitels").listIndex = -1;
  for (const char* n : {"CmdOK", "CmdWis", "CmdWisAlles"}) (*this)(n).enabled = false;
  (*this)("CmdBewaar").enabled = true;
  UpdateCaption();
}

// In check mode the cleared slots are kept in the saved items before the
// items file is written without them.
void FrmBackupItems::CmdBewaar_Click() {
  if (mode_ == SavedItemsMode::Check) {
    // Cleared slots leave the items file only once their copies are kept.
    if (!AppendSavedLines(t_, deleted_)) return ReportUnwritten();
    // Emptied after the copies are written, so that a later save does not append them a second
    // time.
    deleted_.clear();
    SaveItems(t_, 0);
    // Saving can move items to other slots, so the remaining entries must find theirs again before
    // the bar is shown or an entry is used.
    FollowMovedItems();
    saved_ = true;
    ShowBarOf(t_.CurrentItem);
    if ((*this)("CmbTitels").list.empty()) (*this)("CmdGaNaar").enabled = false;
  } else {
    if (!t_.text.Write(t_.paths.SavedItemsFile, JoinLines(KeepNewestSavedLines(lines_))))
      return ReportUnwritten();
  }
  (*this)("CmdBewaar").enabled = false;
}

// The entry's line is its item as listed; an item that moved is found again
// by that line, each slot taken once, so that two equal items keep two
// entries. The slot an entry had is preferred while it still holds the item.
void FrmBackupItems::FollowMovedItems() {
  std::vector<int>& slots = t_.check.MissingSlots;
  const int count = t_.items.SlotCount();
  // One place more than there are slots, so that slot numbers from 1 can be used directly as
  // indexes.
  std::vector<bool> taken(static_cast<size_t>(count) + 1, false);
  std::vector<std::string> lineOf(static_cast<size_t>(count) + 1);
  for (int s = 1; s <= count; ++s) lineOf[static_cast<size_t>(s)] = ItemLine(t_.items[s]);
  auto holds = [&](int s, const std::string& line) {
    return s >= 1 && s <= count && !taken[static_cast<size_t>(s)] && lineOf[static_cast<size_t>(s)] == line;
  };
  for (size_t k = 0; k < slots.size() && k < lines_.size(); ++k) {
    const std::string& line = lines_[k];
    if (Trim(line).empty()) continue;
    // Say two equal lines had slots 4 and 7 and their items now sit in 3 and 6. The first entry
    // finds 3 and marks it taken, so the second passes over 3 and gets 6.
    int found = holds(slots[k], line) ? slots[k] : 0;
    for (int s = 1; found == 0 && s <= count; ++s)
      if (holds(s, line)) found = s;
    // 0 is stored when no slot holds the line; the other methods take that as an item that is
    // gone.
    slots[k] = found;
    if (found != 0) taken[static_cast<size_t>(found)] = true;
  }
}

// The save button doubles as the mark for unsaved changes: deleting enables it, a completed save
// disables it.
bool FrmBackupItems::Unsaved() const {
  const Control* save = Find("CmdBewaar");
  return save && save->enabled;
}

// Save stays enabled: the changes are still only in the dialog.
void FrmBackupItems::ReportUnwritten() { ShowErrorBox(t_, t_.Text(168) + t_.paths.SavedItemsFile); }

void FrmBackupItems::CmdAnnuleer_Click() {
  if ((*this)("CmdBewaar").enabled &&
      t_.os.boxes.Show(t_.Text(mode_ == SavedItemsMode::Check ? 992 : 251), t_.Text(999), BoxIcon::Question,
                       BoxButtons::YesNo) == BoxAnswer::Yes)
    CmdBewaar_Click();
  Unload();
}

void FrmBackupItems::CmdGaNaar_Click() {
  const int line = SelectedLine();
  if (line == 0 || line > static_cast<int>(t_.check.MissingSlots.size())) return;
  if (t_.check.MissingSlots[static_cast<size_t>(line - 1)] < 1) return;  // the item is gone from the table
  // The flag and the current item are set before the form closes, so they are ready for whoever
  // showed the dialog.
  goTo_ = true;
  t_.CurrentItem = t_.check.MissingSlots[static_cast<size_t>(line - 1)];
  Unload();
}

void FrmBackupItems::CmdHelp_Click() {
  if (mode_ == SavedItemsMode::Check)
    ShowHelp(t_, help_topic::SavedItemsFromBar);
  else
    ShowHelp(t_, help_topic::SavedItems);
}

// The dialog is a local object registered by its address, so it has to be forgotten before this
// function returns.
void ShowSavedItems(Tovrek& t) {
  StopPollTimer(t);
  FrmBackupItems dialog(t, SavedItemsMode::Normal);
  RegisterDialog(t, DialogKind::SavedItems, &dialog);
  t.os.forms.ShowModal(dialog);
  ForgetDialog(t, DialogKind::SavedItems);
}

}  // namespace tovrek
