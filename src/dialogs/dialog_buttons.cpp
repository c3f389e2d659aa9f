/*
 * Adds the three buttons to a form from one set of measures and hands each its action, which the
 * row then owns through the moved functions.
 */
#include "dialogs/dialog_buttons.h"

#include <utility>

#include "core/tovrek.h"
#include "widgets/form_model.h"

namespace tovrek {

void AddOkCancelHelp(Form& form, Tovrek& t, const ButtonRow& row, ButtonActions actions) {
  Control& ok = form.Add(ControlKind::CommandButton, "CmdOK", {row.left, row.top, row.width, row.height});
  ok.caption = t.Text(703);
  ok.isDefault = true;
  ok.onClick = std::move(actions.ok);

  Control& cancel = form.Add(ControlKind::CommandButton, "CmdAnnuleer",
                             {row.left + row.width + row.gap, row.top, row.width, row.height});
  cancel.caption = t.Text(706);
  cancel.isCancel = true;
  cancel.onClick = std::move(actions.cancel);

  // Placed from its right edge: helpRight 4000 and helpWidth 300 put its left edge at 3700,
  // whatever the width of OK and Cancel.
  Control& help = form.Add(ControlKind::CommandButton, "CmdHelp",
                           {row.helpRight - row.helpWidth, row.top, row.helpWidth, row.height});
  help.caption = "?";
  help.toolTip = t.PaddedText(228);
  help.onClick = std::move(actions.help);
}

}  // namespace tovrek
