// Small steps the launcher shares between its files.
#pragma once

#include <string>

#include "core/poll_timer.h"

namespace tovrek {

class Tovrek;

// GetFileAttributesA succeeds and the folder bit is clear.
bool IsExistingFile(Tovrek& t, const std::string& path);
// The current folder can be changed to `path`; it is set back to the
// program folder afterwards.
bool CanEnterFolder(Tovrek& t, const std::string& path);

}  // namespace tovrek
