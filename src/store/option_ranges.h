// The ranges the options dialog accepts for its number boxes. A setting a
// hand-edited or damaged options file puts outside its range would make
// the bars unusable (a bar 0 pixels wide, corners that take a whole edge).
#pragma once

#include "store/options.h"

namespace tovrek {

// Every number setting with a range in the options dialog, outside it,
// takes the nearest bound. TrayIcoon is left alone: the value 5 the dialog
// does not offer is a picture pair all the same.
void ClampToDialogRanges(Options& o);

}  // namespace tovrek
