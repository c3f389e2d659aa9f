// Which user and group the program shows, from the command line.
#pragma once

#include <string>

namespace tovrek {

class Tovrek;

// Sets the user, group and file paths from the command line (or the stored
// default); the switches are removed from `OpdrachtRegel`.
void LeesCommandoRegel(Tovrek& t, std::string& OpdrachtRegel);

}  // namespace tovrek
