#include "dialogs/file_browser.h"

namespace tovrek {

// The browser is not built yet: every request is answered as cancelled.
bool BrowseForFile(Tovrek& t, const std::string& mode, const std::string& start, std::string& chosen) {
  (void)t;
  (void)mode;
  (void)start;
  chosen.clear();
  return false;
}

bool ShowMusicBrowser(Tovrek& t) {
  (void)t;
  return false;
}

}  // namespace tovrek
