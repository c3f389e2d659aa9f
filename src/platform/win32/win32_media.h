// MCI command strings and the sound mixer.
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include "platform/media.h"
#include "platform/win32/win32_handles.h"

namespace tovrek {

using UniqueMixer = UniqueResource<NullHandleTraits<HMIXER, ::mixerClose>>;

class Win32Media : public Media {
 public:
  MciReply SendString(const std::string& command) override;
  // The mixer stays open until this object goes, at the end of the process.
  bool OpenMixer() override;

 private:
  UniqueMixer mixer_;
};

}  // namespace tovrek
