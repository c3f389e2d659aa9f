#include "media/start_sequence.h"

namespace tovrek {

// Nothing to do until this subsystem is built.
void StartSequence(Tovrek& t, const std::string& name) { (void)t, (void)name; }

}  // namespace tovrek
