#include "actions/multi_launch.h"

namespace tovrek {

// Nothing to do until this subsystem is built.
void MultiLaunch(Tovrek& t) { (void)t; }

}  // namespace tovrek
