// The forms model: a dialog is a portable class holding its controls as
// plain data, under their given names and indexes, with its event handlers
// as methods. A forms host (the Win32 one, or a test) shows the form and
// keeps real controls and this model in step around every event.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tovrek {

class Icon;
class Picture;

enum class ControlKind {
  TextBox,
  CheckBox,
  OptionButton,
  ComboBox,
  ListBox,
  CommandButton,
  Label,
  Frame,
  PictureBox,
  ScrollBar,
  TabStrip,
};

// Geometry in twips, relative to the form's client area.
struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Bounds& o) const {
    return left == o.left && top == o.top && width == o.width && height == o.height;
  }
  bool operator!=(const Bounds& o) const { return !(*this == o); }
};

// The mouse pointer over a control: its own (the system's pointer for its
// kind), the form window's class cursor, or one of the program's own
// pointers.
enum class Pointer { Own, FormClass, Program, Pen, Check, Option };

// How many entries of a list box the user can select: one, several by
// clicking each, or ranges with Shift and Ctrl.
enum class ListSelect { Single, Simple, Extended };

struct Control {
  ControlKind kind = ControlKind::Label;
  std::string name;
  int index = -1;  // -1 for a control that is not part of an array
  Bounds bounds;
  // The control it sits in (a frame, picture box or tab strip), "" for the
  // form; hiding or disabling a container hides or disables what is in it.
  // Bounds stay relative to the form all the same.
  std::string container;
  int containerIndex = -1;

  std::string caption;  // buttons, labels, frames, check and option buttons
  std::string text;     // text boxes, combo boxes
  std::string toolTip;
  int value = 0;  // check box 0/1, option button 0/1, scroll bar position
  int minimum = 0, maximum = 100;
  bool enabled = true;
  bool visible = true;
  bool isDefault = false;  // the button Enter presses
  bool isCancel = false;   // the button Escape presses
  int maxLength = 0;       // text boxes; 0 = no limit
  bool multiLine = false;  // text boxes: wraps, takes Enter, vertical scroll bar
  bool password = false;   // text boxes: shows a mask for each character
  bool locked = false;     // text boxes: read-only
  bool selectOnFocus = false;  // text boxes: entering the box (a focus request, Tab, a click) selects the whole text
  bool editable = false;   // combo boxes: a text can be typed besides the list
  Pointer pointer = Pointer::Own;
  int smallChange = 1;     // scroll bars: one arrow click
  int largeChange = 1;     // scroll bars: one click beside the thumb
  // Entries of a combo or list box, or the captions of a tab strip's tabs;
  // listIndex is the selected entry or tab, -1 for none.
  std::vector<std::string> list;
  int listIndex = -1;
  ListSelect selectMode = ListSelect::Single;
  std::vector<bool> selected;  // multi-select list boxes: one flag per entry
  // List boxes: a horizontal scroll bar as wide as the entry with the most
  // characters (the first such), followed by one blank, in the form's font.
  bool scrollsSideways = false;
  // List boxes: a press on a selected entry and a move away drags the
  // selected entries, to be let go over a control that takes them
  // (onDragDrop).
  bool dragSource = false;

  // Events; the form wires them to its handler methods.
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void()> onChange;
  // A key pressed while the control has the focus, before the control sees
  // it: a virtual-key code and the shift mask (1 Shift, 2 Ctrl, 4 Alt, as
  // shift_mask of the window events). Setting keyCode to 0 swallows the key.
  std::function<void(int& keyCode, int shift)> onKeyDown;
  // Entries of a list of the same form (`source`) were dragged here.
  std::function<void(Control& source)> onDragDrop;
};

class Form {
 public:
  Form(std::string name, std::string caption, int width, int height);
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }
  std::string caption;
  int width;   // twips, client area
  int height;
  int screenLeft = -1;  // twips from the home monitor's corner (Forms::SetHomeMonitor); -1 centres the form
  int screenTop = -1;
  // A DrawEdge edge code (1, 2, 4, 5, 6, 8, 9, 10) drawn around the client
  // area; 0 for none.
  int frameEdge = 0;
  // The edge the program's dialogs draw round their client area: raised
  // outer, sunken inner.
  static constexpr int kDialogFrame = 9;

  // Controls are only ever added (a host that shows the form keeps pointers
  // to them); one added while the form is shown appears at the next update.
  Control& Add(ControlKind kind, const std::string& name, Bounds bounds, int index = -1);
  // The control with that name and index; a missing one is a programming
  // error and yields a detached dummy so that nothing crashes.
  Control& operator()(const std::string& name, int index = -1);
  const Control* Find(const std::string& name, int index = -1) const;
  std::vector<std::unique_ptr<Control>>& Controls() { return controls_; }
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  // The container a control sits in, or null when it sits on the form.
  const Control* ContainerOf(const Control& c) const;
  // Visible and enabled as the user sees it: the control and every
  // container around it.
  bool ShownToUser(const Control& c) const;
  bool UsableByUser(const Control& c) const;
  // Selects an option button and clears the others in its container, as a
  // click on it does.
  void SelectOption(Control& option);

  // Asks the host to move the keyboard focus to the control when it next
  // brings the shown form up to date.
  void SetFocus(Control& c) { focusRequest_ = &c; }
  Control* TakeFocusRequest() {
    Control* c = focusRequest_;
    focusRequest_ = nullptr;
    return c;
  }

  // Closes the form: a modal show returns.
  void Unload() { unloaded_ = true; }
  bool IsUnloaded() const { return unloaded_; }
  void ResetForShow() { unloaded_ = false; }

  // Called before the form is shown, with the model filled by its owner.
  virtual void Load() {}
  // The close box or Alt+F4: default is the cancel button's click, or an
  // unload when the form has none.
  virtual void QueryClose();
  // Called when the shown form first becomes the active window, and again
  // each time it becomes active coming from another form (not from a
  // message box).
  virtual void Activate() {}
  // What a picture box shows: an icon drawn 32 x 32 at (8, 8) (centred in a
  // box under 48 pixels), or else a picture filling the box; null for
  // neither. The host draws it whenever the box is painted; a new caption
  // of the box repaints it. A command button shows the icon it is given
  // here in place of its caption.
  virtual const Icon* PictureIcon(const Control& box) const {
    (void)box;
    return nullptr;
  }
  virtual const Picture* PicturePicture(const Control& box) const {
    (void)box;
    return nullptr;
  }
  // A right click on the form itself or on a control that leaves it to
  // the form (WM_CONTEXTMENU).
  virtual void ContextMenu() {}

 private:
  std::string name_;
  std::vector<std::unique_ptr<Control>> controls_;
  Control dummy_;
  bool unloaded_ = false;
  Control* focusRequest_ = nullptr;
};

}  // namespace tovrek
