// The item editor's controls, their places and captions.
#include "core/tovrek.h"
#include "dialogs/item_editor_form.h"

namespace tovrek {

namespace {

// Layout in twips: the item's fields on the left, the preview and the
// buttons on the right, the explanation across the bottom.
constexpr int kMargin = 120;
// Sizes below build on each other, so a change here moves the rest. The fields start at 120 + 1500
// = 1620, the right-hand column at 1620 + 4700 + 375 + 240 = 6935, and the form becomes 6935 +
// 1800 + 120 = 8855 wide.
constexpr int kLabelWidth = 1500;
constexpr int kFieldLeft = kMargin + kLabelWidth;
constexpr int kFieldWidth = 4700;  // room for four start modes and two flags a row, in either module
constexpr int kBrowseWidth = 375;
constexpr int kRow = 400;
constexpr int kBoxHeight = 315;
constexpr int kRightLeft = kFieldLeft + kFieldWidth + kBrowseWidth + 2 * kMargin;
constexpr int kButtonWidth = 1800;
constexpr int kButtonHeight = 375;
constexpr int kFormWidth = kRightLeft + kButtonWidth + kMargin;
constexpr int kTopRow = 420;  // below the user and group line
// Rows 0 to 15 of 400 twips each. The explanation starts below them at 420 + 16 * 400 + 120 =
// 6940, so a control placed in row 16 or beyond would run into it.
constexpr int kRows = 16;
constexpr int kExplanationTop = kTopRow + kRows * kRow + kMargin;
constexpr int kExplanationHeight = 900;
constexpr int kFormHeight = kExplanationTop + kExplanationHeight + kMargin;

int RowTop(int row) { return kTopRow + row * kRow; }

// First of five consecutive text numbers. SetCaptions adds the check box index, so box 3 gets text
// 329; the texts must stay in the order of the ChkHotkey array.
constexpr int16_t kHotKeyTips = 326;  // Shift, Ctrl, Alt, left and right Windows key

}  // namespace

// The controls are made here, without translated captions. Load fills those in through SetCaptions
// and then the values, both of which look controls up by name and so need Build to have run.
FrmItemsWijzigen::FrmItemsWijzigen(Tovrek& t) : Form("FrmItemsWijzigen", "", kFormWidth, kFormHeight), t_(t) {
  Build();
}

void FrmItemsWijzigen::Build() {
  // Spans the form only at first: LoadItemIntoEditor sets its caption and recentres it each time a
  // slot is shown.
  Control& user = Add(ControlKind::Label, "LblGebruiker", {kMargin, kMargin, kFormWidth - 2 * kMargin, 240});
  (void)user;
  BuildFields();
  BuildChoices();
  BuildButtons();
  // Load shows this frame only when the item table reports that it is empty.
  Add(ControlKind::Frame, "FrmUitleg", {kMargin, kExplanationTop, kFormWidth - 2 * kMargin, kExplanationHeight});
  // The place is still given in form coordinates, measured from kExplanationTop, although the
  // label names the frame as its container.
  Control& explain = Add(ControlKind::Label, "LblUitleg",
                         {2 * kMargin, kExplanationTop + 240, kFormWidth - 4 * kMargin, kExplanationHeight - 300});
  explain.container = "FrmUitleg";
}

// One row: a label, a text box and (when named) a browse button.
void FrmItemsWijzigen::BuildFields() {
  struct Row {
    const char* label;
    const char* box;
    const char* browse;
    int row;
  };
  // Row 6 is left out on purpose: the icon index has its own text box and scroll bar there, added
  // after the loop.
  const Row rows[] = {{"LblOmschrijving", "TxtTooltip", nullptr, 0},
                      {"LblBalknaam", "TxtBalkNaam", nullptr, 1},
                      {"LblProgramma", "TxtProgramma", "CmdProgramma", 2},
                      {"LblParamaters", "TxtParameters", "CmdGebruiker", 3},
                      {"LblWerkmap", "TxtWerkmap", "CmdWerkmap", 4},
                      {"LblPictogram", "TxtIcoon", "CmdIcoon", 5},
                      {"LblGeluid", "TxtGeluid", "CmdGeluid", 7}};
  for (const Row& r : rows) {
    Add(ControlKind::Label, r.label, {kMargin, RowTop(r.row) + 45, kLabelWidth, 240});
    Control& box = Add(ControlKind::TextBox, r.box, {kFieldLeft, RowTop(r.row), kFieldWidth, kBoxHeight});
    // The handlers run long after this loop and its table are gone, so they capture a copy of the
    // name and look the control up again.
    const std::string name = r.box;
    // The icon and bar name boxes run their own handler first; every box in the table then reports
    // through FieldChanged.
    box.onChange = [this, name] {
      if (name == "TxtIcoon") TxtIcoon_Change();
      if (name == "TxtBalkNaam") TxtBalkNaam_Change();
      FieldChanged();
    };
    box.selectOnFocus = true;
    (*this)(r.label).onClick = [this, name] { SetFocus((*this)(name)); };
    if (r.browse) Add(ControlKind::CommandButton, r.browse, {kFieldLeft + kFieldWidth + 60, RowTop(r.row), kBrowseWidth, kBoxHeight}).caption = "...";
  }
  (*this)("TxtBalkNaam").bounds.width = kFieldWidth - 900;
  // Shares row 1 with the bar name, which was narrowed by 900 for it: the name ends at 1620 + 3800
  // = 5420 and this box starts at 1620 + 4700 - 780 = 5540.
  Control& number = Add(ControlKind::TextBox, "TxtNummer", {kFieldLeft + kFieldWidth - 780, RowTop(1), 780, kBoxHeight});
  // The slot number is for display; LoadItemIntoEditor writes it and StoreEditorIntoItem never
  // reads it back.
  number.locked = true;
  Add(ControlKind::Label, "LblIndex", {kMargin, RowTop(6) + 45, kLabelWidth, 240});
  Control& index = Add(ControlKind::TextBox, "TxtIndex", {kFieldLeft, RowTop(6), 700, kBoxHeight});
  index.selectOnFocus = true;
  (*this)("LblIndex").onClick = [this] { SetFocus((*this)("TxtIndex")); };
  index.onChange = [this] { TxtIndex_Change(); FieldChanged(); };
  Control& scroll = Add(ControlKind::ScrollBar, "HScrollIndex", {kFieldLeft + 780, RowTop(6), kFieldWidth - 780, kBoxHeight});
  // A starting range only. LoadIconIndex replaces it with the last icon index of the chosen file
  // when that holds more than one icon.
  scroll.maximum = 999;
  scroll.onChange = [this] { HScrollIndex_Change(); };
  (*this)("CmdProgramma").onClick = [this] { CmdProgramma_Click(); };
  (*this)("CmdGebruiker").onClick = [this] { CmdGebruiker_Click(); };
  (*this)("CmdWerkmap").onClick = [this] { CmdWerkmap_Click(); };
  (*this)("CmdIcoon").onClick = [this] { CmdIcoon_Click(); };
  (*this)("CmdGeluid").onClick = [this] { CmdGeluid_Click(); };

  // Made as element 0 of an array, so lookups must pass index 0, as the onClick below and
  // SetCaptions do.
  Add(ControlKind::Label, "LblHotkey", {kMargin, RowTop(8) + 45, kLabelWidth, 240}, 0);
  // The order fixes the meaning of each index: LoadHotKey and StoreEditorIntoItem use 0 to 2 for
  // S, C and A, 3 for the left and 4 for the right Windows key.
  const char* keys[] = {"S", "C", "A", "L", "R"};
  for (int k = 0; k < 5; ++k) {
    Control& c = Add(ControlKind::CheckBox, "ChkHotkey", {kFieldLeft + k * 600, RowTop(8), 560, kBoxHeight}, k);
    c.caption = keys[k];
    c.onClick = [this] { FieldChanged(); };
  }
  Control& key = Add(ControlKind::TextBox, "TxtHotkey", {kFieldLeft + 3100, RowTop(8), 450, kBoxHeight});
  // The stored hot key has one position for the letter, so StoreEditorIntoItem takes just the
  // first character.
  key.maxLength = 1;
  key.selectOnFocus = true;
  (*this)("LblHotkey", 0).onClick = [this] { SetFocus((*this)("TxtHotkey")); };
  key.onChange = [this] { TxtHotkey_Change(); FieldChanged(); };
}

// Start modes, the item's flags and the display mode.
void FrmItemsWijzigen::BuildChoices() {
  Add(ControlKind::Label, "LblOpstarten", {kMargin, RowTop(9) + 45, kLabelWidth, 240});
  Add(ControlKind::PictureBox, "PicStartMode", {kFieldLeft, RowTop(9), kFieldWidth, kBoxHeight});
  // Four options of 1175 fill the field width of 4700 exactly. Their order must match
  // StartModeOption and kOptionStartModes, which translate between index and stored mode.
  for (int k = 0; k < 4; ++k) {
    Control& o = Add(ControlKind::OptionButton, "OptStartMode", {kFieldLeft + k * 1175, RowTop(9), 1160, kBoxHeight}, k);
    // Each option array names its own picture box as container: this one for start modes,
    // PicResolutie for widths and PicDiepte for depths.
    o.container = "PicStartMode";
    o.onClick = [this] { FieldChanged(); };
  }
  Add(ControlKind::Label, "LblItemOpties", {kMargin, RowTop(10) + 45, kLabelWidth, 240});
  const char* flags[] = {"ChkActief", "ChkParameters", "ChkGebruiker", "ChkSpatie"};
  for (int k = 0; k < 4; ++k) {
    // Two flags a row: k = 3 gives column 3 % 2 = 1 and row 10 + 3 / 2 = 11.
    Control& c = Add(ControlKind::CheckBox, flags[k], {kFieldLeft + (k % 2) * 2350, RowTop(10 + k / 2), 2330, kBoxHeight});
    // A default for all four; ChkGebruiker and ChkSpatie get a replacement just below that also
    // applies the item kind.
    c.onClick = [this] { FieldChanged(); };
  }
  (*this)("ChkGebruiker").onClick = [this] { ChkGebruiker_Click(); FieldChanged(); };
  (*this)("ChkSpatie").onClick = [this] { ChkSpatie_Click(); FieldChanged(); };

  Add(ControlKind::Label, "LblScherm", {kMargin, RowTop(12) + 45, kLabelWidth, 240});
  Control& screen = Add(ControlKind::CheckBox, "ChkScherm", {kFieldLeft, RowTop(12), kFieldWidth, kBoxHeight});
  screen.onClick = [this] { ChkScherm_Click(); FieldChanged(); };
  Add(ControlKind::PictureBox, "PicResolutie", {kFieldLeft, RowTop(13), kFieldWidth, kBoxHeight});
  // Must stay in step with kWidths, since ShowDisplayChoices enables these options by position and
  // the item stores the position, not the width. Inserting a width would shift the meaning of
  // saved items.
  const char* widths[] = {"640", "800", "1024", "1152", "1280", "1600"};
  for (int k = 0; k < 6; ++k) {
    Control& o = Add(ControlKind::OptionButton, "ModeOptie", {kFieldLeft + k * 700, RowTop(13), 680, kBoxHeight}, k);
    o.caption = widths[k];
    o.container = "PicResolutie";
    o.onClick = [this] { FieldChanged(); };
  }
  Add(ControlKind::Label, "LblDiepte", {kMargin, RowTop(14) + 45, kLabelWidth, 240});
  Add(ControlKind::PictureBox, "PicDiepte", {kFieldLeft, RowTop(14), kFieldWidth, kBoxHeight});
  // Must stay in step with both kDepths tables, for the same reason: position 2 means 24 bits in
  // the item too.
  const char* depths[] = {"8", "16", "24", "32"};
  for (int k = 0; k < 4; ++k) {
    Control& o = Add(ControlKind::OptionButton, "OptBit", {kFieldLeft + k * 700, RowTop(14), 680, kBoxHeight}, k);
    o.caption = depths[k];
    o.container = "PicDiepte";
    // OptBit_Click goes first, because a new depth reselects the first width and changes which
    // widths are enabled.
    o.onClick = [this, k] { OptBit_Click(k); FieldChanged(); };
  }
  // Headings of the groups.
  const char* headings[] = {"LblKnopInfo", "LblGegevens", "LblWatTeDoen", "LblWaarheen"};
  for (int k = 0; k < 4; ++k)
    Add(ControlKind::Label, headings[k], {kRightLeft, RowTop(11) + k * 300, kButtonWidth, 280});
}

void FrmItemsWijzigen::BuildButtons() {
  Control& pic = Add(ControlKind::PictureBox, "PicPictogram", {kRightLeft, kTopRow, 720, 720});
  (void)pic;
  // An index of -1 marks a single control, 0 or more an element of an array. The row is a position
  // in the list, which the loop turns into a place on the form.
  struct Button {
    const char* name;
    int index;
    int row;
  };
  const Button buttons[] = {{"CmdPijlLinks", -1, 2}, {"CmdPijlRechts", -1, 3}, {"CmdScrol", 0, 4},
                            {"CmdScrol", 1, 5},      {"CmdUpdate", -1, 6},     {"CmdVerwijderen", -1, 7},
                            {"CmdBewaar", -1, 8},    {"CmdConfiguratie", -1, 9}, {"CmdExplorer", -1, 10},
                            {"CmdAnnuleer", -1, 15}};
  for (const Button& b : buttons) {
    int left = kRightLeft, w = kButtonWidth;
    // The two scroll buttons split one button's width: each is 1800 / 2 - 30 = 870 wide, and the
    // second starts 930 further on, so the pair ends flush with the other buttons.
    if (b.index >= 0) {
      w = kButtonWidth / 2 - 30;
      left += b.index * (w + 60);
    }
    // The second scroll button takes a list row but no line of its own, so everything after row 4
    // moves up by one: CmdUpdate goes from 6 to 5 and CmdAnnuleer from 15 to 14.
    Add(ControlKind::CommandButton, b.name, {left, RowTop(b.row > 4 ? b.row - 1 : b.row), w, kButtonHeight}, b.index);
  }
  (*this)("CmdScrol", 1).bounds.top = (*this)("CmdScrol", 0).bounds.top;
  (*this)("CmdScrol", 0).caption = "<<";
  (*this)("CmdScrol", 1).caption = ">>";
  // This row is not shifted like those in the loop: CmdExplorer ends up in row 9, which leaves row
  // 10 free, and the group headings begin in row 11.
  Control& help = Add(ControlKind::CommandButton, "CmdHelp", {kRightLeft, RowTop(10), 450, kButtonHeight});
  help.caption = "?";
  Add(ControlKind::CommandButton, "CmdTip", {kRightLeft + 900, kTopRow, 450, kButtonHeight}).caption = "i";
  (*this)("CmdAnnuleer").isCancel = true;
  (*this)("CmdPijlLinks").onClick = [this] { CmdPijlLinks_Click(); };
  (*this)("CmdPijlRechts").onClick = [this] { CmdPijlRechts_Click(); };
  (*this)("CmdScrol", 0).onClick = [this] { CmdScrol_Click(0); };
  (*this)("CmdScrol", 1).onClick = [this] { CmdScrol_Click(1); };
  (*this)("CmdUpdate").onClick = [this] { CmdUpdate_Click(); };
  (*this)("CmdVerwijderen").onClick = [this] { CmdVerwijderen_Click(); };
  (*this)("CmdBewaar").onClick = [this] { CmdBewaar_Click(); };
  (*this)("CmdConfiguratie").onClick = [this] { CmdConfiguratie_Click(); };
  (*this)("CmdExplorer").onClick = [this] { CmdExplorer_Click(); };
  (*this)("CmdAnnuleer").onClick = [this] { CmdAnnuleer_Click(); };
  (*this)("CmdHelp").onClick = [this] { CmdHelp_Click(); };
  (*this)("CmdTip").onClick = [this] { CmdTip_Click(); };
}

// Called from Load before the first slot is shown, because ApplyItemKind later overrides some of
// these texts to suit the kind of item.
void FrmItemsWijzigen::SetCaptions() {
  caption = t_.Text(201);
  struct Caption {
    const char* name;
    int index;
    int16_t caption;  // 0: none
    int16_t tip;      // 0: none
  };
  const Caption captions[] = {
      {"LblOmschrijving", -1, 203, 0}, {"LblBalknaam", -1, 285, 0},    {"LblHotkey", 0, 38, 0},
      {"LblGeluid", -1, 271, 0},       {"LblParamaters", -1, 206, 0},  {"LblProgramma", -1, 207, 0},
      {"LblPictogram", -1, 209, 0},    {"LblIndex", -1, 152, 0},       {"LblWerkmap", -1, 211, 0},
      {"ChkActief", -1, 229, 230},     {"ChkGebruiker", -1, 233, 234}, {"ChkSpatie", -1, 665, 261},
      {"ChkParameters", -1, 231, 232}, {"ChkScherm", -1, 252, 0},      {"CmdAnnuleer", -1, 219, 220},
      {"CmdBewaar", -1, 213, 214},     {"CmdConfiguratie", -1, 225, 226}, {"CmdPijlLinks", -1, 221, 222},
      {"CmdPijlRechts", -1, 223, 224}, {"CmdUpdate", -1, 215, 216},    {"CmdVerwijderen", -1, 217, 218},
      {"CmdExplorer", -1, 34, 35},     {"CmdHelp", -1, 0, 228},        {"CmdScrol", 0, 0, 270},
      {"CmdScrol", 1, 0, 269},         {"CmdTip", -1, 0, 20},          {"OptStartMode", 0, 235, 236},
      {"OptStartMode", 1, 237, 238},   {"OptStartMode", 2, 239, 240},  {"OptStartMode", 3, 262, 263},
      {"PicPictogram", -1, 0, 202},    {"TxtTooltip", -1, 0, 204},     {"PicResolutie", -1, 0, 640},
      {"PicDiepte", -1, 0, 639},       {"CmdIcoon", -1, 0, 210},       {"CmdProgramma", -1, 0, 208},
      {"CmdWerkmap", -1, 0, 212},      {"CmdGeluid", -1, 0, 272},      {"LblUitleg", -1, 19, 0}};
  for (const Caption& c : captions) {
    Control& control = (*this)(c.name, c.index);
    // A zero leaves the control as built, which is how "<<", ">>", "?" and "i" keep their fixed
    // captions.
    if (c.caption) control.caption = t_.Text(c.caption);
    if (c.tip) control.toolTip = t_.PaddedText(c.tip);
  }
  // The hot-key boxes show only a letter each: their tips name the key.
  for (int k = 0; k < 5; ++k) (*this)("ChkHotkey", k).toolTip = t_.PaddedText(static_cast<int16_t>(kHotKeyTips + k));
  // These captions go through PaddedText rather than Text, so they are kept apart from the table
  // above.
  const struct {
    const char* name;
    int16_t text;
  } padded[] = {{"LblKnopInfo", 253}, {"LblGegevens", 254}, {"LblWatTeDoen", 255}, {"LblWaarheen", 256},
                {"LblItemOpties", 257}, {"LblOpstarten", 258}, {"LblScherm", 259}, {"LblDiepte", 652}};
  for (const auto& p : padded) (*this)(p.name).caption = t_.PaddedText(p.text);
}

}  // namespace tovrek
