// Writes a shortcut file for the scenarios: make_link.exe LINK TARGET [ARGS [FOLDER]]
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <string>

// Fills in a shell link object and saves it through the same object's IPersistFile interface. The
// exit code tells how far it got: 2 too few arguments, 3 no COM, 4 no link object or file
// interface, 5 a failed save, 0 saved.
int main(int argc, char** argv) {
  if (argc < 3) return 2;
  if (FAILED(::CoInitialize(nullptr))) return 3;
  IShellLinkA* link = nullptr;
  int rc = 4;
  if (SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&link)))) {
    link->SetPath(argv[2]);
    if (argc > 3) link->SetArguments(argv[3]);
    if (argc > 4) link->SetWorkingDirectory(argv[4]);
    IPersistFile* file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
      // IPersistFile takes file names in UTF-16 only, so LINK is widened first.
      wchar_t wide[MAX_PATH] = {};
      ::MultiByteToWideChar(CP_ACP, 0, argv[1], -1, wide, MAX_PATH);
      rc = SUCCEEDED(file->Save(wide, TRUE)) ? 0 : 5;
      file->Release();
    }
    link->Release();
  }
  ::CoUninitialize();
  return rc;
}
