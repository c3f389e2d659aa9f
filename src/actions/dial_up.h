// The dial-up connection to the Internet.
#pragma once

namespace tovrek {

class Tovrek;

// True when the dial-up phonebook holds at least one entry.
bool HasDialUpEntry(Tovrek& t);
// Dials the default connection with the flags of DialFlags, owned by the
// bar window.
void DialInternet(Tovrek& t);
// Hangs up every open dial-up connection, without waiting for them to close.
void HangUpAll(Tovrek& t);

}  // namespace tovrek
