/*
 * Reads a file through the platform port and strips a leading byte-order mark, even when the read
 * reports failure.
 */
#include "core/text_file.h"

#include "platform/files.h"

namespace tovrek {

void DropByteOrderMark(std::string& content) {
  if (content.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0) content.erase(0, kByteOrderMark.size());
}

bool ReadTextFile(Files& files, const std::string& path, std::string& content) {
  const bool read = files.ReadAll(path, content);
  DropByteOrderMark(content);
  return read;
}

}  // namespace tovrek
