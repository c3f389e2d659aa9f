/*
 * Keeps a display mode in a small text file so that it can be restored later, even by another run
 * of the program. The writers store a width and a colour depth, and ControleerFoutbestand reads
 * them back, asks for the switch and removes the file.
 */
#include "desktop/recovery_file.h"

#include <string>

#include "core/paths.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "desktop/display_change.h"

namespace tovrek {

namespace {

RecoveryFile FileOf(int NN) { return NN != 0 ? RecoveryFile::Undo : RecoveryFile::ItemMode; }

}  // namespace

std::string RecoveryFilePath(const Tovrek& t, RecoveryFile which) {
  return JoinPath(t.core.AppFolder, which == RecoveryFile::Undo ? kUndoModeFile : kItemModeFile);
}

void DeleteRecoveryFile(Tovrek& t, RecoveryFile which) {
  const std::string path = RecoveryFilePath(t, which);
  if (t.os.files.Exists(path)) t.os.files.Delete(path);
}

void ReadScreenMetrics(Tovrek& t) {
  // A twips value of 0 or less is ignored and the earlier one kept; the other three are
  // overwritten whatever they are.
  const ScreenInfo s = t.os.system.Screen();
  if (s.twipsPerPixel > 0) t.core.TwipsPerPixel = s.twipsPerPixel;
  t.core.ScreenWidth = s.width;
  t.core.ScreenHeight = s.height;
  t.core.ScreenBits = s.bitsPerPixel;
}

bool WriteRecoveryFile(Tovrek& t, RecoveryFile which, int width, int bits) {
  // A width of 1920 and a depth of 32 are written as "1920\r\n32\r\n".
  return t.os.files.WriteAll(RecoveryFilePath(t, which), std::to_string(width) + "\r\n" + std::to_string(bits) + "\r\n");
}

// Writes the metrics held in t.core without measuring again, so they must be current when this is
// called.
bool SchrijfFoutbestand(Tovrek& t, int NN) { return WriteRecoveryFile(t, FileOf(NN), t.core.ScreenWidth, t.core.ScreenBits); }

void ControleerFoutbestand(Tovrek& t, int NN, AfterDepthSwitch after) {
  const std::string path = RecoveryFilePath(t, FileOf(NN));
  if (!t.os.files.Exists(path)) return;
  std::string content;
  t.os.files.ReadAll(path, content);
  const std::vector<std::string> lines = SplitLines(content);
  // A missing line counts as 0, so an empty file leads to no switch.
  const int64_t width = lines.size() > 0 ? LeadingNumber(lines[0]) : 0;
  int64_t bits = lines.size() > 1 ? LeadingNumber(lines[1]) : 0;
  // A number too large for a mode is no mode either.
  if (width > 0 && bits > 0 && width < 100000 && bits < 256) {
    int depth = static_cast<int>(bits);
    ChangeDisplayMode(t, static_cast<int>(width), depth, after, SwitchReason::Return);
  }
  // Deleted only after the switch has been asked for, so the file is not removed here before the
  // mode has been used.
  t.os.files.Delete(path);
}

}  // namespace tovrek
