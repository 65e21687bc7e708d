// Text at the command line's edges: files and terminals speak UTF-8 with LF
// line ends, the engines and the core's block interface UTF-16 with CR LF.
// The encoding itself is the shared text codec's; the line ends are the
// host's own.
#pragma once

#include <string>
#include <string_view>

#include "lib/textcodec/utf8.h"

namespace host {

using textcodec::Utf16ToUtf8;
using textcodec::Utf8ToUtf16;

// Line ends as the engines expect them (CR LF) and as files here hold them
// (LF): every LF not already after a CR gains one; every CR LF loses its CR.
std::u16string ToCrLf(std::u16string_view text);
std::string ToLf(std::string_view text);

}  // namespace host
