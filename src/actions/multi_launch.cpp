/*
 * Launches a folder's entries one after another through RunSlot, pausing between them. The poll
 * timer is stopped once at the start and started again after the last entry; kSeriesLaunch keeps
 * LaunchItem from starting it in between. When Ending turns true, the loop returns with the timer
 * left off.
 */
#include "actions/multi_launch.h"

#include <vector>

#include "actions/launch.h"
#include "actions/list_folder.h"
#include "core/paths.h"
#include "core/poll_timer.h"
#include "core/pump_pause.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

constexpr const char* kFolderShortcut = ".lnk\\";

// A folder entry ("\" + name) becomes the folder's path: a shortcut's
// target folder ("\" + name + ".lnk\" + target), or the subfolder of F.
std::string FolderPath(const std::string& folder, const std::string& entry) {
  const std::string name = entry.substr(1);
  // "\Mail.lnk\D:\Post\" gives "D:\Post\", the part after the shortcut's name.
  const size_t at = Lower(name).find(kFolderShortcut);
  if (at != std::string::npos) return name.substr(at + std::char_traits<char>::length(kFolderShortcut));
  return JoinPath(folder, name);
}

}  // namespace

int PauseAfterEntry(const std::string& listText) {
  if (listText.size() < 5) return 0;
  // "001 05 Mail.lnk" yields "05", so 5 seconds; two characters cap the pause at 99.
  const std::string two = listText.substr(4, 2);
  size_t i = 0;
  while (i < two.size() && two[i] == ' ') ++i;
  int seconds = 0;
  for (; i < two.size() && two[i] >= '0' && two[i] <= '9'; ++i) seconds = seconds * 10 + (two[i] - '0');
  return seconds;
}

void MultiLaunch(Tovrek& t) {
  StopPollTimer(t);
  t.os.barWindows.Hide(BarWindow::FrmTovrek);
  // A copy, because ListFolder and the loop both clear RunSlot, which may itself be the current
  // item.
  const std::string folder = t.items[t.CurrentItem].Werkmap;
  std::vector<std::string> entries = ListFolder(t, folder, "*.*", {});
  const int run = t.items.RunSlot();
  for (std::string& text : entries) {
    t.CurrentItem = run;
    t.items.ClearItem(run);
    // Launch groups do not start each other.
    if (text.empty() || EndsWithNoCase(text, ".TVB")) continue;
    Item& item = t.items[run];
    if (text[0] == '\\') {
      text = FolderPath(folder, text);
      item.Programma = text;
    } else {
      item.Programma = JoinPath(folder, text);
    }
    LaunchItem(t, kSeriesLaunch);
    if (t.core.Ending) return;
    PumpPause(t, PauseAfterEntry(text));
    if (t.core.Ending) return;
  }
  t.CurrentItem = run;
  StartPollTimer(t);
}

}  // namespace tovrek
