// The common controls (tab strips, tool tips, the version 6 look the
// manifest asks for) are needed by the forms only: comctl32 loads and its
// classes are registered before the first form window, not at start.
#pragma once

namespace tovrek {

// Registers the common control classes on the first call; later calls do
// nothing. Without comctl32 the forms go on with the standard controls.
void EnsureCommonControls();

}  // namespace tovrek
