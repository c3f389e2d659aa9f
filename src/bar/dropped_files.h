// Files dropped onto the bar from other programs.
#pragma once

#include <string>
#include <vector>

namespace tovrek {

class Tovrek;

// Places each file at the drop's target, in the order given; a path that
// no items file could hold is refused with a message, the others go on.
void DropFiles(Tovrek& t, const std::vector<std::string>& files);

// Places one path as a plain item (or a shortcut read into one); false
// when the drop ends here (the bar was full, or the path has no folder).
bool PlaceDroppedPath(Tovrek& t, const std::string& path, bool soundItem, int& target, bool single);

}  // namespace tovrek
