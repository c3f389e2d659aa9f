#include "store/items_file.h"

#include "core/tovrek.h"

namespace tovrek {

// The items-file reader arrives with the settings on disk; until then the
// table stays as the caller left it.
void LeesTovrekini(Tovrek& t, int Zetom, const std::string& Regel) {
  (void)t;
  (void)Zetom;
  (void)Regel;
}

}  // namespace tovrek
