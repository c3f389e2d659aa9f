/*
 * Lists each of the two folders by the temporary suffix and deletes the matches that are files,
 * ignoring whether a delete succeeds.
 */
#include "core/stale_write_files.h"

#include <string>

#include "core/paths.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

void RemoveIn(Files& files, const std::string& folder) {
  if (folder.empty()) return;
  for (const FolderEntry& e : files.List(folder, std::string("*") + kWriteTempSuffix))
    if (!e.isFolder) files.Delete(JoinPath(folder, e.name));
}

}  // namespace

void RemoveStaleWriteFiles(Tovrek& t) {
  RemoveIn(t.os.files, t.core.AppFolder);
  // When both names are the same folder, the first pass has covered it.
  if (!EqualsNoCase(t.paths.UserFolder, t.core.AppFolder)) RemoveIn(t.os.files, t.paths.UserFolder);
}

}  // namespace tovrek
