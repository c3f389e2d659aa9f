#include "core/language_choice.h"

#include "bar/bar_show.h"
#include "bar/tray_icon.h"
#include "core/paths.h"
#include "core/text_file.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "core/unload_forms.h"
#include "dialogs/file_browser.h"
#include "dialogs/file_browser_layout.h"

namespace tovrek {

namespace {

constexpr const char* kNoModuleMessage = "No Language module loaded; can't continue!";
// The first-start chooser's help: before a module is chosen there are no
// numbered texts, and the help pages open from the options dialog later.
constexpr const char* kFirstChoiceHelp =
    "Tovrek shows its captions and messages in the language of a language module.\r\n\r\n"
    "Click the module of your language in the list on the right (TovrekEnglish.mnu for English, "
    "TovrekGerman.mnu for German), then click OK. Tovrek remembers the choice; the Language button "
    "of its options dialog changes it later.\r\n\r\n"
    "Cancel ends Tovrek without a language.";

bool StoredModuleAvailable(Tovrek& t) {
  const std::string choice = JoinPath(t.core.AppFolder, kLanguageChoiceFile);
  std::string content;
  if (t.os.files.Exists(choice) && t.text.Read(choice, content)) {
    const std::string path = Trim(FirstLine(content));
    // A device name (COM1, say) exists too, and would open the device.
    if (!path.empty() && !PathHasReservedName(path) && t.os.files.Exists(path) && !t.os.files.IsFolder(path)) {
      t.language.SetFile(path);
      return true;
    }
  }
  t.language.SetFile("");
  return false;
}

// The browser in its language mode: the modules of the Language folder, or,
// from the options dialog, the module in use preselected, with a button
// that opens the chosen one in Notepad. True when a module was chosen.
bool ShowLanguageBrowser(Tovrek& t, FrmBladeren& b, LanguageMode mode, std::string& chosen) {
  using namespace browser_layout;
  const bool fromOptions = mode == LanguageMode::FromOptions;
  BrowseRequest r;
  r.mode = browse_mode::Language;
  r.pattern = kLanguagePattern;
  r.caption = fromOptions ? t.Text(12) : "Tovrek - Choose language";
  r.start = fromOptions && !t.language.File().empty() ? t.language.File()
                                                       : JoinPath(t.core.AppFolder, kLanguageFolder) + "\\";
  SetUpBrowser(t, b, r);
  if (!fromOptions)
    b.onHelp = [&t] { t.os.boxes.Show(kFirstChoiceHelp, "Tovrek", BoxIcon::Information, BoxButtons::Ok); };
  Control& edit = b("CmdBewerken", 0);
  edit.visible = fromOptions;
  edit.bounds = {kRightLeft, ButtonTop(3), kButtonWidth, kButtonHeight};
  if (fromOptions) {
    edit.caption = t.Text(318);
    edit.toolTip = t.PaddedText(319);
  }
  RunBrowser(t, b);
  if (b.End() != BrowseEnd::Ok) return false;
  chosen = Trim(b.Selection());
  return !chosen.empty() && t.os.files.Exists(chosen) && !t.os.files.IsFolder(chosen);
}

}  // namespace

bool ChooseLanguage(Tovrek& t, LanguageMode mode) {
  if (mode == LanguageMode::AtStart && StoredModuleAvailable(t)) return true;

  FrmBladeren chooser(t);
  std::string chosen;
  if (!ShowLanguageBrowser(t, chooser, mode, chosen)) {
    if (mode == LanguageMode::FromOptions) return true;
    t.os.boxes.Show(kNoModuleMessage, "Tovrek", BoxIcon::Error, BoxButtons::Ok);
    UnloadForms(t, UnloadWhich::AllDialogs);
    t.core.Ending = true;
    t.os.windows.DestroyMainWindows();
    t.os.system.EndProcess();
    return false;
  }

  t.language.SetFile(chosen);
  t.text.Write(JoinPath(t.core.AppFolder, kLanguageChoiceFile), t.language.File() + "\r\n");
  t.os.shell.TrayModify(TrayTip(t));
  BringToFront(t, t.os.barWindows.Ref(BarWindow::FrmTovrek), front_mode::Topmost);
  return true;
}

}  // namespace tovrek
