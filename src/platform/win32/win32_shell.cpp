#include "platform/win32/win32_shell.h"

#include <shellapi.h>
#include <shlwapi.h>

#include <cstring>

#include "core/text_helpers.h"
#include "platform/win32/main_window.h"
#include "platform/win32/resource_ids.h"
#include "platform/win32/win32_tray_resources.h"
#include "platform/win32/win32_wide_text.h"

namespace tovrek {

namespace {

// The shell's own version: from 5.0 on (Windows 2000, ME, 98 with the
// desktop update) the notification record may carry a tip of 128
// characters; before that only the first layout, with 64, is understood.
DWORD ShellMajorVersion() {
  HMODULE shell = ::GetModuleHandleW(L"shell32.dll");
  if (!shell) return 4;
  auto get = reinterpret_cast<DLLGETVERSIONPROC>(
      reinterpret_cast<void*>(::GetProcAddress(shell, "DllGetVersion")));
  if (!get) return 4;
  DLLVERSIONINFO info{};
  info.cbSize = sizeof info;
  return SUCCEEDED(get(&info)) ? info.dwMajorVersion : 4;
}

// The wide text of a string that may be absent: null where the call takes
// none.
class WideOrNull {
 public:
  explicit WideOrNull(const std::string& s) : given_(!s.empty()), wide_(WideText(s)) {}
  explicit WideOrNull(const std::optional<std::string>& s) : given_(s.has_value()), wide_(s ? WideText(*s) : L"") {}
  const wchar_t* Get() const { return given_ ? wide_.c_str() : nullptr; }

 private:
  bool given_;
  std::wstring wide_;
};

}  // namespace

Win32Shell::Win32Shell(HINSTANCE instance, HWND owner) : instance_(instance), owner_(owner) {
  const bool longTips = ShellMajorVersion() >= 5;
  recordSize_ = longTips ? NOTIFYICONDATAW_V2_SIZE : NOTIFYICONDATAW_V1_SIZE;
  tipCapacity_ = longTips ? 128 : 64;
}

Win32Shell::~Win32Shell() {
  // Done in the destructor's body, while icons_ still exists, because Notify puts the icon into
  // the deleting record too.
  if (shown_) TrayDelete();
}

// One record for every message: this window, icon number 0, and the icon,
// message and tip all given.
bool Win32Shell::Notify(DWORD message, const std::string& tip) {
  NOTIFYICONDATAW record{};
  record.cbSize = recordSize_;
  record.hWnd = owner_;
  record.uID = 0;
  record.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  record.uCallbackMessage = kTrayMessage;
  record.hIcon = IconOf(current_);
  const std::wstring text = WideText(CutAtNul(tip));
  const size_t length = text.size() < tipCapacity_ ? text.size() : tipCapacity_ - 1;
  std::memcpy(record.szTip, text.data(), length * sizeof(wchar_t));
  return ::Shell_NotifyIconW(message, &record) != FALSE;
}

HICON Win32Shell::IconOf(TrayImage image) {
  // The image's number is the index, so it must be below 11. A picture that failed to load leaves
  // its place empty and is tried again next time.
  UniqueIcon& icon = icons_[static_cast<size_t>(image)];
  if (!icon)
    icon.Reset(static_cast<HICON>(::LoadImageA(instance_, MAKEINTRESOURCEA(TrayResourceOf(image)), IMAGE_ICON,
                                               ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON),
                                               LR_DEFAULTCOLOR)));
  return icon.Get();
}

bool Win32Shell::TrayNotify(TrayMessage message, TrayImage image, const std::string& tip) {
  // Stored first because Notify takes the picture from here. TrayAdd and TrayModify called
  // directly show the one set last.
  current_ = image;
  switch (message) {
    case TrayMessage::Add: return TrayAdd(tip);
    case TrayMessage::Modify: return TrayModify(tip);
    case TrayMessage::Delete: return TrayDelete();
  }
  return false;
}

bool Win32Shell::TrayAdd(const std::string& tip) {
  const bool ok = Notify(NIM_ADD, tip);
  // A repeated add that fails does not clear the flag, since the earlier icon is still there to be
  // removed.
  shown_ = shown_ || ok;
  return ok;
}

bool Win32Shell::TrayModify(const std::string& tip) { return Notify(NIM_MODIFY, tip); }

bool Win32Shell::TrayDelete() {
  // Cleared whether or not the removal succeeds, so the destructor does not send a second one.
  shown_ = false;
  return Notify(NIM_DELETE, std::string());
}

int Win32Shell::Execute(const std::string& verb, const std::string& file,
                        const std::optional<std::string>& parameters, const std::optional<std::string>& folder,
                        int showCommand) {
  const WideOrNull wideVerb(verb), wideParameters(parameters), wideFolder(folder);
  HINSTANCE result = ::ShellExecuteW(owner_, wideVerb.Get(), WideText(file).c_str(), wideParameters.Get(),
                                     wideFolder.Get(), showCommand);
  return static_cast<int>(reinterpret_cast<INT_PTR>(result));
}

// The record's own size (60 bytes on 32-bit Windows). The process handle
// that SEE_MASK_NOCLOSEPROCESS may hand back is closed at once.
bool Win32Shell::ShowProperties(const std::string& path, WindowRef owner) {
  const std::wstring widePath = WideText(path);
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_INVOKEIDLIST | SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
  info.hwnd = reinterpret_cast<HWND>(owner);
  info.lpVerb = L"properties";
  info.lpFile = widePath.c_str();
  info.lpParameters = L"";
  info.lpDirectory = L"";
  info.nShow = SW_HIDE;
  const bool ok = ::ShellExecuteExW(&info) != FALSE;
  UniqueHandle process(info.hProcess);
  return ok;
}

int Win32Shell::AssociatedProgram(const std::string& file, const std::string& folder, std::string& program) {
  wchar_t buffer[MAX_PATH] = {};
  HINSTANCE result = ::FindExecutableW(WideText(file).c_str(), WideText(folder).c_str(), buffer);
  buffer[MAX_PATH - 1] = L'\0';
  program = Utf8Text(buffer);
  return static_cast<int>(reinterpret_cast<INT_PTR>(result));
}

}  // namespace tovrek
