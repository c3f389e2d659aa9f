#include "actions/launch_support.h"

#include "core/tovrek.h"

namespace tovrek {

namespace {

constexpr int kPollInterval = 50;  // ms

}  // namespace

void StopPollTimer(Tovrek& t) { t.os.timers.Stop(TimerId::Poll); }

void StartPollTimer(Tovrek& t) { t.os.timers.Start(TimerId::Poll, kPollInterval); }

bool IsExistingFile(Tovrek& t, const std::string& path) {
  return !path.empty() && t.os.files.Exists(path) && !t.os.files.IsFolder(path);
}

bool CanEnterFolder(Tovrek& t, const std::string& path) {
  if (path.empty() || !t.os.files.SetCurrentFolder(path)) return false;
  t.os.files.SetCurrentFolder(t.core.AppFolder);
  return true;
}

}  // namespace tovrek
