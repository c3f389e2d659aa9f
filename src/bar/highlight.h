// The highlight box over the button under the pointer, and the tool-tip
// strip that names the item and the bar.
#pragma once

namespace tovrek {

class Tovrek;

enum class MarkeerActie {
  Draw = 0,        // locate the button, set CurrentItem and draw the highlight
  LocateOnly = 1,  // only locate the button and set CurrentItem
};

// x and y are twips in the bar window; in slot mode a position within the
// bar, passed as both.
void MarkeerKnop(Tovrek& t, int x, int y, MarkeerActie Actie);

// The strip's Activate event: frame it and bring it to the front.
void FrmTray_Activate(Tovrek& t);

// The tool-tip part of a mouse move on the highlight box: with no button
// held (or while Locked), shows the strip again if it was hidden.
void ShowStripAgain(Tovrek& t);

}  // namespace tovrek
