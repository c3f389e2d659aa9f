#include "dialogs/options_dialog.h"

#include <algorithm>

#include "actions/help_pages.h"
#include "actions/shortcut_files.h"
#include "bar/bar_show.h"
#include "core/paths.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "core/unload_forms.h"
#include "core/windows_startup_folder.h"
#include "dialogs/dialog_pointers.h"
#include "dialogs/file_browser.h"
#include "dialogs/monitor_choice.h"
#include "dialogs/number_boxes.h"
#include "dialogs/options_settings.h"
#include "platform/drawing.h"
#include "platform/shell.h"
#include "store/options_file.h"
#include "store/options_repack.h"
#include "tovrek_version.h"

namespace tovrek {

namespace {

constexpr const char* kLogoText = "Logo.ini";
constexpr const char* kLogoPicture = "Logo.sys";
constexpr int kLogoDrop = 30;  // twips the logo sits below the centre of its place
// The most text the information box takes: an edit control's own limit
// unless it is told otherwise. Only so much of Logo.ini is read, however
// long the file.
constexpr size_t kLogoTextLimit = 32767;
constexpr int kTabCount = kOptionsTabTopics;

// "Version " and the number of the build's project version.
std::string VersionLine(Tovrek& t) { return t.Text(192) + " " + TOVREK_VERSION; }

// Settings from the controls, on top of the settings in memory.
Options TakeSettings(FrmConfiguratie& f, const Options& now) {
  Options s = now;
  for (const CheckSetting& c : kCheckSettings) StoreCheckValue(c, f(c.name, c.index).value, s);
  for (int k = 1; k <= 5; ++k)
    if (f("OptAnimatie", k).value) s.Animatie = static_cast<uint8_t>(k);
  for (int i = 0; i < kNumberBoxCount; ++i)
    StoreNumberSetting(i, CorrectNumberBox(kNumberBoxes[i], f(kNumberBoxes[i].name).text).value, s);
  s.Monitor = static_cast<uint8_t>(f.ChosenMonitor());
  return s;
}

// The text of Logo.ini as far as the box takes it; of a longer file, only
// its whole lines within the limit when there are any.
std::string ShownPart(std::string content) {
  if (content.size() <= kLogoTextLimit) return content;
  content.resize(kLogoTextLimit);
  const size_t lineEnd = content.find_last_of('\n');
  if (lineEnd != std::string::npos) content.resize(lineEnd + 1);
  return content;
}

}  // namespace

void FrmConfiguratie::Load() {
  t_.bar.DialogUsed = dialog_used::Dialog;
  ++loading_;
  FillOptionsControls();
  ShowTab(t_.core.LastOptionsTab >= 1 && t_.core.LastOptionsTab <= kTabCount ? t_.core.LastOptionsTab : 1);
  std::string info = t_.Text(14) + "\r\n" + t_.Text(15) + "\r\n\r\n" + t_.Text(16) + "\r\n\r\n" + VersionLine(t_);
  const std::string logo = JoinPath(t_.paths.UserFolder, kLogoText);
  std::string content;
  // Logo.ini is a text of the user's, in the ANSI code page or UTF-8 with the mark.
  TextEncoding encoding = TextEncoding::Ansi;
  if (t_.os.files.ReadStart(logo, kLogoTextLimit + 1, content))
    info = t_.text.Decode(ShownPart(content), false, encoding);
  (*this)("TxtInfo").text = info;
  LoadLogoPicture();
  (*this)("CmdScherm", 1).enabled = t_.os.displaySettings.ScreenSaverActive();
  (*this)("CmdScherm", 2).enabled = t_.options.Frequenties != 0;
  Control& user = (*this)("LblGebruiker");
  user.caption = " *" + t_.PaddedText(129) + t_.paths.UserName + " (" + t_.paths.GroupName + ") * ";
  user.bounds.left = std::max(0, (width - 90 * static_cast<int>(user.caption.size())) / 2);
  user.bounds.width = std::min(width - user.bounds.left, 90 * static_cast<int>(user.caption.size()) + 240);
  RenewProgramTips();
  --loading_;
}

void FrmConfiguratie::Activate() {
  UpdateDisplayTab(0);
  // The first activation may bring the bar up first; later ones only
  // bring the dialog forward.
  const WindowRef window = t_.os.forms.WindowOf(*this);
  BringToFront(t_, window, activations_ == 0 ? t_.options.Focus1 : 2);
  // The count goes up at every activation, but only the first one gets past this line. The
  // pointers and the starting focus are thus set once and don't disturb the user on return.
  if (activations_++ > 0) return;
  UnloadForms(t_, UnloadWhich::StartLogo);
  // The program's pointer on the buttons and scroll bars, a pen on the text
  // boxes, check and option marks on the check boxes and option buttons.
  const DialogPointers pointers = PointersFor(t_, window);
  // Goes by the kind of control, so a control added to the form later gets its pointer without a
  // change here.
  for (const auto& c : Controls()) c->pointer = pointers.ForKind(c->kind);
  SetFocus((*this)("CmdAnnuleer"));
}

void FrmConfiguratie::FillOptionsControls() {
  ++loading_;
  const Options& o = t_.options;
  for (const CheckSetting& c : kCheckSettings) (*this)(c.name, c.index).value = CheckValueOf(c, o);
  for (int k = 1; k <= 5; ++k) (*this)("OptAnimatie", k).value = o.Animatie == k ? 1 : 0;
  for (int i = 0; i < kNumberBoxCount; ++i) {
    const NumberBox& nb = kNumberBoxes[i];
    const int value = NumberSettingOf(i, o);
    (*this)(nb.name).text = std::to_string(value);
    (*this)("HScroll", i).value = std::clamp(value, nb.minimum, nb.maximum);
  }
  ShowTrayPicture(o.TrayIcoon);
  FillStartupControls();
  FillMonitorBox();
  UpdateDependents();
  --loading_;
}

// Unticked while the start-up shortcut is there, with its arguments.
void FrmConfiguratie::FillStartupControls() {
  const std::string link = JoinPath(WindowsStartupFolder(t_), kStartupShortcut);
  Control& param = (*this)("TxtParam");
  if (t_.os.files.Exists(link)) {
    (*this)("ChkOpstarten").value = 0;
    ShellLink read;
    // A shortcut that can't be read still counts as present: the box stays unticked and only the
    // arguments are left empty.
    param.text = ReadShortcut(t_, link, read) ? read.arguments : std::string();
  } else {
    (*this)("ChkOpstarten").value = 1;
    param.text.clear();
  }
}

// The controls whose state follows another control, both ways.
void FrmConfiguratie::UpdateDependents() {
  (*this)("CmdMuiswijzer").enabled = (*this)("ChkWindowsStandaardCursor").value == 0;
  (*this)("CmdPopup").enabled = (*this)("ChkMenus", 1).value == 0;
  const bool animation = (*this)("ChkAnimatie", 0).value != 0;
  for (const char* name : {"TxtAnimatie", "LblAnimatie"}) (*this)(name).enabled = animation;
  (*this)("HScroll", 0).enabled = animation;
  for (int k = 1; k <= 5; ++k) (*this)("OptAnimatie", k).enabled = animation;
  // This box works the other way round from the animation box: the interval can be set while it is
  // not ticked. Scroll bar 10 belongs to TxtHerstartInterval, as 0 does to TxtAnimatie.
  const bool restarts = (*this)("ChkReload").value == 0;
  for (const char* name : {"TxtHerstartInterval", "LblHerstartInterval"}) (*this)(name).enabled = restarts;
  (*this)("HScroll", 10).enabled = restarts;
  const bool startsWithWindows = (*this)("ChkOpstarten").value == 0;
  (*this)("TxtParam").enabled = startsWithWindows;
  (*this)("FrmParam").enabled = startsWithWindows;
}

void FrmConfiguratie::RenewProgramTips() {
  for (int k = 0; k < 3; ++k) {
    // A place without a program shows a standard text, otherwise the tip is the program itself. It
    // has to be called again whenever ProgHerstart changes.
    const std::string& program = t_.options.ProgHerstart[static_cast<size_t>(k)];
    (*this)("CmdProgHerstart", k).toolTip = program.empty() ? t_.PaddedText(694) : " " + program + " ";
  }
}

// A picture box repaints when its caption changes.
void FrmConfiguratie::ShowTrayPicture(int value) {
  trayPicture_ = value;
  (*this)("ImgTray").caption = std::to_string(value);
}

// Logo.sys in the user's folder, any picture the loader reads, takes the
// built-in picture's place at its own size, centred in the place the
// built-in one has. A file that is not a picture keeps the built-in one.
void FrmConfiguratie::LoadLogoPicture() {
  const std::string path = JoinPath(t_.paths.UserFolder, kLogoPicture);
  // Assigned before the check, so a failed load leaves logo_ empty, and PictureIcon then supplies
  // the program's icon.
  logo_ = t_.os.graphics.LoadPicture(path);
  Control& box = (*this)("ImgFotoLogo");
  if (!logo_) return;
  // A copy, because the bounds of the box are changed below while the old place is still needed
  // for the centring.
  const Bounds place = box.bounds;
  // 15 twips a pixel is the value at 96 dots per inch, used when the real one is not known.
  const int twips = t_.core.TwipsPerPixel > 0 ? t_.core.TwipsPerPixel : 15;
  box.bounds.width = logo_->Width() * twips;
  box.bounds.height = logo_->Height() * twips;
  // A logo of 100 pixels at 15 twips is 1500 wide. In a place 2100 wide it moves 300 to the right.
  // A logo larger than the place gives a negative shift and so sticks out evenly on both sides.
  box.bounds.left = place.left + (place.width - box.bounds.width) / 2;
  box.bounds.top = place.top + (place.height - box.bounds.height) / 2 + kLogoDrop;
  // Set last, so the repaint it causes already finds the new picture and bounds.
  box.caption = "Logo.sys";
}

// The tray picture beside the tabs: the bar window's icon for 0, else the
// four other pictures of the first set (disabled, down, drag, mouse).
const Icon* FrmConfiguratie::PictureIcon(const Control& box) const {
  // The logo box gets either an icon from here or a picture from PicturePicture, never both,
  // depending on whether logo_ is loaded.
  if (box.name == "ImgFotoLogo") return logo_ ? nullptr : t_.os.graphics.ProgramIcon();
  if (box.name != "ImgTray") return nullptr;
  static constexpr TrayImage kPictures[] = {TrayImage::Program, TrayImage::A4, TrayImage::A5, TrayImage::A2,
                                            TrayImage::A3};
  // The value comes straight from the options when the dialog is filled, so it is held to the
  // table's five entries here.
  const int n = std::clamp(trayPicture_, 0, 4);
  return t_.os.graphics.TrayPicture(kPictures[n]);
}

const Picture* FrmConfiguratie::PicturePicture(const Control& box) const {
  return box.name == "ImgFotoLogo" ? logo_.get() : nullptr;
}

// The monitors as they are attached now, the setting's own selected.
void FrmConfiguratie::FillMonitorBox() {
  Control& box = (*this)("CmbMonitor");
  box.list.clear();
  monitorChoices_.clear();
  for (const MonitorEntry& e : MonitorEntries(t_, t_.options.Monitor)) {
    box.list.push_back(e.caption);
    if (e.choice == t_.options.Monitor) box.listIndex = static_cast<int>(monitorChoices_.size());
    monitorChoices_.push_back(e.choice);
  }
}

int FrmConfiguratie::ChosenMonitor() const {
  const Control* box = Find("CmbMonitor");
  const int index = box ? box->listIndex : -1;
  if (index < 0 || static_cast<size_t>(index) >= monitorChoices_.size()) return t_.options.Monitor;
  return monitorChoices_[static_cast<size_t>(index)];
}

void FrmConfiguratie::CmbMonitor_Click() {
  if (Loading()) return;
  Changed();
}

void FrmConfiguratie::Changed() { (*this)("CmdOpslaan").enabled = true; }

void FrmConfiguratie::ShowTab(int tab) {
  // Tabs count from 1 and listIndex from 0, so tab 3 is entry 2. The number is also remembered for
  // the next opening and for CmdHelp_Click, which picks its help page by it.
  for (int k = 1; k <= kTabCount; ++k) (*this)("TabPicOpties", k).visible = k == tab;
  (*this)("TabCtl").listIndex = tab - 1;
  t_.core.LastOptionsTab = tab;
}

void FrmConfiguratie::TabCtl_Click() {
  const int tab = (*this)("TabCtl").listIndex + 1;
  // With no tab selected, listIndex is -1 and the sum 0, which is ignored.
  if (tab >= 1 && tab <= kTabCount) ShowTab(tab);
}

void FrmConfiguratie::NumberBox_Change(int index) {
  if (Loading() || index < 0 || index >= kNumberBoxCount) return;
  const NumberBox& nb = kNumberBoxes[index];
  Control& box = (*this)(nb.name);
  const NumberBoxValue v = CorrectNumberBox(nb, box.text);
  // Text that is already right is left alone. "007" is rewritten as "7", and an empty TxtFocus as
  // "1".
  if (box.text != v.text) box.text = v.text;
  // A 0 in a box such as TxtHoek leaves the scroll bar where it was, so its last position is not
  // lost.
  if (v.movesScroll) (*this)("HScroll", index).value = v.value;
  if (index == NumberBoxIndex("TxtTrayIcoon")) ShowTrayPicture(v.value);
  Changed();
}

void FrmConfiguratie::HScroll_Change(int index) {
  if (Loading() || index < 0 || index >= kNumberBoxCount) return;
  (*this)(kNumberBoxes[index].name).text = std::to_string((*this)("HScroll", index).value);
  // Takes the same road as typing, so the range, the tray picture and the unsaved mark are dealt
  // with in one place.
  NumberBox_Change(index);
}

void FrmConfiguratie::Check_Click(const std::string& name, int index) {
  (void)name, (void)index;
  if (Loading()) return;
  // Any check box may govern other controls, so they are all worked out again, whichever was
  // clicked.
  UpdateDependents();
  Changed();
}

void FrmConfiguratie::Option_Click() {
  if (!Loading()) Changed();
}

void FrmConfiguratie::TxtParam_Change() {
  if (!Loading()) Changed();
}

void FrmConfiguratie::CmdOpslaan_Click() {
  OptionsDialogSave save;
  save.slotCountAtOpen = slotCountAtOpen_;
  save.maxText = (*this)("TxtMax").text;
  save.settings = TakeSettings(*this, t_.options);
  save.noStartWithWindows = (*this)("ChkOpstarten").value == 1;
  save.startupArguments = (*this)("TxtParam").text;
  // When the save does not go through, the button stays enabled and the typed values stay in the
  // controls. AskSaveChanges relies on that to see that the dialog must remain open.
  if (SaveOptionsDialog(t_, save) != SaveOutcome::Saved) return;
  // The next save in the same dialog has to compare with the present number of slots, not with the
  // number at opening.
  slotCountAtOpen_ = t_.items.SlotCount();
  // The controls are filled again from the settings in memory, so they show what was really kept.
  FillOptionsControls();
  RenewProgramTips();
  (*this)("CmdOpslaan").enabled = false;
}

bool FrmConfiguratie::AskSaveChanges() {
  const BoxAnswer a = t_.os.boxes.Show(t_.Text(251), t_.Text(999), BoxIcon::Question, BoxButtons::YesNoCancel);
  if (a == BoxAnswer::Cancel) return false;
  if (a == BoxAnswer::Yes) {
    CmdOpslaan_Click();
    return !(*this)("CmdOpslaan").enabled;  // a save that was itself cancelled stays here
  }
  // The refill takes its values from t_.options, so this call has to come before it.
  // CmdProgHerstart_Click changes those options directly, which means that dropping edits takes
  // more than resetting the controls.
  LeesTovrek(t_);
  FillOptionsControls();
  RenewProgramTips();
  (*this)("CmdOpslaan").enabled = false;
  return true;
}

// Without unsaved changes the question is skipped. True means that the dialog may close.
bool FrmConfiguratie::ReadyToLeave() { return !(*this)("CmdOpslaan").enabled || AskSaveChanges(); }

void FrmConfiguratie::CmdHelp_Click() {
  const int tab = std::clamp(t_.core.LastOptionsTab, 1, kTabCount);
  ShowHelp(t_, help_topic::OptionsTabs[tab - 1]);
}

void FrmConfiguratie::CmdInfo_Click() {
  t_.os.boxes.Show(t_.Text(14) + "\r\n" + t_.Text(15) + "\r\n\r\n" + VersionLine(t_), t_.Text(999),
                   BoxIcon::Information, BoxButtons::Ok);
}

void FrmConfiguratie::CmdProgHerstart_Click(int k) {
  if (k < 0 || k > 2) return;
  // A reference into the options in memory, so the choice takes effect there at once. TakeSettings
  // starts from those options and carries it into the next save.
  std::string& program = t_.options.ProgHerstart[static_cast<size_t>(k)];
  BrowseRequest r;
  r.mode = browse_mode::ShutDownProgram;
  r.start = program;
  r.bar = BarWhileBrowsing::Disabled;
  const BrowseAnswer a = Browse(t_, r);
  // There are three outcomes: no program wanted empties the entry, a chosen one replaces it, and
  // with neither the entry stays as it was.
  if (a.noProgram)
    program.clear();
  else if (a.chosen)
    program = a.selection;
  Changed();
  RenewProgramTips();
}

}  // namespace tovrek
