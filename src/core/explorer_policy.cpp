/*
 * Reduces a registry value of several kinds to one unsigned number, so that a policy test is a
 * plain comparison with 1.
 */
#include "core/explorer_policy.h"

#include "core/text_helpers.h"
#include "core/tovrek.h"

namespace tovrek {

uint32_t PolicyNumber(const RegistryValue& value) {
  switch (value.kind) {
    case RegistryValue::Kind::Number:
    case RegistryValue::Kind::Binary: {
      uint32_t n = 0;
      // Bytes 01 00 give 1, the absent high bytes counting as 0. Without the unsigned char cast, a
      // byte from 0x80 up could sign-extend over the higher ones.
      for (size_t i = 0; i < value.bytes.size() && i < 4; ++i)
        n |= static_cast<uint32_t>(static_cast<unsigned char>(value.bytes[i])) << (8 * i);
      return n;
    }
    case RegistryValue::Kind::Text: return static_cast<uint32_t>(LeadingNumber(Trim(value.bytes)));
    default: return 0;
  }
}

bool ExplorerPolicyIsOne(Tovrek& t, const std::string& name) {
  return PolicyNumber(t.os.registry.ExplorerPolicy(name)) == 1;
}

}  // namespace tovrek
