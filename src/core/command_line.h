// Which user and group the program shows: the command line, or the default
// menu stored in "User.tvk".
#pragma once

#include <string>
#include <string_view>

namespace tovrek {

class Tovrek;

// The file in AppFolder that holds the default menu, user "/" group.
inline constexpr const char* kBasisMenuFile = "User.tvk";

// Sets UserName, GroupName, UserFolder, ItemsFile, ItemsBackupFile and
// SavedItemsFile from the command line, falling back to BasisMenu (read from
// "User.tvk", which is created when missing) and, when that is unusable too,
// to text 10 "/" text 11, which then becomes the stored default. "/STARTUP"
// sets StartupLaunch and "/LOCK" lock mode; both are taken only as whole
// words and removed from `OpdrachtRegel`, which ends holding the user/group
// line that was used. A name that could not be a folder name counts as
// missing. The program in a drive's root folder, or no usable user and
// group at all, shows a message and ends the process (t.core.Ending).
void LeesCommandoRegel(Tovrek& t, std::string& OpdrachtRegel);

// Finds `word` ("/LOCK") in `line`, blind to case, as a whole word: followed
// by the end of the line, a blank or "/". When found, removes it (the text
// before it plus the text after it, trimmed, is left) and returns true.
bool TakeSwitch(std::string& line, std::string_view word);

}  // namespace tovrek
