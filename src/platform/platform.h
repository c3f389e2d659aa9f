// The ports the program is given: the real Win32 adapters, or the fake.
#pragma once

#include "platform/bar_windows.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/desktop.h"
#include "platform/display_settings.h"
#include "platform/drawing.h"
#include "platform/drop_targets.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/input.h"
#include "platform/media.h"
#include "platform/menus.h"
#include "platform/message_boxes.h"
#include "platform/pointer_watch.h"
#include "platform/processes.h"
#include "platform/random.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "platform/remote_access.h"
#include "platform/screen_dpi.h"
#include "platform/session.h"
#include "platform/shell.h"
#include "platform/shell_links.h"
#include "platform/system.h"
#include "platform/windows.h"

namespace tovrek {

struct Platform {
  Files& files;
  ProfileFiles& profile;
  Clock& clock;
  Timers& timers;
  Input& input;
  Windows& windows;
  MessageBoxes& boxes;
  Media& media;
  Shell& shell;
  System& system;
  Forms& forms;
  Graphics& graphics;
  BarWindows& barWindows;
  Registry& registry;
  ShellLinks& shellLinks;
  Desktop& desktop;
  Processes& processes;
  RandomSource& random;
  DisplaySettings& displaySettings;
  Session& session;
  RemoteAccess& remoteAccess;
  Menus& menus;
  DropTargets& dropTargets;
  PointerWatch& pointerWatch;
  CodePage& codePage;
  ScreenDpi& screenDpi;
};

}  // namespace tovrek
