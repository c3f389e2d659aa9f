// The dial-up phonebook and connection as last read for the command menu.
#pragma once

#include <string>
#include <vector>

namespace tovrek {

struct DialUpState {
  std::vector<std::string> DialUpEntries;  // phonebook entry names
  int M = -1;                              // last index of DialUpEntries; -1 none
  std::string CurrentConnection;           // the connection Windows reports as current
  bool Connected = false;                  // a connection is up
};

}  // namespace tovrek
