// The dial-up connection to the Internet.
#pragma once

#include <string>
#include <vector>

namespace tovrek {

class Tovrek;

// Reads the phonebook's entries and the current connection into dialUp.
void ReadDialUpEntries(Tovrek& t);
// The phonebook's entry names, in phonebook order, read afresh.
std::vector<std::string> PhonebookEntries(Tovrek& t);
// The connection that is up now; empty when none is.
std::string CurrentConnection(Tovrek& t);
// True when the dial-up phonebook holds at least one entry.
bool HasDialUpEntry(Tovrek& t);
// Dials the default connection with the flags of DialFlags, owned by the
// bar window.
void DialInternet(Tovrek& t);
// Dials one phonebook entry, as the command menu's entries do.
void DialEntry(Tovrek& t, const std::string& entry);
// Hangs up every open dial-up connection, without waiting for them to close.
void HangUpAll(Tovrek& t);

}  // namespace tovrek
