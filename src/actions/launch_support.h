// Small steps the launcher shares between its files.
#pragma once

#include <string>

namespace tovrek {

class Tovrek;

void StopPollTimer(Tovrek& t);
void StartPollTimer(Tovrek& t);

// GetFileAttributesA succeeds and the folder bit is clear.
bool IsExistingFile(Tovrek& t, const std::string& path);
// The current folder can be changed to `path`; it is set back to the
// program folder afterwards.
bool CanEnterFolder(Tovrek& t, const std::string& path);

}  // namespace tovrek
