#pragma once

#include "core/dialog_kind.h"

namespace tovrek {

class Tovrek;

// The menu record file of the popup menus, removed at the end.
inline constexpr const char* kMenuRecordFile = "__tvk1.tmp";

// Remembers a dialog on show so that UnloadForms can close it.
void RegisterDialog(Tovrek& t, DialogKind kind, class Form* form);
void ForgetDialog(Tovrek& t, DialogKind kind);

// Closes dialogs and windows: all dialogs, the start-up logo, the
// parameters prompt, the users dialog, or everything at the end.
void UnloadForms(Tovrek& t, UnloadWhich which);

}  // namespace tovrek
