// The shortcut fake: a shortcut is a small text file at the link's path
// (so that it exists, can be deleted and listed like a real one), and the
// links made are remembered.
#pragma once

#include <map>
#include <string>

#include "platform/files.h"
#include "platform/shell_links.h"

namespace tovrek {

class FakeShellLinks : public ShellLinks {
 public:
  explicit FakeShellLinks(Files& files) : files_(files) {}
  bool Create(const std::string& linkFile, const ShellLink& link) override;
  // Reads a file in the form Create writes; anything else cannot be read.
  bool Read(const std::string& linkFile, ShellLink& link) override;

  // The link last written at a path, by the path as given.
  std::map<std::string, ShellLink> created;
  bool failCreate = false;

 private:
  Files& files_;
};

}  // namespace tovrek
