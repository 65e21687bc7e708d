#include "host/text_encoding.h"

namespace host {

std::u16string ToCrLf(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size() + text.size() / 16);
  // The text between line ends is copied in one piece.
  std::size_t from = 0;
  for (;;) {
    const std::size_t lf = text.find(u'\n', from);
    if (lf == std::u16string_view::npos) {
      out.append(text.substr(from));
      return out;
    }
    out.append(text.substr(from, lf - from));
    if (lf == 0 || text[lf - 1] != u'\r') out.push_back(u'\r');
    out.push_back(u'\n');
    from = lf + 1;
  }
}

std::string ToLf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // The text between CR LF pairs is copied in one piece; each pair keeps
  // its LF.
  std::size_t from = 0;
  for (;;) {
    const std::size_t crlf = text.find("\r\n", from);
    if (crlf == std::string_view::npos) {
      out.append(text.substr(from));
      return out;
    }
    out.append(text.substr(from, crlf - from));
    from = crlf + 1;
  }
}

}  // namespace host
