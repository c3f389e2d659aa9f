// A web address dropped onto the bar: saved as a web shortcut (".url") in
// the user folder, which becomes the item.
#pragma once

#include <string>

#include "platform/drop_targets.h"

namespace tovrek {

class Tovrek;

// Text that holds "//", "@" or "www." is a web address; so is text that
// could not be read.
bool IsWebAddressDrop(const DropData& data);

// The address as it is written: the first line of the text, trimmed, with
// no NUL left in it.
std::string WebAddressOf(const std::string& text);

// Writes UserFolder\name.url with the lines "[InternetShortcut]" and
// "URL=" + address. False when it could not be written.
bool WriteUrlFile(Tovrek& t, const std::string& name, const std::string& address);

// Asks the name, writes the shortcut and places it as a dropped file.
void DropWebAddress(Tovrek& t, const DropData& data);

}  // namespace tovrek
