#include "actions/help_pages.h"

namespace tovrek {

// Nothing to do until this subsystem is built.
void ShowHelp(Tovrek& t, const std::string& page, const std::string& anchor) { (void)t, (void)page, (void)anchor; }

}  // namespace tovrek
