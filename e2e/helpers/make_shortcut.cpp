// Writes a shortcut file through the shell's link object, as Explorer
// would:
//   make_shortcut LINK TARGET [ARGUMENTS]
// Exit code 0 when the shortcut was saved, 1 when not, 2 on bad arguments.
#include <windows.h>
#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>

#include <string>

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) return 2;
  if (FAILED(::CoInitialize(nullptr))) return 1;
  int rc = 1;
  IShellLinkA* link = nullptr;
  if (SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&link)))) {
    link->SetPath(argv[2]);
    if (argc == 4) link->SetArguments(argv[3]);
    IPersistFile* file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
      wchar_t wide[MAX_PATH] = {};
      ::MultiByteToWideChar(CP_ACP, 0, argv[1], -1, wide, MAX_PATH);
      if (SUCCEEDED(file->Save(wide, TRUE))) rc = 0;
      file->Release();
    }
    link->Release();
  }
  ::CoUninitialize();
  return rc;
}
