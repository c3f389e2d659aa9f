// MCI command strings and the sound mixer.
#pragma once

#include <string>

namespace tovrek {

struct MciReply {
  int error = 0;  // 0 on success
  std::string text;
};

class Media {
 public:
  virtual ~Media() = default;
  virtual MciReply SendString(const std::string& command) = 0;
  // Opens mixer device 0 for the life of the process; false when none.
  virtual bool OpenMixer() = 0;
};

}  // namespace tovrek
