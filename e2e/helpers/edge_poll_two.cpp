// An edge poller with two 50 ms timers, as a poll and a hot-key timer of
// their own would be; each tick reads the pointer and three keys (see
// edge_poller.h). Also the minimal program of the memory and start-up
// figures.
#include "edge_poller.h"

int main(int argc, char** argv) { return edge_poller::Main(argc, argv, 2, "EdgePollTwo"); }
