// The display-settings fake: the adapter's modes in a list, the switches
// asked for, and the mode the screen shows after them (also the fake
// system's screen, so that the program measures the new mode).
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/display_settings.h"
#include "platform/system.h"

namespace tovrek {

class FakeDisplaySettings : public DisplaySettings {
 public:
  explicit FakeDisplaySettings(ScreenInfo& screen) : screen_(screen) {}

  bool Mode(int n, DisplayMode& mode) override {
    if (n < 0 || n >= static_cast<int>(modes.size())) return false;
    mode = modes[static_cast<size_t>(n)];
    return true;
  }
  // A result from `results` (then `result`); a successful one shows the
  // mode on the screen, unless `lost` says that it does not take.
  int Change(const DisplayMode& mode) override {
    if (onChange) onChange(mode);
    changes.push_back(mode);
    int r = result;
    if (!results.empty()) {
      r = results.front();
      results.pop_front();
    }
    if (r == display_change::Successful && lost > 0) {
      --lost;
      return r;
    }
    if (r == display_change::Successful) {
      screen_.width = static_cast<int>(mode.width);
      screen_.height = static_cast<int>(mode.height);
      if (mode.fields & display_field::BitsPerPel) screen_.bitsPerPixel = static_cast<int>(mode.bits);
    }
    return r;
  }
  bool Current(DisplayMode& mode) override {
    ++currentReads;
    mode = {static_cast<uint32_t>(screen_.width), static_cast<uint32_t>(screen_.height),
            static_cast<uint32_t>(screen_.bitsPerPixel), 60, 0};
    return true;
  }
  bool ScreenSaverActive() override { return screenSaverActive; }
  void StartScreenSaver() override { ++screenSaverStarts; }

  // Sizes at each depth, with the given rates each (an empty list: one
  // mode of frequency 60).
  void AddModes(std::vector<std::pair<uint32_t, uint32_t>> sizes, std::vector<uint32_t> depths,
                std::vector<uint32_t> rates = {}) {
    if (rates.empty()) rates = {60};
    for (uint32_t bits : depths)
      for (const auto& [w, h] : sizes)
        for (uint32_t hz : rates) modes.push_back({w, h, bits, hz, 0});
  }

  std::vector<DisplayMode> modes;
  std::vector<DisplayMode> changes;
  std::deque<int> results;
  int result = display_change::Successful;
  // The next this many successful switches report success and leave the
  // screen as it was, as a switch lost on its way to the screen.
  int lost = 0;
  int currentReads = 0;
  // Called as each switch is asked for, before it is made.
  std::function<void(const DisplayMode&)> onChange;
  bool screenSaverActive = false;
  int screenSaverStarts = 0;

 private:
  ScreenInfo& screen_;
};

}  // namespace tovrek
