// Loading everything for the current user and group.
#pragma once

namespace tovrek {

class Tovrek;

// Resets and reads the options, corrects them, builds the item table, reads
// the items file (writing a fresh one when it is missing or unreadable),
// shows, changes or removes the tray icon, and starts the start-up music.
// Called at start-up, after the users dialog, after the options are saved
// and when the bar switches to another menu.
void LeesStartGegevens(Tovrek& t);

}  // namespace tovrek
