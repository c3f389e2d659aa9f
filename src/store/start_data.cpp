#include "store/start_data.h"

#include "core/tovrek.h"

namespace tovrek {

// For now the table is sized from the default options and left empty; the
// options and items files are read once the settings on disk are in.
void LeesStartGegevens(Tovrek& t) {
  t.items.Init(t.options.Max);
  t.items.RecountBars();
  t.items.TableEmpty = 1;
}

}  // namespace tovrek
