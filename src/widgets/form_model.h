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
};

struct Control {
  ControlKind kind = ControlKind::Label;
  std::string name;
  int index = -1;  // -1 for a control that is not part of an array
  Bounds bounds;
  std::string container;  // name of the frame it sits in, "" for the form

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
  std::vector<std::string> list;
  int listIndex = -1;

  // Events; the form wires them to its handler methods.
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void()> onChange;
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

  Control& Add(ControlKind kind, const std::string& name, Bounds bounds, int index = -1);
  // The control with that name and index; a missing one is a programming
  // error and yields a detached dummy so that nothing crashes.
  Control& operator()(const std::string& name, int index = -1);
  const Control* Find(const std::string& name, int index = -1) const;
  std::vector<std::unique_ptr<Control>>& Controls() { return controls_; }

  // Closes the form: a modal show returns.
  void Unload() { unloaded_ = true; }
  bool IsUnloaded() const { return unloaded_; }
  void ResetForShow() { unloaded_ = false; }

  // Called before the form is shown, with the model filled by its owner.
  virtual void Load() {}
  // The close box or Alt+F4: default is the cancel button's click, or an
  // unload when the form has none.
  virtual void QueryClose();

 private:
  std::string name_;
  std::vector<std::unique_ptr<Control>> controls_;
  Control dummy_;
  bool unloaded_ = false;
};

}  // namespace tovrek
