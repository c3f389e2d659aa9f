// A trace of how long each step of the start-up takes, for finding what
// slows it. Built only with -DTOVREK_STARTUP_TRACE=ON (off in the shipped
// program, where these calls are empty): then each step is noted with the
// milliseconds since the first one, and the list is written to
// startup_trace.txt in the program folder once the first poll tick has run.
#pragma once

namespace tovrek {

class Tovrek;

#ifdef TOVREK_STARTUP_TRACE
void TraceStartup(const char* step);
// Notes the first poll tick and writes the trace; later calls do nothing.
void TraceFirstTick(Tovrek& t);
#else
inline void TraceStartup(const char*) {}
inline void TraceFirstTick(Tovrek&) {}
#endif

}  // namespace tovrek
