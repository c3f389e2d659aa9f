// OLE drag and drop from other programs onto the bar and the item editor.
#pragma once

#include <string>
#include <vector>

#include "platform/input.h"

namespace tovrek {

class Form;

// What a drag from another program carries.
struct DropData {
  std::vector<std::string> files;  // CF_HDROP, in the order given
  bool offersText = false;         // CF_TEXT is offered
  bool textRead = false;           // ... and could be read
  std::string text;
};

// Where a drag is over: the bar window (with its highlight box), or a form
// that takes drops.
enum class DropZone { Bar, Form };

enum class DropEffect { None, Copy };

class DropSink {
 public:
  virtual ~DropSink() = default;
  // The pointer (screen pixels) moved over the zone; `shift` is the shift
  // mask of the window events. The answer is the effect the drag shows.
  virtual DropEffect OnDragOver(DropZone zone, Point screen, int shift) = 0;
  virtual void OnDragLeave(DropZone zone) = 0;
  virtual void OnDrop(DropZone zone, const DropData& data, Point screen, int shift) = 0;
};

class DropTargets {
 public:
  virtual ~DropTargets() = default;
  virtual void SetSink(DropSink* sink) = 0;
  // Registers the bar window and its highlight box as drop targets.
  virtual bool RegisterBar() = 0;
  // Registers a shown form's window (its controls take drops with it), and
  // takes it back before the form goes.
  virtual bool RegisterForm(Form& form) = 0;
  virtual void RevokeForm(Form& form) = 0;
};

}  // namespace tovrek
