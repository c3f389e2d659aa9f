// The speakers' volume and mute, through the mixer.
#include <algorithm>

#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "media/media_command.h"

namespace tovrek {

namespace {

constexpr double kFullScale = 65535.0;  // the mixer's volume range
constexpr int64_t kStepValue = 655;     // one percent as written: 100 % is 65500

// The speakers line's control of that kind, looked up afresh each time.
bool SpeakersControl(Tovrek& t, MixerControl kind, uint32_t& controlId) {
  uint32_t line = 0;
  return t.os.media.SpeakersLine(line) && t.os.media.LineControl(line, kind, controlId);
}

}  // namespace

void ChangeVolume(Tovrek& t, int16_t delta) {
  Media& mixer = t.os.media;
  uint32_t control = 0, value = 0;
  const MixerControl kind = delta == 0 ? MixerControl::Mute : MixerControl::Volume;
  if (!SpeakersControl(t, kind, control) || !mixer.GetControlValue(control, value)) return;
  if (delta == 0) {
    mixer.SetControlValue(control, value != 0 ? 0 : 1);
    return;
  }
  int64_t percent = RoundHalfEven(static_cast<double>(value) * 100.0 / kFullScale) + delta;
  percent = std::clamp<int64_t>(percent, 0, 100);
  mixer.SetControlValue(control, static_cast<uint32_t>(percent * kStepValue));
}

bool MuteOn(Tovrek& t) {
  uint32_t control = 0, value = 0;
  return SpeakersControl(t, MixerControl::Mute, control) && t.os.media.GetControlValue(control, value) &&
         value != 0;
}

}  // namespace tovrek
