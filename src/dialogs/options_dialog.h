// The options dialog.
#pragma once

namespace tovrek {

class Tovrek;

// Shows the options dialog modally, with the poll timer off, and opens it
// again while the dialog asks to return to it.
void ShowOptionsDialog(Tovrek& t);

}  // namespace tovrek
