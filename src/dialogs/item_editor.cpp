/*
 * Runs the item editor as one modal session and passes drops to it. Polling stops before the form
 * is built and starts again on the last line, so an early return between the two would leave it
 * stopped. The editor is registered only around ShowModal, and DropOnEditor does nothing when no
 * editor is open.
 */
#include "dialogs/item_editor.h"

#include "bar/bar_geometry.h"
#include "bar/bar_show.h"
#include "core/poll_timer.h"
#include "core/tovrek.h"
#include "core/unload_forms.h"
#include "dialogs/item_editor_form.h"
#include "dialogs/options_dialog.h"

namespace tovrek {

void OpenItemEditor(Tovrek& t) {
  StopPollTimer(t);
  t.os.barWindows.Hide(BarWindow::FrmTray);
  if (t.CurrentItem < 1 || t.CurrentItem > t.items.SlotCount()) t.CurrentItem = 1;
  t.bar.SlotMode = slot_mode::Dialog;
  t.bar.OLEDropMode = 1;
  t.geometry.ShownByItemDialog = 20;
  bool options = false;
  {
    FrmItemsWijzigen editor(t);
    editor.Loading = false;
    RegisterDialog(t, DialogKind::ItemEditor, &editor);
    t.os.forms.ShowModal(editor);
    t.os.dropTargets.RevokeForm(editor);
    ForgetDialog(t, DialogKind::ItemEditor);
    // Read inside the block, because the editor is destroyed at the closing brace.
    options = editor.OptionsChosen();
  }
  UnloadForms(t, UnloadWhich::AllDialogs);
  t.drop.EditorNewItem = false;
  t.bar.SlotMode = slot_mode::Off;
  t.bar.BarShown = false;
  if (options) {
    ShowOptionsDialog(t);
  } else {
    t.bar.PauseAfterDialog = 2;
    const int bar = t.items.BarOfSlot(t.CurrentItem);
    if (bar >= 1) {
      ControleerAantalItems(t, bar);
      WaardenForceFocus(t, bar);
      Zichtbaar(t);
    }
  }
  StartPollTimer(t);
}

void DropOnEditor(Tovrek& t, const DropData& data) {
  Form* open = t.openDialogs[static_cast<size_t>(DialogKind::ItemEditor)];
  if (open) static_cast<FrmItemsWijzigen*>(open)->TakeDrop(data);
}

}  // namespace tovrek
