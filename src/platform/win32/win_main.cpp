// The program's entry: the real adapters, the program object over them, its
// start-up, and the message loop that runs until the program ends.
#include <windows.h>

#include <algorithm>

#include "core/startup.h"
#include "core/startup_trace.h"
#include "core/tovrek.h"
#include "platform/win32/forms_host.h"
#include "platform/win32/main_window.h"
#include "platform/win32/ole_on_demand.h"
#include "platform/win32/win32_bar_windows.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_code_page.h"
#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_display_settings.h"
#include "platform/win32/win32_drawing.h"
#include "platform/win32/win32_drop_targets.h"
#include "platform/win32/win32_files.h"
#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_icon_preview.h"
#include "platform/win32/win32_input.h"
#include "platform/win32/win32_media.h"
#include "platform/win32/win32_menus.h"
#include "platform/win32/win32_message_boxes.h"
#include "platform/win32/win32_pointer_watch.h"
#include "platform/win32/win32_processes.h"
#include "platform/win32/win32_profile.h"
#include "platform/win32/win32_random.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_screen_dpi.h"
#include "platform/win32/win32_remote_access.h"
#include "platform/win32/win32_session.h"
#include "platform/win32/win32_shell.h"
#include "platform/win32/win32_shell_links.h"
#include "platform/win32/win32_system.h"
#include "platform/win32/win32_windows.h"
#include "platform/screen_dpi.h"
#include "widgets/form_model.h"

namespace tovrek {

namespace {

// Draws what a form's picture box shows: its icon at (8, 8) in 32 x 32,
// sizes that grow with the form's DPI (centred in a box too small for that
// margin), or
// its picture filling the box (every icon and picture from Win32Graphics),
// or else the icon of the file its text names.
void PaintPictureBox(Form& form, Control& box, HDC dc, const RECT& area, int dpi) {
  if (const Icon* icon = form.PictureIcon(box)) {
    const LONG size = ScaledPixels(32, dpi), inset = ScaledPixels(8, dpi);
    const auto at = [&](LONG from, LONG to) {
      return to - from >= size + 2 * inset ? from + inset : from + std::max(0L, (to - from - size) / 2);
    };
    ::DrawIconEx(dc, at(area.left, area.right), at(area.top, area.bottom), static_cast<const Win32Icon*>(icon)->Handle(),
                 size, size, 0, nullptr, DI_NORMAL);
  } else if (const Picture* picture = form.PicturePicture(box)) {
    static_cast<const Win32Picture*>(picture)->Render(dc, area.left, area.top, area.right - area.left,
                                                      area.bottom - area.top);
  } else {
    // The item editor's and the saved items' previews name an icon file.
    PaintIconPreview(form, box, dc, area, dpi);
  }
}

// Lets the window procedure reach an object for exactly as long as the
// object lives; messages after that (the window's own destruction at the
// end) find the link empty.
template <typename T>
class ScopedLink {
 public:
  ScopedLink(T*& link, T& object) : link_(link) { link_ = &object; }
  ~ScopedLink() { link_ = nullptr; }
  ScopedLink(const ScopedLink&) = delete;
  ScopedLink& operator=(const ScopedLink&) = delete;

 private:
  T*& link_;
};

// Runs until WM_QUIT; its code is the process's exit code.
int RunMessageLoop(Win32Timers& timers) {
  MSG msg{};
  for (;;) {
    const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(msg.wParam);
    if (got == -1) return 1;
    timers.Dispatch(msg);
  }
}

int RunProgram(HINSTANCE instance) {
  if (!RegisterMainWindowClass(instance)) return 1;
  MainWindowLinks links;
  UniqueWindow mainWindow(CreateMainWindow(instance, links));
  if (!mainWindow) return 1;
  HWND window = mainWindow.Get();
  TraceStartup("main window");
  // OLE comes up with the first action that needs it; it ends after every
  // object below that may hold some of it.
  OleSessionScope ole;

  Win32Files files;
  Win32Profile profile;
  Win32Clock clock;
  Win32Timers timers(window);
  Win32Input input;
  Win32Windows windows(window);
  Win32MessageBoxes boxes(window);
  Win32Media media;
  Win32Shell shell(instance, window);
  Win32System system(window, windows);
  Win32Forms forms(instance, window);
  boxes.FollowForms(&forms);
  forms.SetPicturePainter(PaintPictureBox);
  Win32Graphics graphics(instance);
  Win32BarWindows barWindows(instance, window);
  Win32Registry registry;
  Win32ShellLinks shellLinks(window);
  Win32Desktop desktop;
  Win32Processes processes;
  Win32Random random;
  Win32DisplaySettings displaySettings(window);
  Win32Session session;
  Win32RemoteAccess remoteAccess;
  Win32Menus menus;
  Win32DropTargets dropTargets(barWindows, forms);
  Win32PointerWatch pointerWatch(window);
  Win32CodePage codePage;
  Win32ScreenDpi screenDpi;
  Platform platform{files,      profile,    clock,   timers,    input,  windows,         boxes,   media,
                    shell,      system,     forms,   graphics,  barWindows, registry, shellLinks, desktop,
                    processes,  random,     displaySettings, session, remoteAccess, menus, dropTargets,
                    pointerWatch, codePage, screenDpi};
  ScopedLink<Win32Timers> timersLink(links.timers, timers);
  ScopedLink<Win32PointerWatch> watchLink(links.watch, pointerWatch);
  timers.SetMessageFilter([&forms](MSG& msg) { return forms.PreTranslate(msg); });

  TraceStartup("adapters, bar windows");
  Tovrek t(platform);
  ScopedLink<Tovrek> programLink(links.program, t);
  FormLoad(t);
  if (t.core.Ending) return 0;
  const int exitCode = RunMessageLoop(timers);
  // The loop can only end through EndProcess or the window's destruction;
  // an end that did not come through ExitProgram goes through it now, so
  // the tray icon and the menu record file never outlive the program.
  if (!t.core.Ending) ExitProgram(t);
  return exitCode;
}

}  // namespace

}  // namespace tovrek

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  tovrek::TraceStartup("WinMain");
  // Before the first window: a window made earlier keeps the old awareness.
  tovrek::DeclareDpiAwareness();
  return tovrek::RunProgram(instance);
}
