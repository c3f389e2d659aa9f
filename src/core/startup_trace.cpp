/*
 * Collects steady-clock time stamps in one process-wide list and, at the first poll tick, writes
 * them out as a table of total and per-step milliseconds. Steps noted after that are still
 * appended but never reach the file.
 */
#include "core/startup_trace.h"

#ifdef TOVREK_STARTUP_TRACE

#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/paths.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

using TraceClock = std::chrono::steady_clock;

struct Trace {
  // Keeps the caller's pointer, not a copy, so a step name must stay alive until the table is
  // written; a string literal does.
  std::vector<std::pair<const char*, TraceClock::time_point>> steps;
  bool written = false;
};

Trace& TheTrace() {
  static Trace trace;
  return trace;
}

}  // namespace

void TraceStartup(const char* step) { TheTrace().steps.emplace_back(step, TraceClock::now()); }

void TraceFirstTick(Tovrek& t) {
  Trace& trace = TheTrace();
  if (trace.written || trace.steps.empty()) return;
  TraceStartup("first poll tick");
  trace.written = true;
  std::string text;
  auto previous = trace.steps.front().second;
  for (const auto& [step, at] : trace.steps) {
    char line[160];
    const double since = std::chrono::duration<double, std::milli>(at - trace.steps.front().second).count();
    const double took = std::chrono::duration<double, std::milli>(at - previous).count();
    std::snprintf(line, sizeof line, "%9.2f ms %+9.2f ms  %s\r\n", since, took, step);
    text += line;
    previous = at;
  }
  t.os.files.WriteAll(JoinPath(t.core.AppFolder, "startup_trace.txt"), text);
}

}  // namespace tovrek

#endif
