#include "core/language_choice.h"

#include "bar/bar_show.h"
#include "bar/tray_icon.h"
#include "core/paths.h"
#include "core/text_file.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "core/unload_forms.h"
#include "dialogs/language_chooser.h"

namespace tovrek {

namespace {

constexpr const char* kNoModuleMessage = "No Language module loaded; can't continue!";

bool StoredModuleAvailable(Tovrek& t) {
  const std::string choice = JoinPath(t.core.AppFolder, kLanguageChoiceFile);
  std::string content;
  if (t.os.files.Exists(choice) && ReadTextFile(t.os.files, choice, content)) {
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

}  // namespace

bool ChooseLanguage(Tovrek& t, LanguageMode mode) {
  if (mode == LanguageMode::AtStart && StoredModuleAvailable(t)) return true;

  LanguageChooser chooser(t, mode);
  chooser.Fill();
  RegisterDialog(t, DialogKind::Browser, &chooser);
  t.os.forms.ShowModal(chooser);
  ForgetDialog(t, DialogKind::Browser);

  if (!chooser.Accepted()) {
    if (mode == LanguageMode::FromOptions) return true;
    t.os.boxes.Show(kNoModuleMessage, "Tovrek", BoxIcon::Error, BoxButtons::Ok);
    UnloadForms(t, UnloadWhich::AllDialogs);
    t.core.Ending = true;
    t.os.windows.DestroyMainWindows();
    t.os.system.EndProcess();
    return false;
  }

  t.language.SetFile(chooser.ChosenPath());
  t.os.files.WriteAll(JoinPath(t.core.AppFolder, kLanguageChoiceFile), t.language.File() + "\r\n");
  t.os.shell.TrayModify(TrayTip(t));
  BringToFront(t, t.os.barWindows.Ref(BarWindow::FrmTovrek), front_mode::Topmost);
  return true;
}

}  // namespace tovrek
