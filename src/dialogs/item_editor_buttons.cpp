// The item editor's buttons and field rules.
#include <cstdlib>

#include "actions/help_pages.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "dialogs/browser_rules.h"
#include "dialogs/file_browser.h"
#include "dialogs/item_editor_form.h"
#include "media/cd_audio.h"
#include "store/options_file.h"
#include "store/saved_items.h"
#include "store/users.h"

namespace tovrek {

namespace {

constexpr int kShowMaximized = 3;  // SW_SHOWMAXIMIZED

}  // namespace

// Loading is set while code fills the controls, so that filling them does not count as a change by
// the user.
void FrmItemsWijzigen::FieldChanged() {
  if (Loading) return;
  (*this)("CmdBewaar").enabled = true;
  (*this)("FrmUitleg").visible = false;
}

// The bar names go to the options before the item is validated, so they are kept even when the
// item itself is refused. A refusal leaves CmdBewaar enabled, and SettleUnsaved relies on that.
void FrmItemsWijzigen::CmdBewaar_Click() {
  t_.options.BarName = BarNames;
  SaveOptions(t_);
  if (!ValidateItem()) return;
  (*this)("CmdBewaar").enabled = false;
  SetFocus((*this)("CmdAnnuleer"));
  marks.save = true;
  t_.geometry.ShownByItemDialog = 10;
  ExitEditor();
}

// The enabled state of CmdBewaar doubles as the mark for unsaved changes; when it is disabled
// there is nothing to ask. No lets the caller go on without saving, while Cancel or any other
// answer makes it stop.
bool FrmItemsWijzigen::SettleUnsaved() {
  if (!(*this)("CmdBewaar").enabled) return true;
  switch (Ask(t_.Text(251), BoxButtons::YesNoCancel, BoxIcon::Question)) {
    case BoxAnswer::Yes:
      CmdBewaar_Click();
      return !(*this)("CmdBewaar").enabled;  // still enabled: the save stopped
    case BoxAnswer::No: return true;
    default: return false;
  }
}

void FrmItemsWijzigen::CmdConfiguratie_Click() {
  if (!SettleUnsaved()) return;
  // This flag is kept apart from the marks because OpenItemEditor reads it after the form has
  // closed. The cancel mark is what makes ExitEditor unload the form.
  optionsChosen_ = true;
  marks.options = marks.cancel = true;
  ExitEditor();
}

void FrmItemsWijzigen::CmdAnnuleer_Click() {
  if (!SettleUnsaved()) return;
  marks.cancel = true;
  ExitEditor();
}

// Only leaves a mark: ExitEditor stores the fields, moves CurrentItem and loads the new slot. When
// validation refuses the item, the editor stays on the same slot.
void FrmItemsWijzigen::CmdPijlLinks_Click() {
  if (!ValidateItem()) return;
  marks.previous = true;
  ExitEditor();
}

void FrmItemsWijzigen::CmdPijlRechts_Click() {
  if (!ValidateItem()) return;
  marks.next = true;
  ExitEditor();
}

void FrmItemsWijzigen::CmdScrol_Click(int index) {
  const int bar = t_.CurrentBar;
  // Keeps ExitEditor from loading a slot, since this method chooses one itself. The previous or
  // next mark is set only to get the fields stored; the step it makes in CurrentItem is
  // overwritten below.
  ScrollMark = true;
  const bool valid = ValidateItem();
  if (valid) {
    (index == 0 ? marks.previous : marks.next) = true;
    ExitEditor();
  }
  ScrollMark = false;
  t_.CurrentBar = bar;
  if (!valid) return;
  // Wraps at both ends: from bar 1 the button with index 0 leads to kBarCount, and from kBarCount
  // the other one leads to bar 1.
  const int next = index == 0 ? (bar <= 1 ? kBarCount : bar - 1) : (bar >= kBarCount ? 1 : bar + 1);
  t_.CurrentBar = next;
  t_.CurrentItem = t_.items.FirstSlot(next);
  LoadItemIntoEditor();
}

void FrmItemsWijzigen::CmdVerwijderen_Click() {
  if (!SaveCurrentItem(t_)) return;  // without a kept copy the item stays
  MarkShownDeleted();
}

// The item on show is deleted when the editor closes; Save is offered.
void FrmItemsWijzigen::MarkShownDeleted() {
  (*this)("CmdBewaar").enabled = true;
  marks.del = true;
  ExitEditor();
}

// Stores the fields into the item table without validating them and without SaveItems, so the
// change is not yet in the items file.
void FrmItemsWijzigen::CmdUpdate_Click() {
  UpdatePreview();
  marks.update = true;
  ExitEditor();
}

// The browser is modal; drops onto the bar wait until it is closed. A
// cancelled browser leaves the field as it was.
void FrmItemsWijzigen::Browse(const std::string& field, const std::string& mode) {
  Control& box = (*this)(field);
  BrowseRequest request;
  request.mode = mode;
  request.start = box.text;
  if (mode == browse_mode::Program) request.caption = t_.Text(242);
  // The browser opens on the icon number now in TxtIndex, so the user starts from the current
  // choice.
  if (mode == browse_mode::Icon) request.startIconIndex = static_cast<int>(LeadingNumber((*this)("TxtIndex").text));
  t_.bar.OLEDropMode = 0;
  const BrowseAnswer answer = ::tovrek::Browse(t_, request);
  t_.bar.OLEDropMode = 1;
  if (answer.chosen) {
    SetField(field, answer.selection);
    if (mode == browse_mode::Icon) (*this)("TxtIndex").text = std::to_string(answer.iconIndex);
    if (mode == browse_mode::Program) TakeBrowsedProgram(answer);
    if (mode == browse_mode::Sound) TakeBrowsedSound(answer.selection);
  }
  // Runs after a cancelled browser too, as does the return of the focus to the field.
  UpdatePreview();
  SetFocus(box);
}

void FrmItemsWijzigen::SetField(const std::string& field, const std::string& text) {
  Control& box = (*this)(field);
  box.text = text;
  // Calls the handler by hand, so that a field filled by code follows the same rules as a typed
  // one; TxtIcoon, for example, then enables its index controls.
  if (box.onChange) box.onChange();
}

// A program brings its folder as the working folder and, when an icon of
// it other than the first was chosen in the browser, that icon.
void FrmItemsWijzigen::TakeBrowsedProgram(const BrowseAnswer& answer) {
  SetField("TxtWerkmap", answer.folder);
  if (answer.iconIndex <= 0) return;
  SetField("TxtIcoon", answer.selection);
  (*this)("TxtIndex").text = std::to_string(answer.iconIndex);
}

// An item without an icon of its own takes one from its sound: a playlist
// is its own icon, any other sound the program that opens it.
void FrmItemsWijzigen::TakeBrowsedSound(const std::string& sound) {
  if (!Trim((*this)("TxtIcoon").text).empty()) return;
  std::string icon;
  if (EndsWithNoCase(sound, ".qpl")) {
    icon = sound;
  } else {
    constexpr int kFound = 33;  // FindExecutableA: 32 or less has failed
    std::string program;
    if (t_.os.shell.AssociatedProgram(sound, std::string(), program) >= kFound) icon = program;
  }
  if (icon.empty()) return;
  SetField("TxtIcoon", icon);
  (*this)("TxtIndex").text = "0";
}

void FrmItemsWijzigen::CmdProgramma_Click() { Browse("TxtProgramma", browse_mode::Program); }
void FrmItemsWijzigen::CmdIcoon_Click() { Browse("TxtIcoon", browse_mode::Icon); }
void FrmItemsWijzigen::CmdWerkmap_Click() { Browse("TxtWerkmap", browse_mode::Folder); }

// The playlist timer stops before the browser opens. Afterwards media are closed and an active CD
// is stopped even if the browser was cancelled, but with GeenGeluid set neither is touched.
void FrmItemsWijzigen::CmdGeluid_Click() {
  t_.os.timers.Stop(TimerId::Playlist);
  Browse("TxtGeluid", browse_mode::Sound);
  if (t_.options.GeenGeluid != 0) return;
  t_.os.media.SendString("close all");
  if (t_.music.CdActive) CdCommand(t_, CdAction::Stop);
}

void FrmItemsWijzigen::CmdGebruiker_Click() {
  const std::string picked = OpenUsersDialog(t_);
  if (picked.empty()) return;
  (*this)("TxtParameters").text = picked;
  // The text was set directly, not through SetField, so the change has to be reported here.
  FieldChanged();
}

void FrmItemsWijzigen::CmdExplorer_Click() {
  t_.os.shell.Execute("Open", "Explorer.exe", std::nullopt, std::nullopt, kShowMaximized);
}

void FrmItemsWijzigen::CmdHelp_Click() { ShowHelp(t_, help_topic::ItemEditor); }

const Icon* FrmItemsWijzigen::PictureIcon(const Control& box) const {
  return box.name == "CmdTip" ? t_.os.graphics.TrayPicture(t_.tray.active) : nullptr;
}

void FrmItemsWijzigen::CmdTip_Click() {
  Control& frame = (*this)("FrmUitleg");
  frame.visible = !frame.visible;
}

// Accepts one digit or capital letter: k becomes K, while a character such as # empties the box.
void FrmItemsWijzigen::TxtHotkey_Change() {
  if (Loading) return;
  Control& box = (*this)("TxtHotkey");
  box.text = Upper(box.text);
  for (char c : box.text)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))) box.text.clear();
}

// Drops the sign and holds the number within the scroll bar's maximum: -5 becomes 5, and with a
// maximum of 999, 1200 becomes 999.
void FrmItemsWijzigen::TxtIndex_Change() {
  if (Loading) return;
  Control& box = (*this)("TxtIndex");
  Control& scroll = (*this)("HScrollIndex");
  const long long n = std::llabs(static_cast<long long>(LeadingNumber(box.text)));
  if (n > scroll.maximum) {
    box.text = std::to_string(scroll.maximum);
    return;
  }
  box.text = std::to_string(n);
  // Only a number that differs from the scroll bar's goes on to HScrollIndex_Change, which stores
  // the item and reloads the editor.
  if (scroll.value != static_cast<int>(n)) {
    scroll.value = static_cast<int>(n);
    HScrollIndex_Change();
  }
}

// The other half of the pair: it copies the scroll bar's value into the text box and then has the
// item updated.
void FrmItemsWijzigen::HScrollIndex_Change() {
  if (Loading) return;
  (*this)("TxtIndex").text = std::to_string((*this)("HScrollIndex").value);
  CmdUpdate_Click();
}

// An icon number means something only with an icon file, so a blank file name resets the number to
// 0 and disables both controls for it.
void FrmItemsWijzigen::TxtIcoon_Change() {
  if (Loading) return;
  const bool empty = Trim((*this)("TxtIcoon").text).empty();
  if (empty) (*this)("TxtIndex").text = "0";
  (*this)("TxtIndex").enabled = (*this)("HScrollIndex").enabled = !empty;
}

void FrmItemsWijzigen::TxtBalkNaam_Change() {
  if (Loading) return;
  TakeBarName();
}

// The box shows the name as it reads ("Bar 1" for "Bar &1"). While it still
// reads so, the stored name keeps its access key; a name typed anew is kept
// as typed, so that the menus show its "&" as an "&" too.
void FrmItemsWijzigen::TakeBarName() {
  const std::string name = Trim((*this)("TxtBalkNaam").text);
  const int bar = t_.items.BarOfSlot(t_.CurrentItem);
  if (name.empty() || bar < 1) return;
  std::string& stored = BarNames[static_cast<size_t>(bar)];
  if (name != Trim(AsItReads(stored))) stored = AsCaption(name);
}

}  // namespace tovrek
