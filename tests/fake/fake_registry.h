// The registry fake: Explorer policy values in a map.
#pragma once

#include <map>
#include <string>

#include "platform/registry.h"

namespace tovrek {

class FakeRegistry : public Registry {
 public:
  bool SetExplorerPolicy(const std::string& name, uint32_t value) override {
    if (!policyKeyExists) return false;
    explorerPolicies[name] = value;
    ++writes;
    return true;
  }
  bool ExplorerPolicy(const std::string& name, uint32_t& value) override {
    auto it = explorerPolicies.find(name);
    if (!policyKeyExists || it == explorerPolicies.end()) return false;
    value = it->second;
    return true;
  }

  std::map<std::string, uint32_t> explorerPolicies;
  bool policyKeyExists = true;
  int writes = 0;
};

}  // namespace tovrek
