// The words a translation marked as unknown: the core, asked to, writes each
// word no dictionary knows with a "*" before its first letter. engine-host
// reads them back out of the finished output in its format (UTF-8 text,
// RTF or HTML) to list them with their counts.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace host {

// The visible text of a finished output: UTF-8 text as it is, RTF without its
// control words and groups ("\'e9" and "\u233?" as UTF-8), HTML without its
// tags and comments (character references resolved).
std::string VisibleText(std::string_view output, std::string_view format);

// Every marked word of the text (UTF-8) with the number of times it occurs:
// a "*" followed by letters or digits (a hyphen, apostrophe, full stop or
// underscore between two of them belongs to the word).
std::map<std::string, int> MarkedWords(std::string_view text);

// The list as written to a file: one word a line, "COUNT<TAB>WORD", the most
// frequent first, words of equal count in byte order.
std::string UnknownWordList(const std::map<std::string, int>& words);

}  // namespace host
