#include "media/media_names.h"

#include "core/paths.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"

namespace tovrek {

bool IsCdTrack(std::string_view name) { return EndsWithNoCase(name, ".cda"); }

bool IsPlaylist(std::string_view name) {
  return EndsWithNoCase(name, ".qpl") || EndsWithNoCase(name, ".m3u") || EndsWithNoCase(name, ".m3u8");
}

bool MatchesAnyPattern(std::string_view name, std::string_view patterns) {
  while (!patterns.empty()) {
    const size_t end = patterns.find(';');
    // For the last pattern `end` is npos, and substr then takes all that is left.
    if (MatchesPattern(name, patterns.substr(0, end))) return true;
    if (end == std::string_view::npos) break;
    patterns.remove_prefix(end + 1);
  }
  return false;
}

const std::string& CdDrive(const Tovrek& t) { return t.options.CdDrive; }

std::string CdDiscName(const Tovrek& t) { return CdDrive(t) + "track01.cda"; }

std::string CdTrackName(const Tovrek& t, int track) {
  std::string number = std::to_string(track);
  // Track 7 becomes "07" and 12 stays as it is.
  if (number.size() < 2) number.insert(0, 2 - number.size(), '0');
  return CdDrive(t) + "track" + number + ".cda";
}

int16_t CdTrackNumber(std::string_view name) {
  const size_t at = Lower(name).find("track");
  if (at == std::string::npos) return 0;
  int number = 0;
  for (size_t i = at + 5; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i) {
    number = number * 10 + (name[i] - '0');
    if (number > 32767) return 32767;
  }
  return static_cast<int16_t>(number);
}

// A device name is never asked after: MCI and the file calls would open
// the device itself, and a serial port can keep the caller waiting for
// good.
std::string ShortPath(Tovrek& t, const std::string& name) {
  const std::string lower = Lower(name);
  if (IsCdTrack(lower)) return lower;
  if (PathHasReservedName(lower)) return "";
  return Lower(t.os.files.ShortPathName(name));
}

// A blank would split the alias into words, and a quote would end it.
std::string AliasOf(Tovrek& t, const std::string& name) {
  if (name.find_first_of(" \t\"") == std::string::npos) return name;
  auto& aliases = t.music.Aliases;
  // The lookup is sensitive to case, so callers must pass a name in one spelling to reach the same
  // device.
  auto it = aliases.find(name);
  if (it != aliases.end()) return it->second;
  // Numbers follow the size of the map, "tovrekmedia1" first. They stay unique only as long as no
  // entry is removed from it.
  const std::string alias = "tovrekmedia" + std::to_string(aliases.size() + 1);
  aliases.emplace(name, alias);
  return alias;
}

void ShowMediaError(Tovrek& t) {
  t.os.boxes.Show(t.Text(kMediaErrorText), t.Text(999), BoxIcon::Warning, BoxButtons::Ok);
}

}  // namespace tovrek
