// The HTML format (internal format 8): the text of an HTML document is
// translated, everything else travels past the sentence loop as raw marks and
// is written back as it stood.
//
// A raw mark's class byte is the first character of the text it stands for
// and its payload the rest, so the writer copies class and payload as they
// are. Marks are made for tags with their attributes, comments, the content
// of script-like elements and of elements kept as typed (code, commands,
// file names, translate="no": copied up to their closing tag), entities that have no single-byte value, and the text
// around a translated ALT or VALUE attribute, whose value itself is handed to the loop as text.
//
// The output is always UTF-8 and the document is made to declare it: the
// declaration goes right after HEAD, or before BODY when there is no HEAD,
// and takes the place of the document's own Content-Type declaration. On the
// clipboard ("HTML Format") the document comes with a header of byte
// offsets; the format writes a new header and patches its offsets when the
// output is complete.
//
// Characters the core's single-byte text cannot hold (from UTF-8 input)
// travel through the translation as escapes: byte 127 and four hexadecimal
// digits of the UTF-16 unit (two escapes for a character beyond the first
// 65,536), which stay inside one token and come back as the same character.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <map>
#include <string_view>
#include <vector>

#include "core/text/marks.h"
#include "core/base/short_string.h"
#include "core/text/text_io.h"

namespace zr {

class TStream;

// How the input's bytes are read (HtmlCharset).
constexpr std::uint8_t kCharsetUnknown = 0;  // refused
constexpr std::uint8_t kCharsetLatin1 = 1;   // ISO-8859-1 family and windows-1252
constexpr std::uint8_t kCharsetBytes = 2;    // bytes unchanged (also windows-1251)
constexpr std::uint8_t kCharsetKoi8 = 3;     // refused
constexpr std::uint8_t kCharsetCp1250 = 4;   // refused
constexpr std::uint8_t kCharsetUtf8 = 5;
constexpr std::uint8_t kCharsetLatin2 = 6;  // ISO-8859-2 family

constexpr std::uint8_t kHtmlEscapeLead = 127;

// The declaration that the output is UTF-8.
inline constexpr std::string_view kUtf8Meta = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">";
// The same in an XHTML document, which must stay well-formed XML.
inline constexpr std::string_view kUtf8MetaXhtml =
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />";
// The text shown, in bold, where a document declares a character set the
// core cannot read; nothing after it is read.
inline constexpr std::string_view kRefusalText = "<B>Unacceptable character set</B>";

// The characters between the reader's scanners and GetChar. A character
// queued as a stand-in blank (kStandInBlank) separates words for the loop
// but stands for a mark that carries the layout itself, so it is not written
// where the format writes blanks of its own.
class THtmlCharQueue {
 public:
  static constexpr std::uint16_t kStandInBlank = 0x100 | ' ';
  // The longest run queued at once is '&' with a nine-character name, or a
  // character written as two escapes: ten entries.
  static constexpr std::size_t kCapacity = 16;

  bool Empty() const { return count_ == 0; }
  std::size_t Count() const { return count_; }
  std::uint16_t Take();
  void Add(std::uint16_t c);
  void PutBackFront(std::uint16_t c);
  void Clear() { head_ = count_ = 0; }

 private:
  std::array<std::uint16_t, kCapacity> ring_{};
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

// The process-wide state of the format, reset by every set-up.
struct HtmlFormatState {
  bool ClipboardMode = false;
  std::uint8_t HtmlCharset = kCharsetBytes;
  bool MetaWritten = false;
  // The document is XHTML (an XML declaration or the XHTML namespace came
  // before the declaration is written).
  bool Xhtml = false;
  // The input was converted to UTF-8 from the charset it declares: later
  // declarations are read as declaring UTF-8.
  bool CharsetConverted = false;
  // WriteText calls, and those among them that wrote a word no dictionary
  // knew: the document is given back unchanged when too few were translated.
  std::int32_t PartsWritten = 0;
  std::int32_t UntranslatedParts = 0;
  THtmlCharQueue CharQueue;
  // Clipboard header: the length of the input's first line and the offsets
  // of the output that the header reports.
  std::int32_t HeaderLength = 0;
  std::int32_t StartHTML = 0;
  std::int32_t EndHTML = 0;
  std::int32_t StartFragment = 0;
  std::int32_t EndFragment = 0;
  // The input was copied to the output unchanged: nothing more is written.
  bool CopiedThrough = false;

  // A byte read ahead that is handled next (-1: none).
  int HeldByte = -1;
  // A translated attribute value being read: the value's bytes, how far
  // they were read, and the text of the tag after the value.
  bool InAttribute = false;
  std::string AttrValue;
  std::size_t AttrPos = 0;
  std::string AttrRest;
  // The last character the loop took was this blank (0: it was none); the
  // next mark carries it, because the loop folds it into a word separator.
  std::uint8_t BlankBefore = 0;
  // HtmlAtEnd is taking characters and writes the layout itself.
  bool InAtEnd = false;
  // The character just delivered was a stand-in blank.
  bool LastWasStandIn = false;
  // The last text character delivered (0 after a mark): an element glued to
  // a word's letters is no word of its own.
  std::uint8_t LastDelivered = 0;
  // An inline element kept as typed that stands as one word: the text the
  // loop reads for it, how much of it was given, and the payload of the
  // kMarkClassCodeWord mark that follows it.
  std::string CodeWordText;
  std::size_t CodeWordPos = 0;
  std::string CodeWordPayload;
  // That element names a key (kbd, class "keycap").
  bool CodeWordIsKey = false;
};

extern HtmlFormatState HtmlFormat;

// Installs the format: hooks, input window, writer (CurrentRun.Writer) and
// character sets. clipboardMode: the input starts with the clipboard header,
// which is read here and answered with a new one. direction and the last
// argument do not change anything. Returns 0, 3 when memory runs out, 7 when
// clipboard data has no valid header.
std::uint8_t SetupHtml(TStream* input, TStream* output, std::uint8_t direction, bool clipboardMode,
                       std::int32_t reserved);
// FinishOutput: in clipboard mode, patches the header's offsets.
void FinishHtml(bool aborted, TStream* output);

// The hooks.
std::uint8_t HtmlGetChar();
// Gives the text of an element that stands as one word, then its mark.
std::uint8_t CodeWordGetChar();
// GetChar while a translated attribute value is read.
std::uint8_t AttrValueGetChar();
// GetChar after a refused character set: what is queued, then only 26.
std::uint8_t RefusedGetChar();
bool HtmlAtEnd();

// Tables.
// 1..109 for the names of the tag table (upper-case, "!--" is 1), the
// negative number for a closing tag ("/B"), 0 for any other name. The name
// is compared without regard to case.
int HtmlTagNumber(std::string_view name);
// Whether a tag of this number (either sign) ends the sentence: every tag
// but the inline ones, and every tag not in the table.
bool TagEndsSentence(int number);
// The kind of a CHARSET value (compared in lower case), 0 for a name not in
// the table.
std::uint8_t CharsetKind(std::string_view name);
// The byte a named entity gives the loop (names compared with regard to
// case), or -1; "nbsp" gives 160.
int NamedEntityValue(std::string_view name);
// A text byte as HtmlCharset reads it.
std::uint8_t MapHtmlChar(std::uint8_t c);

// A raw mark of the class with the payload.
TMark* NewRawMark(std::uint8_t cls, std::string_view payload);
// A longer copy of the mark holding text after its payload; the old mark is
// freed and the copy takes its place in a list only through the result.
TMark* AppendToRawMark(TMark* mark, std::string_view text);

// The UTF-8 bytes the writer writes for a part's text: escapes become the
// characters they stand for, bytes 0x80..0x9F their Windows-1252 characters,
// '&', '<' and '>' entities; inside a translated attribute value its
// quotation mark (attrQuote, 0 outside) is written as an entity too.
std::string HtmlTextBytes(std::string_view text, std::uint8_t attrQuote);

// A piece of a sentence's output: the text of a word, an inline element's
// opening or closing tag (with the layout after it), or other bytes.
struct HtmlPiece {
  enum Kind : std::uint8_t { kOther, kWord, kOpen, kClose };
  Kind kind = kOther;
  std::string name;  // upper case, for kOpen and kClose
  std::string bytes;
  // The piece is part of the word before it (a quoted word's tags, text and
  // closing quotation mark): a tag that moves to a word goes before all of it.
  bool inWord = false;
};

// The inline element a tag opens or closes (kOpen, kClose, with its name),
// or kOther: a tag of another element, a self-closed or unfinished one.
HtmlPiece ClassifyHtmlMark(std::string_view bytes);

// The pieces of one sentence in an order that opens and closes every inline
// element validly. A closing tag that comes before its element's opening
// tag (the words moved) takes the opening tag to the word before it; one
// that would close an element opened inside it waits until that element
// closes; elements the sentence leaves open because of that are closed at
// its end. Each element is opened and closed as often as before. A word
// written in pieces (inWord) takes a moved opening tag before its first.
// openBefore: how many elements of each name the document has open before
// the sentence; a closing tag closes one of those first.
std::vector<HtmlPiece> BalanceInlineElements(std::vector<HtmlPiece> pieces, std::map<std::string, int> openBefore = {});

class THtmlWriter : public TTextWriter {
 public:
  // An element that stands as a word (kMarkClassCodeWord) moves with it.
  explicit THtmlWriter(TStream* output) : TTextWriter(output) { MarkClasses.set(kMarkClassCodeWord); }

  void WriteText(const Str255& text, TMark* marks, std::uint16_t flags) override;
  // Writes each mark's class byte and payload as they are, tracks the
  // header offsets in clipboard mode, and frees the marks.
  void WriteMarks(TMark* marks) override;
  // A sentence is held from BeginSentence to EndSentence and then written
  // with its inline elements in a valid order (BalanceInlineElements).
  bool OpensElement(const TMark& mark) const override;
  bool ClosesElement(const TMark& closing, const TMark& opening) const override;
  void BeginSentence() override;
  void EndSentence() override;
  void Done(bool aborted) override;

  // 1 at creation, so the first word gets no blank.
  // No blank before the next text: 1 a tag or entity carried the separator,
  // 2 the last text takes none after it.
  std::uint8_t NoBlankAfter = 1;
  // Inside a translated attribute value: its quotation mark.
  std::uint8_t AttributeQuote = 0;
  // The last text written was a quotation mark alone.
  bool LastTextWasQuote = false;

 private:
  // inWord: the mark is written inside a word (HtmlPiece::inWord).
  void WriteMark(const TMark& mark, bool inWord = false);
  // Writes the word's text; the marks it writes inside the word are taken
  // out of marks.
  // element: the bytes written in place of the text (an element that stands
  // as the word), empty for the text itself.
  void EmitWord(std::string_view text, TMark*& marks, std::string_view element = {});
  // Writes the bytes, or holds them while a sentence is held.
  void Emit(std::string_view bytes, bool word = false, bool inWord = false);
  void Release();

  // Counts the inline elements the written output leaves open.
  void Written(const HtmlPiece& piece);

  bool holding_ = false;
  std::vector<HtmlPiece> held_;
  std::map<std::string, int> openElements_;
};

}  // namespace zr
