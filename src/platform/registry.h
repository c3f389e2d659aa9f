// The registry values the program reads and writes, named after what they
// hold rather than after the keys they live under.
#pragma once

#include <cstdint>
#include <string>

namespace tovrek {

// A registry value as it is stored: its kind and its bytes.
struct RegistryValue {
  enum class Kind { Missing, Number, Binary, Text, Other };
  Kind kind = Kind::Missing;
  std::string bytes;  // a number's four bytes, low byte first; a text without its NUL
};

class Registry {
 public:
  virtual ~Registry() = default;
  // A REG_DWORD value under the current user's
  // "Software\Microsoft\Windows\CurrentVersion\Policies\Explorer" key, such
  // as "NoDesktop". The key is opened for writing, not created. False when
  // the key cannot be opened or the value not written.
  virtual bool SetExplorerPolicy(const std::string& name, uint32_t value) = 0;
  // Reads such a value, as "Norun", of whatever kind it was stored as
  // (Windows 9x kept policies as binary values, some tools write text).
  // Missing when the key or the value cannot be read.
  virtual RegistryValue ExplorerPolicy(const std::string& name) = 0;
  // A REG_SZ value of a key under the current user, as "Wallpaper" of
  // "Control Panel\Desktop", whatever its length: the text up to its first
  // NUL; empty when the key or the value cannot be read.
  virtual std::string ReadText(const std::string& key, const std::string& name) = 0;
  // Writes a REG_SZ value, creating the key when it is missing. False when
  // it was not written.
  virtual bool WriteText(const std::string& key, const std::string& name, const std::string& text) = 0;
};

}  // namespace tovrek
