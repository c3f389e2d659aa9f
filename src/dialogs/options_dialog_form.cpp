// The controls of the options dialog and where they sit, in twips.
#include <algorithm>

#include "core/screen_size.h"
#include "core/tovrek.h"
#include "dialogs/number_boxes.h"
#include "dialogs/options_dialog.h"
#include "dialogs/options_settings.h"

namespace tovrek {

namespace {

// Wide enough for two columns of the longest check boxes and the row of
// buttons below the tabs, in either shipped module.
constexpr int kFormWidth = 11000;
constexpr int kFormHeight = 6500;
constexpr int kTabTop = 480;
constexpr int kTabHeight = 5000;
constexpr Bounds kPage{240, 840, kFormWidth - 480, 4520};  // each tab's frame
constexpr int kTop = 1000;                     // first row inside a frame
constexpr int kRow = 255;
constexpr int kColumn = 5200;  // from one column of a page to the next
constexpr int kCheckWidth = kColumn - 150;
constexpr int kButtonHeight = 375;
constexpr int kButtonsTop = 5850;
// Room beside a caption, in twips so that it grows with the screen's DPI as
// the caption's font and the control's own parts do (20 and 12 pixels at
// 96 DPI): a check box's box and the gap after it, a button's edges.
constexpr int kCheckBoxRoom = 300;
constexpr int kButtonEdges = 180;

const int16_t kTabCaptions[5] = {648, 649, 650, 606, 13};
// Entry i belongs to kNumberBoxes[i], as in the names and tips below, so the three arrays have to
// change together and in the same order.
const int16_t kNumberLabels[kNumberBoxCount] = {656, 614, 616, 641, 618, 620, 669, 696, 697, 17, 599, 50};
const char* const kNumberLabelNames[kNumberBoxCount] = {
    "LblAnimatie", "LblPictogram", "LblMaxItems", "LblWerkAfstand", "LblHoek", "LblGevoeligheid",
    "LblFocus", "LblRuimte", "LblScheidingRuimte", "LblTrayIcoon", "LblHerstartInterval", "LblKolomBreedte"};
const int16_t kNumberTips[kNumberBoxCount] = {653, 615, 617, 642, 619, 621, 668, 695, 698, 18, 600, 51};

// Puts c on the page frame with the same number, 1 to 5. Its bounds count from the same origin as
// the frame's, not from the frame's corner, which is why rows start at 1000 and not at 0.
Control& InPage(Control& c, int tab) {
  c.container = "TabPicOpties";
  c.containerIndex = tab;
  return c;
}

// Name and index must both match, because controls such as ChkMuisklik share one name over several
// indexes. Null for a pair outside the table, and AddCheck then sets no caption.
const CheckSetting* CheckByName(const std::string& name, int index) {
  for (const CheckSetting& c : kCheckSettings)
    if (name == c.name && index == c.index) return &c;
  return nullptr;
}

}  // namespace

FrmConfiguratie::FrmConfiguratie(Tovrek& t)
    : Form("FrmConfiguratie", t.Text(601), kFormWidth, kFormHeight), t_(t), slotCountAtOpen_(t.items.SlotCount()) {
  frameEdge = kDialogFrame;
  // Centred on the bars' monitor (the forms host counts from its corner).
  screenTop = (ScreenSize(t).y * t.core.TwipsPerPixel - 6750) / 2;
  screenLeft = (ScreenSize(t).x * t.core.TwipsPerPixel - kFormWidth) / 2;
  Control& tabs = Add(ControlKind::TabStrip, "TabCtl", {120, kTabTop, kFormWidth - 240, kTabHeight});
  for (int16_t n : kTabCaptions) tabs.list.push_back(t.Text(n));
  tabs.onClick = [this] { TabCtl_Click(); };
  for (int tab = 1; tab <= 5; ++tab) Add(ControlKind::Frame, "TabPicOpties", kPage, tab).visible = false;
  BuildTab1();
  BuildTab2();
  BuildTab3();
  BuildTab4();
  BuildTab5();
  for (int tab = 1; tab <= 5; ++tab) FitPage(tab);
  BuildButtons();
}

// A check box of kCheckSettings, on a page at a place.
static Control& AddCheck(FrmConfiguratie& f, Tovrek& t, const char* name, int index, int tab, Bounds b) {
  Control& c = InPage(f.Add(ControlKind::CheckBox, name, b, index), tab);
  if (const CheckSetting* s = CheckByName(name, index)) c.caption = t.Text(s->caption);
  // The handler holds its own copy of the name, so the caller's pointer need not last, but it
  // refers to the form, which has to outlive it.
  c.onClick = [&f, name = std::string(name), index] { f.Check_Click(name, index); };
  return c;
}

void FrmConfiguratie::BuildTab1() {
  // Column one: the first thirteen settings, column two the rest.
  int row = 0;
  for (const CheckSetting& s : kCheckSettings) {
    if (std::string(s.name) == "ChkSchaal") break;
    const int column = row < 13 ? 0 : 1;
    const int r = column == 0 ? row : row - 13;
    AddCheck(*this, t_, s.name, s.index, 1, {360 + column * kColumn, kTop + r * kRow, kCheckWidth, kRow});
    ++row;
  }
  const int x = 360 + kColumn;
  for (int k = 1; k <= 5; ++k) {
    Control& o = InPage(Add(ControlKind::OptionButton, "OptAnimatie", {x + 240 + (k - 1) * 600, kTop + 9 * kRow, 560, kRow}, k), 1);
    o.caption = std::to_string(k);
    o.toolTip = t_.PaddedText(static_cast<int16_t>(675 + k));
    o.onClick = [this] { Option_Click(); };
  }
  Control& start = InPage(Add(ControlKind::CheckBox, "ChkOpstarten", {x, kTop + 10 * kRow + 60, kCheckWidth, kRow}), 1);
  start.caption = t_.Text(52);
  start.onClick = [this] { Check_Click("ChkOpstarten", -1); };
  InPage(Add(ControlKind::Frame, "FrmParam", {x, kTop + 11 * kRow + 90, kCheckWidth - 200, 780}), 1).caption =
      t_.PaddedText(634);
  Control& label = Add(ControlKind::Label, "LblParam", {x + 120, kTop + 12 * kRow + 90, 1300, kRow});
  label.container = "FrmParam";
  label.caption = t_.PaddedText(206);
  Control& param = Add(ControlKind::TextBox, "TxtParam", {x + 1450, kTop + 12 * kRow + 60, 2400, 315});
  param.container = "FrmParam";
  param.onChange = [this] { TxtParam_Change(); };
}

void FrmConfiguratie::BuildTab2() {
  for (int i = 0; i < kNumberBoxCount; ++i) {
    const NumberBox& nb = kNumberBoxes[i];
    const int x = 360 + (i / 6) * kColumn;
    const int y = kTop + (i % 6) * 420;
    InPage(Add(ControlKind::Label, kNumberLabelNames[i], {x, y + 30, 2700, kRow}), 2).caption = t_.Text(kNumberLabels[i]);
    Control& box = InPage(Add(ControlKind::TextBox, nb.name, {x + 2750, y, 550, 315}), 2);
    box.maxLength = nb.characters;
    box.toolTip = t_.PaddedText(kNumberTips[i]);
    box.onChange = [this, i] { NumberBox_Change(i); };
    Control& scroll = InPage(Add(ControlKind::ScrollBar, "HScroll", {x + 3350, y + 30, 1200, kRow}, i), 2);
    scroll.minimum = nb.minimum;
    scroll.maximum = nb.maximum;
    scroll.largeChange = nb.maximum - nb.minimum > 50 ? 10 : 1;
    scroll.onChange = [this, i] { HScroll_Change(i); };
  }
  AddCheck(*this, t_, "ChkSchaal", -1, 2, {360, kTop + 6 * 420, kCheckWidth, kRow});
  struct Def {
    const char* name;
    int16_t caption, tip;
    int kind;
  } defs[] = {{"CmdMuiswijzer", 624, 313, 4}, {"CmdSpatie", 684, 666, 3}, {"CmdPopup", 710, 709, -1},
              {"CmdKnopBitmap", 645, 646, 0}, {"CmdBalkBitmap", 643, 644, 1}};
  int column = 0;
  for (const Def& d : defs) {
    Control& b = InPage(Add(ControlKind::CommandButton, d.name, {360 + column++ * 1700, kTop + 6 * 420 + 420, 1640, kButtonHeight}), 2);
    b.caption = t_.Text(d.caption);
    b.toolTip = t_.PaddedText(d.tip);
    b.onClick = [this, kind = d.kind] { CmdPicture_Click(kind); };
  }
}

void FrmConfiguratie::BuildTab3() {
  struct Def {
    const char* name;
    int16_t caption, tip;
    int mode;  // EndMode: 0 log off, 1 shut down, 2 restart
  } defs[] = {{"CmdAanmelden", 629, 630, 0}, {"CmdHerstartPC", 633, 634, 2}, {"CmdPCuit", 635, 636, 1}};
  int row = 0;
  for (const Def& d : defs) {
    const int y = kTop + 100 + row++ * 500;
    Control& b = InPage(Add(ControlKind::CommandButton, d.name, {360, y, 3000, kButtonHeight}), 3);
    b.caption = t_.Text(d.caption);
    b.toolTip = t_.PaddedText(d.tip);
    b.onClick = [this, mode = d.mode] { CmdLeave_Click(mode); };
    // The index is the end mode, not the row: the button in the second row has index 2 and the one
    // in the third row index 1.
    Control& pick = InPage(Add(ControlKind::CommandButton, "CmdProgHerstart", {3420, y, 450, kButtonHeight}, d.mode), 3);
    pick.caption = "...";
    pick.onClick = [this, k = d.mode] { CmdProgHerstart_Click(k); };
  }
  AddCheck(*this, t_, "ChkGeenWindowsEindeSneltoets", -1, 3, {360, kTop + 1700, 6000, kRow});
}

void FrmConfiguratie::BuildTab4() {
  Control& resolution = InPage(Add(ControlKind::Frame, "FraResolutie", {360, kTop, 2600, 2000}), 4);
  resolution.caption = t_.PaddedText(651);
  resolution.toolTip = t_.PaddedText(640);
  const char* modes[] = {"640 x 480", "800 x 600", "1024 x 768", "1152 x 864", "1280 x 1024", "1600 x 1200"};
  for (int i = 0; i < 6; ++i) {
    Control& o = Add(ControlKind::OptionButton, "ModeOptie", {480, kTop + 270 + i * 280, 2300, kRow}, i);
    o.container = "FraResolutie";
    o.caption = modes[i];
  }
  Control& depth = InPage(Add(ControlKind::Frame, "FraDiepte", {3100, kTop, 1600, 1450}), 4);
  depth.caption = t_.PaddedText(652);
  depth.toolTip = t_.PaddedText(639);
  const char* depths[] = {"8", "16", "24", "32"};
  for (int i = 0; i < 4; ++i) {
    Control& o = Add(ControlKind::OptionButton, "OptBit", {3220, kTop + 270 + i * 280, 1300, kRow}, i);
    o.container = "FraDiepte";
    o.caption = depths[i];
    o.onClick = [this, i] { OptBit_Click(i); };
  }
  AddCheck(*this, t_, "ChkWijzigStart", -1, 4, {360, kTop + 2150, kPage.width - 240, kRow});
  Control& change = InPage(Add(ControlKind::CommandButton, "CmdWijzigScherm", {360, kTop + 2550, 2600, kButtonHeight}), 4);
  change.caption = t_.Text(637);
  change.toolTip = t_.PaddedText(638);
  change.onClick = [this] { CmdWijzigScherm_Click(); };
  const int16_t screens[] = {681, 682, 984};
  for (int i = 0; i < 3; ++i) {
    Control& b = InPage(Add(ControlKind::CommandButton, "CmdScherm", {4900, kTop + i * 465, 3600, kButtonHeight}, i), 4);
    b.caption = t_.Text(screens[i]);
    b.onClick = [this, i] { CmdScherm_Click(i); };
  }
  InPage(Add(ControlKind::Label, "LblMonitor", {4900, kTop + 3 * 465 + 120, 3600, kRow}), 4).caption = t_.Text(176);
  Control& monitor = InPage(Add(ControlKind::ComboBox, "CmbMonitor", {4900, kTop + 3 * 465 + 420, 3600, 315}), 4);
  monitor.toolTip = t_.PaddedText(179);
  monitor.onClick = [this] { CmbMonitor_Click(); };
}

void FrmConfiguratie::BuildTab5() {
  Control& info = InPage(Add(ControlKind::TextBox, "TxtInfo", {360, kTop, 5200, 3600}), 5);
  info.multiLine = true;
  info.locked = true;
  InPage(Add(ControlKind::PictureBox, "ImgFotoLogo", {5800, kTop, 2900, 3600}), 5);
}

void FrmConfiguratie::BuildButtons() {
  Add(ControlKind::Label, "LblGebruiker", {120, 150, width - 900, kRow});
  Add(ControlKind::PictureBox, "ImgTray", {width - 600, 0, 480, 480});
  Add(ControlKind::Label, "LblWaarheen", {120, kButtonsTop - 300, width - 240, kRow}).caption = t_.PaddedText(647);
  struct Def {
    const char* name;
    int16_t caption, tip;
    const char* fixedCaption;  // for a caption of its own, no numbered text
    int width;
    void (FrmConfiguratie::*click)();
  } defs[] = {{"CmdOpslaan", 608, 609, nullptr, 900, &FrmConfiguratie::CmdOpslaan_Click},
              {"CmdAnnuleer", 804, 220, nullptr, 1000, &FrmConfiguratie::CmdAnnuleer_Click},
              {"CmdEinde", 602, 603, nullptr, 900, &FrmConfiguratie::CmdEinde_Click},
              {"CmdGebruiker", 610, 611, nullptr, 1860, &FrmConfiguratie::CmdGebruiker_Click},
              {"CmdWijzigen", 604, 605, nullptr, 1680, &FrmConfiguratie::CmdWijzigen_Click},
              {"CmdTaal", 699, 700, nullptr, 900, &FrmConfiguratie::CmdTaal_Click},
              {"CmdInfo", 41, 0, nullptr, 900, &FrmConfiguratie::CmdInfo_Click},
              {"CmdHomePage", 0, 667, "Tovrek &Home Page", 1620, &FrmConfiguratie::CmdHomePage_Click},
              {"CmdHelp", 0, 228, "?", 450, &FrmConfiguratie::CmdHelp_Click}};
  // Each button as wide as its place, or as its caption needs (with room
  // for the button's edges) when a module's caption is longer.
  int x = 120;
  for (const Def& d : defs) {
    const std::string text = d.fixedCaption ? d.fixedCaption : t_.Text(d.caption);
    const int needed = t_.os.forms.CaptionWidth(text);
    const int w = needed > 0 ? std::max(d.width, needed + kButtonEdges) : d.width;
    Control& b = Add(ControlKind::CommandButton, d.name, {x, kButtonsTop, w, kButtonHeight});
    x += w + 60;
    b.caption = text;
    if (d.tip) b.toolTip = t_.PaddedText(d.tip);
    b.onClick = [this, click = d.click] { (this->*click)(); };
  }
  if (x - 60 + 120 > width) Widen(x - 60 + 120);
  (*this)("CmdAnnuleer").isCancel = true;
  (*this)("CmdOpslaan").enabled = false;
}

// Whether a control lies on the page of a tab, itself or inside a frame
// there; its frame (or null) in *frame.
bool FrmConfiguratie::OnPage(const Control& c, int tab, const Control** frame) const {
  *frame = nullptr;
  if (c.container == "TabPicOpties") return c.containerIndex == tab;
  const Control* outer = ContainerOf(c);
  if (!outer || outer->container != "TabPicOpties" || outer->containerIndex != tab) return false;
  *frame = outer;
  return true;
}

// A check box or option button on the page whose caption is longer than
// its place grows to hold it (its box and the gap after it included); what
// lies to the right of it on the page moves along, as far as needed, and a
// page that grows past its frame widens the form.
void FrmConfiguratie::FitPage(int tab) {
  for (auto& grown : Controls()) {
    const Control* frame = nullptr;
    if (grown->kind != ControlKind::CheckBox && grown->kind != ControlKind::OptionButton) continue;
    if (!OnPage(*grown, tab, &frame) || frame) continue;
    const int needed = t_.os.forms.CaptionWidth(grown->caption);
    if (needed <= 0 || needed + kCheckBoxRoom <= grown->bounds.width) continue;
    const int edge = grown->bounds.left + grown->bounds.width;
    grown->bounds.width = needed + kCheckBoxRoom;
    // The nearest control to the right keeps its gap; all there move alike.
    int nearest = -1;
    for (const auto& c : Controls())
      if (OnPage(*c, tab, &frame) && c->bounds.left >= edge && (nearest < 0 || c->bounds.left < nearest))
        nearest = c->bounds.left;
    if (nearest < 0) continue;
    const int shift = grown->bounds.left + grown->bounds.width + (nearest - edge) - nearest;
    if (shift <= 0) continue;
    for (auto& c : Controls()) {
      const bool moves = OnPage(*c, tab, &frame) && (frame ? frame->bounds.left >= edge : c->bounds.left >= edge);
      if (moves) c->bounds.left += shift;
    }
  }
  int right = 0;
  for (const auto& c : Controls()) {
    const Control* frame = nullptr;
    if (OnPage(*c, tab, &frame)) right = std::max(right, c->bounds.left + c->bounds.width);
  }
  const Control& page = (*this)("TabPicOpties", tab);
  const int pageRight = page.bounds.left + page.bounds.width - 120;
  if (right > pageRight) Widen(width + right - pageRight);
}

// A wider form: the tab strip, its pages and the lines across the form
// follow, the tray picture keeps to the right edge, the form stays centred.
void FrmConfiguratie::Widen(int newWidth) {
  const int grow = newWidth - width;
  width = newWidth;
  (*this)("TabCtl").bounds.width += grow;
  for (int tab = 1; tab <= 5; ++tab) (*this)("TabPicOpties", tab).bounds.width += grow;
  (*this)("LblGebruiker").bounds.width += grow;
  (*this)("LblWaarheen").bounds.width += grow;
  (*this)("ImgTray").bounds.left += grow;
  screenLeft = (ScreenSize(t_).x * t_.core.TwipsPerPixel - width) / 2;
}

}  // namespace tovrek
