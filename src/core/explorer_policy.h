// The Explorer policies the program honours, read as Windows itself reads
// them: a number, a binary value or a text all say the same.
#pragma once

#include <cstdint>
#include <string>

#include "platform/registry.h"

namespace tovrek {

class Tovrek;

// A policy value as a number: a number or binary value from its first
// four bytes (low byte first), a text by the leading-number rule; 0 for a
// value missing or of another kind.
uint32_t PolicyNumber(const RegistryValue& value);

// Whether the current user's Explorer policy `name` is 1.
bool ExplorerPolicyIsOne(Tovrek& t, const std::string& name);

}  // namespace tovrek
