// The program's own stored text files (items, options, the language module,
// User.tvk, Language.tvk, saved items, playlists), as an editor may have
// saved them. Inside the program their text is UTF-8.
//
// A file that begins with the UTF-8 byte-order mark is UTF-8; one without
// is in the system's ANSI code page, as every file written before these
// rules was. A ".m3u8" playlist is UTF-8 by definition, mark or not. A save
// writes a file back in the encoding it was read in, so a file of which
// nothing changed keeps every byte; only when a character has no ANSI form
// does an ANSI file become UTF-8 with the mark, from then on.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tovrek {

class CodePage;
class Files;

// A ".m3u8" playlist, UTF-8 by definition whether it has the mark or not.
bool IsUtf8ByName(std::string_view path);

// The bytes of a UTF-8 byte-order mark.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

enum class TextEncoding {
  Ansi,          // no mark, the ANSI code page
  Utf8WithMark,  // the byte-order mark, then UTF-8
  Utf8,          // UTF-8 without the mark (a ".m3u8" playlist that has none)
};

class TextFiles {
 public:
  TextFiles(Files& files, CodePage& codePage) : files_(files), codePage_(codePage) {}
  TextFiles(const TextFiles&) = delete;
  TextFiles& operator=(const TextFiles&) = delete;

  // The file's text as UTF-8; its encoding is remembered for the next save.
  // False when the file cannot be read; `text` is then empty.
  bool Read(const std::string& path, std::string& text);
  // As Read, for a file known to be UTF-8 by a name other than `path`.
  bool ReadAsUtf8(const std::string& path, std::string& text);
  // Writes the text in the encoding the file was read in (through
  // Files::WriteAll, beside the file). A file not read before is new: ANSI
  // when every character fits, else UTF-8 with the mark (a ".m3u8" file is
  // UTF-8).
  bool Write(const std::string& path, const std::string& text);
  // Writes the text in the encoding `model` was read in: a backup of it.
  bool WriteLike(const std::string& path, const std::string& text, const std::string& model);
  TextEncoding EncodingOf(const std::string& path) const;

  // The bytes of a file as UTF-8 text, and how they were written.
  std::string Decode(std::string_view bytes, bool utf8ByName, TextEncoding& encoding);
  // The text as bytes in `encoding`, or UTF-8 with the mark when it must
  // leave ANSI; `encoding` then says so.
  std::string Encode(const std::string& text, TextEncoding& encoding);

 private:
  bool ReadBytes(const std::string& path, std::string& text, bool utf8ByName);
  bool WriteAs(const std::string& path, const std::string& text, TextEncoding encoding);

  Files& files_;
  CodePage& codePage_;
  std::map<std::string, TextEncoding> known_;  // by path, folded to lower case
};

}  // namespace tovrek
