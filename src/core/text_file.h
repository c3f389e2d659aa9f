// Reading a text file of the program's own (items, options, the language
// module, User.tvk, Language.tvk), as an editor may have saved it.
#pragma once

#include <string>
#include <string_view>

namespace tovrek {

class Files;

// The bytes of a UTF-8 byte-order mark, which some editors put first.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Removes a byte-order mark at the start of `content`, if it has one.
void DropByteOrderMark(std::string& content);

// ReadAll, without a leading byte-order mark: such a mark is not text and
// would otherwise become part of the first line.
bool ReadTextFile(Files& files, const std::string& path, std::string& content);

}  // namespace tovrek
