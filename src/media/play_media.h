#pragma once

#include <string>

namespace tovrek {

class Tovrek;

// Plays a media file, or a CD track by its name, once.
void PlayMedia(Tovrek& t, const std::string& name);

}  // namespace tovrek
