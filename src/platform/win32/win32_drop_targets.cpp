/*
 * Receives OLE drags over the program's windows and passes them to one sink. Win32DropTargets
 * keeps one registered COM object per window, each knowing its zone. While a drag moves, that
 * object asks the sink whether the drop is welcome; on a drop it asks once more, reads files and
 * text into a DropData and hands that over. Registration holds a reference of its own, so Revoke
 * has to withdraw the window from OLE and also release the map's reference.
 */
#include "platform/win32/win32_drop_targets.h"

#include <ole2.h>
#include <shellapi.h>

#include "platform/win32/forms_host.h"
#include "platform/win32/ole_on_demand.h"
#include "platform/win32/win32_bar_windows.h"
#include "platform/win32/win32_wide_text.h"

namespace tovrek {

namespace {

int ShiftOfKeys(DWORD keys) {
  int shift = 0;
  if (keys & MK_SHIFT) shift |= shift_mask::Shift;
  if (keys & MK_CONTROL) shift |= shift_mask::Ctrl;
  if (keys & MK_ALT) shift |= shift_mask::Alt;
  return shift;
}

// Asks for the full content as global memory, the one medium the readers below handle; -1 stands
// for all of the data.
FORMATETC FormatOf(CLIPFORMAT format) { return {format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}; }

bool Offers(IDataObject* data, CLIPFORMAT format) {
  FORMATETC f = FormatOf(format);
  return data && data->QueryGetData(&f) == S_OK;
}

// A storage medium handed over by GetData, released once.
class Medium {
 public:
  Medium() = default;
  ~Medium() {
    // Released only after a successful Get, since before that the medium holds nothing of the
    // source's.
    if (got_) OleReleaseStgMedium(&medium_);
  }
  Medium(const Medium&) = delete;
  Medium& operator=(const Medium&) = delete;
  bool Get(IDataObject* data, CLIPFORMAT format) {
    FORMATETC f = FormatOf(format);
    got_ = SUCCEEDED(data->GetData(&f, &medium_)) && medium_.tymed == TYMED_HGLOBAL;
    return got_;
  }
  HGLOBAL Global() const { return medium_.hGlobal; }

 private:
  STGMEDIUM medium_{};
  bool got_ = false;
};

// A global memory block locked for reading, unlocked once.
class LockedGlobal {
 public:
  explicit LockedGlobal(HGLOBAL global) : global_(global), data_(global ? ::GlobalLock(global) : nullptr) {}
  ~LockedGlobal() {
    if (data_) ::GlobalUnlock(global_);
  }
  LockedGlobal(const LockedGlobal&) = delete;
  LockedGlobal& operator=(const LockedGlobal&) = delete;
  const char* Data() const { return static_cast<const char*>(data_); }
  // GlobalSize may be larger than what the source asked for, so this is an upper limit and not the
  // length of the text.
  size_t Size() const { return data_ ? ::GlobalSize(global_) : 0; }

 private:
  HGLOBAL global_;
  void* data_;
};

// Each path's length is asked first, so that no path is cut short.
void ReadFiles(IDataObject* data, DropData& out) {
  Medium medium;
  if (!medium.Get(data, CF_HDROP)) return;
  HDROP drop = static_cast<HDROP>(medium.Global());
  // The index 0xFFFFFFFF asks for the number of files instead of a path.
  const UINT count = ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    const UINT length = ::DragQueryFileW(drop, i, nullptr, 0);
    // The length leaves out the closing NUL, so the buffer has one more place: a path of 8
    // characters gets 9, and the resize to the copied count drops the NUL again.
    std::wstring path(length + 1, L'\0');
    const UINT copied = ::DragQueryFileW(drop, i, &path[0], length + 1);
    path.resize(copied);
    out.files.push_back(Utf8Text(path));
  }
}

// The characters up to the first NUL within the block.
template <typename Char>
std::basic_string<Char> TextOf(const LockedGlobal& block) {
  if (!block.Data()) return {};
  const Char* chars = reinterpret_cast<const Char*>(block.Data());
  // Counted in whole characters: a block of 7 bytes holds at most 3 wide ones. The limit ends the
  // scan even if the source wrote no NUL.
  const size_t capacity = block.Size() / sizeof(Char);
  size_t n = 0;
  while (n < capacity && chars[n] != 0) ++n;
  return std::basic_string<Char>(chars, n);
}

// The wide text where the source offers it: CF_TEXT holds only what the
// ANSI code page can.
void ReadText(IDataObject* data, DropData& out) {
  const bool wide = Offers(data, CF_UNICODETEXT);
  // offersText is set before the read and textRead only after it, so the sink can tell text that
  // could not be fetched from no text at all.
  out.offersText = wide || Offers(data, CF_TEXT);
  if (!out.offersText) return;
  Medium medium;
  if (!medium.Get(data, wide ? CF_UNICODETEXT : CF_TEXT)) return;
  LockedGlobal text(medium.Global());
  if (!text.Data()) return;
  out.text = wide ? Utf8Text(TextOf<wchar_t>(text)) : Utf8FromAnsi(TextOf<char>(text));
  out.textRead = true;
}

// Picks a single effect from those the source allows, copy before link before move. Copy and move
// together give copy; a source that allows none of the three gets 0, which is DROPEFFECT_NONE.
DWORD ChosenEffect(DWORD allowed) {
  if (allowed & DROPEFFECT_COPY) return DROPEFFECT_COPY;
  if (allowed & DROPEFFECT_LINK) return DROPEFFECT_LINK;
  return allowed & DROPEFFECT_MOVE;
}

}  // namespace

// COM objects are deleted by their own Release, never through the base.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class DropTargetObject : public IDropTarget {
 public:
  // The owner is held by reference and asked for its sink at each event, so a sink set after
  // registration is used as well.
  DropTargetObject(Win32DropTargets& owner, DropZone zone) : owner_(owner), zone_(zone) {}
  virtual ~DropTargetObject() = default;
  DropTargetObject(const DropTargetObject&) = delete;
  DropTargetObject& operator=(const DropTargetObject&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDropTarget)) {
      *object = static_cast<IDropTarget*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(::InterlockedIncrement(&refs_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = ::InterlockedDecrement(&refs_);
    // The object may be gone after this line, so the count is returned from the local variable.
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL at, DWORD* effect) override {
    // Remembered for the whole drag, because DragOver is not given the data object.
    usable_ = Offers(data, CF_HDROP) || Offers(data, CF_UNICODETEXT) || Offers(data, CF_TEXT);
    return Answer(keys, at, effect);
  }
  HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL at, DWORD* effect) override {
    return Answer(keys, at, effect);
  }
  HRESULT STDMETHODCALLTYPE DragLeave() override {
    if (DropSink* sink = owner_.Sink()) sink->OnDragLeave(zone_);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL at, DWORD* effect) override {
    if (!effect) return E_INVALIDARG;
    DropSink* sink = owner_.Sink();
    // The sink is asked again because the keys or the position may differ from the last DragOver.
    // A refusal is still a handled call, hence S_OK with no effect.
    if (!sink || !data || sink->OnDragOver(zone_, {at.x, at.y}, ShiftOfKeys(keys)) == DropEffect::None) {
      *effect = DROPEFFECT_NONE;
      return S_OK;
    }
    DropData dropped;
    ReadFiles(data, dropped);
    ReadText(data, dropped);
    *effect = ChosenEffect(*effect);
    // The data has been copied into `dropped` by now, so the sink needs no access to the source's
    // object.
    sink->OnDrop(zone_, dropped, {at.x, at.y}, ShiftOfKeys(keys));
    return S_OK;
  }

 private:
  HRESULT Answer(DWORD keys, POINTL at, DWORD* effect) {
    if (!effect) return E_INVALIDARG;
    DropSink* sink = owner_.Sink();
    // The sink's answer counts only as yes or no; which effect is shown depends on what the source
    // allows.
    const bool wanted = usable_ && sink && sink->OnDragOver(zone_, {at.x, at.y}, ShiftOfKeys(keys)) != DropEffect::None;
    *effect = wanted ? ChosenEffect(*effect) : DROPEFFECT_NONE;
    return S_OK;
  }

  // Starts at one for the reference that Register keeps in the map; OLE adds its own when the
  // window is registered.
  LONG refs_ = 1;
  Win32DropTargets& owner_;
  DropZone zone_;
  bool usable_ = false;
};
#pragma GCC diagnostic pop

// Each Revoke erases its entry, which is what ends the loop.
Win32DropTargets::~Win32DropTargets() {
  while (!targets_.empty()) Revoke(targets_.begin()->first);
}

bool Win32DropTargets::Register(HWND window, DropZone zone) {
  if (!window) return false;
  // A window handle can come back for a new window once the old one is
  // gone: its old entry goes first.
  Revoke(window);
  auto* target = new DropTargetObject(*this, zone);
  if (FAILED(OleRegisterDragDrop(window, target))) {
    // Gives up the only reference left, which deletes the object.
    target->Release();
    return false;
  }
  targets_[window] = target;
  return true;
}

void Win32DropTargets::Revoke(HWND window) {
  const auto it = targets_.find(window);
  // A window without an entry is ignored, so Register can call this for new windows and a second
  // Revoke does no harm.
  if (it == targets_.end()) return;
  OleRevokeDragDrop(window);
  it->second->Release();
  targets_.erase(it);
}

// Both windows are tried before the results are combined, so a failure of the first does not keep
// the second from being registered.
bool Win32DropTargets::RegisterBar() {
  const bool bar = Register(bars_.Handle(BarWindow::FrmTovrek), DropZone::Bar);
  const bool box = Register(bars_.Handle(BarWindow::PicIcoon), DropZone::Bar);
  return bar && box;
}

bool Win32DropTargets::RegisterForm(Form& form) { return Register(forms_.FormHandle(form), DropZone::Form); }

// The entry is found by window handle, so the form must still have the handle it was registered
// with.
void Win32DropTargets::RevokeForm(Form& form) { Revoke(forms_.FormHandle(form)); }

}  // namespace tovrek
