/*
 * Shows an error box, noting the poll timer's state first so that polling already stopped stays
 * off afterwards.
 */
#include "core/error_box.h"

#include "core/poll_timer.h"
#include "core/tovrek.h"

namespace tovrek {

void ShowErrorBox(Tovrek& t, const std::string& text) {
  const bool pollWasOn = t.os.timers.IsOn(TimerId::Poll);
  StopPollTimer(t);
  t.os.boxes.Show(text, t.Text(999), BoxIcon::Error, BoxButtons::Ok);
  if (pollWasOn) StartPollTimer(t);
}

}  // namespace tovrek
