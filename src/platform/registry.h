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
  // A REG_SZ value of a key under the current user, as "Wallpaper" of
  // "Control Panel\Desktop": the text up to its first NUL; empty when the
  // key or the value cannot be read.
  virtual std::string ReadText(const std::string& key, const std::string& name) = 0;
  // Writes a REG_SZ value, creating the key when it is missing. False when
  // it was not written.
  virtual bool WriteText(const std::string& key, const std::string& name, const std::string& text) = 0;
};

}  // namespace tovrek
