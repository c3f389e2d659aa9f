// A message sent with SendMessageW to an ANSI window (on Windows 9x every
// window the program makes is one), with the text it carries in the ANSI
// code page: the edit, list, combo, tab and tool-tip messages that pass text
// in or out. Every other message goes as it is.
#pragma once

#include <windows.h>

namespace tovrek {

LRESULT SendAsAnsi(HWND window, UINT message, WPARAM w, LPARAM l);

}  // namespace tovrek
