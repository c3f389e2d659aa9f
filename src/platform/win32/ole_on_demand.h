// OLE and COM come up with the first action that needs them (a drop target,
// a shell link, a picture, the shell's context menu), not at start: ole32
// and the RPC libraries under it are mapped, with their own memory, from the
// moment they load until the process ends.
#pragma once

#include <windows.h>
#include <ole2.h>

namespace tovrek {

// Loads ole32 and initializes OLE on this thread (the program's only one)
// on the first call; true while OLE is up. A failure is not tried again:
// the caller skips its step.
bool OleReady();

// The ole32 functions the program uses, through OleReady; each fails as
// the real one would when OLE could not come up.
HRESULT OleCreateInstance(REFCLSID type, REFIID interfaceId, void** object);
HRESULT OleRegisterDragDrop(HWND window, IDropTarget* target);
void OleRevokeDragDrop(HWND window);
void OleReleaseStgMedium(STGMEDIUM* medium);
HRESULT OleCreateStreamOnHGlobal(HGLOBAL memory, BOOL freeOnRelease, IStream** stream);

// Ends OLE at the end of its scope if it came up; declared where the
// program's OLE objects (drop targets, pictures) end before it.
class OleSessionScope {
 public:
  OleSessionScope() = default;
  ~OleSessionScope();
  OleSessionScope(const OleSessionScope&) = delete;
  OleSessionScope& operator=(const OleSessionScope&) = delete;
};

}  // namespace tovrek
