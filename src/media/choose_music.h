// Choosing the music selection, and the folder list of the random play.
#pragma once

namespace tovrek {

class Tovrek;

// With `showDialog`, lets the user choose MuziekSelectie in the file
// browser's music mode (the old choice stays when the browser is
// cancelled). Without it, lists the selection's folder for the random
// folder play. Either way the playing media stop, unless sounds are off.
void ChooseMusic(Tovrek& t, bool showDialog);

}  // namespace tovrek
