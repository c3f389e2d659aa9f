#include "actions/help_pages.h"

#include "core/paths.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

constexpr int kFound = 33;     // FindExecutable and ShellExecute: 32 or less has failed
constexpr int kMaximized = 3;

void ShowMissing(Tovrek& t) { t.os.boxes.Show(t.Text(125), t.Text(999), BoxIcon::Warning, BoxButtons::Ok); }

// The page's viewer, found by its association; false when there is none or
// it does not start.
bool OpenInViewer(Tovrek& t, const std::string& page, const std::string& viewerArgument) {
  std::string program;
  // The bare path: a quoted one matches no association.
  if (t.os.shell.AssociatedProgram(page, "", program) < kFound) return false;
  program = CutAtNul(program);
  if (program.empty()) return false;
  return t.os.shell.Execute("Open", "\"" + program + "\"", viewerArgument, {}, kMaximized) >= kFound;
}

}  // namespace

void ShowHelp(Tovrek& t, const HelpTopic& topic) { ShowHelp(t, topic.page, topic.anchor); }

void ShowHelp(Tovrek& t, const std::string& page, const std::string& anchor) {
  const std::string path = JoinPath(JoinPath(t.core.AppFolder, "Help"), page + ".htm");
  const std::string viewerArgument = "\"" + path + anchor + "\"";
  if (!t.os.files.Exists(path) || !OpenInViewer(t, path, viewerArgument)) ShowMissing(t);
  t.os.files.SetCurrentFolder(t.core.AppFolder);
}

}  // namespace tovrek
