// The OLE drop targets of the bar window, its highlight box and the forms
// that take drops.
#pragma once

#include <windows.h>

#include <map>

#include "platform/drop_targets.h"

namespace tovrek {

class Win32BarWindows;
class Win32Forms;
class DropTargetObject;

class Win32DropTargets : public DropTargets {
 public:
  Win32DropTargets(Win32BarWindows& bars, Win32Forms& forms) : bars_(bars), forms_(forms) {}
  ~Win32DropTargets() override;
  Win32DropTargets(const Win32DropTargets&) = delete;
  Win32DropTargets& operator=(const Win32DropTargets&) = delete;

  void SetSink(DropSink* sink) override { sink_ = sink; }
  bool RegisterBar() override;
  bool RegisterForm(Form& form) override;
  void RevokeForm(Form& form) override;

  DropSink* Sink() const { return sink_; }

 private:
  bool Register(HWND window, DropZone zone);
  void Revoke(HWND window);

  Win32BarWindows& bars_;
  Win32Forms& forms_;
  DropSink* sink_ = nullptr;
  std::map<HWND, DropTargetObject*> targets_;  // one reference held each
};

}  // namespace tovrek
