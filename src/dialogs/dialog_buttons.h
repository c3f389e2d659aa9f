// The row of OK, Cancel and "?" buttons the small prompts share: OK and
// Cancel from the left, "?" against the right margin, in twips.
#pragma once

#include <functional>

namespace tovrek {

class Form;
class Tovrek;

struct ButtonRow {
  int left;         // OK's left edge; Cancel follows after `gap`
  int top;
  int width;        // of OK and Cancel
  int height;
  int gap;
  int helpRight;    // the "?" button's right edge
  int helpWidth;
};

struct ButtonActions {
  std::function<void()> ok, cancel, help;
};

// Adds "CmdOK" (text 703, the default button), "CmdAnnuleer" (text 706,
// the cancel button) and "CmdHelp" ("?", tool tip 228).
void AddOkCancelHelp(Form& form, Tovrek& t, const ButtonRow& row, ButtonActions actions);

}  // namespace tovrek
