// Private profile files through GetPrivateProfileStringA and its writer.
#pragma once

#include "platform/profile.h"

namespace tovrek {

class Win32Profile : public ProfileFiles {
 public:
  std::string Read(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& fallback) override;
  bool Write(const std::string& file, const std::string& section, const std::string& key,
             const std::string& value) override;
};

}  // namespace tovrek
