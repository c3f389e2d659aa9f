// The least an edge poller can cost: one 50 ms timer that reads the pointer
// and three keys each tick (see edge_poller.h).
#include "edge_poller.h"

int main(int argc, char** argv) { return edge_poller::Main(argc, argv, 1, "EdgePollOne"); }
