#include "dialogs/options_dialog.h"

namespace tovrek {

// The options dialog is not built yet: nothing is shown.
void ShowOptionsDialog(Tovrek& t) { (void)t; }

}  // namespace tovrek
