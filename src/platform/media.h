// MCI command strings and the sound mixer.
#pragma once

#include <cstdint>
#include <string>

namespace tovrek {

struct MciReply {
  int error = 0;  // 0 on success
  std::string text;
};

// The controls of a mixer line that the program reads and sets.
enum class MixerControl { Volume, Mute };

class Media {
 public:
  virtual ~Media() = default;
  virtual MciReply SendString(const std::string& command) = 0;
  // Opens mixer device 0 for the life of the process; false when none.
  virtual bool OpenMixer() = 0;
  // mixerGetLineInfoA by component type: the speakers' destination line of
  // the open mixer. False when there is no mixer or no such line.
  virtual bool SpeakersLine(uint32_t& lineId) = 0;
  // mixerGetLineControlsA, one control by type. False when the line has none.
  virtual bool LineControl(uint32_t lineId, MixerControl kind, uint32_t& controlId) = 0;
  // mixerGetControlDetailsA / mixerSetControlDetails: one channel, one
  // 32-bit unsigned value. False when the mixer refuses.
  virtual bool GetControlValue(uint32_t controlId, uint32_t& value) = 0;
  virtual bool SetControlValue(uint32_t controlId, uint32_t value) = 0;
};

}  // namespace tovrek
