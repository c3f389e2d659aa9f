// The desktop fake: whether the desktop icons are on show.
#pragma once

#include <string>
#include <vector>

#include "fake/fake_registry.h"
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
    // As SPIF_UPDATEINIFILE does, the registry then names the picture.
    if (registry) registry->texts["Control Panel\\Desktop|Wallpaper"] = path;
    return true;
  }

  // Where SetWallpaper records the wallpaper; set by the platform fake.
  FakeRegistry* registry = nullptr;

  bool hasProgman = true;
  // SetWallpaper calls in order; the wallpaper shown.
  std::vector<std::string> wallpapers;
  std::string wallpaper;
  bool refuseWallpaper = false;
  DesktopIcons icons = DesktopIcons::Shown;
  std::vector<DesktopIcons> requests;
};

}  // namespace tovrek
