// A program ready to show its command menu: the launcher's set-up with the
// shipped module, so that every caption reads as the user sees it.
#pragma once

#include <string>

#include "actions/command_menu_dispatch.h"
#include "actions/command_menu_layout.h"
#include "core/text_helpers.h"
#include "launch_fixture.h"

namespace tovrek {

inline constexpr const char* kCommandOptionsFile = "C:\\Tovrek\\Guest (Tovrek)\\Tovrek.cfg";

class CommandMenuFixture : public LaunchFixture {
 public:
  CommandMenuFixture() {
    fake.PutFile(kTestModule, ShippedModule());
    t->language.SetFile(kTestModule);
    t->core.CdDriveList = {"E:\\", "F:\\"};
    t->options.CdDrive = "F:\\";
  }

  CommandMenuLayout Build() {
    layout = BuildCommandSkeleton(*t, GatherCommandMenuFacts(*t));
    return layout;
  }
  // Entry `offset` below top-level entry T`top`.
  int At(int top, int offset = 0) const { return layout.T[static_cast<size_t>(top)] + offset; }
  const CommandEntry& EntryAt(int top, int offset = 0) const { return *layout.Entry(At(top, offset)); }
  // Chooses entry `offset` below T`top` and carries out its command.
  void Choose(int top, int offset = 0) {
    if (layout.entries.empty()) Build();
    const int chosen = At(top, offset);
    RunCommand(*t, CommandFor(layout, chosen), chosen);
  }
  // The options line `n` (1-based) of the saved options file.
  std::string OptionLine(size_t n) {
    const auto lines = SplitLines(fake.FileContent(kCommandOptionsFile));
    return n >= 1 && n <= lines.size() ? lines[n - 1] : "<none>";
  }

  CommandMenuLayout layout;
};

}  // namespace tovrek
