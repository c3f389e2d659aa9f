/*
 * Chooses the pointers of a dialog in two independent steps: the result of SetPointer decides the
 * one for buttons and scroll bars, and the Windows pointer option decides the pen, check and
 * option marks.
 */
#include "dialogs/dialog_pointers.h"

#include "bar/bar_show.h"
#include "core/tovrek.h"

namespace tovrek {

Pointer DialogPointers::ForKind(ControlKind kind) const {
  switch (kind) {
    case ControlKind::CommandButton:
    case ControlKind::ScrollBar: return program;
    case ControlKind::TextBox: return pen;
    case ControlKind::CheckBox: return check;
    case ControlKind::OptionButton: return option;
    default: return Pointer::Own;
  }
}

DialogPointers PointersFor(Tovrek& t, WindowRef window) {
  DialogPointers p;
  switch (SetPointer(t, window)) {
    case ControlPointer::Default: p.program = Pointer::Own; break;
    case ControlPointer::Custom: p.program = Pointer::FormClass; break;
    case ControlPointer::ProgramIcon: p.program = Pointer::Program; break;
  }
  // When the option is not 0 these three keep their default, Pointer::Own.
  if (t.options.WindowsStandaardCursor == 0) {
    p.pen = Pointer::Pen;
    p.check = Pointer::Check;
    p.option = Pointer::Option;
  }
  return p;
}

}  // namespace tovrek
