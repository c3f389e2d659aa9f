#include "actions/dial_up.h"

namespace tovrek {

// Dial-up networking is not built yet: there is no phonebook entry, so
// nothing is dialled, and there is no connection to hang up.
bool HasDialUpEntry(Tovrek& t) {
  (void)t;
  return false;
}

void DialInternet(Tovrek& t) { (void)t; }

void HangUpAll(Tovrek& t) { (void)t; }

}  // namespace tovrek
