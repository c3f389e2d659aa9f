// A program ready to play music: a user folder for the options, the media
// texts, a CD drive D:, and an MCI that plays files on the fake clock.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/mixer.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "fixture.h"
#include "store/options_file.h"

namespace tovrek {

inline constexpr const char* kMediaUserFolder = "C:\\Tovrek\\Anna (Tovrek)";
inline constexpr const char* kMediaOptionsFile = "C:\\Tovrek\\Anna (Tovrek)\\Tovrek.cfg";

// Media files on the MPEGVideo device, by alias: opened, played from 0 to
// a length, paused, resumed and closed, their position following the
// clock. A file without a length, or one on disk whose content is not
// "media", cannot be opened. The CD and
// anything else is answered from the fake's scripted replies.
class SimulatedMci {
 public:
  explicit SimulatedMci(FakePlatform& fake) : fake_(fake) {
    fake.media.responder = [this](const std::string& c) { return Answer(c); };
  }
  ~SimulatedMci() { fake_.media.responder = nullptr; }
  SimulatedMci(const SimulatedMci&) = delete;
  SimulatedMci& operator=(const SimulatedMci&) = delete;

  // Length in milliseconds of the files by their (short) path, lower case.
  std::map<std::string, int64_t> lengths;
  // The files opened, in order, by their element.
  std::vector<std::string> opened;

  bool IsOpen(const std::string& alias) const { return devices_.count(alias) > 0; }
  std::string PlayingNow() const {
    for (const auto& [alias, d] : devices_)
      if (d.playing && Position(d) < d.length) return d.name;
    return "";
  }

 private:
  struct Device {
    std::string name;
    int64_t length = 0;
    int64_t startedAt = -1;
    int64_t pausedAt = -1;
    bool playing = false;
  };

  int64_t Position(const Device& d) const {
    if (d.startedAt < 0) return 0;
    const int64_t end = d.pausedAt >= 0 ? d.pausedAt : fake_.clock.nowMs;
    return std::min(end - d.startedAt, d.length);
  }

  std::optional<MciReply> Answer(const std::string& c) {
    const std::vector<std::string> w = Words(c);
    if (w.empty()) return std::nullopt;
    const std::string verb = Lower(w[0]);
    if (verb == "open" && c.find("type MPEGVideo") != std::string::npos) return Open(c);
    if (verb == "close" && w.size() >= 2 && Lower(w[1]) == "all") {
      devices_.clear();
      return std::nullopt;
    }
    if (w.size() < 2 || w[1] == "cd") return std::nullopt;
    auto it = devices_.find(w[1]);
    if (it == devices_.end()) return MciReply{263, ""};  // not open
    Device& d = it->second;
    if (verb == "close") devices_.erase(it);
    if (verb == "play") Play(d);
    if (verb == "pause") d.pausedAt = fake_.clock.nowMs;
    if (verb == "resume" && d.pausedAt >= 0) {
      d.startedAt += fake_.clock.nowMs - d.pausedAt;
      d.pausedAt = -1;
    }
    if (verb == "status" && w.size() >= 3) return Status(d, w[2]);
    return MciReply{};
  }

  void Play(Device& d) {
    d.startedAt = fake_.clock.nowMs;
    d.pausedAt = -1;
    d.playing = true;
  }

  MciReply Status(const Device& d, const std::string& what) {
    if (what == "length") return {0, std::to_string(d.length)};
    if (what == "position") return {0, std::to_string(Position(d))};
    if (!d.playing || Position(d) >= d.length) return {0, "stopped"};
    return {0, d.pausedAt >= 0 ? "paused" : "playing"};
  }

  // open "<name>" type MPEGVideo Alias <alias> ...
  MciReply Open(const std::string& c) {
    const size_t q1 = c.find('"'), q2 = c.find('"', q1 + 1);
    if (q1 == std::string::npos || q2 == std::string::npos) return {277, ""};
    const std::string name = c.substr(q1 + 1, q2 - q1 - 1);
    const std::vector<std::string> w = Words(c.substr(q2 + 1));
    std::string alias;
    for (size_t i = 0; i + 1 < w.size(); ++i)
      if (w[i] == "Alias") alias = w[i + 1];
    opened.push_back(name);
    auto len = lengths.find(name);
    const bool notMedia = fake_.files.Exists(name) && fake_.FileContent(name) != "media";
    if (alias.empty() || len == lengths.end() || notMedia) return MciReply{277, ""};
    devices_[alias] = Device{name, len->second};
    return MciReply{};
  }

  static std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < s.size()) {
      while (i < s.size() && s[i] == ' ') ++i;
      const size_t start = i;
      while (i < s.size() && s[i] != ' ') ++i;
      if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
  }

  FakePlatform& fake_;
  std::map<std::string, Device> devices_;
};

inline std::string MediaModule() {
  return SmallModule() + "156 This media file cannot be played.\r\n" + "915 Drive\r\n";
}

class MediaFixture : public TovrekFixture {
 public:
  MediaFixture() {
    fake.PutFile(kTestModule, MediaModule());
    t->language.SetFile(kTestModule);
    t->core.AppFolder = kAppFolder;
    t->core.ScreenWidth = 1024;
    t->core.TwipsPerPixel = 15;
    KnowMixer(*t, true);
    t->core.CdDrive = "D:\\";
    t->core.CdDriveList = {"D:\\"};
    t->paths.UserFolder = kMediaUserFolder;
    t->paths.ItemsFile = std::string(kMediaUserFolder) + "\\Games.ini";
    fake.files.CreateFolder(kMediaUserFolder);
    ResetOptions(*t);
    t->items.Init(10);
  }

  // A media file that the simulated MCI plays for `ms` milliseconds.
  std::string PutMedia(const std::string& path, int64_t ms) {
    fake.PutFile(path, "media");
    mci.lengths[Lower(path)] = ms;
    return Lower(path);
  }
  std::vector<std::string>& Commands() { return fake.media.commands; }
  // The commands sent from now on.
  void ClearCommands() { fake.media.commands.clear(); }
  int BoxesShown() const { return static_cast<int>(fake.boxes.shown.size()); }
  void RunFor(int ms) { fake.clock.Advance(ms); }

  SimulatedMci mci{fake};
};

}  // namespace tovrek
