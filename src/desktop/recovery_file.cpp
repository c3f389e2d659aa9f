#include "desktop/recovery_file.h"

#include <string>

#include "core/paths.h"
#include "core/tovrek.h"

namespace tovrek {

void ReadScreenMetrics(Tovrek& t) {
  const ScreenInfo s = t.os.system.Screen();
  if (s.twipsPerPixel > 0) t.core.TwipsPerPixel = s.twipsPerPixel;
  t.core.ScreenWidth = s.width;
  t.core.ScreenHeight = s.height;
  t.core.ScreenBits = s.bitsPerPixel;
}

void SchrijfFoutbestand(Tovrek& t, int NN) {
  const std::string path = JoinPath(t.core.AppFolder, NN != 0 ? kUndoModeFile : kItemModeFile);
  t.os.files.WriteAll(path, std::to_string(t.core.ScreenWidth) + "\r\n" + std::to_string(t.core.ScreenBits) + "\r\n");
}

}  // namespace tovrek
