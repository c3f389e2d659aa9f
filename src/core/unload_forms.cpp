/*
 * Closes dialogs through the slots of openDialogs, one for each DialogKind, and at the end of the
 * program destroys the main windows and deletes the menu record file. RegisterDialog fills a slot
 * and ForgetDialog empties it without closing anything.
 */
#include "core/unload_forms.h"

#include "bar/splash.h"
#include "core/paths.h"
#include "core/tovrek.h"
#include "widgets/form_model.h"

namespace tovrek {

namespace {

void CloseDialog(Tovrek& t, DialogKind kind) {
  Form*& slot = t.openDialogs[static_cast<size_t>(kind)];
  if (!slot) return;  // a dialog that is not on show is skipped
  Form* form = slot;
  // The slot is emptied before Unload, so that a nested request to close the same dialog finds
  // nothing and does not unload it twice.
  slot = nullptr;
  form->Unload();
  t.os.forms.Close(*form);
}

void CloseEverything(Tovrek& t) {
  t.os.windows.DestroyMainWindows();
  // Files are opened and closed within each operation; none stays open.
  t.os.files.Delete(JoinPath(t.core.AppFolder, kMenuRecordFile));
}

}  // namespace

void RegisterDialog(Tovrek& t, DialogKind kind, Form* form) { t.openDialogs[static_cast<size_t>(kind)] = form; }

void ForgetDialog(Tovrek& t, DialogKind kind) { t.openDialogs[static_cast<size_t>(kind)] = nullptr; }

void UnloadForms(Tovrek& t, UnloadWhich which) {
  switch (which) {
    case UnloadWhich::AllDialogs:
      for (size_t k = 0; k < static_cast<size_t>(DialogKind::Count); ++k) CloseDialog(t, static_cast<DialogKind>(k));
      CloseSplash(t);
      break;
    case UnloadWhich::StartLogo:
      CloseDialog(t, DialogKind::StartLogo);
      CloseSplash(t);
      break;
    case UnloadWhich::ParametersPrompt: CloseDialog(t, DialogKind::ParametersPrompt); break;
    case UnloadWhich::Users: CloseDialog(t, DialogKind::Users); break;
    // Does not visit the dialog slots; that is the work of AllDialogs.
    case UnloadWhich::EndOfProgram: CloseEverything(t); break;
  }
}

}  // namespace tovrek
