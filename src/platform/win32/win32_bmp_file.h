// Writing a loaded picture as a Windows bitmap file.
#pragma once

#include <string>

namespace tovrek {

class Win32Picture;

// Renders the picture into a 24-bit device-independent bitmap of its own
// size and writes that as a BMP file. The pixels are written, never the
// picture's original bytes, so a JPEG or GIF becomes a real bitmap.
bool WriteBmpFile(const Win32Picture& picture, const std::string& path);

}  // namespace tovrek
