#include "platform/win32/win32_shell_links.h"

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>

#include <string>

#include "platform/win32/ole_on_demand.h"
#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_wide_text.h"

namespace tovrek {

namespace {

// SLR_UPDATE: let the shell bring the link's data up to date.
constexpr DWORD kResolveUpdate = 4;
// Each text of a link is read into a buffer of this many characters.
// A shortcut's paths hold up to MAX_PATH characters, its arguments up to
// INFOTIPSIZE (1024).
constexpr int kLinkPath = MAX_PATH;
constexpr int kLinkArguments = 1024;

// The shell's link object has a wide and an ANSI face; Windows 9x offers
// only the ANSI one.
struct WideLink {
  using Interface = IShellLinkW;
  using Char = wchar_t;
  using FindData = WIN32_FIND_DATAW;
  static const IID& Id() { return IID_IShellLinkW; }
  static std::wstring In(const std::string& text) { return WideText(text); }
  static std::string Out(const wchar_t* text) { return Utf8Text(text); }
};

struct AnsiLink {
  using Interface = IShellLinkA;
  using Char = char;
  using FindData = WIN32_FIND_DATAA;
  static const IID& Id() { return IID_IShellLinkA; }
  static std::string In(const std::string& text) { return AnsiFromUtf8(text); }
  static std::string Out(const char* text) { return Utf8FromAnsi(text); }
};

template <typename Face>
bool CreateLink(HWND owner, const std::string& linkFile, const ShellLink& link, bool& offered) {
  ComPtr<typename Face::Interface> shellLink;
  offered = SUCCEEDED(OleCreateInstance(CLSID_ShellLink, Face::Id(), shellLink.PutVoid()));
  if (!offered) return false;
  if (FAILED(shellLink->SetPath(Face::In(link.target).c_str()))) return false;
  if (!link.workingFolder.empty()) shellLink->SetWorkingDirectory(Face::In(link.workingFolder).c_str());
  if (!link.arguments.empty()) shellLink->SetArguments(Face::In(link.arguments).c_str());
  if (!link.iconFile.empty()) shellLink->SetIconLocation(Face::In(link.iconFile).c_str(), link.iconIndex);
  shellLink->SetShowCmd(link.showCommand);
  shellLink->Resolve(owner, kResolveUpdate);

  ComPtr<IPersistFile> file;
  if (FAILED(shellLink->QueryInterface(IID_IPersistFile, file.PutVoid()))) return false;
  const std::wstring wide = WideText(linkFile);
  if (wide.empty()) return false;
  return SUCCEEDED(file->Save(wide.c_str(), FALSE));
}

template <typename Face>
bool ReadLink(const std::string& linkFile, ShellLink& link, bool& offered) {
  using Char = typename Face::Char;
  ComPtr<typename Face::Interface> shellLink;
  offered = SUCCEEDED(OleCreateInstance(CLSID_ShellLink, Face::Id(), shellLink.PutVoid()));
  if (!offered) return false;
  ComPtr<IPersistFile> file;
  if (FAILED(shellLink->QueryInterface(IID_IPersistFile, file.PutVoid()))) return false;
  const std::wstring wide = WideText(linkFile);
  if (wide.empty() || FAILED(file->Load(wide.c_str(), STGM_READ))) return false;
  Char path[kLinkPath + 1] = {};
  typename Face::FindData found{};
  if (FAILED(shellLink->GetPath(path, kLinkPath, &found, SLGP_UNCPRIORITY))) return false;
  link.target = Face::Out(path);
  path[0] = Char();
  if (FAILED(shellLink->GetWorkingDirectory(path, kLinkPath))) return false;
  link.workingFolder = Face::Out(path);
  Char arguments[kLinkArguments + 1] = {};
  if (FAILED(shellLink->GetArguments(arguments, kLinkArguments))) return false;
  link.arguments = Face::Out(arguments);
  path[0] = Char();
  int iconIndex = 0;
  if (FAILED(shellLink->GetIconLocation(path, kLinkPath, &iconIndex))) return false;
  link.iconFile = Face::Out(path);
  link.iconIndex = iconIndex;
  int show = 1;
  if (FAILED(shellLink->GetShowCmd(&show))) return false;
  link.showCommand = show;
  return true;
}

}  // namespace

bool Win32ShellLinks::Create(const std::string& linkFile, const ShellLink& link) {
  bool offered = false;
  if (CreateLink<WideLink>(owner_, linkFile, link, offered)) return true;
  return !offered && CreateLink<AnsiLink>(owner_, linkFile, link, offered);
}

bool Win32ShellLinks::Read(const std::string& linkFile, ShellLink& link) {
  link = ShellLink{};
  bool offered = false;
  if (ReadLink<WideLink>(linkFile, link, offered)) return true;
  if (offered) return false;
  link = ShellLink{};
  return ReadLink<AnsiLink>(linkFile, link, offered);
}

}  // namespace tovrek
