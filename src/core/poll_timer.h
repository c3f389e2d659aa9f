// The main poll timer of the bar window, switched off around dialogs,
// questions and popup menus and on again afterwards.
#pragma once

namespace tovrek {

class Tovrek;

inline constexpr int kPollInterval = 50;    // ms
inline constexpr int kHotKeyInterval = 50;  // ms

void StopPollTimer(Tovrek& t);
void StartPollTimer(Tovrek& t);

}  // namespace tovrek
