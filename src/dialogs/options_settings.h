// Which control of the options dialog edits which setting.
#pragma once

#include <cstdint>

#include "store/options.h"

namespace tovrek {

// How a check box shows its setting.
enum class CheckShows { Value, Inverted, Menus32 };

struct CheckSetting {
  const char* name;
  int index;
  uint8_t Options::*field;
  int16_t caption;
  CheckShows shows;
};

inline constexpr int kCheckSettingCount = 25;
extern const CheckSetting kCheckSettings[kCheckSettingCount];

// The value a check box shows for a setting, and the setting it stands for.
int CheckValueOf(const CheckSetting& c, const Options& o);
void StoreCheckValue(const CheckSetting& c, int value, Options& o);

// Number boxes and their settings, in the order of kNumberBoxes.
int NumberSettingOf(int box, const Options& o);
void StoreNumberSetting(int box, int value, Options& o);

}  // namespace tovrek
