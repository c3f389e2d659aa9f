// A drag source for the drop scenarios: a small window at x, y that starts
// an OLE drag (DoDragDrop) of files or of text when the left button goes
// down on it, and writes the effect the target chose to a result file
// ("effect 1" for a copy, "effect 0" when the drop was refused). File names
// go in wide characters, as Explorer offers them; a list file is UTF-8
// (or, where it is not, ANSI).
//   drag_source.exe X Y RESULT --files PATH...
//   drag_source.exe X Y RESULT --list FILE     (one path a line)
//   drag_source.exe X Y RESULT --text TEXT
#include <windows.h>
#include <ole2.h>
#include <shlobj.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::wstring> g_files;
std::string g_text;
bool g_isText = false;
std::string g_result;

std::wstring WideOf(const std::string& text) {
  const int size = static_cast<int>(text.size());
  UINT page = CP_UTF8;
  int n = ::MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  if (n <= 0) {
    page = CP_ACP;
    n = ::MultiByteToWideChar(page, 0, text.data(), size, nullptr, 0);
  }
  std::wstring wide(static_cast<size_t>(n > 0 ? n : 0), L'\0');
  if (n > 0) ::MultiByteToWideChar(page, 0, text.data(), size, &wide[0], n);
  return wide;
}

HGLOBAL MakeDropFiles() {
  size_t size = sizeof(DROPFILES) + sizeof(wchar_t);
  for (const std::wstring& f : g_files) size += (f.size() + 1) * sizeof(wchar_t);
  HGLOBAL global = ::GlobalAlloc(GHND, size);
  if (!global) return nullptr;
  auto* drop = static_cast<DROPFILES*>(::GlobalLock(global));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = TRUE;
  auto* at = reinterpret_cast<wchar_t*>(reinterpret_cast<char*>(drop) + sizeof(DROPFILES));
  for (const std::wstring& f : g_files) {
    std::memcpy(at, f.c_str(), (f.size() + 1) * sizeof(wchar_t));
    at += f.size() + 1;
  }
  *at = L'\0';
  ::GlobalUnlock(global);
  return global;
}

// CF_TEXT has no length of its own, so the NUL is copied along to mark the end.
HGLOBAL MakeText() {
  HGLOBAL global = ::GlobalAlloc(GHND, g_text.size() + 1);
  if (!global) return nullptr;
  std::memcpy(::GlobalLock(global), g_text.c_str(), g_text.size() + 1);
  ::GlobalUnlock(global);
  return global;
}

CLIPFORMAT Offered() { return g_isText ? CF_TEXT : CF_HDROP; }

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class DataObject : public IDataObject {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDataObject)) {
      *out = static_cast<IDataObject*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(::InterlockedIncrement(&refs_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    // The new count is kept in a local because refs_ is gone once the object has deleted itself.
    const LONG left = ::InterlockedDecrement(&refs_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }
  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
    if (QueryGetData(format) != S_OK) return DV_E_FORMATETC;
    medium->tymed = TYMED_HGLOBAL;
    // With no release object named, the receiver frees the block through ReleaseStgMedium, which
    // is why no block is kept or handed out twice.
    medium->pUnkForRelease = nullptr;
    medium->hGlobal = g_isText ? MakeText() : MakeDropFiles();
    return medium->hGlobal ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
    // tymed is a set of bits: a target that accepts several media passes as long as global memory
    // is among them.
    if (!format || format->cfFormat != Offered() || !(format->tymed & TYMED_HGLOBAL)) return DV_E_FORMATETC;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
    out->ptd = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) override {
    if (direction != DATADIR_GET) return E_NOTIMPL;
    FORMATETC format{Offered(), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    return ::SHCreateStdEnumFmtEtc(1, &format, out);
  }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }
  virtual ~DataObject() = default;

 private:
  // Starts at 1 for the creator's own reference, which Drag gives up after DoDragDrop returns.
  LONG refs_ = 1;
};

class DropSource : public IDropSource {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDropSource)) {
      *out = static_cast<IDropSource*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(::InterlockedIncrement(&refs_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = ::InterlockedDecrement(&refs_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override {
    // Escape is tested first, so it cancels even while the button is still down; otherwise letting
    // go of the left button is the drop.
    if (escape) return DRAGDROP_S_CANCEL;
    return (keys & MK_LBUTTON) ? S_OK : DRAGDROP_S_DROP;
  }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
  virtual ~DropSource() = default;

 private:
  LONG refs_ = 1;
};
#pragma GCC diagnostic pop

void Drag() {
  auto* data = new DataObject;
  auto* source = new DropSource;
  DWORD effect = DROPEFFECT_NONE;
  // Moving is not offered, so this side never has to delete the dragged files. A target that links
  // gives "effect 4".
  const HRESULT hr = ::DoDragDrop(data, source, DROPEFFECT_COPY | DROPEFFECT_LINK, &effect);
  data->Release();
  source->Release();
  std::ofstream out(g_result, std::ios::binary);
  // A cancelled or failed drag is written as 0 too, whatever is left in effect.
  out << "effect " << (hr == DRAGDROP_S_DROP ? effect : 0) << "\r\n";
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_LBUTTONDOWN: Drag(); return 0;
    case WM_DESTROY: ::PostQuitMessage(0); return 0;
    default: return ::DefWindowProcA(window, message, w, l);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) return 2;
  const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
  g_result = argv[3];
  const std::string mode = argv[4];
  if (mode == "--text" && argc > 5) {
    g_isText = true;
    g_text = argv[5];
  } else if (mode == "--list" && argc > 5) {
    std::ifstream in(argv[5], std::ios::binary);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) g_files.push_back(WideOf(line));
    }
  } else {
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    for (int i = 5; wide && i < count; ++i) g_files.push_back(wide[i]);
    if (wide) ::LocalFree(wide);
  }
  if (FAILED(::OleInitialize(nullptr))) return 3;
  WNDCLASSA wc{};
  wc.lpfnWndProc = Procedure;
  wc.hInstance = ::GetModuleHandleA(nullptr);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_HIGHLIGHT + 1);
  wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = "TovrekDragSource";
  ::RegisterClassA(&wc);
  HWND window = ::CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "TovrekDragSource", "DragSource", WS_POPUP | WS_VISIBLE,
                                  x, y, 60, 60, nullptr, nullptr, wc.hInstance, nullptr);
  if (!window) return 4;
  MSG msg;
  while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
  ::OleUninitialize();
  return 0;
}
