// The Explorer policy values of the current user.
#pragma once

#include "platform/registry.h"

namespace tovrek {

class Win32Registry : public Registry {
 public:
  Win32Registry() = default;
  Win32Registry(const Win32Registry&) = delete;
  Win32Registry& operator=(const Win32Registry&) = delete;

  bool SetExplorerPolicy(const std::string& name, uint32_t value) override;
  RegistryValue ExplorerPolicy(const std::string& name) override;
  std::string ReadText(const std::string& key, const std::string& name) override;
  bool WriteText(const std::string& key, const std::string& name, const std::string& text) override;
};

}  // namespace tovrek
