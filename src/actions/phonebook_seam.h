// Stand-in for the dial-up phonebook until it is read: no entries, no
// connection, nothing dialled.
#pragma once

#include <string>
#include <vector>

namespace tovrek {

class Tovrek;

// The names of the dial-up phonebook's entries, in phonebook order.
std::vector<std::string> PhonebookEntries(Tovrek& t);
// The entry that is connected now; empty when none is.
std::string CurrentConnection(Tovrek& t);
// Dials the named entry with the flags of DialFlags, owned by the bar window.
void DialEntry(Tovrek& t, const std::string& name);

}  // namespace tovrek
