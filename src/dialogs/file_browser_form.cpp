// The controls of the file browser and where they sit.
#include <algorithm>

#include "core/tovrek.h"
#include "dialogs/file_browser.h"
#include "dialogs/file_browser_layout.h"

namespace tovrek {

namespace {

using namespace browser_layout;

constexpr int kVkReturn = 13;
// A button's edges beside its caption: 8 pixels at 96 DPI, in twips so
// that they grow with the DPI as the caption does.
constexpr int kButtonEdges = 120;

// An index of -1 marks a control that stands alone; 0 and up number the members of a group that
// share one name.
Control& Button(Form& f, const std::string& name, int index, Bounds b, const std::string& caption) {
  Control& c = f.Add(ControlKind::CommandButton, name, b, index);
  c.caption = caption;
  return c;
}

}  // namespace

// The title is left empty for the caller to set. Build reads texts through t_, so it has to run in
// the body, after t_ has been initialised.
FrmBladeren::FrmBladeren(Tovrek& t) : Form("FrmBladeren", "", kFormWidth, kFormHeight), t_(t) {
  frameEdge = kDialogFrame;
  Build();
}

// Creates all controls once, for every mode, and hides those that only some modes use. Handlers
// look controls up by name and index, so a name changed here must change there too.
void FrmBladeren::Build() {
  // Without a language module there are no texts to fetch: OK and Cancel fall back on fixed
  // captions, and the other text buttons stay blank.
  const bool loaded = !t_.language.File().empty();
  Add(ControlKind::TextBox, "TxtSelectie", {kMargin, kMargin, kListsWidth, kRowHeight}).onKeyDown =
      [this](int& key, int) { TxtSelectie_KeyDown(key); };
  Add(ControlKind::Label, "LblMap", {kMargin, 495, kListsWidth, kLabelHeight});
  Control& drives = Add(ControlKind::ComboBox, "Drivelijst", {kMargin, kListsTop, kColumnWidth, kRowHeight});
  drives.onClick = [this] { Drivelijst_Click(); };
  Control& folders =
      Add(ControlKind::ListBox, "Directorylijst", {kMargin, kListsTop + 405, kColumnWidth, kListsHeight - 405});
  folders.onDblClick = [this] { Directorylijst_DblClick(); };
  folders.onKeyDown = [this](int& key, int) { Directorylijst_KeyDown(key); };
  // Two lists lie on the same spot: number 0 picks one file, number 1 picks several for the
  // playlist editor. Only number 0 is visible at first, in line with activeList_ starting at 0.
  for (int i = 0; i < 2; ++i) {
    Control& files = Add(ControlKind::ListBox, "Bestandlijst", {kFilesLeft, kListsTop, kColumnWidth, kListsHeight}, i);
    files.selectMode = i == 0 ? ListSelect::Single : ListSelect::Extended;
    files.visible = i == 0;
    // The index is captured by value, as the loop variable is gone by the time the event arrives.
    files.onClick = [this, i] { Bestandlijst_Click(i); };
    files.onDblClick = [this, i] { Bestandlijst_DblClick(i); };
    files.onKeyDown = [this, i](int& key, int) { Bestandlijst_KeyDown(i, key); };
    // Only the multi-select list can be dragged from, and it is also the only source LijstMuziek
    // accepts.
    files.dragSource = i == 1;
  }

  Control& ok = Button(*this, "CmdOK", -1, {kRightLeft, ButtonTop(0), kButtonWidth, kButtonHeight},
                       loaded ? t_.Text(301) : "OK");
  ok.isDefault = true;
  // Off until something is chosen; the click handlers and AfterFolderChange switch it from then
  // on.
  ok.enabled = false;
  ok.onClick = [this] { CmdOK_Click(); };
  Control& cancel = Button(*this, "CmdAnnuleer", -1, {kRightLeft, ButtonTop(1), kButtonWidth, kButtonHeight},
                           loaded ? t_.Text(302) : "Cancel");
  cancel.isCancel = true;
  cancel.onClick = [this] { CmdAnnuleer_Click(); };
  Control& help = Button(*this, "CmdHelp", -1, {kRightLeft, ButtonTop(2), kHelpWidth, kButtonHeight}, "?");
  help.toolTip = t_.PaddedText(228);
  help.onClick = [this] { CmdHelp_Click(); };
  Control& noProgram =
      Button(*this, "CmdGeenProgrammma", -1, {kRightLeft, ButtonTop(3), kButtonWidth, kButtonHeight}, "");
  noProgram.visible = false;
  noProgram.onClick = [this] { CmdGeenProgrammma_Click(); };
  Control& none = Button(*this, "CmdGeenAchtergrond", -1, {kRightLeft, ButtonTop(4), kButtonWidth, kButtonHeight}, "");
  none.visible = false;
  none.onClick = [this] { CmdGeenAchtergrond_Click(); };
  Control& lists = Button(*this, "CmdSpeellijsten", -1, {kRightLeft, ButtonTop(5), kButtonWidth, kButtonHeight},
                          loaded ? t_.Text(279) : "");
  lists.visible = false;
  lists.onClick = [this] { CmdSpeellijsten_Click(); };

  for (int i = 0; i < 2; ++i) {
    Control& o = Add(ControlKind::OptionButton, "OptFileKeuze", {kMargin, kBandTop + i * 285, kColumnWidth, kLabelHeight}, i);
    o.onClick = [this, i] { OptFileKeuze_Click(i); };
  }
  (*this)("OptFileKeuze", 0).value = 1;
  // The first two boxes are only read when OK is clicked in music mode. The third gets a click
  // handler below because it takes effect at once.
  const char* music[] = {"ChkMuziekStart", "ChkMuziekRandom", "ChkGeenGeluid"};
  for (int i = 0; i < 3; ++i) {
    Control& c = Add(ControlKind::CheckBox, music[i], {kFilesLeft, kBandTop + i * 285, kColumnWidth, kLabelHeight});
    c.visible = false;
  }
  (*this)("ChkGeenGeluid").onClick = [this] { ChkGeenGeluid_Click(); };
  Add(ControlKind::PictureBox, "PicIcoonSelectie", {kMargin, kIconTop, kPreviewSize, kPreviewSize});
  Add(ControlKind::Label, "LblSelecteerIcoon", {kMargin + kPreviewSize + kGap, kIconTop, kIconLabelWidth, kLabelHeight});
  Control& scroll = Add(ControlKind::ScrollBar, "HScrollScrollen",
                        {kMargin + kPreviewSize + kGap, kIconTop + 330, kColumnWidth, kLabelHeight});
  // An empty range until ShowIconPreview has counted the icons of a file.
  scroll.maximum = 0;
  scroll.enabled = false;
  scroll.onChange = [this] { HScrollScrollen_Change(); };
  BuildPictureControls();
  BuildEditor();
  (void)kVkReturn;
}

// The column of buttons right of the lists is as wide as its longest
// caption needs, once the caller has set them all: a module's longer
// caption, or a font that grows a little more than the DPI does, widens the
// column, the form and moves the playlist editor beside it along.
void FrmBladeren::FitButtonColumn() {
  Control& ok = (*this)("CmdOK");
  // Starts from the present width, so the column can only grow. A second call finds every caption
  // fitting and changes nothing.
  int needed = ok.bounds.width;
  for (const auto& c : Controls()) {
    // Picks the buttons that span the whole column, hidden ones included. The half-width arrows
    // are left out here and handled separately below.
    const bool full = c->kind == ControlKind::CommandButton && c->bounds.left == kRightLeft &&
                      c->bounds.width == ok.bounds.width;
    const int measured = full ? t_.os.forms.CaptionWidth(c->caption) : 0;
    // A blank caption measures 0 and is skipped. If the column were 1500 twips wide and the
    // longest caption 1600, needed would be 1720 and the column would grow by 220.
    if (measured > 0) needed = std::max(needed, measured + kButtonEdges);
  }
  const int grow = needed - ok.bounds.width;
  if (grow <= 0) return;
  // The old width is saved because the loop widens CmdOK as well; comparing with ok.bounds.width
  // after that would miss the buttons that still have the old width.
  const int column = ok.bounds.width;
  for (const auto& c : Controls()) {
    Bounds& b = c->bounds;
    if (b.left >= kRightLeft + column) b.left += grow;  // the editor, beyond the column
    else if (c->name == "CmdScrol") {
      // The two arrows share one column width. With 1500 grown by 220 each becomes 860 wide, and
      // the second moves to 860 past the column's left edge.
      b.width = (column + grow) / 2;
      if (c->index == 1) b.left = kRightLeft + b.width;
    } else if (b.left == kRightLeft && b.width == column) b.width += grow;
  }
  // The form grows by the same amount, so what was moved to the right still fits inside it.
  width += grow;
}

// Adds the controls of the picture modes, all hidden until a mode shows them.
void FrmBladeren::BuildPictureControls() {
  const bool loaded = !t_.language.File().empty();
  for (int i = 0; i < 2; ++i) {
    // Each arrow takes half the column. FitButtonColumn finds the pair by the name "CmdScrol" and
    // places the second one by its index 1, so both must stay in step with it.
    Control& arrow = Button(*this, "CmdScrol", i, {kRightLeft + i * (kButtonWidth / 2), ButtonTop(6), kButtonWidth / 2, kButtonHeight},
                            i == 0 ? "<<" : ">>");
    arrow.visible = false;
    if (loaded) arrow.toolTip = t_.PaddedText(i == 0 ? 270 : 269);
    Control& apply = Button(*this, "CmdAchtergrond", i, {kRightLeft, ButtonTop(7 + i), kButtonWidth, kButtonHeight},
                            loaded ? t_.Text(i == 0 ? 711 : 712) : "");
    apply.visible = false;
  }
  Control& frameLabel = Add(ControlKind::Label, "LblKader", {kMargin, kPictureTop + 30, 900, kLabelHeight});
  frameLabel.visible = false;
  for (int i = 0; i < 2; ++i) {
    // The combos start 2100 twips apart and are 2000 wide, which leaves a gap of 100. Combo 0 sets
    // the button or marker frame, combo 1 the frame of the bar itself.
    Control& combo = Add(ControlKind::ComboBox, "CmbKnopkader", {kMargin + 900 + i * 2100, kPictureTop, 2000, kRowHeight}, i);
    combo.visible = false;
    combo.onClick = [this, i] { CmbKnopkader_Click(i); };
  }
  Control& tile = Add(ControlKind::CheckBox, "ChkTile", {kMargin + 5100, kPictureTop + 30, 1200, kLabelHeight});
  tile.visible = false;
  for (int i = 0; i < 3; ++i) {
    Control& label = Add(ControlKind::Label, "LblTrans", {kMargin + (i == 2 ? 4800 : i * 1500), kPictureTop + 450, 1400, kLabelHeight}, i);
    label.visible = false;
  }
  Control& trans = Add(ControlKind::TextBox, "TxtTrans", {kMargin + 900, kPictureTop + 780, 600, kRowHeight});
  // Three characters are enough for the highest value, 100.
  trans.maxLength = 3;
  trans.visible = false;
  trans.onChange = [this] { TxtTrans_Change(); };
  Control& transScroll = Add(ControlKind::ScrollBar, "HScrollIndex", {kMargin + 1600, kPictureTop + 810, 4000, kLabelHeight});
  // The same range from 0 to 100 that Load clamps to and the text box is held to, so the box and
  // the scroll bar can mirror each other.
  transScroll.minimum = 0;
  transScroll.maximum = 100;
  transScroll.largeChange = 10;
  transScroll.visible = false;
  transScroll.onChange = [this] { HScrollIndex_Change(); };

  // Takes the same place as the music check boxes. Both start hidden, and a mode should show only
  // one of the two sets.
  Control& layout = Add(ControlKind::Frame, "FraLayout", {kFilesLeft, kBandTop, kColumnWidth, 1050});
  layout.visible = false;
  for (int i = 1; i <= 3; ++i) {
    // Numbered from 1 to 3, unlike the other groups here, which start at 0. The positions are
    // measured from the form and not from the frame, although the frame is their container.
    Control& o = Add(ControlKind::OptionButton, "OptLayout", {kFilesLeft + 120, kBandTop + i * 255, kColumnWidth - 240, kLabelHeight}, i);
    o.container = "FraLayout";
  }
  Control& tray = Add(ControlKind::PictureBox, "ImgTray", {kRightLeft, kBandTop, kPreviewSize, kPreviewSize});
  tray.visible = false;
}

// The editor sits to the right of the button column, so FitButtonColumn shifts it as a whole when
// that column grows.
void FrmBladeren::BuildEditor() {
  const bool loaded = !t_.language.File().empty();
  Control& label = Add(ControlKind::Label, "LblMuzieklijst", {kEditorLeft, kMargin, kEditorWidth, kLabelHeight});
  label.visible = false;
  Control& list = Add(ControlKind::ListBox, "LijstMuziek", {kEditorLeft, 435, kEditorWidth, kEditorListHeight});
  list.selectMode = ListSelect::Extended;
  list.scrollsSideways = true;
  list.visible = false;
  list.onClick = [this] { LijstMuziek_Click(); };
  // Drops from any other control are ignored; the source is compared by address with the
  // multi-select list.
  list.onDragDrop = [this](Control& source) {
    if (&source == &(*this)("Bestandlijst", 1)) LijstMuziek_DragDrop();
  };
  // One button of the grid: its name and index, the number of its language text with 0 for none,
  // and its cell.
  struct Def {
    const char* name;
    int index;
    int text;
    int row, column;
  };
  const Def defs[] = {{"CmdBewerken", 0, 318, 0, 0}, {"CmdBewerken", 1, 276, 0, 1},    {"CmdToevoegen", -1, 277, 0, 2},
                      {"CmdVerwijderen", 0, 217, 1, 0}, {"CmdVerwijderen", 1, 217, 1, 1}, {"CmdBewaren", -1, 280, 1, 2},
                      {"CmdTerug", -1, 0, 2, 0},     {"CmdSelecteer", 0, 284, 2, 1},  {"CmdSelecteer", 1, 283, 2, 2}};
  for (const Def& d : defs) {
    // A cell is one button plus one gap in each direction. CmdVerwijderen 1, in row 1 and column
    // 1, thus lies one button width and one gap in from the left, and one button height and one
    // gap down.
    const Bounds b{kEditorLeft + d.column * (kEditorButtonWidth + kGap), kEditorButtonsTop + d.row * (kButtonHeight + kGap),
                   kEditorButtonWidth, kButtonHeight};
    // CmdTerug has text 0 and comes out blank here; its "<<" is set after the loop and needs no
    // language module.
    Control& c = Button(*this, d.name, d.index, b, d.text != 0 && loaded ? t_.Text(static_cast<int16_t>(d.text)) : "");
    c.visible = false;
    c.enabled = false;  // until the editor is opened
  }
  (*this)("CmdTerug").caption = "<<";
  if (loaded) (*this)("CmdTerug").toolTip = t_.PaddedText(278);
  for (int i = 0; i < 2; ++i) {
    (*this)("CmdBewerken", i).onClick = [this, i] { CmdBewerken_Click(i); };
    (*this)("CmdVerwijderen", i).onClick = [this, i] { CmdVerwijderen_Click(i); };
    (*this)("CmdSelecteer", i).onClick = [this, i] { CmdSelecteer_Click(i); };
  }
  (*this)("CmdToevoegen").onClick = [this] { CmdToevoegen_Click(); };
  (*this)("CmdBewaren").onClick = [this] { CmdBewaren_Click(); };
  (*this)("CmdTerug").onClick = [this] { CmdTerug_Click(); };
}

}  // namespace tovrek
