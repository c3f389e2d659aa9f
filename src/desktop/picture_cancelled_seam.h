// Stand-in for the picture chooser's outcome until it is built.
#pragma once

namespace tovrek {

class Tovrek;

// Whether the last ChoosePicture was cancelled. The stand-in chooser
// chooses nothing, so this says cancelled.
bool PictureCancelled(const Tovrek& t);

}  // namespace tovrek
