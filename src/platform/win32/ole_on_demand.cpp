/*
 * Starts OLE on first need and forwards a few calls to ole32 functions looked up by name. OleReady
 * moves one shared state from NotAsked to Up or Failed. The calls that create or register go
 * through it, while revoking and releasing only look at the state and so never start OLE. The
 * scope's destructor shuts OLE down and sets the state back to NotAsked.
 */
#include "platform/win32/ole_on_demand.h"

#include "platform/win32/lazy_library.h"

namespace tovrek {

namespace {

LazyLibrary ole32("ole32.dll");

enum class OleState { NotAsked, Up, Failed };
OleState state = OleState::NotAsked;

}  // namespace

bool OleReady() {
  if (state == OleState::NotAsked) {
    const auto initialize = ole32.Get<decltype(&::OleInitialize)>("OleInitialize");
    // OleInitialize returns S_FALSE when OLE was already up on this thread. That counts as Up too,
    // since such a call also has to be paired with an OleUninitialize.
    state = initialize && SUCCEEDED(initialize(nullptr)) ? OleState::Up : OleState::Failed;
  }
  return state == OleState::Up;
}

HRESULT OleCreateInstance(REFCLSID type, REFIID interfaceId, void** object) {
  *object = nullptr;
  if (!OleReady()) return CO_E_NOTINITIALIZED;
  // Looked up once, after OleReady has loaded the library. A null result is kept as well, so later
  // calls go on returning E_NOTIMPL.
  static const auto create = ole32.Get<decltype(&::CoCreateInstance)>("CoCreateInstance");
  return create ? create(type, nullptr, CLSCTX_INPROC_SERVER, interfaceId, object) : E_NOTIMPL;
}

HRESULT OleRegisterDragDrop(HWND window, IDropTarget* target) {
  if (!OleReady()) return CO_E_NOTINITIALIZED;
  static const auto registerTarget = ole32.Get<decltype(&::RegisterDragDrop)>("RegisterDragDrop");
  return registerTarget ? registerTarget(window, target) : E_NOTIMPL;
}

void OleRevokeDragDrop(HWND window) {
  if (state != OleState::Up) return;
  static const auto revoke = ole32.Get<decltype(&::RevokeDragDrop)>("RevokeDragDrop");
  if (revoke) revoke(window);
}

// A medium only exists once OLE has handed one over.
void OleReleaseStgMedium(STGMEDIUM* medium) {
  if (state != OleState::Up) return;
  static const auto release = ole32.Get<decltype(&::ReleaseStgMedium)>("ReleaseStgMedium");
  if (release) release(medium);
}

HRESULT OleCreateStreamOnHGlobal(HGLOBAL memory, BOOL freeOnRelease, IStream** stream) {
  *stream = nullptr;
  if (!OleReady()) return CO_E_NOTINITIALIZED;
  static const auto create = ole32.Get<decltype(&::CreateStreamOnHGlobal)>("CreateStreamOnHGlobal");
  return create ? create(memory, freeOnRelease, stream) : E_NOTIMPL;
}

OleSessionScope::~OleSessionScope() {
  if (state != OleState::Up) return;
  static const auto uninitialize = ole32.Get<decltype(&::OleUninitialize)>("OleUninitialize");
  if (uninitialize) uninitialize();
  state = OleState::NotAsked;
}

}  // namespace tovrek
