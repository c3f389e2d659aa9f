// The item editor's exit procedure, validation and display choices.
#include "dialogs/item_editor_form.h"

#include "bar/bar_geometry.h"
#include "bar/bar_show.h"
#include "core/mixer.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "desktop/display_modes.h"
#include "store/items_file.h"
#include "store/saved_items.h"

namespace tovrek {

namespace {

// A position in these tables is the index of the matching OptBit or ModeOptie button, so their
// order must stay in step with the captions in BuildChoices.
constexpr int kDepths[4] = {8, 16, 24, 32};
constexpr int kWidths[6] = {640, 800, 1024, 1152, 1280, 1600};

// Returns -1 for a value that has no button: 1024 in kWidths gives 2, while 720 gives -1.
int IndexOf(const int* values, int count, int v) {
  for (int k = 0; k < count; ++k)
    if (values[k] == v) return k;
  return -1;
}

}  // namespace

// BarNames starts as a copy, so edits stay out of the options until a save. With EditorNewItem
// set, CmdBewaar starts enabled, and leaving at once already brings up the question about unsaved
// changes.
void FrmItemsWijzigen::Load() {
  t_.bar.DialogUsed = dialog_used::Dialog;
  SetCaptions();
  BarNames = t_.options.BarName;
  if (!HasMixer(t_))
    for (const char* n : {"LblGeluid", "TxtGeluid", "CmdGeluid"}) (*this)(n).enabled = false;
  LoadItemIntoEditor();
  (*this)("FrmUitleg").visible = t_.items.TableEmpty == 1;
  (*this)("CmdBewaar").enabled = t_.drop.EditorNewItem;
}

// Active now, the dialog is the foreground window: that is how the bar's
// drag handler and the loads that follow find it.
void FrmItemsWijzigen::Activate() {
  t_.os.dropTargets.RegisterForm(*this);
  window_ = t_.os.windows.ForegroundWindow();
  if (window_ != 0) BringToFront(t_, window_, t_.options.Focus1);
}

BoxAnswer FrmItemsWijzigen::Ask(const std::string& text, BoxButtons buttons, BoxIcon icon) {
  return t_.os.boxes.Show(text, t_.Text(999), icon, buttons);
}

void FrmItemsWijzigen::ExitEditor() {
  if (Loading) return;
  ItemTable& items = t_.items;
  const int count = items.SlotCount();
  if (marks.cancel) {
    LeesTovrekini(t_, 0, "");
    t_.os.dropTargets.RevokeForm(*this);
    Unload();
    return;
  }
  // The Delete mark belongs to the slot on show and is never set with a
  // move. The emptied slot is shown again even under the bar-scroll mark,
  // which clears the mark and the deleted fields: a move that follows then
  // neither stores the deleted item back nor clears the neighbour it moves to.
  if (marks.del) {
    DeleteShownItem();
    LoadItemIntoEditor();
    return;
  }
  if (marks.save) {
    StoreEditorIntoItem();
    SaveItems(t_, 0);
  }
  if (marks.update) {
    t_.geometry.ShownByItemDialog = 10;
    StoreEditorIntoItem();
  }
  if (marks.previous) {
    StoreEditorIntoItem();
    t_.CurrentItem = t_.CurrentItem <= 1 ? count : t_.CurrentItem - 1;
  }
  if (marks.next) {
    StoreEditorIntoItem();
    t_.CurrentItem = t_.CurrentItem >= count ? 1 : t_.CurrentItem + 1;
  }
  if (!ScrollMark) LoadItemIntoEditor();
}

void FrmItemsWijzigen::DeleteShownItem() {
  ItemTable& items = t_.items;
  const int bar = items.BarOfSlot(t_.CurrentItem);
  if (items[t_.CurrentItem].Spatie != 0 && bar >= 1 && items.BarSpacerCount[static_cast<size_t>(bar)] > 0)
    --items.BarSpacerCount[static_cast<size_t>(bar)];
  items.ClearItem(t_.CurrentItem);
  t_.geometry.ShownByItemDialog = 10;
  for (const char* n : {"TxtTooltip", "TxtParameters", "TxtIcoon", "TxtWerkmap"})
    if (!Trim((*this)(n).text).empty()) (*this)("CmdBewaar").enabled = true;
}

bool FrmItemsWijzigen::ValidateItem() {
  ValidationCode = validation::Fine;
  Files& files = t_.os.files;
  const bool spacer = (*this)("ChkSpatie").value != 0;
  const bool menuItem = (*this)("ChkGebruiker").value != 0;
  const std::string program = (*this)("TxtProgramma").text;
  if (!spacer && !menuItem) {
    if (Trim(program).empty()) {
      // The slot is emptied; what it held goes to the saved items first, and
      // without that copy the action stops with the item in place.
      if (!SaveCurrentItem(t_)) {
        ValidationCode = validation::Cancelled;
        return false;
      }
      marks.del = true;
      ExitEditor();
      return true;
    }
    const std::string& folder = (*this)("TxtWerkmap").text;
    if (!files.Exists(program))
      ValidationCode = validation::NoProgram;
    else if (!folder.empty() && !files.IsFolder(folder))
      ValidationCode = validation::NoFolder;
  }
  const std::string& icon = (*this)("TxtIcoon").text;
  if (ValidationCode == validation::Fine && !icon.empty() && !files.Exists(icon)) ValidationCode = validation::NoIcon;
  if (spacer) return ReportValidation();
  const std::string& sound = (*this)("TxtGeluid").text;
  if (ValidationCode == validation::Fine && !sound.empty() && !files.Exists(sound))
    ValidationCode = validation::NoSound;
  if (ValidationCode == validation::Fine && !HasCaption() && !program.empty())
    ValidationCode = validation::NoTooltip;
  return ReportValidation();
}

// A caption of blanks reads back as none, and a slot without a caption
// counts as free: it would be filled over by the next drop or paste.
bool FrmItemsWijzigen::HasCaption() { return !Trim((*this)("TxtTooltip").text).empty(); }

bool FrmItemsWijzigen::ReportValidation() {
  if (!HasCaption()) ValidationCode = validation::NoTooltip;
  if (ValidationCode == validation::Fine) return true;
  if (ValidationCode == validation::NoTooltip) {
    Ask(t_.Text(249), BoxButtons::Ok, BoxIcon::Warning);
    return false;
  }
  const int16_t texts[] = {0, 246, 247, 248, 260};
  if (ValidationCode < 1 || ValidationCode > 4) return false;
  if (Ask(t_.Text(texts[ValidationCode]) + "\r" + t_.Text(250), BoxButtons::YesNo, BoxIcon::Warning) ==
      BoxAnswer::Yes) {
    ValidationCode = validation::Fine;
    return true;
  }
  ValidationCode = validation::Cancelled;
  return false;
}

void FrmItemsWijzigen::ShowDisplayChoices(int depth) {
  for (int k = 0; k < 6; ++k) (*this)("ModeOptie", k).enabled = false;
  for (int k = 0; k < 4; ++k) (*this)("OptBit", k).enabled = false;
  if ((*this)("ChkScherm").value == 0) return;
  // A depth of 0 stands for no choice yet, and the screen's own depth is used.
  const int chosen = depth == 0 ? t_.core.ScreenBits : depth;
  ListDisplayModes(t_);
  for (const DisplayMode& m : t_.display.ModeList) {
    const int bit = IndexOf(kDepths, 4, static_cast<int>(m.bits));
    if (bit < 0) continue;
    (*this)("OptBit", bit).enabled = true;
    // Every listed depth gets its button, but widths count only at the chosen depth. With 16
    // chosen, a mode 1024 wide at 16 bits selects OptBit 1 and enables ModeOptie 2; the same width
    // at 32 bits only enables OptBit 3.
    if (static_cast<int>(m.bits) != chosen) continue;
    SelectOption((*this)("OptBit", bit));
    const int w = IndexOf(kWidths, 6, static_cast<int>(m.width));
    if (w >= 0) (*this)("ModeOptie", w).enabled = true;
  }
}

void FrmItemsWijzigen::OptBit_Click(int index) {
  if (Loading || index < 0 || index > 3) return;
  const int chosen = kDepths[index];
  // The width chosen before may not exist at the new depth, so the choice goes back to the first
  // button. Clicking the same depth again leaves the width alone.
  if (chosen != depth_) SelectOption((*this)("ModeOptie", 0));
  depth_ = chosen;
  ShowDisplayChoices(depth_);
}

void FrmItemsWijzigen::ChkScherm_Click() {
  if (!Loading) ShowDisplayChoices(depth_);
}

void FrmItemsWijzigen::ChkSpatie_Click() {
  if (Loading) return;
  const int bar = t_.items.BarOfSlot(t_.CurrentItem);
  // Keeps the bar's spacer count in step with the check box at once, before any save. The Loading
  // test above matters here: without it, showing an existing spacer could count it again.
  if (bar >= 1) t_.items.BarSpacerCount[static_cast<size_t>(bar)] += (*this)("ChkSpatie").value ? 1 : -1;
  ApplyItemKind();
  UpdatePreview();
}

void FrmItemsWijzigen::ChkGebruiker_Click() {
  if (Loading) return;
  ApplyItemKind();
  UpdatePreview();
}

}  // namespace tovrek
