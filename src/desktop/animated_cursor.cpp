/*
 * Checks an animated cursor in two stages: Walk goes through the chunks, holding each size against
 * the bytes left, and notes its findings in one Parts; AnimatedCursorIsWhole then weighs those
 * notes against each other. The weighing waits for the end because the frame count, the flags and
 * the icons come from separate chunks, whose order is not fixed here. U32 and U16 check no bounds,
 * so each caller makes sure of the bytes first.
 */
#include "desktop/animated_cursor.h"

#include <cstdint>

namespace tovrek {

namespace {

constexpr size_t kChunkHeader = 8;      // four-letter id and 32-bit size
constexpr size_t kHeaderSize = 36;      // ANIHEADER
constexpr size_t kIconDirectory = 6;    // reserved, type, count
constexpr size_t kIconEntry = 16;       // one image of an icon or cursor
constexpr uint32_t kFramesAreIcons = 1;  // AF_ICON

uint32_t U32(std::string_view s, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(s[at + i])) << (8 * i);
  return v;
}

uint16_t U16(std::string_view s, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(s[at]) | (static_cast<unsigned char>(s[at + 1]) << 8));
}

// An icon or cursor file: its directory and every image within `data`.
bool IconIsWhole(std::string_view data) {
  if (data.size() < kIconDirectory || U16(data, 0) != 0) return false;
  const uint16_t type = U16(data, 2), count = U16(data, 4);
  if ((type != 1 && type != 2) || count == 0) return false;
  // Two images need 6 + 2 * 16 = 38 bytes before any picture data.
  if (kIconDirectory + uint64_t{count} * kIconEntry > data.size()) return false;
  for (size_t i = 0; i < count; ++i) {
    const size_t entry = kIconDirectory + i * kIconEntry;
    // Held in 64 bits so that the sum cannot wrap: offset 0xFFFFFFF0 plus 0x20 bytes would come
    // out as 0x10 in 32 bits.
    const uint64_t bytes = U32(data, entry + 8), offset = U32(data, entry + 12);
    if (bytes == 0 || offset + bytes > data.size()) return false;
  }
  return true;
}

// What the walk over the chunks found.
struct Parts {
  bool header = false;
  uint32_t frames = 0, steps = 0, flags = 0;
  uint32_t icons = 0;
  bool iconsWhole = true;
  // Views into the file's bytes, not copies, so they hold only as long as the content does.
  std::string_view sequence, rates;
  bool hasSequence = false, hasRates = false;
};

// Walks the chunks of `body`, a list's contents; false when one passes its
// end. Only the "fram" list is entered: the others hold texts.
bool Walk(std::string_view body, Parts& parts, bool inFrames) {
  size_t at = 0;
  while (at < body.size()) {
    if (body.size() - at < kChunkHeader) return false;
    const std::string_view id = body.substr(at, 4);
    const uint64_t size = U32(body, at + 4);
    // The chunk header is known to fit by now, so the subtraction cannot go below zero.
    if (size > body.size() - at - kChunkHeader) return false;
    const std::string_view data = body.substr(at + kChunkHeader, static_cast<size_t>(size));
    if (id == "LIST") {
      if (data.size() < 4) return false;
      if (data.substr(0, 4) == "fram" && !Walk(data.substr(4), parts, true)) return false;
    } else if (inFrames && id == "icon") {
      ++parts.icons;
      if (!IconIsWhole(data)) parts.iconsWhole = false;
    } else if (id == "anih") {
      if (data.size() < kHeaderSize) return false;
      parts.header = true;
      parts.frames = U32(data, 4);
      parts.steps = U32(data, 8);
      parts.flags = U32(data, 32);
    } else if (id == "seq ") {
      parts.sequence = data;
      parts.hasSequence = true;
    } else if (id == "rate") {
      parts.rates = data;
      parts.hasRates = true;
    }
    // A chunk of 5 bytes moves on by 8 + 5 + 1 = 14; the last one may lack its padding byte, as
    // the loop then simply ends.
    at += kChunkHeader + static_cast<size_t>(size) + (size & 1);  // chunks keep an even length
  }
  return true;
}

bool StepsAreWhole(const Parts& p) {
  const uint64_t steps = p.steps;
  if (p.hasRates && p.rates.size() < steps * 4) return false;
  if (!p.hasSequence) return true;
  if (p.sequence.size() < steps * 4) return false;
  for (size_t i = 0; i < steps; ++i)
    if (U32(p.sequence, i * 4) >= p.frames) return false;
  return true;
}

}  // namespace

bool IsRiffFile(std::string_view content) { return content.size() >= 4 && content.substr(0, 4) == "RIFF"; }

bool AnimatedCursorIsWhole(std::string_view content) {
  if (content.size() < 12 || !IsRiffFile(content) || content.substr(8, 4) != "ACON") return false;
  const uint64_t riffSize = U32(content, 4);
  if (riffSize < 4 || riffSize > content.size() - kChunkHeader) return false;
  Parts parts;
  if (!Walk(content.substr(12, static_cast<size_t>(riffSize - 4)), parts, false)) return false;
  if (!parts.header || parts.frames == 0 || parts.icons < parts.frames) return false;
  // Without the flag the frames are not in icon form, so what IconIsWhole found is ignored.
  if ((parts.flags & kFramesAreIcons) != 0 && !parts.iconsWhole) return false;
  return StepsAreWhole(parts);
}

}  // namespace tovrek
