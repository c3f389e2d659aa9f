#include "platform/win32/win32_form_controls.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "platform/win32/win32_drawing.h"
#include "platform/win32/win32_form_tooltips.h"
#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_wide_text.h"

namespace tovrek {

namespace {

// Room for the dropped-down list of a combo box, below its edit field.
constexpr int kComboListTwips = 2400;

struct WindowKind {
  const wchar_t* className;
  DWORD style;
  DWORD exStyle;
};

// ES_WANTRETURN makes Enter start a new line in a multi-line box instead of pressing the form's
// default button. The password style goes to single-line boxes only, since a multi-line edit
// control does not support it.
DWORD TextBoxStyle(const Control& c) {
  DWORD style = WS_TABSTOP | ES_LEFT;
  style |= c.multiLine ? ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL : ES_AUTOHSCROLL;
  if (c.password && !c.multiLine) style |= ES_PASSWORD;
  if (c.locked) style |= ES_READONLY;
  return style;
}

// LBS_NOINTEGRALHEIGHT keeps the height the model asks for; without it the list box would shrink
// itself to a whole number of rows.
DWORD ListBoxStyle(const Control& c) {
  DWORD style = WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
  if (c.selectMode == ListSelect::Simple) style |= LBS_MULTIPLESEL;
  if (c.selectMode == ListSelect::Extended) style |= LBS_EXTENDEDSEL;
  if (c.scrollsSideways) style |= WS_HSCROLL;
  return style;
}

// Option buttons get their keyboard group and Tab stop from the form, which
// knows their neighbours.
WindowKind KindOf(const Control& c) {
  switch (c.kind) {
    case ControlKind::TextBox: return {L"EDIT", TextBoxStyle(c), WS_EX_CLIENTEDGE};
    case ControlKind::CheckBox: return {L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, 0};
    case ControlKind::OptionButton: return {L"BUTTON", BS_AUTORADIOBUTTON, 0};
    case ControlKind::ComboBox:
      return {L"COMBOBOX",
              static_cast<DWORD>(WS_TABSTOP | WS_VSCROLL | (c.editable ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST)),
              0};
    case ControlKind::ListBox: return {L"LISTBOX", ListBoxStyle(c), WS_EX_CLIENTEDGE};
    case ControlKind::CommandButton:
      return {L"BUTTON", static_cast<DWORD>(WS_TABSTOP | (c.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON)), 0};
    case ControlKind::Label: return {L"STATIC", SS_LEFT | SS_NOTIFY, 0};  // SS_NOTIFY: clicks and tool tips
    case ControlKind::Frame: return {L"BUTTON", BS_GROUPBOX, 0};
    case ControlKind::PictureBox: return {L"STATIC", SS_OWNERDRAW | SS_NOTIFY, 0};
    case ControlKind::ScrollBar:
      return {L"SCROLLBAR", static_cast<DWORD>(WS_TABSTOP | (c.bounds.width >= c.bounds.height ? SBS_HORZ : SBS_VERT)),
              0};
    case ControlKind::TabStrip: return {WC_TABCONTROLW, WS_TABSTOP, 0};
  }
  return {L"STATIC", 0, 0};
}

bool HasCaption(ControlKind kind) {
  return kind == ControlKind::CheckBox || kind == ControlKind::OptionButton || kind == ControlKind::CommandButton ||
         kind == ControlKind::Label || kind == ControlKind::Frame;
}

// The edit field of a combo box is its height; the window holds the list too.
RECT WindowRectOf(const Control& c, const FormMetrics& metrics) {
  RECT r = metrics.Pixels(c.bounds);
  if (c.kind == ControlKind::ComboBox) r.bottom += metrics.PixelsY(kComboListTwips);
  return r;
}

std::string WindowText(HWND window) {
  const int length = ::GetWindowTextLengthW(window);
  if (length <= 0) return {};
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int got = ::GetWindowTextW(window, &text[0], length + 1);
  text.resize(static_cast<size_t>(std::max(got, 0)));
  return Utf8Text(text);
}

// The controls are wide windows: every message goes to them as such.
LRESULT Send(HWND window, UINT message, WPARAM w = 0, LPARAM l = 0) { return ::SendMessageW(window, message, w, l); }

LRESULT SendText(HWND window, UINT message, WPARAM w, const std::string& text) {
  const std::wstring wide = WideText(text);
  return Send(window, message, w, reinterpret_cast<LPARAM>(wide.c_str()));
}

// Turns an index outside the list into -1, which list and combo boxes take as no selection. With
// three entries, 2 stays 2 and 3 becomes -1.
int ValidIndex(int index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count ? index : -1; }

std::string EntryAt(const std::vector<std::string>& list, int index) {
  return ValidIndex(index, list.size()) >= 0 ? list[static_cast<size_t>(index)] : std::string();
}

bool IsMultiSelect(const Control& c) { return c.kind == ControlKind::ListBox && c.selectMode != ListSelect::Single; }

// Scroll bars run from 0 to |maximum - minimum| in the window; a model range
// from a larger to a smaller number runs the other way.
int ScrollRange(int minimum, int maximum) { return std::abs(maximum - minimum); }

// For a range from 100 down to 0, value 30 gives 100 - 30 = position 70, and ValueOf turns 70 back
// into 30. A value outside the range is held at an end: 120 gives -20, clamped to 0.
int PositionOf(int value, int minimum, int maximum) {
  const int position = minimum <= maximum ? value - minimum : minimum - value;
  return std::clamp(position, 0, ScrollRange(minimum, maximum));
}

int ValueOf(int position, int minimum, int maximum) {
  return minimum <= maximum ? minimum + position : minimum - position;
}

}  // namespace

std::unique_ptr<HostedControl> HostedControl::Create(Control& model, HWND form, int id, HINSTANCE instance,
                                                     HFONT font, const FormMetrics& metrics) {
  const WindowKind kind = KindOf(model);
  const RECT r = WindowRectOf(model, metrics);
  HWND window = ::CreateWindowExW(kind.exStyle, kind.className, L"", WS_CHILD | WS_CLIPSIBLINGS | kind.style,
                                  r.left, r.top, r.right - r.left, r.bottom - r.top, form,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
  if (!window) return nullptr;
  Send(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  std::unique_ptr<HostedControl> hosted(new HostedControl(model, window));
  hosted->shown_.bounds = model.bounds;
  hosted->shown_.isDefault = model.isDefault;
  hosted->shown_.locked = model.locked;
  return hosted;
}

// After Forget the handle is null and nothing is destroyed here. The IsWindow test covers a window
// that has already gone with its form.
HostedControl::~HostedControl() {
  if (window_ && ::IsWindow(window_)) ::DestroyWindow(window_);
}

// The order of the steps matters. Replacing the list drops the window's selection, and selecting
// an entry rewrites a combo box's edit field, so the selection follows the list and the text
// follows both.
void HostedControl::Push(bool shown, bool usable, const FormMetrics& metrics, FormToolTips& tips) {
  if (!window_) return;
  PushGeometry(metrics);
  PushCaption();
  const bool listReplaced = PushList();
  PushSelection(listReplaced);
  PushText();
  PushValue();
  if (!shown_.known || model_.toolTip != shown_.toolTip) {
    tips.Set(window_, model_.toolTip);
    shown_.toolTip = model_.toolTip;
  }
  if (!shown_.known || usable != shown_.enabled) {
    ::EnableWindow(window_, usable ? TRUE : FALSE);
    shown_.enabled = usable;
  }
  if (!shown_.known || shown != shown_.visible) {
    ::ShowWindow(window_, shown ? SW_SHOWNA : SW_HIDE);
    shown_.visible = shown;
  }
  // Set last: while it is false, the steps above also send values that happen to equal the
  // defaults in shown_, such as an empty tool tip.
  shown_.known = true;
}

// Icons are compared by address, so passing the same object again does nothing. The button does
// not own the icon handle, so the icon must stay alive while it is shown.
void HostedControl::PushButtonIcon(const Icon* icon) {
  if (!window_ || icon == shownIcon_) return;
  const LONG style = ::GetWindowLongA(window_, GWL_STYLE);
  ::SetWindowLongA(window_, GWL_STYLE, icon ? style | BS_ICON : style & ~static_cast<LONG>(BS_ICON));
  const HICON handle = icon ? static_cast<const Win32Icon*>(icon)->Handle() : nullptr;
  Send(window_, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(handle));
  ::InvalidateRect(window_, nullptr, TRUE);
  shownIcon_ = icon;
}

// Only the model's bounds are compared, so a change of metrics alone moves nothing.
void HostedControl::PushGeometry(const FormMetrics& metrics) {
  if (model_.bounds != shown_.bounds) {
    const RECT r = WindowRectOf(model_, metrics);
    ::MoveWindow(window_, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    shown_.bounds = model_.bounds;
  }
  if (model_.kind == ControlKind::CommandButton && model_.isDefault != shown_.isDefault) {
    Send(window_, BM_SETSTYLE, model_.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    shown_.isDefault = model_.isDefault;
  }
}

void HostedControl::Rescale(HFONT font, const FormMetrics& metrics) {
  if (!window_) return;
  Send(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  const RECT r = WindowRectOf(model_, metrics);
  ::MoveWindow(window_, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
  shown_.bounds = model_.bounds;
  if (model_.kind == ControlKind::ListBox && model_.scrollsSideways) PushHorizontalExtent();
}

void HostedControl::PushCaption() {
  // A picture box shows no text: a new caption says that its picture
  // changed, so it is painted again.
  if (model_.kind == ControlKind::PictureBox && shown_.known && model_.caption != shown_.caption) {
    ::InvalidateRect(window_, nullptr, TRUE);
    shown_.caption = model_.caption;
    return;
  }
  if (!HasCaption(model_.kind) || (shown_.known && model_.caption == shown_.caption)) return;
  ::SetWindowTextW(window_, WideText(model_.caption).c_str());
  shown_.caption = model_.caption;
}

void HostedControl::PushText() {
  if (model_.kind == ControlKind::PictureBox) {
    // A picture box's text and value name what its painter shows: a change
    // paints it again.
    const std::string shows = model_.text + "," + std::to_string(model_.value);
    if (shown_.known && shows == shown_.text) return;
    ::InvalidateRect(window_, nullptr, TRUE);
    shown_.text = shows;
    return;
  }
  const bool typed = model_.kind == ControlKind::TextBox || (model_.kind == ControlKind::ComboBox && model_.editable);
  if (!typed) return;
  if (model_.kind == ControlKind::TextBox && shown_.known && model_.locked != shown_.locked) {
    Send(window_, EM_SETREADONLY, model_.locked ? TRUE : FALSE);
    shown_.locked = model_.locked;
  }
  if (!shown_.known || model_.maxLength != shown_.maxLength) {
    Send(window_, model_.kind == ControlKind::TextBox ? EM_LIMITTEXT : CB_LIMITTEXT,
         static_cast<WPARAM>(std::max(model_.maxLength, 0)));
    shown_.maxLength = model_.maxLength;
  }
  if (shown_.known && model_.text == shown_.text) return;
  ::SetWindowTextW(window_, WideText(model_.text).c_str());
  shown_.text = model_.text;
}

// LB_SETHORIZONTALEXTENT: the width of the entry with the most characters
// and a blank, measured in the control's font.
void HostedControl::PushHorizontalExtent() {
  const std::string* longest = nullptr;
  for (const auto& entry : model_.list)
    if (!longest || entry.size() > longest->size()) longest = &entry;
  int width = 0;
  WindowDC dc(window_);
  if (longest && dc) {
    const HGDIOBJ font = reinterpret_cast<HGDIOBJ>(Send(window_, WM_GETFONT));
    const HGDIOBJ old = font ? ::SelectObject(dc.Get(), font) : nullptr;
    const std::wstring text = WideText(*longest + " ");
    SIZE size{};
    if (::GetTextExtentPoint32W(dc.Get(), text.c_str(), static_cast<int>(text.size()), &size)) width = size.cx;
    if (old) ::SelectObject(dc.Get(), old);
  }
  Send(window_, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(width));
}

bool HostedControl::PushList() {
  const ControlKind kind = model_.kind;
  if (kind != ControlKind::ComboBox && kind != ControlKind::ListBox && kind != ControlKind::TabStrip) return false;
  if (shown_.known && model_.list == shown_.list) return false;
  if (kind == ControlKind::ComboBox) {
    Send(window_, CB_RESETCONTENT);
    for (const auto& entry : model_.list) SendText(window_, CB_ADDSTRING, 0, entry);
    shown_.text.clear();  // the reset empties the edit field too
  } else if (kind == ControlKind::ListBox) {
    Send(window_, LB_RESETCONTENT);
    for (const auto& entry : model_.list) SendText(window_, LB_ADDSTRING, 0, entry);
    if (model_.scrollsSideways) PushHorizontalExtent();
  } else {
    Send(window_, TCM_DELETEALLITEMS);
    for (size_t i = 0; i < model_.list.size(); ++i) {
      std::wstring caption = WideText(model_.list[i]);
      TCITEMW tab{};
      tab.mask = TCIF_TEXT;
      tab.pszText = &caption[0];
      Send(window_, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&tab));
    }
  }
  shown_.list = model_.list;
  shown_.listIndex = -1;  // the new entries have no selection yet
  shown_.selected.assign(model_.list.size(), false);
  return true;
}

// The text of a list box or of a combo box without an edit field follows
// its selection; a text set by a handler selects the entry with that text.
void HostedControl::PushSelection(bool listReplaced) {
  const ControlKind kind = model_.kind;
  if (kind != ControlKind::ComboBox && kind != ControlKind::ListBox && kind != ControlKind::TabStrip) return;
  const bool force = !shown_.known || listReplaced;
  const bool textFollows = kind == ControlKind::ListBox || (kind == ControlKind::ComboBox && !model_.editable);
  // An index changed in the model wins over a changed text. With entries "A" and "B" and "A"
  // shown, setting the text "B" moves the index from 0 to 1. A text that is not in the list leaves
  // the index alone, and the last line of this method puts the text back to "A".
  if (textFollows && model_.text != shown_.text && model_.listIndex == shown_.listIndex) {
    const auto at = std::find(model_.list.begin(), model_.list.end(), model_.text);
    if (at != model_.list.end()) model_.listIndex = static_cast<int>(at - model_.list.begin());
  }
  const int index = ValidIndex(model_.listIndex, model_.list.size());
  if (IsMultiSelect(model_)) {
    model_.selected.resize(model_.list.size(), false);
    shown_.selected.resize(model_.list.size(), false);
    for (size_t i = 0; i < model_.selected.size(); ++i)
      if (force || model_.selected[i] != shown_.selected[i])
        Send(window_, LB_SETSEL, model_.selected[i] ? TRUE : FALSE, static_cast<LPARAM>(i));
    shown_.selected = model_.selected;
  }
  if (force || index != shown_.listIndex) {
    if (kind == ControlKind::ComboBox) Send(window_, CB_SETCURSEL, static_cast<WPARAM>(index));
    if (kind == ControlKind::ListBox && IsMultiSelect(model_) && index >= 0)
      Send(window_, LB_SETCARETINDEX, static_cast<WPARAM>(index), FALSE);
    if (kind == ControlKind::ListBox && !IsMultiSelect(model_))
      Send(window_, LB_SETCURSEL, static_cast<WPARAM>(index));
    // For -1 no message is sent, yet -1 is recorded below; if the control has a tab selected, the
    // next Pull takes it over.
    if (kind == ControlKind::TabStrip && index >= 0) Send(window_, TCM_SETCURSEL, static_cast<WPARAM>(index));
    // An edit field now shows the entry; a text the handler set goes in after.
    if (kind == ControlKind::ComboBox && model_.editable) {
      // A text left alone follows the entry: going from "Red" at index 0 to "Blue" at index 1
      // makes the model's text "Blue". If a handler also set "Green", that differs from
      // shown_.text and stays, and PushText then writes it over "Blue".
      if (model_.text == shown_.text && index >= 0) model_.text = model_.list[static_cast<size_t>(index)];
      // Read back because the selection message has just changed the edit field. With index -1 the
      // field is now empty, and PushText restores the model's text.
      shown_.text = WindowText(window_);
    }
    shown_.listIndex = index;
  }
  if (textFollows) model_.text = shown_.text = EntryAt(model_.list, index);
}

void HostedControl::PushValue() {
  if (model_.kind == ControlKind::CheckBox || model_.kind == ControlKind::OptionButton) {
    if (shown_.known && model_.value == shown_.value) return;
    const WPARAM state = model_.value == 1 ? BST_CHECKED : model_.value == 2 ? BST_INDETERMINATE : BST_UNCHECKED;
    Send(window_, BM_SETCHECK, state);
    shown_.value = model_.value;
    return;
  }
  if (model_.kind != ControlKind::ScrollBar) return;
  if (shown_.known && model_.value == shown_.value && model_.minimum == shown_.minimum &&
      model_.maximum == shown_.maximum)
    return;
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  // No page size is set, so the thumb can reach nMax itself; with a page it would stop short of
  // it.
  info.fMask = SIF_RANGE | SIF_POS;
  info.nMin = 0;
  info.nMax = ScrollRange(model_.minimum, model_.maximum);
  // The thumb gets the clamped position, but shown_.value below keeps the model's number. In a
  // range of 0 to 10, value 15 puts the thumb at 10, and the next Pull finds 10 instead of 15 and
  // sets the model to 10.
  info.nPos = PositionOf(model_.value, model_.minimum, model_.maximum);
  ::SetScrollInfo(window_, SB_CTL, &info, TRUE);
  shown_.value = model_.value;
  shown_.minimum = model_.minimum;
  shown_.maximum = model_.maximum;
}

// Takes over only what differs from shown_. If the model changed after the last Push and the user
// left the control alone, the model's new value survives; if both changed the same value, the
// window's wins.
void HostedControl::Pull() {
  if (!window_ || !shown_.known) return;
  switch (model_.kind) {
    case ControlKind::TextBox: {
      const std::string text = WindowText(window_);
      if (text != shown_.text) model_.text = shown_.text = text;
      break;
    }
    case ControlKind::CheckBox:
    case ControlKind::OptionButton: {
      const LRESULT state = Send(window_, BM_GETCHECK);
      const int value = state == BST_CHECKED ? 1 : state == BST_INDETERMINATE ? 2 : 0;
      if (value != shown_.value) model_.value = shown_.value = value;
      break;
    }
    case ControlKind::ScrollBar: {
      // The position counts within the range the window was last given, so the shown range is used
      // and not a newer one still waiting in the model.
      const int value = ValueOf(CurrentScrollPosition(), shown_.minimum, shown_.maximum);
      if (value != shown_.value) model_.value = shown_.value = value;
      break;
    }
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::TabStrip: PullSelection(); break;
    default: break;
  }
}

// Indexes are checked against shown_.list, the entries the window holds; the model's list may
// already be a different one waiting for the next Push.
void HostedControl::PullSelection() {
  const ControlKind kind = model_.kind;
  if (IsMultiSelect(model_)) {
    std::vector<bool> selected(shown_.list.size(), false);
    for (size_t i = 0; i < selected.size(); ++i) selected[i] = Send(window_, LB_GETSEL, i) > 0;
    if (selected != shown_.selected) model_.selected = shown_.selected = selected;
  }
  const UINT get = kind == ControlKind::ComboBox ? CB_GETCURSEL
                   : kind == ControlKind::TabStrip ? TCM_GETCURSEL
                   : IsMultiSelect(model_)         ? LB_GETCARETINDEX
                                                   : LB_GETCURSEL;
  const int index = ValidIndex(static_cast<int>(Send(window_, get)), shown_.list.size());
  if (index != shown_.listIndex) {
    model_.listIndex = shown_.listIndex = index;
    if (kind != ControlKind::TabStrip) model_.text = shown_.text = EntryAt(shown_.list, index);
  }
  if (kind == ControlKind::ComboBox && model_.editable) {
    const std::string text = WindowText(window_);
    if (text != shown_.text) model_.text = shown_.text = text;
  }
}

int HostedControl::CurrentScrollPosition() const {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_POS;
  return ::GetScrollInfo(window_, SB_CTL, &info) ? info.nPos : 0;
}

// Works out the target without moving anything. From position 95 in a range of 0 to 100, a page
// right with largeChange 10 gives 105, clamped to 100. In a reversed model range a move to the
// right lowers the value.
int HostedControl::ScrolledPosition(int request) const {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_POS | SIF_RANGE | SIF_TRACKPOS;
  if (!::GetScrollInfo(window_, SB_CTL, &info)) return 0;
  int position = info.nPos;
  switch (request) {
    // The vertical requests, SB_LINEUP and the rest, have the same numbers, so vertical bars use
    // these cases too.
    case SB_LINELEFT: position -= model_.smallChange; break;
    case SB_LINERIGHT: position += model_.smallChange; break;
    case SB_PAGELEFT: position -= model_.largeChange; break;
    case SB_PAGERIGHT: position += model_.largeChange; break;
    case SB_LEFT: position = info.nMin; break;
    case SB_RIGHT: position = info.nMax; break;
    case SB_THUMBTRACK:
    // The track position is read from the bar because the scroll message itself carries only 16
    // bits of it.
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    default: break;
  }
  return std::clamp(position, info.nMin, info.nMax);
}

// shown_ is left as it is, so the next Pull finds the difference and carries the new position into
// the model's value.
void HostedControl::SetScrollPosition(int position) { ::SetScrollPos(window_, SB_CTL, position, TRUE); }

}  // namespace tovrek
