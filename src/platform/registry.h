// The registry values the program reads and writes, named after what they
// hold rather than after the keys they live under.
#pragma once

#include <cstdint>
#include <string>

namespace tovrek {

class Registry {
 public:
  virtual ~Registry() = default;
  // A REG_DWORD value under the current user's
  // "Software\Microsoft\Windows\CurrentVersion\Policies\Explorer" key, such
  // as "NoDesktop". The key is opened for writing, not created. False when
  // the key cannot be opened or the value not written.
  virtual bool SetExplorerPolicy(const std::string& name, uint32_t value) = 0;
  // Reads such a value, as "Norun". False when the key or the value is
  // missing or the value is no DWORD; `value` is then left alone.
  virtual bool ExplorerPolicy(const std::string& name, uint32_t& value) = 0;
};

}  // namespace tovrek
