/*
 * None of the three functions reads or changes the program's state, so results never vary.
 */
#include "actions/phonebook_seam.h"

namespace tovrek {

std::vector<std::string> PhonebookEntries(Tovrek& t) {
  (void)t;
  return {};
}

std::string CurrentConnection(Tovrek& t) {
  (void)t;
  return {};
}

void DialEntry(Tovrek& t, const std::string& name) {
  (void)t;
  (void)name;
}

}  // namespace tovrek
