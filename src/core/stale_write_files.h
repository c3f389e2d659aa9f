#pragma once

namespace tovrek {

class Tovrek;

// Removes the half-made files of whole-file writes ("*.tmp~") that a
// program ended in mid-write left in the program folder and the user's
// folder. Called once this copy is known to be the only one, so that no
// write under way is touched.
void RemoveStaleWriteFiles(Tovrek& t);

}  // namespace tovrek
