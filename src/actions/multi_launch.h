#pragma once

#include <string>

namespace tovrek {

class Tovrek;

// Launches every entry of the current item's folder (Werkmap), in the
// listing's order: subfolders first, then the files; saved-items files
// (".TVB") are left out. A number at characters 5 and 6 of a name ("001 05
// Mail.lnk") is a pause in seconds after that entry. RunSlot carries each
// entry and stays the current item.
void MultiLaunch(Tovrek& t);

// The pause after an entry: the number at characters 5 and 6 of its list
// text, blanks before it skipped; 0 when there is none.
int PauseAfterEntry(const std::string& listText);

}  // namespace tovrek
