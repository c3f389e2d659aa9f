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

}  // namespace

bool Win32ShellLinks::Create(const std::string& linkFile, const ShellLink& link) {
  ComPtr<IShellLinkW> shellLink;
  if (FAILED(OleCreateInstance(CLSID_ShellLink, IID_IShellLinkW, shellLink.PutVoid())))
    return false;
  if (FAILED(shellLink->SetPath(WideText(link.target).c_str()))) return false;
  if (!link.workingFolder.empty()) shellLink->SetWorkingDirectory(WideText(link.workingFolder).c_str());
  if (!link.arguments.empty()) shellLink->SetArguments(WideText(link.arguments).c_str());
  if (!link.iconFile.empty()) shellLink->SetIconLocation(WideText(link.iconFile).c_str(), link.iconIndex);
  shellLink->SetShowCmd(link.showCommand);
  shellLink->Resolve(owner_, kResolveUpdate);

  ComPtr<IPersistFile> file;
  if (FAILED(shellLink->QueryInterface(IID_IPersistFile, file.PutVoid()))) return false;
  const std::wstring wide = WideText(linkFile);
  if (wide.empty()) return false;
  return SUCCEEDED(file->Save(wide.c_str(), FALSE));
}

bool Win32ShellLinks::Read(const std::string& linkFile, ShellLink& link) {
  link = ShellLink{};
  ComPtr<IShellLinkW> shellLink;
  if (FAILED(OleCreateInstance(CLSID_ShellLink, IID_IShellLinkW, shellLink.PutVoid())))
    return false;
  ComPtr<IPersistFile> file;
  if (FAILED(shellLink->QueryInterface(IID_IPersistFile, file.PutVoid()))) return false;
  const std::wstring wide = WideText(linkFile);
  if (wide.empty() || FAILED(file->Load(wide.c_str(), STGM_READ))) return false;
  wchar_t path[kLinkPath + 1] = {};
  WIN32_FIND_DATAW found{};
  if (FAILED(shellLink->GetPath(path, kLinkPath, &found, SLGP_UNCPRIORITY))) return false;
  link.target = Utf8Text(path);
  path[0] = L'\0';
  if (FAILED(shellLink->GetWorkingDirectory(path, kLinkPath))) return false;
  link.workingFolder = Utf8Text(path);
  wchar_t arguments[kLinkArguments + 1] = {};
  if (FAILED(shellLink->GetArguments(arguments, kLinkArguments))) return false;
  link.arguments = Utf8Text(arguments);
  path[0] = L'\0';
  int iconIndex = 0;
  if (FAILED(shellLink->GetIconLocation(path, kLinkPath, &iconIndex))) return false;
  link.iconFile = Utf8Text(path);
  link.iconIndex = iconIndex;
  int show = 1;
  if (FAILED(shellLink->GetShowCmd(&show))) return false;
  link.showCommand = show;
  return true;
}

}  // namespace tovrek
