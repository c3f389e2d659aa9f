/*
 * Works on the system's phonebook and connections through remoteAccess. The queries refresh the
 * shared dialUp state first and then answer from it, so each call replaces what an earlier one
 * stored.
 */
#include "actions/dial_up.h"

#include <cstdint>
#include <vector>

#include "core/text_helpers.h"
#include "core/tovrek.h"

namespace tovrek {

void ReadDialUpEntries(Tovrek& t) {
  DialUpState& d = t.dialUp;
  d.DialUpEntries.clear();
  for (const std::string& name : t.os.remoteAccess.Entries()) d.DialUpEntries.push_back(CutAtNul(name));
  // Three names give 2, an empty phonebook gives -1, which is what HasDialUpEntry tests.
  d.M = static_cast<int>(d.DialUpEntries.size()) - 1;
  std::string current;
  d.Connected = t.os.remoteAccess.ConnectedState(current);
  d.CurrentConnection = CutAtNul(current);
}

std::vector<std::string> PhonebookEntries(Tovrek& t) {
  ReadDialUpEntries(t);
  return t.dialUp.DialUpEntries;
}

std::string CurrentConnection(Tovrek& t) {
  ReadDialUpEntries(t);
  return t.dialUp.Connected ? t.dialUp.CurrentConnection : std::string();
}

bool HasDialUpEntry(Tovrek& t) {
  ReadDialUpEntries(t);
  return t.dialUp.M >= 0;
}

void DialEntry(Tovrek& t, const std::string& entry) {
  t.os.remoteAccess.Dial(t.os.barWindows.Ref(BarWindow::FrmTovrek), entry, t.options.DialFlags);
}

// The empty name asks for the default connection.
void DialInternet(Tovrek& t) { DialEntry(t, ""); }

void HangUpAll(Tovrek& t) {
  std::vector<uintptr_t> connections;
  // When the connections cannot be listed, nothing is hung up.
  if (!t.os.remoteAccess.Connections(connections)) return;
  for (uintptr_t c : connections) t.os.remoteAccess.HangUp(c);
}

}  // namespace tovrek
