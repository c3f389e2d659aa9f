/*
 * Builds a small dialog that lists language modules and hands back the path of the one picked.
 * Fill lists the folder and, when opened from the options, selects the module in use. SelectedPath
 * turns the list's selection into a path, and its empty result is how the click handlers know that
 * nothing is selected. CmdOK_Click and CmdAnnuleer_Click record the outcome and unload the form,
 * after which the caller reads Accepted and ChosenPath.
 */
#include "dialogs/language_chooser.h"

#include "core/paths.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

// Layout in twips.
constexpr int kMargin = 120;
constexpr int kListWidth = 4200;
constexpr int kListHeight = 2400;
constexpr int kButtonWidth = 1200;
constexpr int kButtonHeight = 375;
constexpr int kLabelHeight = 255;
constexpr int kGap = 90;
// The sizes add up from the parts: 120 + 4200 + 90 + 1200 + 120 = 5730 wide, and 120 + 255 + 90 +
// 2400 + 120 = 2985 high. A part that grows makes the form grow with it.
constexpr int kFormWidth = kMargin + kListWidth + kGap + kButtonWidth + kMargin;
constexpr int kFormHeight = kMargin + kLabelHeight + kGap + kListHeight + kMargin;

constexpr int kShowNormal = 1;

}  // namespace

LanguageChooser::LanguageChooser(Tovrek& t, LanguageMode mode)
    : Form("FrmBrowse", "", kFormWidth, kFormHeight), t_(t), mode_(mode) {
  // Only in this mode do captions come from the language texts. The other mode uses fixed English
  // words, so it can ask for a language without needing one.
  const bool loaded = mode == LanguageMode::FromOptions;
  caption = loaded ? t.Text(12) : "Tovrek - Choose language";
  const int buttonsLeft = kMargin + kListWidth + kGap;

  Add(ControlKind::Label, "LblFolder", {kMargin, kMargin, kListWidth, kLabelHeight});
  Control& list = Add(ControlKind::ListBox, "LstFiles", {kMargin, kMargin + kLabelHeight + kGap, kListWidth, kListHeight});
  list.onClick = [this] { LstFiles_Click(); };
  list.onDblClick = [this] { LstFiles_DblClick(); };

  const int top = kMargin + kLabelHeight + kGap;
  Control& ok = Add(ControlKind::CommandButton, "CmdOK", {buttonsLeft, top, kButtonWidth, kButtonHeight});
  ok.caption = loaded ? t.Text(301) : "OK";
  ok.isDefault = true;
  ok.enabled = false;  // until a module is chosen
  ok.onClick = [this] { CmdOK_Click(); };

  Control& cancel = Add(ControlKind::CommandButton, "CmdAnnuleer",
                        {buttonsLeft, top + kButtonHeight + kGap, kButtonWidth, kButtonHeight});
  cancel.caption = loaded ? t.Text(302) : "Cancel";
  cancel.isCancel = true;
  cancel.onClick = [this] { CmdAnnuleer_Click(); };

  // Leaves room for the two buttons above: 465 + 2 * (375 + 90) + 90 = 1485.
  const int frameTop = top + 2 * (kButtonHeight + kGap) + kGap;
  Control& frame = Add(ControlKind::Frame, "FraExtra", {buttonsLeft, frameTop, kButtonWidth, kButtonHeight + 2 * kGap + 120});
  frame.visible = loaded;
  // Its place is counted from the form, like the frame's own, although the frame is its container.
  // The index 0 is part of its name, so it is looked up as ("CmdBewerken", 0).
  Control& edit = Add(ControlKind::CommandButton, "CmdBewerken",
                      {buttonsLeft + 60, frameTop + 180, kButtonWidth - 120, kButtonHeight}, 0);
  edit.container = "FraExtra";
  edit.visible = loaded;
  edit.enabled = false;
  if (loaded) {
    edit.caption = t.Text(318);
    edit.toolTip = t.PaddedText(319);
  }
  edit.onClick = [this] { CmdBewerken_Click(); };
}

void LanguageChooser::Fill() {
  folder_ = JoinPath(t_.core.AppFolder, kLanguageFolder);
  Control& list = (*this)("LstFiles");
  list.list.clear();
  // The old selection would point into a list that no longer exists.
  list.listIndex = -1;
  for (const auto& e : t_.os.files.List(folder_, kLanguagePattern))
    if (!e.isFolder) list.list.push_back(e.name);
  (*this)("LblFolder").caption = folder_;

  if (mode_ != LanguageMode::FromOptions || t_.language.File().empty()) return;
  // Preselect the module in use, in its own folder.
  const std::string current = t_.language.File();
  const std::string currentFolder = ParentFolder(current);
  // The module in use may lie outside the standard folder. Its own folder is then listed instead,
  // and folder_ must change with the list because SelectedPath joins the two. Names are compared
  // without regard to case, as Windows does.
  if (!EqualsNoCase(currentFolder, folder_)) {
    folder_ = currentFolder;
    list.list.clear();
    for (const auto& e : t_.os.files.List(folder_, kLanguagePattern))
      if (!e.isFolder) list.list.push_back(e.name);
    (*this)("LblFolder").caption = folder_;
  }
  for (size_t i = 0; i < list.list.size(); ++i)
    if (EqualsNoCase(list.list[i], FileNamePart(current))) list.listIndex = static_cast<int>(i);
  // Setting listIndex here does not go through a click, so the handler is called to bring the
  // buttons in line. If the module was not found, listIndex is still -1 and they go off.
  LstFiles_Click();
}

void LanguageChooser::Load() { t_.bar.DialogUsed = dialog_used::Dialog; }

std::string LanguageChooser::SelectedPath() {
  const Control& list = (*this)("LstFiles");
  // Both ends are checked, so an empty list or no selection gives an empty path.
  if (list.listIndex < 0 || list.listIndex >= static_cast<int>(list.list.size())) return {};
  return JoinPath(folder_, list.list[static_cast<size_t>(list.listIndex)]);
}

void LanguageChooser::LstFiles_Click() {
  const bool chosen = !SelectedPath().empty();
  (*this)("CmdOK").enabled = chosen;
  (*this)("CmdBewerken", 0).enabled = chosen;
}

void LanguageChooser::LstFiles_DblClick() {
  if (!SelectedPath().empty()) CmdOK_Click();
}

void LanguageChooser::CmdOK_Click() {
  // The path is kept in a member before Unload, since the caller asks for it after the form has
  // closed. The check covers calls made while nothing is selected.
  chosenPath_ = SelectedPath();
  if (chosenPath_.empty()) return;
  accepted_ = true;
  Unload();
}

void LanguageChooser::CmdAnnuleer_Click() {
  accepted_ = false;
  Unload();
}

void LanguageChooser::CmdBewerken_Click() {
  const std::string path = SelectedPath();
  // The quotes keep a path with spaces together as one argument.
  if (!path.empty()) t_.os.shell.Execute("Open", "Notepad.exe", "\"" + path + "\"", "", kShowNormal);
}

}  // namespace tovrek
