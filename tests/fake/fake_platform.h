// A scripted fake of every port, for the behaviour tests. Files are real
// files: each drive letter maps to a folder below a temporary root. Other
// ports answer from fields a test sets, and log what the program asked.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fake/fake_bar_windows.h"
#include "fake/fake_code_page.h"
#include "fake/fake_desktop.h"
#include "fake/fake_display_settings.h"
#include "fake/fake_drawing.h"
#include "fake/fake_menus.h"
#include "fake/fake_drop_targets.h"
#include "fake/fake_processes.h"
#include "fake/fake_random.h"
#include "fake/fake_registry.h"
#include "fake/fake_remote_access.h"
#include "fake/fake_screen_dpi.h"
#include "fake/fake_session.h"
#include "fake/fake_pointer_watch.h"
#include "fake/fake_shell_links.h"
#include "core/text_file.h"
#include "platform/platform.h"

namespace tovrek {

class Form;

// The record of platform calls, shared by the fake ports.
struct CallLog {
  std::vector<std::string> calls;
  void Add(std::string call) { calls.push_back(std::move(call)); }
  bool Contains(const std::string& prefix) const;
  int Count(const std::string& prefix) const;
};

class FakeFiles : public Files {
 public:
  explicit FakeFiles(std::string hostRoot) : root_(std::move(hostRoot)) {}
  // The host path of a Windows path: "C:\a\b" -> root/C/a/b.
  std::string HostPath(const std::string& windowsPath) const;

  bool Exists(const std::string& path) override;
  bool IsFolder(const std::string& path) override;
  bool ReadAll(const std::string& path, std::string& content) override;
  bool ReadStart(const std::string& path, size_t limit, std::string& content) override;
  bool WriteAll(const std::string& path, const std::string& content) override;
  bool Copy(const std::string& from, const std::string& to) override;
  bool Delete(const std::string& path) override;
  bool CreateFolder(const std::string& path) override;
  bool DeleteFolderTree(const std::string& path) override;
  std::vector<FolderEntry> List(const std::string& folder, const std::string& pattern) override;
  bool SetCurrentFolder(const std::string& path) override;
  std::string ShortPathName(const std::string& path) override;
  // Found for what exists; DriveAbsent on a drive letter whose folder is
  // missing; scripted answers from `searchResults`; else Missing.
  PathSearch Search(const std::string& path) override;
  std::map<std::string, PathSearch> searchResults;

  std::string currentFolder;
  // Short forms of existing paths, by long path (blind to case); an
  // existing path not listed is its own short form, as on a volume that
  // keeps no 8.3 names.
  std::map<std::string, std::string> shortNames;
  bool failWrites = false;  // a full disk
  // A file whose bytes hold this marker is damaged: ReadAll fails as for a
  // file that cannot be read, and a copy of it is damaged too.
  std::string unreadableMarker;
  // Files another program holds open without sharing: they cannot be read,
  // written, copied from or to, or deleted.
  std::vector<std::string> held;
  bool IsHeld(const std::string& path) const;
  // Folders (and files) that can be read but not written: nothing inside
  // them can be written, copied to, deleted or created.
  std::vector<std::string> readOnly;
  bool IsReadOnly(const std::string& path) const;

 private:
  std::string root_;
};

class FakeProfile : public ProfileFiles {
 public:
  explicit FakeProfile(CallLog& log) : log_(log) {}
  std::string Read(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& fallback) override;
  bool Write(const std::string& file, const std::string& section, const std::string& key,
             const std::string& value) override;
  // file|section|key -> value
  std::map<std::string, std::string> values;
  static std::string Key(const std::string& file, const std::string& section, const std::string& key);

 private:
  CallLog& log_;
};

class FakeClock : public Clock, public Timers {
 public:
  // The time of day wraps at midnight as the system clock does.
  double SecondsSinceMidnight() override { return static_cast<double>(nowMs % 86400000) / 1000.0; }
  uint32_t TickCount() override { return static_cast<uint32_t>(nowMs); }
  void Sleep(int milliseconds) override {
    nowMs += milliseconds;
    if (onSleep) onSleep();
  }

  void SetSink(TimerSink* sink) override { sink_ = sink; }
  void Start(TimerId id, int milliseconds) override;
  void Stop(TimerId id) override;
  bool IsOn(TimerId id) override;
  void Rest(TimerId id) override;
  void Wake(TimerId id) override;
  bool IsResting(TimerId id) override;
  // Fires the timers that fell due and runs the posted messages that fell
  // due; a timer that fires reschedules itself. A handler may pump again,
  // as a real one may.
  bool PumpMessages() override;
  // Moves the clock on to the next timer or posted message due within the
  // time, or by the whole time when none is.
  bool WaitForMessages(int milliseconds) override;

  // Moves the clock on, firing timers as they fall due.
  void Advance(int milliseconds);
  // A message that arrives at a moment: `what` runs when it is dispatched.
  void PostAt(int64_t atMs, std::function<void()> what);
  // How often the program waited for messages.
  int waits = 0;

  int64_t nowMs = 8LL * 3600 * 1000;  // eight in the morning
  std::function<void()> onSleep;       // what happens in the world while the program sleeps
  bool quit = false;

 private:
  struct Running {
    int interval;
    int64_t due;
    bool resting = false;
  };
  struct Posted {
    int64_t at;
    std::function<void()> what;
  };
  int64_t NextDue() const;  // the earliest timer or posted message; INT64_MAX none
  bool RunPostedDue();

  std::map<TimerId, Running> timers_;
  std::vector<Posted> posted_;
  TimerSink* sink_ = nullptr;
};

class FakeInput : public Input {
 public:
  int16_t AsyncKeyState(int virtualKey) override;
  Point CursorPos() override { return cursor; }
  void SetCursorPos(Point p) override;
  void SendMouseEvent(int flags) override;
  void SendKeyEvent(int virtualKey, KeyMove move) override { keyEvents.push_back({virtualKey, move}); }
  void SetScreenPointer(CursorRef pointer) override { screenPointer = pointer; }
  CursorRef ScreenPointer() override { return screenPointer; }
  void Hold(int virtualKey, bool held = true) { held_[virtualKey] = held; }
  CursorRef screenPointer = 0;  // the pointer shown over the program's windows; 0 the default
  Point cursor;
  long keyReads = 0;  // AsyncKeyState calls so far (the benchmarks count them)
  std::vector<Point> cursorMoves;  // SetCursorPos calls, in order
  std::vector<int> mouseEvents;    // SendMouseEvent flags, in order
  std::vector<std::pair<int, KeyMove>> keyEvents;  // SendKeyEvent calls, in order

 private:
  std::map<int, bool> held_;
};

// Z-order, activation and styles are logged as "SetZOrder 100 topmost",
// "SetForegroundWindow 100", "AttachThreadInput 7 1 attach",
// "SetExtendedStyle 100 524288", "SetLayeredAlpha 100 128",
// "SetClassCursor 100 5".
class FakeWindows : public Windows {
 public:
  explicit FakeWindows(CallLog& log) : log_(log) {}
  std::vector<TopLevelWindow> TopLevel() override { return topLevel; }
  std::string MainWindowClass() override { return "TovrekMain"; }
  void DestroyMainWindows() override { log_.Add("DestroyMainWindows"); }
  std::vector<TopLevelWindow> topLevel{{"Tovrek", "TovrekMain"}};

  void SetZOrder(WindowRef window, ZOrder order) override;
  WindowRef TopLevelOf(WindowRef window) override {
    auto found = topLevelOf.find(window);
    return found == topLevelOf.end() ? window : found->second;
  }
  bool IsShown(WindowRef window) override;
  WindowRef ForegroundWindow() override { return foreground; }
  bool Facts(WindowRef window, WindowFacts& facts) override;
  void SetForegroundWindow(WindowRef window) override;
  void RenewKeyboardFocus(WindowRef window) override;
  uint32_t WindowThread(WindowRef window) override;
  bool AttachThreadInput(uint32_t thread, uint32_t toThread, ThreadInput how) override;
  uint32_t ExtendedStyle(WindowRef window) override;
  void SetExtendedStyle(WindowRef window, uint32_t style) override;
  bool SetLayeredAlpha(WindowRef window, uint8_t alpha) override;
  void Enable(WindowRef window, bool enabled) override;
  void SetClassCursor(WindowRef window, CursorRef cursor) override;
  CursorRef ClassCursor(WindowRef window) override;
  CursorRef LoadCursorFile(const std::string& path) override;
  void DestroyCursor(CursorRef cursor) override;

  FakeBarWindows* bars = nullptr;              // the bar's windows answer for themselves
  std::set<WindowRef> shown;                   // other windows that are visible
  std::map<WindowRef, WindowRef> topLevelOf;   // child windows and the top-level window they lie in
  WindowRef foreground = 0;
  std::map<WindowRef, uint32_t> threads;       // a window not listed belongs to thread 1
  std::map<WindowRef, uint32_t> extendedStyles;
  std::map<WindowRef, WindowFacts> facts;      // windows not listed are gone
  int factsAsked = 0;
  std::map<WindowRef, int> alpha;              // the last layered alpha of each window
  bool layeredWindows = true;                  // false: a system without SetLayeredWindowAttributes
  std::set<WindowRef> disabled;                // windows disabled by Enable(false)
  std::map<WindowRef, CursorRef> classCursors; // set by SetClassCursor; 0 for a class never set
  std::map<std::string, CursorRef> cursorFiles;  // files that load as a cursor, and the cursor they give
  std::vector<CursorRef> destroyedCursors;

 private:
  CallLog& log_;
};

class FakeBoxes : public MessageBoxes {
 public:
  struct Shown {
    std::string text, caption;
    BoxIcon icon;
    BoxButtons buttons;
    BoxDefault defaultButton = BoxDefault::First;
  };
  BoxAnswer Show(const std::string& text, const std::string& caption, BoxIcon icon, BoxButtons buttons,
                 BoxDefault defaultButton) override;
  std::vector<Shown> shown;
  std::deque<BoxAnswer> answers;  // scripted; Ok or Yes when empty
};

class FakeMedia : public Media {
 public:
  explicit FakeMedia(CallLog& log) : log_(log) {}
  MciReply SendString(const std::string& command) override;
  bool OpenMixer() override {
    ++mixerOpens;
    return mixerPresent;
  }
  bool SpeakersLine(uint32_t& lineId) override;
  bool LineControl(uint32_t lineId, MixerControl kind, uint32_t& controlId) override;
  bool GetControlValue(uint32_t controlId, uint32_t& value) override;
  bool SetControlValue(uint32_t controlId, uint32_t value) override;
  std::vector<std::string> commands;
  std::map<std::string, MciReply> replies;  // by command
  // Asked first, when set: a reply for the command, or nullopt to fall back
  // on `replies`. Lets a test play a device whose answers change.
  std::function<std::optional<MciReply>(const std::string&)> responder;
  bool mixerPresent = true;
  int mixerOpens = 0;
  // The speakers line's controls: volume (0 to 65535) and mute (0/1). A
  // control that is missing, or a mixer that refuses, fails its calls.
  bool speakersLine = true;
  bool volumeControl = true, muteControl = true;
  bool refuseValues = false;
  uint32_t volume = 0, mute = 0;
  std::vector<uint32_t> volumeWrites, muteWrites;

 private:
  CallLog& log_;
};

class FakeShell : public Shell {
 public:
  explicit FakeShell(CallLog& log) : log_(log) {}
  // Keeps the picture (logged as "NotifyPicture <number>") and goes on as
  // TrayAdd, TrayModify or TrayDelete.
  bool TrayNotify(TrayMessage message, TrayImage image, const std::string& tip) override;
  bool TrayAdd(const std::string& tip) override;
  bool TrayModify(const std::string& tip) override;
  bool TrayDelete() override;
  int Execute(const std::string& verb, const std::string& file, const std::optional<std::string>& parameters,
              const std::optional<std::string>& folder, int showCommand) override;
  bool ShowProperties(const std::string& path, WindowRef owner) override;
  int AssociatedProgram(const std::string& file, const std::string& folder, std::string& program) override;
  struct Executed {
    std::string verb, file;
    std::optional<std::string> parameters, folder;  // nullopt: a null pointer
    int showCommand;
  };
  std::vector<Executed> executed;
  // Results of the next Execute calls, in order; then executeResult.
  std::deque<int> executeResults;
  int executeResult = 42;
  // Runs once, at the next Execute, before it answers: the program that
  // launch starts.
  std::function<void()> onExecute;
  std::vector<std::string> propertiesShown;  // paths, in order
  bool trayShown = false;
  std::string trayTip;
  TrayImage trayImage = TrayImage::Program;
  // FindExecutable: the program of each file that has one, by exact path.
  std::map<std::string, std::string> associations;

 private:
  CallLog& log_;
};

class FakeSystem : public System {
 public:
  explicit FakeSystem(CallLog& log) : log_(log) {}
  OsVersion Version() override { return version; }
  std::string ModuleFileName() override { return moduleFileName; }
  std::string CommandLine() override { return commandLine; }
  std::string WindowsFolder() override { return windowsFolder; }
  std::string StartupFolder() override { return startupFolder; }
  int DriveType(const std::string& root) override;
  uint32_t LogicalDrives() override;
  ScreenInfo Screen() override { return screen; }
  Point ScreenPixels() override { return {screen.width, screen.height}; }
  // `monitors` when a test sets them, else one primary of the screen's size.
  std::vector<MonitorArea> Monitors() override {
    if (!monitors.empty()) return monitors;
    return {{{0, 0, screen.width, screen.height}, true}};
  }
  InstanceGuard ClaimInstanceGuard() override {
    claims++;
    return guard;
  }
  void FailQuietlyOnMissingMedia() override { mediaFailQuietly = true; }
  void EndProcess() override {
    ended = true;
    log_.Add("EndProcess");
  }

  OsVersion version{2, 5, 1};
  std::string moduleFileName = "C:\\Tovrek\\Tovrek.exe";
  std::string commandLine;
  std::string windowsFolder = "C:\\Windows";
  std::string startupFolder = "C:\\Start Menu\\Startup";
  std::map<char, int> driveTypes{{'C', drive::Fixed}};
  ScreenInfo screen{15, 1024, 768, 32};
  std::vector<MonitorArea> monitors;
  InstanceGuard guard = InstanceGuard::Claimed;
  int claims = 0;
  bool ended = false;
  bool mediaFailQuietly = false;
  int drivesAskedLoudly = 0;  // drive questions before missing media failed quietly

 private:
  CallLog& log_;
};

class FakeForms : public Forms {
 public:
  explicit FakeForms(CallLog& log) : log_(log) {}
  void ShowModal(Form& form) override;
  void Show(Form& form) override;
  void Close(Form& form) override;
  void Refresh(Form& form) override { (void)form; }
  // A shown form has the window shownWindow, so that moves to the front can be seen.
  WindowRef WindowOf(const Form& form) const override { (void)form; return shownWindow; }
  WindowRef shownWindow = 0;
  // Captions measure this many twips a character; 0 measures none.
  int CaptionWidth(const std::string& caption) const override {
    return static_cast<int>(caption.size()) * captionTwipsPerCharacter;
  }
  int captionTwipsPerCharacter = 0;
  void SetHomeMonitor(const PixelRect& area) override { homeMonitor = area; }
  PixelRect homeMonitor;
  // What the user does while a form is shown modally, by form name; a form
  // without a script is closed through its close box.
  std::map<std::string, std::function<void(Form&)>> scripts;
  std::vector<std::string> shownForms;

 private:
  CallLog& log_;
};

// Everything together, over a fresh temporary folder that is removed again.
class FakePlatform {
 private:
  static std::string MakeTempRoot();
  std::string root_;

 public:
  FakePlatform();
  ~FakePlatform();
  FakePlatform(const FakePlatform&) = delete;
  FakePlatform& operator=(const FakePlatform&) = delete;

  const std::string& HostRoot() const { return root_; }
  // Writes a file at a Windows path, creating its folders.
  void PutFile(const std::string& windowsPath, const std::string& content);
  std::string FileContent(const std::string& windowsPath);

  CallLog log;
  FakeFiles files;
  FakeProfile profile;
  FakeClock clock;
  FakeInput input;
  FakeWindows windows;
  FakeBoxes boxes;
  FakeMedia media;
  FakeShell shell;
  FakeSystem system;
  FakeForms forms;
  FakeGraphics graphics;
  FakeBarWindows barWindows;
  FakeRegistry registry;
  FakeShellLinks shellLinks;
  FakeDesktop desktop;
  FakeProcesses processes;
  FakeRandom random;
  FakeDisplaySettings displaySettings;
  FakeSession session;
  FakeRemoteAccess remoteAccess;
  FakeMenus menus;
  FakeDropTargets dropTargets;
  FakePointerWatch pointerWatch;
  FakeCodePage codePage;
  FakeScreenDpi screenDpi;
  Platform platform;
  TextFiles text{files, codePage};  // the stored files' reader and writer over the fake

  // The same ports with another files port (files in memory, for fuzzing).
  Platform WithFiles(Files& other);
};

}  // namespace tovrek
