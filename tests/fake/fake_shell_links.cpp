/*
 * Writes a shortcut as lines of text through the Files port and parses those lines back. Read
 * works from the file alone and does not look at `created`, so a link whose file is gone cannot be
 * read.
 */
#include "fake/fake_shell_links.h"

#include <cstdlib>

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

bool FakeShellLinks::Read(const std::string& linkFile, ShellLink& link) {
  // Reset first, so a failed read leaves defaults instead of the caller's old values.
  link = ShellLink{};
  std::string content;
  if (!files_.ReadAll(linkFile, content) || content.rfind("[Fake shortcut]", 0) != 0) return false;
  auto field = [&content](const std::string& name) {
    const size_t at = content.find("\r\n" + name + "=");
    if (at == std::string::npos) return std::string();
    // The 3 covers the line break and the equals sign: "Icon" found at 40 has its value at 47.
    const size_t from = at + 3 + name.size();
    return content.substr(from, content.find("\r\n", from) - from);
  };
  link.target = field("Target");
  link.arguments = field("Arguments");
  link.workingFolder = field("WorkingFolder");
  const std::string icon = field("Icon");
  // The last comma splits, so a path may hold commas itself.
  const size_t comma = icon.rfind(',');
  link.iconFile = icon.substr(0, comma);
  link.iconIndex = comma == std::string::npos ? 0 : std::atoi(icon.c_str() + comma + 1);
  link.showCommand = std::atoi(field("Show").c_str());
  return true;
}

}  // namespace tovrek
