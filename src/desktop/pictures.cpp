#include "desktop/pictures.h"

namespace tovrek {

// The picture chooser is not built yet: every choice stays as it is.
void ChoosePicture(Tovrek& t, int kind) {
  (void)t;
  (void)kind;
}

}  // namespace tovrek
