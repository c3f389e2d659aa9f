#include "bar/tray_icon.h"

#include "bar/system_hot_keys.h"
#include "core/idle_restart.h"
#include "core/poll_timer.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

bool Busy(const Tovrek& t) {
  const BarState& b = t.bar;
  return b.BarShown || b.Dragging || b.SlotMode != slot_mode::Off || DialogOpen(t) || t.poll.CommandMenuRequest;
}

// The primary click: the bar inactive comes back, the bar active goes off.
void SwitchBarOnOrOff(Tovrek& t) {
  if (t.launch.BarInactive == 1) {
    t.launch.BarInactive = 0;
    ZetIcoon(t, TrayPicture::Active);
    StartPollTimer(t);
    PostponeIdleRestart(t);
    return;
  }
  t.launch.BarInactive = 1;
  ZetIcoon(t, TrayPicture::Inactive);
  StopPollTimer(t);
}

}  // namespace

std::string TrayTip(Tovrek& t) {
  std::string tip = " Tovrek";
  if (t.launch.BarInactive == 1) tip += TrimRight(t.PaddedText(111));
  return tip + t.PaddedText(112) + t.paths.UserName + " (" + t.paths.GroupName + ") ";
}

// The pictures of the icon sets arrive with the tray icon; until then the
// tool tip alone tells the two states apart.
void ZetIcoon(Tovrek& t, TrayPicture picture) {
  (void)picture;
  if (t.options.BalkIcoon == 1) return;
  t.os.shell.TrayModify(TrayTip(t));
}

TrayClick TrayClickOf(const Tovrek& t, int mouseMessage) {
  const bool swapped = t.options.Muisklik2 == 1;
  if (mouseMessage == kTrayLeftButtonUp) return swapped ? TrayClick::Secondary : TrayClick::Primary;
  if (mouseMessage == kTrayRightButtonUp) return swapped ? TrayClick::Primary : TrayClick::Secondary;
  return TrayClick::None;
}

void OnTrayIconMessage(Tovrek& t, int mouseMessage) {
  if (t.core.Ending || Busy(t)) return;
  if (TrayClickOf(t, mouseMessage) == TrayClick::Primary) SwitchBarOnOrOff(t);
}

}  // namespace tovrek
