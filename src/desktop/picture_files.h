// Loading the pictures and cursors that settings, lists and the user name.
// Every such name is checked first: a device name (a serial port, the
// console) would have the loader open the device and wait on it.
#pragma once

#include <memory>
#include <string>

#include "platform/drawing.h"
#include "platform/window_ref.h"

namespace tovrek {

class Tovrek;

// The platform's picture loader on `path`; null for a device name, a
// missing file or no picture.
std::unique_ptr<Picture> LoadPictureFile(Tovrek& t, const std::string& path);

// LoadCursorFromFile on `path`, a cursor the caller owns; 0 for a device
// name, an animated cursor whose chunks do not fit in the file, or a file
// that gives no cursor.
CursorRef LoadCursorChecked(Tovrek& t, const std::string& path);

}  // namespace tovrek
