#include "bar/item_editor.h"

namespace tovrek {

// Nothing to do until this subsystem is built.
void OpenItemEditor(Tovrek& t) { (void)t; }

}  // namespace tovrek
