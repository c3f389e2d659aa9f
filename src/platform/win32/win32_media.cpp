#include "platform/win32/win32_media.h"

#include "core/text_helpers.h"

namespace tovrek {

// Replies are short ("playing", "01:02:03:04", a track count); 256
// characters hold any of them.
MciReply Win32Media::SendString(const std::string& command) {
  char reply[256] = {};
  const MCIERROR error = ::mciSendStringA(command.c_str(), reply, sizeof reply, nullptr);
  return {static_cast<int>(error), CutAtNul(std::string(reply, sizeof reply))};
}

bool Win32Media::OpenMixer() {
  if (mixer_) return true;
  HMIXER mixer = nullptr;
  if (::mixerOpen(&mixer, 0, 0, 0, MIXER_OBJECTF_MIXER) != MMSYSERR_NOERROR) return false;
  mixer_.Reset(mixer);
  return mixer_.Valid();
}

}  // namespace tovrek
