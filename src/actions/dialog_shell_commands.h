// Programs the dialogs start for the user: Explorer from the item editor,
// Notepad from the file browser.
#pragma once

#include <string>

#include "platform/window_ref.h"

namespace tovrek {

class Tovrek;

// What the file browser edits in Notepad: a playlist is waited for, so
// that the browser can read it again afterwards.
enum class NotepadFile { Other, Playlist };

// The item editor's Explorer button: Explorer, maximized; nothing while the
// editor is busy.
void OpenExplorerFromEditor(Tovrek& t, bool editorBusy);

// The file browser's edit button: Notepad on `file`, the browser window no
// longer topmost; for a playlist the bar stays inactive until Notepad has
// ended. True when Notepad started (the caller then reloads a playlist).
bool EditInNotepad(Tovrek& t, const std::string& file, WindowRef browser, NotepadFile what);

}  // namespace tovrek
