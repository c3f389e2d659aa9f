// Private profile files (the [MCI] section of system.ini).
#pragma once

#include <string>

namespace tovrek {

class ProfileFiles {
 public:
  virtual ~ProfileFiles() = default;
  virtual std::string Read(const std::string& file, const std::string& section, const std::string& key,
                           const std::string& fallback) = 0;
  virtual bool Write(const std::string& file, const std::string& section, const std::string& key,
                     const std::string& value) = 0;
};

}  // namespace tovrek
