// The registry fake: Explorer policy values in a map.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/registry.h"

namespace tovrek {

// Policy values and text values live in separate maps with separate failure switches:
// policyKeyExists governs the policy calls alone, refuseTextWrites the text writes alone.
class FakeRegistry : public Registry {
 public:
  bool SetExplorerPolicy(const std::string& name, uint32_t value) override {
    if (!policyKeyExists) return false;
    explorerPolicies[name] = value;
    ++writes;
    return true;
  }
  RegistryValue ExplorerPolicy(const std::string& name) override {
    RegistryValue value;
    if (!policyKeyExists) return value;
    // An entry here hides a number of the same name, even one SetExplorerPolicy writes later.
    if (auto raw = storedPolicies.find(name); raw != storedPolicies.end()) return raw->second;
    auto it = explorerPolicies.find(name);
    if (it == explorerPolicies.end()) return value;
    value.kind = RegistryValue::Kind::Number;
    // Lowest byte first, as a REG_DWORD is stored: 300 (0x12C) becomes the bytes 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) value.bytes += static_cast<char>((it->second >> shift) & 0xFF);
    return value;
  }

  std::string ReadText(const std::string& key, const std::string& name) override {
    auto it = texts.find(key + "|" + name);
    // An absent value and a stored empty text read the same.
    return it == texts.end() ? std::string() : it->second;
  }
  bool WriteText(const std::string& key, const std::string& name, const std::string& text) override {
    if (refuseTextWrites) return false;
    texts[key + "|" + name] = text;
    textWrites.push_back(name + "=" + text);
    return true;
  }

  // REG_SZ values by "key|name"; the writes as "name=text", in order.
  std::map<std::string, std::string> texts;
  std::vector<std::string> textWrites;
  bool refuseTextWrites = false;
  std::map<std::string, uint32_t> explorerPolicies;  // numbers
  std::map<std::string, RegistryValue> storedPolicies;  // values of other kinds, before the numbers
  bool policyKeyExists = true;
  // Counts successful SetExplorerPolicy calls, repeats of the same value included; text writes go
  // to textWrites instead.
  int writes = 0;
};

}  // namespace tovrek
