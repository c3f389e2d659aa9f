// The mouse pointers the program's dialogs give their controls when they
// first come up: the program's pointer for buttons (or the cursor chosen
// in the options, or the system's when the Windows pointer is asked for),
// and a pen, a check mark and an option mark for text boxes, check boxes
// and option buttons unless the Windows pointer is asked for.
#pragma once

#include "platform/window_ref.h"
#include "widgets/form_model.h"

namespace tovrek {

class Tovrek;

struct DialogPointers {
  Pointer program = Pointer::Own;
  Pointer pen = Pointer::Own;
  Pointer check = Pointer::Own;
  Pointer option = Pointer::Own;

  // The pointer a control of this kind takes; buttons and scroll bars the
  // program's, combo and list boxes their own.
  Pointer ForKind(ControlKind kind) const;
};

// Sets the window's class cursor as SetPointer does and says which pointer
// each kind of control takes.
DialogPointers PointersFor(Tovrek& t, WindowRef window);

}  // namespace tovrek
