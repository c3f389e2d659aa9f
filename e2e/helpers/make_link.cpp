// Makes a shell shortcut for a scenario:
//   make_link LINKFILE TARGET
// Exit code 0 when the shortcut was saved.
#include <windows.h>
#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>

#include <string>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  if (FAILED(::CoInitialize(nullptr))) return 1;
  int code = 1;
  IShellLinkA* link = nullptr;
  if (SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&link)))) {
    link->SetPath(argv[2]);
    IPersistFile* file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
      wchar_t wide[MAX_PATH] = {};
      ::MultiByteToWideChar(CP_ACP, 0, argv[1], -1, wide, MAX_PATH);
      if (SUCCEEDED(file->Save(wide, TRUE))) code = 0;
      file->Release();
    }
    link->Release();
  }
  ::CoUninitialize();
  return code;
}
