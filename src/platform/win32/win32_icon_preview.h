// Picture boxes that preview an item's icon: the box's text names the file
// and its value the icon's index.
#pragma once

#include <windows.h>

#include "widgets/form_model.h"

namespace tovrek {

// The icon as a 32-pixel icon near the box's corner, both growing with the
// form's DPI and the icon taken from the file at that size; the shell's
// icon of the file when the file holds none; nothing for an empty text.
void PaintIconPreview(Form& form, Control& picture, HDC dc, const RECT& area, int dpi);

}  // namespace tovrek
