#include "actions/properties.h"

#include "core/tovrek.h"

namespace tovrek {

namespace {

constexpr int kShellWindowOpened = 2;  // DialogUsed after a shell window

}  // namespace

void ShowProperties(Tovrek& t, const std::string& path, WindowRef owner) {
  t.os.shell.ShowProperties(path, owner);
  t.bar.DialogUsed = kShellWindowOpened;
  t.core.RestartStamp = 0;
}

}  // namespace tovrek
