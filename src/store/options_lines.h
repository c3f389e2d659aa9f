// The lines of the options file: how each of the 66 lines is read into the
// settings and written from them.
#pragma once

#include <string>

#include "store/options.h"

namespace tovrek {

// Applies line `k` (1..kOptionLines) of the options file, already trimmed,
// to the settings. Numbers follow the leading-number rule; a value that does
// not fit the setting's width leaves it unchanged. Lists of 8 take the
// entries before each "><", or the whole line for every bar when there is
// no separator; an empty list line changes nothing. Other line numbers are
// ignored.
void ReadOptionLine(Options& o, int k, const std::string& line);

// Line `k` of the options file for the settings: numbers in decimal, lists
// as 8 values each followed by "><", line 20 as file "/" index (empty
// without a file), line 46 as 16 or 32. Texts are kept to one line, and
// list entries free of "><", so that the file always reads back the same.
std::string WriteOptionLine(const Options& o, int k);

// A list of 8 texts as it is written: each entry free of "><" and followed
// by "><".
std::string BarTextList(const BarTexts& values);

}  // namespace tovrek
