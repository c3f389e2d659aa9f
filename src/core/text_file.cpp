/*
 * Converts stored bytes to UTF-8 text and back, and remembers per path which encoding a file has.
 * Reads run through ReadBytes and Decode, saves through WriteAs and Encode, and both note the
 * outcome in known_. A file has to be read before it is saved, or EncodingOf can only go by its
 * name.
 */
#include "core/text_file.h"

#include "core/text_helpers.h"
#include "core/utf8.h"
#include "platform/code_page.h"
#include "platform/files.h"

namespace tovrek {

bool IsUtf8ByName(std::string_view path) { return EndsWithNoCase(path, ".m3u8"); }

namespace {

std::string Folded(const std::string& path) { return Lower(path); }

}  // namespace

// UTF-8 as far as it is well formed; each run of bytes that is not is
// taken as ANSI text, so that a file saved with a wrong mark loses nothing.
std::string TextFiles::Decode(std::string_view bytes, bool utf8ByName, TextEncoding& encoding) {
  const bool marked = bytes.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0;
  if (marked) bytes.remove_prefix(kByteOrderMark.size());
  if (!marked && !utf8ByName) {
    encoding = TextEncoding::Ansi;
    return codePage_.AnsiToUtf8(bytes);
  }
  encoding = marked ? TextEncoding::Utf8WithMark : TextEncoding::Utf8;
  std::string text;
  text.reserve(bytes.size());
  for (size_t at = 0; at < bytes.size();) {
    size_t n = Utf8SequenceLength(bytes, at);
    if (n > 0) {
      text.append(bytes.substr(at, n));
      at += n;
      continue;
    }
    // The whole ill-formed run goes to the code page in one call, so a two-byte ANSI character
    // inside it is not split. In "caf\xE9!" the run is the single byte E9, and "!" is copied as
    // UTF-8 again.
    const size_t start = at;
    while (at < bytes.size() && Utf8SequenceLength(bytes, at) == 0) ++at;
    text += codePage_.AnsiToUtf8(bytes.substr(start, at - start));
  }
  return text;
}

std::string TextFiles::Encode(const std::string& text, TextEncoding& encoding) {
  if (encoding == TextEncoding::Utf8) return text;
  if (encoding == TextEncoding::Ansi) {
    std::string ansi;
    if (codePage_.Utf8ToAnsi(text, ansi)) return ansi;
    // The caller's variable changes too, which is how WriteAs comes to remember the new encoding
    // for later saves.
    encoding = TextEncoding::Utf8WithMark;
  }
  return std::string(kByteOrderMark) + text;
}

bool TextFiles::Read(const std::string& path, std::string& text) { return ReadBytes(path, text, IsUtf8ByName(path)); }

bool TextFiles::ReadAsUtf8(const std::string& path, std::string& text) { return ReadBytes(path, text, true); }

bool TextFiles::ReadBytes(const std::string& path, std::string& text, bool utf8ByName) {
  std::string bytes;
  const bool read = files_.ReadAll(path, bytes);
  TextEncoding encoding = TextEncoding::Ansi;
  text = Decode(bytes, utf8ByName, encoding);
  // After a failed read the earlier entry stays, so the next save does not mistake a known UTF-8
  // file for ANSI.
  if (read) known_[Folded(path)] = encoding;
  return read;
}

TextEncoding TextFiles::EncodingOf(const std::string& path) const {
  const auto found = known_.find(Folded(path));
  if (found != known_.end()) return found->second;
  return IsUtf8ByName(path) ? TextEncoding::Utf8 : TextEncoding::Ansi;
}

bool TextFiles::WriteAs(const std::string& path, const std::string& text, TextEncoding encoding) {
  const std::string bytes = Encode(text, encoding);
  if (!files_.WriteAll(path, bytes)) return false;
  // Noted only once the write has succeeded, and with the encoding Encode ended on, not the one
  // asked for.
  known_[Folded(path)] = encoding;
  return true;
}

bool TextFiles::Write(const std::string& path, const std::string& text) {
  return WriteAs(path, text, EncodingOf(path));
}

bool TextFiles::WriteLike(const std::string& path, const std::string& text, const std::string& model) {
  return WriteAs(path, text, EncodingOf(model));
}

}  // namespace tovrek
