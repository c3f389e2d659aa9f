// The desktop fake: whether the desktop icons are on show.
#pragma once

#include <string>
#include <vector>

#include "platform/desktop.h"

namespace tovrek {

class FakeDesktop : public Desktop {
 public:
  bool ShowIcons(DesktopIcons state) override {
    if (!hasProgman) return false;
    icons = state;
    requests.push_back(state);
    return true;
  }

  bool SetWallpaper(const std::string& path) override {
    wallpapers.push_back(path);
    if (refuseWallpaper) return false;
    wallpaper = path;
    return true;
  }

  bool hasProgman = true;
  // SetWallpaper calls in order; the wallpaper shown.
  std::vector<std::string> wallpapers;
  std::string wallpaper;
  bool refuseWallpaper = false;
  DesktopIcons icons = DesktopIcons::Shown;
  std::vector<DesktopIcons> requests;
};

}  // namespace tovrek
