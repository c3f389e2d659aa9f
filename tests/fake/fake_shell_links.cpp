#include "fake/fake_shell_links.h"

namespace tovrek {

bool FakeShellLinks::Create(const std::string& linkFile, const ShellLink& link) {
  if (failCreate) return false;
  const std::string content = "[Fake shortcut]\r\nTarget=" + link.target + "\r\nArguments=" + link.arguments +
                              "\r\nWorkingFolder=" + link.workingFolder + "\r\nIcon=" + link.iconFile + "," +
                              std::to_string(link.iconIndex) + "\r\nShow=" + std::to_string(link.showCommand) +
                              "\r\n";
  if (!files_.WriteAll(linkFile, content)) return false;
  created[linkFile] = link;
  return true;
}

}  // namespace tovrek
