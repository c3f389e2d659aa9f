// MCI command strings and the sound mixer.
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include "platform/media.h"
#include "platform/win32/win32_handles.h"

namespace tovrek {

// mixerClose through the library loaded with the mixer.
void CloseMixer(HMIXER mixer);
using UniqueMixer = UniqueResource<NullHandleTraits<HMIXER, CloseMixer>>;

class Win32Media : public Media {
 public:
  MciReply SendString(const std::string& command) override;
  // The mixer stays open until this object goes, at the end of the process.
  bool OpenMixer() override;
  bool SpeakersLine(uint32_t& lineId) override;
  bool LineControl(uint32_t lineId, MixerControl kind, uint32_t& controlId) override;
  bool GetControlValue(uint32_t controlId, uint32_t& value) override;
  bool SetControlValue(uint32_t controlId, uint32_t value) override;

 private:
  HMIXEROBJ Object() const { return reinterpret_cast<HMIXEROBJ>(mixer_.Get()); }
  UniqueMixer mixer_;
};

}  // namespace tovrek
