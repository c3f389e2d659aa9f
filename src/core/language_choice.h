#pragma once

namespace tovrek {

class Tovrek;

inline constexpr const char* kLanguageChoiceFile = "Language.tvk";
inline constexpr const char* kLanguageFolder = "Language";
inline constexpr const char* kLanguagePattern = "Tovrek*.mnu";

enum class LanguageMode { FromOptions = 0, AtStart = 1 };

// Makes sure a language module is loaded (at start) or lets the user pick
// another one (from the options dialog). False when the program must end:
// no module at start and the chooser was cancelled.
bool ChooseLanguage(Tovrek& t, LanguageMode mode);

}  // namespace tovrek
