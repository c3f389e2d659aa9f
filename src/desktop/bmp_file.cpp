/*
 * Decides from the headers and the file's length alone whether a bitmap is complete; no pixel is
 * decoded. IsWholeBmp first makes sure the header lies within the file, has ReadHeader bring
 * either header layout into one Header, and then compares the space after the pixel offset with
 * what the picture needs. Little checks no bounds, so that order has to stay.
 */
#include "desktop/bmp_file.h"

#include <cstdint>

namespace tovrek {

namespace {

constexpr uint64_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;  // BITMAPCOREHEADER
constexpr uint32_t kInfoHeaderSize = 40;  // BITMAPINFOHEADER
constexpr uint32_t kLargestHeaderSize = 124;  // BITMAPV5HEADER
// BI_RGB, BI_RLE8, BI_RLE4, BI_BITFIELDS, BI_ALPHABITFIELDS.
constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;
// Run-length pixels cannot be measured without decoding them; a header
// beyond this many pixels is taken for a damaged one.
constexpr uint64_t kLargestRunLengthPixels = 8192ull * 8192ull;

uint32_t Little(std::string_view b, size_t at, size_t width) {
  uint32_t v = 0;
  for (size_t i = 0; i < width; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
  return v;
}

// The short header has no compression or image size, so these defaults stand for it; the height is
// kept without its sign.
struct Header {
  uint64_t width = 0, height = 0;
  uint32_t planes = 0, bitCount = 0, compression = kRgb, imageSize = 0;
};

bool ReadHeader(std::string_view b, uint32_t headerSize, Header& h) {
  if (headerSize == kCoreHeaderSize) {
    h.width = Little(b, 18, 2);
    h.height = Little(b, 20, 2);
    h.planes = Little(b, 22, 2);
    h.bitCount = Little(b, 24, 2);
    return true;
  }
  if (headerSize < kInfoHeaderSize || headerSize > kLargestHeaderSize) return false;
  const int32_t width = static_cast<int32_t>(Little(b, 18, 4));
  const int32_t height = static_cast<int32_t>(Little(b, 22, 4));
  // A negative height means rows stored top down, which need just as many bytes.
  if (width <= 0 || height == 0 || height == INT32_MIN) return false;
  h.width = static_cast<uint64_t>(width);
  h.height = static_cast<uint64_t>(height < 0 ? -static_cast<int64_t>(height) : height);
  h.planes = Little(b, 26, 2);
  h.bitCount = Little(b, 28, 2);
  h.compression = Little(b, 30, 4);
  h.imageSize = Little(b, 34, 4);
  return true;
}

bool UsualBitCount(uint32_t bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

}  // namespace

bool LooksLikeBmp(std::string_view bytes) { return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M'; }

bool IsWholeBmp(std::string_view b) {
  if (!LooksLikeBmp(b) || b.size() < kFileHeaderSize + kCoreHeaderSize) return false;
  const uint64_t size = b.size();
  const uint32_t headerSize = Little(b, 14, 4);
  if (kFileHeaderSize + headerSize > size) return false;
  Header h;
  if (!ReadHeader(b, headerSize, h)) return false;
  if (h.width == 0 || h.height == 0 || h.planes != 1 || !UsualBitCount(h.bitCount)) return false;
  const uint64_t pixelsAt = Little(b, 10, 4);
  // Leaves at least one byte of pixels and keeps the subtraction below from wrapping.
  if (pixelsAt < kFileHeaderSize + headerSize || pixelsAt >= size) return false;
  const uint64_t pixelBytes = size - pixelsAt;
  if (h.compression == kRle8 || h.compression == kRle4) {
    if (h.width * h.height > kLargestRunLengthPixels) return false;
    return h.imageSize <= pixelBytes;
  }
  if (h.compression != kRgb && h.compression != kBitFields && h.compression != kAlphaBitFields) return false;
  // Rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, rounded up to 32 bytes.
  const uint64_t rowBytes = (h.width * h.bitCount + 31) / 32 * 4;
  // Counts the whole rows that fit: 100 bytes hold 3 rows of 32, so a height of 4 is refused.
  return h.height <= pixelBytes / rowBytes;
}

}  // namespace tovrek
