// Filling the item editor from a slot, storing it back, and the item kinds.
#include <cstdio>

#include "bar/bar_geometry.h"
#include "bar/bar_show.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "dialogs/item_editor_form.h"

namespace tovrek {

namespace {

// Indexed by an item's Diepte, which holds the position of the OptBit option and not the number of
// bits.
constexpr int kDepths[4] = {8, 16, 24, 32};

// Start modes in the order of OptStartMode; -1 selects none.
int StartModeOption(uint8_t mode) {
  // Both minimized modes share option 1, and kOptionStartModes turns that option back into
  // Minimized. An unlisted mode selects nothing, and storing then leaves the item's mode alone.
  switch (mode) {
    case start_mode::Normal: return 0;
    case start_mode::Minimized: case start_mode::MinimizedNoActive: return 1;
    case start_mode::Maximized: return 2;
    case start_mode::Hidden: return 3;
    default: return -1;
  }
}

constexpr uint8_t kOptionStartModes[4] = {start_mode::Normal, start_mode::Minimized, start_mode::Maximized,
                                          start_mode::Hidden};

// Pads with zeros: 7 becomes "007". A longer number is kept whole, and the buffer has room for any
// 32-bit int.
std::string ThreeDigits(int n) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%03d", n);
  return buffer;
}

// The index of the selected option of an array, -1 for none.
int SelectedOption(Form& form, const char* name, int count) {
  for (int k = 0; k < count; ++k)
    if (form(name, k).value != 0) return k;
  return -1;
}

// A choice outside the array, such as the -1 of StartModeOption, clears every option.
void SelectOnly(Form& form, const char* name, int count, int chosen) {
  for (int k = 0; k < count; ++k) form(name, k).value = k == chosen ? 1 : 0;
}

}  // namespace

// The key is a string with fixed positions: 0-1 left Windows key, 2-3 right Windows key, 4 S, 5 C,
// 6 A, 7 the letter. "LW   C K" thus ticks boxes 3 and 1 and shows K.
void FrmItemsWijzigen::LoadHotKey() {
  const std::string& key = t_.items[t_.CurrentItem].Sneltoets;
  // Reads past the end as blank, so an empty or short key from the table gives no hot key instead
  // of an invalid access.
  auto at = [&key](size_t i) { return i < key.size() ? key[i] : ' '; };
  for (int k = 0; k < 5; ++k) (*this)("ChkHotkey", k).value = 0;
  if (at(0) != ' ') (*this)("ChkHotkey", 3).value = 1;
  if (at(2) != ' ') (*this)("ChkHotkey", 4).value = 1;
  if (at(4) != ' ') (*this)("ChkHotkey", 0).value = 1;
  if (at(5) != ' ') (*this)("ChkHotkey", 1).value = 1;
  if (at(6) != ' ') (*this)("ChkHotkey", 2).value = 1;
  (*this)("TxtHotkey").text = Trim(std::string(1, at(7)));
}

void FrmItemsWijzigen::LoadIconIndex() {
  const Item& item = t_.items[t_.CurrentItem];
  Control& index = (*this)("TxtIndex");
  Control& scroll = (*this)("HScrollIndex");
  index.toolTip.clear();
  if (item.Icoon.empty()) {
    index.enabled = scroll.enabled = false;
    return;
  }
  // Indexes count from 0: a file with 3 icons gives a maximum of 2. With one icon or none there is
  // nothing to choose, so the index is fixed at 0 and both controls are disabled.
  const int maximum = t_.os.graphics.IconCount(item.Icoon) - 1;
  if (maximum <= 0) {
    scroll.enabled = false;
    index.text = "0";
    index.enabled = false;
    return;
  }
  index.enabled = scroll.enabled = true;
  scroll.maximum = maximum;
  index.toolTip = " Index = 0 - " + std::to_string(maximum) + " ";
  // Brings the stored index into range for the scroll bar: with a maximum of 2, an index of 9
  // becomes 2 and a negative one 0.
  scroll.value = item.IcoonIndex < 0 ? 0 : (item.IcoonIndex > maximum ? maximum : item.IcoonIndex);
}

// The picture box keeps what it shows: the file and the icon's index.
void FrmItemsWijzigen::UpdatePreview() {
  const std::string& icon = (*this)("TxtIcoon").text;
  Control& pic = (*this)("PicPictogram");
  // Without an icon file of its own, an item is previewed with its program file.
  pic.text = icon.empty() ? (*this)("TxtProgramma").text : icon;
  pic.value = static_cast<int>(LeadingNumber((*this)("TxtIndex").text));
  t_.os.forms.Refresh(*this);
}

void FrmItemsWijzigen::LoadItemIntoEditor() {
  // While this is set the click handlers for spacer, menu item, screen and depth return at once,
  // and so does ExitEditor. Otherwise filling the form could count a spacer twice or start an exit
  // action.
  Loading = true;
  ShowItemInBar(t_);
  // The window is still 0 when Load first comes here; Activate fills it in.
  if (window_ != 0) BringToFront(t_, window_, t_.options.Focus1);
  const Item& item = t_.items[t_.CurrentItem];
  (*this)("ChkActief").value = item.Actief ? 1 : 0;
  (*this)("ChkParameters").value = item.VraagParameters ? 1 : 0;
  (*this)("ChkGebruiker").value = item.Gebruiker ? 1 : 0;
  (*this)("ChkScherm").value = item.Scherm ? 1 : 0;
  (*this)("ChkSpatie").value = item.Spatie ? 1 : 0;
  SelectOnly(*this, "ModeOptie", 6, item.Resolutie);
  SelectOnly(*this, "OptBit", 4, item.Diepte);
  // Diepte 2 gives 24. A value outside the table gives 0, which ShowDisplayChoices takes as the
  // screen's current depth.
  depth_ = item.Diepte < 4 ? kDepths[item.Diepte] : 0;
  ShowDisplayChoices(depth_);
  // Needs the check boxes above, from which it reads the kind. It must come before the text boxes
  // are filled, because for an ordinary item it clears the program and folder boxes.
  ApplyItemKind();
  LoadHotKey();
  SelectOnly(*this, "OptStartMode", 4, StartModeOption(item.StartMode));
  // Drops the marks of the action just carried out, so the next ExitEditor does not repeat it.
  marks = ExitMarks{};
  const Item& now = t_.items[t_.CurrentItem];  // the kind may have set placeholders
  (*this)("TxtTooltip").text = now.Tooltip;
  // The name comes from the dialog's own copy, so a name edited but not yet saved is still shown
  // when moving between slots.
  const int bar = t_.items.BarOfSlot(t_.CurrentItem);
  (*this)("TxtBalkNaam").text = bar >= 1 ? AsItReads(BarNames[static_cast<size_t>(bar)]) : std::string();
  (*this)("TxtNummer").text = ThreeDigits(t_.CurrentItem);
  (*this)("TxtProgramma").text = now.Programma;
  (*this)("TxtParameters").text = now.Parameters;
  (*this)("TxtIcoon").text = now.Icoon;
  (*this)("TxtIndex").text = std::to_string(now.IcoonIndex);
  (*this)("TxtGeluid").text = now.Geluid;
  (*this)("TxtWerkmap").text = now.Werkmap;
  // Follows the filling of TxtIndex, since it may overwrite that text with "0".
  LoadIconIndex();
  const std::string user = " *" + t_.PaddedText(129) + t_.paths.UserName + " (" + t_.paths.GroupName + ") * ";
  Control& label = (*this)("LblGebruiker");
  label.caption = user;
  // Centres by an estimate of 90 twips per character: 40 characters in a form of 8855 start at
  // (8855 - 3600) / 2 = 2627. A longer text that would start left of the form is put at 0.
  label.bounds.left = (width - 90 * static_cast<int>(user.size())) / 2;
  if (label.bounds.left < 0) label.bounds.left = 0;
  label.bounds.width = width - label.bounds.left;  // ends with the form, not past it
  UpdatePreview();
  Loading = false;
}

void FrmItemsWijzigen::StoreEditorIntoItem() {
  ItemTable& items = t_.items;
  // Slot 0 and slots outside the table are never written.
  if (!items.IsValidSlot(t_.CurrentItem) || t_.CurrentItem == 0) return;
  Item& item = items[t_.CurrentItem];
  // Compares with the old values, so it has to run before they are overwritten below. It also
  // replaces the 10 that ExitEditor sets for an update.
  if ((*this)("TxtIcoon").text != item.Icoon || LeadingNumber((*this)("TxtIndex").text) != item.IcoonIndex)
    t_.geometry.ShownByItemDialog = 20;
  const int mode = SelectedOption(*this, "OptStartMode", 4);
  // With no option selected the item keeps its old value; the same holds for resolution and depth.
  if (mode >= 0) item.StartMode = kOptionStartModes[mode];
  const int resolution = SelectedOption(*this, "ModeOptie", 6);
  if (resolution >= 0) item.Resolutie = static_cast<uint8_t>(resolution);
  const int depth = SelectedOption(*this, "OptBit", 4);
  if (depth >= 0) item.Diepte = static_cast<uint8_t>(depth);
  item.Tooltip = (*this)("TxtTooltip").text;
  TakeBarName();
  // Builds the layout that LoadHotKey reads, always 8 characters long. Without a letter it stays
  // blank and ticked modifier boxes are not stored.
  std::string key(8, ' ');
  const std::string letter = (*this)("TxtHotkey").text;
  if (!letter.empty()) {
    key[7] = letter[0];
    if ((*this)("ChkHotkey", 0).value) key[4] = 'S';
    if ((*this)("ChkHotkey", 1).value) key[5] = 'C';
    if ((*this)("ChkHotkey", 2).value) key[6] = 'A';
    if ((*this)("ChkHotkey", 3).value) key.replace(0, 2, "LW");
    if ((*this)("ChkHotkey", 4).value) key.replace(2, 2, "RW");
  }
  item.Sneltoets = key;
  item.Actief = (*this)("ChkActief").value ? 1 : 0;
  item.VraagParameters = (*this)("ChkParameters").value ? 1 : 0;
  item.Gebruiker = (*this)("ChkGebruiker").value ? 1 : 0;
  item.Spatie = (*this)("ChkSpatie").value ? 1 : 0;
  item.Scherm = (*this)("ChkScherm").value ? 1 : 0;
  item.Programma = (*this)("TxtProgramma").text;
  item.Parameters = (*this)("TxtParameters").text;
  item.Icoon = (*this)("TxtIcoon").text;
  // Has to precede the next statement, which reads the index back from the box.
  if (item.Icoon.empty()) (*this)("TxtIndex").text = "0";
  AssignIfFits(item.IcoonIndex, LeadingNumber((*this)("TxtIndex").text));
  item.Geluid = (*this)("TxtGeluid").text;
  item.Werkmap = (*this)("TxtWerkmap").text;
}

// Sets both states for every control it names, so switching back to an ordinary item enables again
// what another kind had disabled.
void FrmItemsWijzigen::SetKindEnabled(bool spacer, bool menuItem) {
  const bool normal = !spacer && !menuItem;
  const char* spacerOff[] = {"TxtTooltip", "TxtParameters", "TxtGeluid", "TxtHotkey", "CmdGeluid"};
  for (const char* n : spacerOff) (*this)(n).enabled = !spacer;
  for (int k = 0; k < 5; ++k) (*this)("ChkHotkey", k).enabled = !spacer;
  (*this)("ChkGebruiker").enabled = !spacer;
  const char* normalOnly[] = {"TxtProgramma", "CmdProgramma", "TxtWerkmap", "CmdWerkmap", "ChkActief",
                              "ChkParameters", "ChkScherm"};
  for (const char* n : normalOnly) (*this)(n).enabled = normal;
  for (int k = 0; k < 4; ++k) (*this)("OptStartMode", k).enabled = normal;
  (*this)("CmdGebruiker").enabled = menuItem && !spacer;
}

// Works on the form and, for the two special kinds, also writes placeholders straight into the
// item, so LoadItemIntoEditor finds them when it fills the text boxes afterwards.
void FrmItemsWijzigen::ApplyItemKind() {
  Item& item = t_.items[t_.CurrentItem];
  const bool spacer = (*this)("ChkSpatie").value != 0;
  // A spacer wins when both boxes are ticked.
  const bool menuItem = !spacer && (*this)("ChkGebruiker").value != 0;
  SetKindEnabled(spacer, menuItem);
  if (spacer) {
    (*this)("TxtGeluid").text.clear();
    // A spacer needs a caption too, since a slot without one counts as free.
    item.Tooltip = t_.Text(142);
    item.Programma = item.Werkmap = t_.Text(110);
    (*this)("TxtTooltip").text = item.Tooltip;
    (*this)("TxtProgramma").text = (*this)("TxtWerkmap").text = item.Programma;
    (*this)("TxtParameters").text.clear();
    // The box is cleared first: ShowDisplayChoices then disables all widths and depths and stops,
    // where a ticked box would enable them again.
    if ((*this)("ChkScherm").value) {
      (*this)("ChkScherm").value = 0;
      ShowDisplayChoices(depth_);
    }
    (*this)("TxtIcoon").text = t_.options.SpatieIcoon;
    (*this)("TxtIndex").text = std::to_string(t_.options.SpatieIcoonIndex);
    UpdatePreview();
    return;
  }
  if (menuItem) {
    item.Programma = item.Werkmap = t_.Text(110);
    (*this)("TxtProgramma").text = (*this)("TxtWerkmap").text = item.Programma;
    (*this)("CmdGebruiker").toolTip = t_.PaddedText(127);
    (*this)("LblParamaters").caption = t_.Text(126);
    (*this)("TxtParameters").text = t_.paths.UserName + "/" + t_.paths.GroupName;
    (*this)("TxtParameters").toolTip.clear();
    if ((*this)("ChkScherm").value) {
      (*this)("ChkScherm").value = 0;
      ShowDisplayChoices(depth_);
    }
    // Leaves before the program and folder boxes are cleared below, so the placeholders stay. The
    // caption and icon are not touched for this kind.
    return;
  }
  // A placeholder left from another kind goes.
  (*this)("TxtProgramma").text.clear();
  (*this)("TxtWerkmap").text.clear();
  (*this)("LblParamaters").caption = t_.Text(206);
  (*this)("TxtParameters").toolTip = t_.PaddedText(128);
}

}  // namespace tovrek
