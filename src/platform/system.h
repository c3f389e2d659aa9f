// What the program asks of the machine itself: version, its own file, the
// Windows folder, drives, the screen, the single-instance guard, ending.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/input.h"

namespace tovrek {

struct OsVersion {
  uint32_t platformId = 0;  // 1 Windows 9x, 2 NT
  uint32_t major = 0;
  uint32_t minor = 0;
};

// GetDriveType values.
namespace drive {
inline constexpr int Unknown = 0, NoRootDir = 1, Removable = 2, Fixed = 3, Remote = 4, CdRom = 5, RamDisk = 6;
}

// Whether this copy is the first one running.
enum class InstanceGuard {
  Claimed,        // no other copy held it: this is the first copy
  HeldElsewhere,  // an earlier copy holds it
  Unavailable,    // the guard could not be made; nothing is known
};

struct ScreenInfo {
  int twipsPerPixel = 15;  // horizontal; serves vertical values too
  int width = 0;           // pixels
  int height = 0;
  int bitsPerPixel = 32;
};

// One monitor of the desktop, in screen pixels, right and bottom excluded.
// The primary monitor's top left corner is (0, 0); the others lie around
// it, at negative coordinates too.
struct MonitorArea {
  PixelRect rect;
  bool primary = false;
};

class System {
 public:
  virtual ~System() = default;
  virtual OsVersion Version() = 0;
  virtual std::string ModuleFileName() = 0;  // full path of the program file
  virtual std::string CommandLine() = 0;     // the arguments, without the program's own name
  virtual std::string WindowsFolder() = 0;
  virtual std::string StartupFolder() = 0;   // the user's Windows start-up folder
  virtual int DriveType(const std::string& root) = 0;
  // GetLogicalDrives: bit 0 for A: and so on, one for each drive there is.
  virtual uint32_t LogicalDrives() = 0;
  virtual ScreenInfo Screen() = 0;
  // The screen's width and height in pixels alone, cheap enough for every
  // poll tick.
  virtual Point ScreenPixels() = 0;
  // The monitors attached now (EnumDisplayMonitors), in no set order. A
  // system without the call answers with one primary monitor of
  // ScreenPixels' size.
  virtual std::vector<MonitorArea> Monitors() = 0;
  // Claims the program's single-instance guard (a named mutex held for the
  // life of the process). The first claim decides; later calls repeat it.
  virtual InstanceGuard ClaimInstanceGuard() = 0;
  // Makes a missing medium (an empty CD or floppy drive) a plain failure
  // of the call that reached it, instead of the system's own "no disk" box
  // that would stop the program until someone answers it.
  virtual void FailQuietlyOnMissingMedia() = 0;
  // Asks the process to end: windows go, the message loop returns.
  virtual void EndProcess() = 0;
};

}  // namespace tovrek
