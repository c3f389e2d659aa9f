/*
 * Starts Explorer or Notepad through the shell, waiting only for a Notepad that edits a playlist.
 */
#include "actions/dialog_shell_commands.h"

#include "actions/wait_for_program.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

// The shell's execute call reports success with values above 32.
constexpr int kShellStarted = 33;
constexpr int kShowNormal = 1;
constexpr int kMaximized = 3;

}  // namespace

void OpenExplorerFromEditor(Tovrek& t, bool editorBusy) {
  if (editorBusy) return;
  t.os.shell.Execute("Open", "Explorer.exe", {}, {}, kMaximized);
}

bool EditInNotepad(Tovrek& t, const std::string& file, WindowRef browser, NotepadFile what) {
  // Has to run before the launch, so that the children noted do not include the new Notepad.
  if (what == NotepadFile::Playlist) NoteChildrenBeforeLaunch(t);
  const bool started = t.os.shell.Execute("Open", "Notepad.exe", file, {}, kShowNormal) >= kShellStarted;
  t.os.windows.SetZOrder(browser, ZOrder::NotTopmost);
  if (started && what == NotepadFile::Playlist) {
    // Set only around the wait.
    t.launch.BarInactive = 1;
    WaitForLaunchedProgram(t);
    t.launch.BarInactive = 0;
  }
  return started;
}

}  // namespace tovrek
