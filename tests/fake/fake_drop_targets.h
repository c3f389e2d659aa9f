// A fake of the OLE drop targets: records what was registered, and lets a
// test drag and drop through the program's sink as the system would.
#pragma once

#include <set>
#include <string>

#include "fake/fake_bar_windows.h"
#include "platform/drop_targets.h"
#include "widgets/form_model.h"

namespace tovrek {

class FakeDropTargets : public DropTargets {
 public:
  void SetSink(DropSink* sink) override { sink_ = sink; }
  bool RegisterBar() override {
    ++barRegistrations;
    barVisibleWhenRegistered = bars && bars->IsVisible(BarWindow::FrmTovrek);
    return true;
  }
  bool RegisterForm(Form& form) override {
    forms.insert(form.Name());
    return true;
  }
  void RevokeForm(Form& form) override { forms.erase(form.Name()); }

  DropEffect DragOver(DropZone zone, Point screen, int shift = 0) {
    return sink_ ? sink_->OnDragOver(zone, screen, shift) : DropEffect::None;
  }
  void Drop(DropZone zone, const DropData& data, Point screen, int shift = 0) {
    if (sink_) sink_->OnDrop(zone, data, screen, shift);
  }

  int barRegistrations = 0;
  bool barVisibleWhenRegistered = false;
  BarWindows* bars = nullptr;  // set by the fake platform
  std::set<std::string> forms;  // names of the forms that take drops now

 private:
  DropSink* sink_ = nullptr;
};

}  // namespace tovrek
