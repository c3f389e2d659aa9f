#pragma once

namespace tovrek {

class Tovrek;

// Launches every entry of the current item's folder, in order.
void MultiLaunch(Tovrek& t);

}  // namespace tovrek
