// Keeps the Wine virtual desktop it was started on open: Wine closes a
// virtual desktop as soon as the last program on it ends, and a scenario
// wants the desktop (and its tray) to outlive Tovrek. It does nothing else
// and ends when the scenario ends the Wine session.
#include <windows.h>

int main() {
  for (;;) ::Sleep(60000);
}
