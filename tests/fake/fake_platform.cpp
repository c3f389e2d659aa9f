/*
 * Stands in for the system with state a test can set and read. FakeFiles maps Windows paths into a
 * temporary folder on the host and works on real files there; the other fakes here keep their
 * state in memory, and many write their calls to one shared log, so the order across them can be
 * checked. Time is a number that moves when a test or a wait moves it, and timers and posted calls
 * run from PumpMessages. FakePlatform builds the fakes, links those that need each other and
 * removes the folder at the end.
 */
#include <cctype>
#include "fake/fake_platform.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "core/paths.h"
#include "core/text_helpers.h"
#include "widgets/form_model.h"

namespace fs = std::filesystem;

namespace tovrek {

bool CallLog::Contains(const std::string& prefix) const { return Count(prefix) > 0; }

// Matches at the start of a line: "Show" counts the ShowModal lines too, while "Show " counts just
// those of Show. An empty prefix counts every line.
int CallLog::Count(const std::string& prefix) const {
  int n = 0;
  for (const auto& c : calls)
    if (c.compare(0, prefix.size(), prefix) == 0) ++n;
  return n;
}

// --- files -----------------------------------------------------------------

std::string FakeFiles::HostPath(const std::string& windowsPath) const {
  // "c:\Tovrek\" becomes root_/C/Tovrek, and "C:\" becomes root_/C. A path without a drive goes
  // under C, whatever currentFolder says. Apart from the drive letter the case is kept, so on a
  // host that tells case apart the spelling must match.
  std::string p = windowsPath;
  std::string drive = "C";
  if (p.size() >= 2 && p[1] == ':') {
    drive = Upper(p.substr(0, 1));
    p = p.substr(2);
  }
  for (char& c : p)
    if (c == '\\') c = '/';
  while (!p.empty() && p.back() == '/') p.pop_back();
  return root_ + "/" + drive + (p.empty() || p.front() == '/' ? p : "/" + p);
}

bool FakeFiles::Exists(const std::string& path) {
  std::error_code ec;
  // HostPath turns an empty path into the folder of drive C, which would exist; hence the check
  // for empty.
  return !path.empty() && fs::exists(HostPath(path), ec);
}

bool FakeFiles::IsFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(HostPath(path), ec);
}

bool FakeFiles::IsHeld(const std::string& path) const {
  for (const auto& h : held)
    if (EqualsNoCase(h, path)) return true;
  return false;
}

bool FakeFiles::IsReadOnly(const std::string& path) const {
  // An entry covers itself and what lies below it. The test for a backslash keeps "C:\App" from
  // covering "C:\Apple", where path[6] is 'l'. An entry must be given without a closing backslash,
  // or it covers nothing below it.
  for (const auto& r : readOnly)
    if (EqualsNoCase(r, path) || (StartsWithNoCase(path, r) && path.size() > r.size() && path[r.size()] == '\\'))
      return true;
  return false;
}

bool FakeFiles::ReadAll(const std::string& path, std::string& content) {
  // Cleared first, so that each failure below leaves it empty; FileContent relies on this.
  content.clear();
  if (IsHeld(path)) return false;
  if (path.empty() || IsFolder(path)) return false;
  std::ifstream in(HostPath(path), std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  content = s.str();
  if (!unreadableMarker.empty() && content.find(unreadableMarker) != std::string::npos) {
    content.clear();
    return false;
  }
  return true;
}

bool FakeFiles::ReadStart(const std::string& path, size_t limit, std::string& content) {
  content.clear();
  if (IsHeld(path) || path.empty() || IsFolder(path)) return false;
  std::ifstream in(HostPath(path), std::ios::binary);
  if (!in) return false;
  content.resize(limit);
  in.read(&content[0], static_cast<std::streamsize>(limit));
  // Cuts the buffer to what was read: a file of 12 bytes read with a limit of 100 gives 12.
  content.resize(static_cast<size_t>(in.gcount()));
  // The marker is looked for in the bytes read, so one beyond the limit fails ReadAll but not this
  // call.
  if (!unreadableMarker.empty() && content.find(unreadableMarker) != std::string::npos) {
    content.clear();
    return false;
  }
  return true;
}

bool FakeFiles::WriteAll(const std::string& path, const std::string& content) {
  if (failWrites || path.empty() || IsHeld(path) || IsReadOnly(path)) return false;
  const std::string host = HostPath(path);
  std::error_code ec;
  // The folder must exist already; writing does not create it.
  if (!fs::is_directory(fs::path(host).parent_path(), ec)) return false;
  const std::string temp = host + kWriteTempSuffix;
  {
    // The inner block closes the stream before the rename, which then puts the complete file in
    // place of the old one in one step.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << content;
    if (!out.flush()) return false;
  }
  fs::rename(temp, host, ec);
  return !ec;
}

bool FakeFiles::Copy(const std::string& from, const std::string& to) {
  // A read-only source can still be copied; just the target is checked for that.
  if (failWrites || IsHeld(from) || IsHeld(to) || IsReadOnly(to)) return false;
  std::error_code ec;
  fs::copy_file(HostPath(from), HostPath(to), fs::copy_options::overwrite_existing, ec);
  return !ec;
}

bool FakeFiles::Delete(const std::string& path) {
  if (IsHeld(path) || IsReadOnly(path)) return false;
  std::error_code ec;
  // fs::remove would also delete an empty folder, so folders are turned away first.
  if (IsFolder(path)) return false;
  return fs::remove(HostPath(path), ec);
}

bool FakeFiles::CreateFolder(const std::string& path) {
  // A folder that exists already gives false as well, here or not: create_directory returns true
  // only for one it has made.
  if (IsReadOnly(path) && !IsFolder(path)) return false;
  std::error_code ec;
  const std::string host = HostPath(path);
  if (!fs::is_directory(fs::path(host).parent_path(), ec)) return false;
  return fs::create_directory(host, ec);
}

bool FakeFiles::DeleteFolderTree(const std::string& path) {
  std::error_code ec;
  if (!IsFolder(path)) return false;
  // On an error remove_all returns the largest unsigned value, which is above 0, so ec has to be
  // checked too.
  return fs::remove_all(HostPath(path), ec) > 0 && !ec;
}

std::vector<FolderEntry> FakeFiles::List(const std::string& folder, const std::string& pattern) {
  std::vector<FolderEntry> entries;
  std::error_code ec;
  // A folder that cannot be opened sets ec and gives an empty list.
  for (fs::directory_iterator it(HostPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!MatchesPattern(name, pattern)) continue;
    entries.push_back({name, it->is_directory(ec)});
  }
  // The host gives entries in no set order; sorting without regard to case makes the result the
  // same on each run.
  std::sort(entries.begin(), entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return Lower(a.name) < Lower(b.name); });
  return entries;
}

PathSearch FakeFiles::Search(const std::string& path) {
  // A scripted answer comes before the real files and is found by the exact spelling of the path.
  const auto scripted = searchResults.find(path);
  if (scripted != searchResults.end()) return scripted->second;
  if (Exists(path)) return PathSearch::Found;
  // A drive is present when its folder lies under the root: "D:\x" gives DriveAbsent until
  // something such as PutFile has made root_/D.
  if (path.size() >= 2 && path[1] == ':' && !fs::exists(HostPath(path.substr(0, 2) + "\\"))) return PathSearch::DriveAbsent;
  return PathSearch::Missing;
}

bool FakeFiles::SetCurrentFolder(const std::string& path) {
  if (!IsFolder(path)) return false;
  currentFolder = path;
  return true;
}

std::string FakeFiles::ShortPathName(const std::string& path) {
  if (!Exists(path)) return "";
  for (const auto& [longPath, shortPath] : shortNames)
    if (EqualsNoCase(longPath, path)) return shortPath;
  return path;
}

// --- profile files -----------------------------------------------------------

std::string FakeProfile::Key(const std::string& file, const std::string& section, const std::string& key) {
  return Lower(file) + "|" + Lower(section) + "|" + Lower(key);
}

std::string FakeProfile::Read(const std::string& file, const std::string& section, const std::string& key,
                              const std::string& fallback) {
  // Key lowers the case of file, section and key, so a value is found however its names are
  // spelled. The log line in Write keeps the spelling given.
  auto it = values.find(Key(file, section, key));
  return it == values.end() ? fallback : it->second;
}

bool FakeProfile::Write(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value) {
  log_.Add("WritePrivateProfileString " + section + " " + key + "=" + value);
  values[Key(file, section, key)] = value;
  return true;
}

// --- clock and timers --------------------------------------------------------

void FakeClock::Start(TimerId id, int milliseconds) { timers_[id] = {milliseconds, nowMs + milliseconds}; }

void FakeClock::Stop(TimerId id) { timers_.erase(id); }

bool FakeClock::IsOn(TimerId id) { return timers_.count(id) > 0; }

// A resting timer stays in the map, so IsOn still reports it, but PumpMessages and NextDue pass
// over it.
void FakeClock::Rest(TimerId id) {
  auto it = timers_.find(id);
  if (it != timers_.end()) it->second.resting = true;
}

void FakeClock::Wake(TimerId id) {
  auto it = timers_.find(id);
  if (it == timers_.end() || !it->second.resting) return;
  it->second.resting = false;
  // A full interval starts anew: woken at 1000 with an interval of 250, it is due at 1250. A timer
  // that was not resting keeps its due time.
  it->second.due = nowMs + it->second.interval;
}

bool FakeClock::IsResting(TimerId id) {
  auto it = timers_.find(id);
  return it != timers_.end() && it->second.resting;
}

bool FakeClock::PumpMessages() {
  // Only what was due when the pump began: a handler that sleeps past its
  // own interval would otherwise be fired again without end.
  const int64_t now = nowMs;
  // Each pass runs one posted call or one timer and then starts over, so posted calls go ahead of
  // timers. A handler that sets quit ends the loop.
  for (bool fired = true; fired && !quit;) {
    fired = RunPostedDue();
    if (fired) continue;
    for (auto& [id, t] : timers_) {
      if (t.resting || t.due > now) continue;
      // Set before the handler runs, so that a Start or Stop made in it has the last word. Missed
      // ticks are not made up: an interval of 100 due at 100 and pumped at 350 fires once and is
      // next due at 450.
      t.due = nowMs + t.interval;
      fired = true;
      // A copy, since the handler may stop this timer and with it destroy the key that id refers
      // to.
      const TimerId which = id;
      if (sink_) sink_->OnTimer(which);
      break;  // the handler may have changed the timers
    }
  }
  return !quit;
}

// Runs the first posted message that is due; true when one ran.
bool FakeClock::RunPostedDue() {
  // The order is that of posting, not of time: with calls posted for 20 and then for 10, the one
  // for 20 runs first at 30.
  for (size_t i = 0; i < posted_.size(); ++i) {
    if (posted_[i].at > nowMs) continue;
    // Taken out of the list before it runs, because the call may post others and so move the
    // elements.
    std::function<void()> what = std::move(posted_[i].what);
    posted_.erase(posted_.begin() + static_cast<std::ptrdiff_t>(i));
    if (what) what();
    return true;
  }
  return false;
}

int64_t FakeClock::NextDue() const {
  // Stays at INT64_MAX when nothing is pending, which callers take as later than any end.
  int64_t next = INT64_MAX;
  for (const auto& [id, t] : timers_)
    if (!t.resting) next = std::min(next, t.due);
  for (const auto& p : posted_) next = std::min(next, p.at);
  return next;
}

// Moves the time without sleeping and fires nothing; the caller has to pump. From 1000 with 50 to
// wait, a timer due at 1030 gives 1030 and true, one due at 1100 gives 1050 and false.
bool FakeClock::WaitForMessages(int milliseconds) {
  ++waits;
  const int64_t end = nowMs + std::max(milliseconds, 0);
  const int64_t next = NextDue();
  if (next <= end) {
    // Something overdue must not turn the time back.
    nowMs = std::max(nowMs, next);
    return true;
  }
  nowMs = end;
  return false;
}

void FakeClock::PostAt(int64_t atMs, std::function<void()> what) { posted_.push_back({atMs, std::move(what)}); }

void FakeClock::Advance(int milliseconds) {
  const int64_t end = nowMs + milliseconds;
  while (nowMs < end && !quit) {
    // Goes from one due time to the next, so that handlers see the time they were due: 100 from 0
    // with a timer of 40 stops at 40, 80 and 100. What is overdue is run at the present time.
    const int64_t next = std::min(end, std::max(NextDue(), nowMs));
    nowMs = next;
    PumpMessages();
    if (next == end) break;
  }
  // A handler that waits may have gone past the end already, and that time is kept. After a quit
  // the time still moves to the end.
  nowMs = std::max(nowMs, end);
}

// --- input -------------------------------------------------------------------

int16_t FakeInput::AsyncKeyState(int virtualKey) {
  ++keyReads;
  auto it = held_.find(virtualKey);
  // As 16 bits -32767 is 0x8001, with the top bit that GetAsyncKeyState sets for a key that is
  // down.
  return it != held_.end() && it->second ? static_cast<int16_t>(-32767) : static_cast<int16_t>(0);
}

void FakeInput::SetCursorPos(Point p) {
  cursor = p;
  cursorMoves.push_back(p);
}

void FakeInput::SendMouseEvent(int flags) { mouseEvents.push_back(flags); }

// --- windows -----------------------------------------------------------------

bool FakeWindows::IsShown(WindowRef window) {
  // The bar windows' visibility comes from their own fake; the set serves the other windows, and
  // all of them when bars is null.
  for (int i = 0; bars && i < kBarWindowCount; ++i)
    if (bars->Ref(static_cast<BarWindow>(i)) == window) return bars->IsVisible(static_cast<BarWindow>(i));
  return shown.count(window) > 0;
}

void FakeWindows::SetZOrder(WindowRef window, ZOrder order) {
  const char* where = order == ZOrder::Topmost      ? " topmost"
                      : order == ZOrder::NotTopmost ? " notopmost"
                                                    : " topmost unactivated";
  log_.Add("SetZOrder " + std::to_string(window) + where);
}

void FakeWindows::RenewKeyboardFocus(WindowRef window) { log_.Add("SetFocus " + std::to_string(window)); }

void FakeWindows::SetForegroundWindow(WindowRef window) {
  log_.Add("SetForegroundWindow " + std::to_string(window));
  foreground = window;
}

bool FakeWindows::Facts(WindowRef window, WindowFacts& out) {
  ++factsAsked;
  const auto it = facts.find(window);
  if (it == facts.end()) return false;
  out = it->second;
  return true;
}

uint32_t FakeWindows::WindowThread(WindowRef window) {
  auto it = threads.find(window);
  // Windows without an entry share thread 1.
  return it == threads.end() ? 1 : it->second;
}

bool FakeWindows::AttachThreadInput(uint32_t thread, uint32_t toThread, ThreadInput how) {
  log_.Add("AttachThreadInput " + std::to_string(thread) + " " + std::to_string(toThread) +
           (how == ThreadInput::Attach ? " attach" : " detach"));
  return true;
}

uint32_t FakeWindows::ExtendedStyle(WindowRef window) {
  auto it = extendedStyles.find(window);
  return it == extendedStyles.end() ? 0 : it->second;
}

void FakeWindows::SetExtendedStyle(WindowRef window, uint32_t style) {
  log_.Add("SetExtendedStyle " + std::to_string(window) + " " + std::to_string(style));
  extendedStyles[window] = style;
}

bool FakeWindows::SetLayeredAlpha(WindowRef window, uint8_t value) {
  // A refusal leaves neither a log line nor an alpha value.
  if (!layeredWindows) return false;
  log_.Add("SetLayeredAlpha " + std::to_string(window) + " " + std::to_string(value));
  alpha[window] = value;
  return true;
}

void FakeWindows::Enable(WindowRef window, bool enabled) {
  log_.Add("EnableWindow " + std::to_string(window) + (enabled ? " 1" : " 0"));
  if (enabled)
    disabled.erase(window);
  else
    disabled.insert(window);
}

void FakeWindows::SetClassCursor(WindowRef window, CursorRef cursor) {
  log_.Add("SetClassCursor " + std::to_string(window) + " " + std::to_string(cursor));
  classCursors[window] = cursor;
}

CursorRef FakeWindows::ClassCursor(WindowRef window) {
  auto it = classCursors.find(window);
  return it == classCursors.end() ? 0 : it->second;
}

CursorRef FakeWindows::LoadCursorFile(const std::string& path) {
  log_.Add("LoadCursorFromFile " + path);
  auto it = cursorFiles.find(path);
  return it == cursorFiles.end() ? 0 : it->second;
}

void FakeWindows::DestroyCursor(CursorRef cursor) {
  log_.Add("DestroyCursor " + std::to_string(cursor));
  destroyedCursors.push_back(cursor);
}

// --- message boxes -----------------------------------------------------------

BoxAnswer FakeBoxes::Show(const std::string& text, const std::string& caption, BoxIcon icon, BoxButtons buttons,
                          BoxDefault defaultButton) {
  shown.push_back({text, caption, icon, buttons, defaultButton});
  // Scripted answers are used up in order; after them the box is agreed to, with Ok where its
  // buttons are Ok or OkCancel and Yes otherwise.
  if (!answers.empty()) {
    BoxAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  return buttons == BoxButtons::Ok || buttons == BoxButtons::OkCancel ? BoxAnswer::Ok : BoxAnswer::Yes;
}

// --- media -------------------------------------------------------------------

MciReply FakeMedia::SendString(const std::string& command) {
  commands.push_back(command);
  log_.Add("mciSendString " + command);
  if (responder) {
    // The responder may decline with an empty optional; then the fixed replies are searched by the
    // exact command, and a default reply is the last resort.
    if (std::optional<MciReply> reply = responder(command)) return *reply;
  }
  auto it = replies.find(command);
  return it == replies.end() ? MciReply{} : it->second;
}

// The speakers line is line 7; its volume control 70, its mute control 71.
bool FakeMedia::SpeakersLine(uint32_t& lineId) {
  if (!mixerPresent || !speakersLine) return false;
  lineId = 7;
  return true;
}

bool FakeMedia::LineControl(uint32_t lineId, MixerControl kind, uint32_t& controlId) {
  if (lineId != 7) return false;
  if (kind == MixerControl::Volume && !volumeControl) return false;
  if (kind == MixerControl::Mute && !muteControl) return false;
  controlId = kind == MixerControl::Volume ? 70 : 71;
  return true;
}

bool FakeMedia::GetControlValue(uint32_t controlId, uint32_t& value) {
  if (refuseValues || (controlId != 70 && controlId != 71)) return false;
  value = controlId == 70 ? volume : mute;
  return true;
}

bool FakeMedia::SetControlValue(uint32_t controlId, uint32_t value) {
  // Past this check the control is 70 or 71, so the choices below need to test for 70 alone. A
  // refused write is not logged.
  if (refuseValues || (controlId != 70 && controlId != 71)) return false;
  log_.Add("mixerSetControlDetails " + std::to_string(controlId) + " " + std::to_string(value));
  (controlId == 70 ? volumeWrites : muteWrites).push_back(value);
  (controlId == 70 ? volume : mute) = value;
  return true;
}

// --- shell -------------------------------------------------------------------

// As the shell does, an icon it holds already is not added twice.
bool FakeShell::TrayAdd(const std::string& tip) {
  log_.Add("TrayAdd " + tip);
  const bool was = trayShown;
  trayShown = true;
  trayTip = tip;
  return !was;
}

bool FakeShell::TrayModify(const std::string& tip) {
  log_.Add("TrayModify " + tip);
  // The tip is stored even when no icon is shown; the result tells the two cases apart.
  trayTip = tip;
  return trayShown;
}

bool FakeShell::TrayDelete() {
  log_.Add("TrayDelete");
  const bool was = trayShown;
  trayShown = false;
  return was;
}

int FakeShell::Execute(const std::string& verb, const std::string& file, const std::optional<std::string>& parameters,
                       const std::optional<std::string>& folder, int showCommand) {
  log_.Add("ShellExecute " + file + " " + parameters.value_or(""));
  executed.push_back({verb, file, parameters, folder, showCommand});
  // Emptied before it is called, so it runs once, and an Execute made inside it does not start it
  // again. It runs before the result is picked and can still queue one for this call.
  if (onExecute) std::exchange(onExecute, nullptr)();
  if (executeResults.empty()) return executeResult;
  const int result = executeResults.front();
  executeResults.pop_front();
  return result;
}

bool FakeShell::ShowProperties(const std::string& path, WindowRef owner) {
  log_.Add("ShellExecuteEx properties " + path + " " + std::to_string(owner));
  propertiesShown.push_back(path);
  return true;
}

// --- system ------------------------------------------------------------------

int FakeSystem::DriveType(const std::string& root) {
  if (!mediaFailQuietly) ++drivesAskedLoudly;
  // GetDriveTypeA answers for a drive's root only ("C:\\" or "C:").
  if (root.empty() || root.size() > 3) return drive::NoRootDir;
  auto it = driveTypes.find(Upper(root.substr(0, 1))[0]);
  return it == driveTypes.end() ? drive::NoRootDir : it->second;
}

uint32_t FakeSystem::LogicalDrives() {
  uint32_t drives = 0;
  for (const auto& [letter, type] : driveTypes)
    if (letter >= 'A' && letter <= 'Z' && type != drive::NoRootDir) drives |= 1u << (letter - 'A');
  return drives;
}

// --- forms -------------------------------------------------------------------

void FakeForms::ShowModal(Form& form) {
  // Plays the form's whole showing before returning. Load may unload the form, which skips
  // Activate but not the script, so a script must allow for that. A form still loaded after its
  // script is asked to close.
  log_.Add("ShowModal " + form.Name());
  shownForms.push_back(form.Name());
  form.ResetForShow();
  form.Load();
  if (!form.IsUnloaded()) form.Activate();
  auto it = scripts.find(form.Name());
  if (it != scripts.end()) it->second(form);
  if (!form.IsUnloaded()) form.QueryClose();
}

// Returns with the form still open unless Load or Activate unloaded it; scripts are not run here.
void FakeForms::Show(Form& form) {
  log_.Add("Show " + form.Name());
  shownForms.push_back(form.Name());
  form.ResetForShow();
  form.Load();
  if (!form.IsUnloaded()) form.Activate();
}

void FakeForms::Close(Form& form) { log_.Add("Close " + form.Name()); }

// --- everything together -----------------------------------------------------

std::string FakePlatform::MakeTempRoot() {
  std::string tmpl = (fs::temp_directory_path() / "tovrek-test-XXXXXX").string();
  // mkdtemp writes the final name over the X characters, so it needs a buffer it may change, ended
  // by a null character.
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  const char* made = ::mkdtemp(buf.data());
  return made ? std::string(made) : tmpl;
}

FakePlatform::FakePlatform()
    : root_(MakeTempRoot()),
      files(root_),
      profile(log),
      windows(log),
      media(log),
      shell(log),
      system(log),
      forms(log),
      barWindows(log),
      shellLinks(files),
      processes(log, clock.nowMs),
      displaySettings(system.screen),
      session(log),
      remoteAccess(log),
      platform{files,  profile, clock,    clock,      input,    windows,    boxes,   media,     shell,
               system, forms,   graphics, barWindows, registry, shellLinks, desktop, processes, random,
               displaySettings, session, remoteAccess, menus, dropTargets, pointerWatch, codePage, screenDpi} {
  // These links join fakes that must agree: windows and drop targets ask the bars what is visible,
  // saved pictures land in files, and the wallpaper is noted in the registry.
  windows.bars = &barWindows;
  dropTargets.bars = &barWindows;
  graphics.files = &files;
  desktop.registry = &registry;
  std::error_code ec;
  // WriteAll and CreateFolder need an existing parent, so the folders that programs expect are
  // made up front, and drive C with them.
  fs::create_directories(root_ + "/C/Tovrek", ec);
  fs::create_directories(root_ + "/C/Windows", ec);
}

// Only the files entry differs. The links made in the constructor stay, so SaveAsBmp still writes
// to the platform's own files and not to other.
Platform FakePlatform::WithFiles(Files& other) {
  return Platform{other,  profile, clock,    clock,      input,    windows,    boxes,   media,     shell,
                  system, forms,   graphics, barWindows, registry, shellLinks, desktop, processes, random,
                  displaySettings, session, remoteAccess, menus, dropTargets, pointerWatch, codePage, screenDpi};
}

FakePlatform::~FakePlatform() {
  // With an error code a failed removal does not throw out of the destructor.
  std::error_code ec;
  fs::remove_all(root_, ec);
}

// Writes straight to the host, past held, readOnly and failWrites, and makes missing folders, so a
// test can set up a file that the program itself could not write.
void FakePlatform::PutFile(const std::string& windowsPath, const std::string& content) {
  const std::string host = files.HostPath(windowsPath);
  std::error_code ec;
  fs::create_directories(fs::path(host).parent_path(), ec);
  std::ofstream out(host, std::ios::binary | std::ios::trunc);
  out << content;
}

std::string FakePlatform::FileContent(const std::string& windowsPath) {
  std::string content;
  // The result is not checked: a missing, held or unreadable file looks the same as an empty one.
  files.ReadAll(windowsPath, content);
  return content;
}

}  // namespace tovrek
