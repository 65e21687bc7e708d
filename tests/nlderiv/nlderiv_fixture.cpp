/*
 * Turns the compact entry notation of the tests into TArticleEntry values and back, and runs the
 * NlDerivTest fixture's setup and teardown. ParseEntry splits the bracketed part into up to five
 * '|' fields, and Codes turns each field's characters into bytes. FillArticle places the parsed
 * entries from index 1 up and reads the h1 to h3 header codes. DescribeEntry writes every field
 * back, so fields left out come back as "-". The fixture helpers write straight into the global
 * analysis, article and reading state that the code under test reads.
 */
#include "nlderiv/nlderiv_fixture.h"

#include <stdexcept>
#include <vector>

#include "core/dictionary/analysis_buffers.h"
#include "core/run/context.h"
#include "core/dictionary/data_tables.h"
#include "core/dictionary/inflection_tables.h"
#include "core/run/tokenizer.h"
#include "core/run/word_lookup.h"
#include "core/model/word_table.h"
#include "support/sentence_builder.h"

namespace zr::test {

namespace {

// Only blanks are stripped; tabs stay.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Empty parts are kept, so "a||b" gives three parts and an empty input gives one empty part.
std::vector<std::string_view> Split(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = s.find(separator);
    parts.push_back(Trim(s.substr(0, at)));
    // At npos, substr(0, npos) has already taken the rest as the last part.
    if (at == std::string_view::npos) return parts;
    s.remove_prefix(at + 1);
  }
}

// The codes of a field: "#N" is the byte N, "-" a 0, any other character
// itself.
std::vector<std::uint8_t> Codes(std::string_view field) {
  // Blanks only separate codes. For example, "- S -" gives {0, 'S', 0} and "#3#103" gives {3,
  // 103}.
  std::vector<std::uint8_t> codes;
  std::size_t i = 0;
  while (i < field.size()) {
    const char c = field[i];
    if (c == ' ') {
      ++i;
    } else if (c == '#') {
      std::size_t j = i + 1;
      int value = 0;
      while (j < field.size() && field[j] >= '0' && field[j] <= '9') value = value * 10 + (field[j++] - '0');
      // A "#" with no digits, or a value above 255, cannot be one byte.
      if (j == i + 1 || value > 255) throw std::invalid_argument("bad code in " + std::string(field));
      codes.push_back(static_cast<std::uint8_t>(value));
      i = j;
    } else {
      codes.push_back(c == '-' ? 0 : static_cast<std::uint8_t>(c));
      ++i;
    }
  }
  return codes;
}

std::uint8_t OneCode(std::string_view field) {
  const auto codes = Codes(field);
  if (codes.size() != 1) throw std::invalid_argument("one code expected: " + std::string(field));
  return codes[0];
}

ShortString<2> EntryCode(std::string_view field) {
  // Both "-" and an empty field mean no entry code. "01" gives the two bytes '0' and '1'.
  if (field == "-" || field.empty()) return {};
  const auto codes = Codes(field);
  if (codes.size() != 2) throw std::invalid_argument("an entry code has two bytes: " + std::string(field));
  ShortString<2> code;
  code += static_cast<char>(codes[0]);
  code += static_cast<char>(codes[1]);
  return code;
}

// This is the inverse of Codes. Zero is written as "-". Blanks, control and non-ASCII bytes, and
// the notation's own '-', '#' and '|', are written as "#N"; for example, 3 becomes "#3".
std::string Code(std::uint8_t c) {
  if (c == 0) return "-";
  if (c < 0x21 || c > 0x7E || c == '-' || c == '#' || c == '|') return "#" + std::to_string(c);
  return std::string(1, static_cast<char>(c));
}

}  // namespace

TArticleEntry ParseEntry(std::string_view notation) {
  TArticleEntry e;
  const std::size_t open = notation.find('[');
  e.Text = Trim(notation.substr(0, open));
  // Without a bracket the entry is only its text, and every code stays at its default.
  if (open == std::string_view::npos) return e;
  const std::size_t close = notation.find(']', open);
  // If the ']' is missing, the unsigned length becomes huge and substr takes the rest of the
  // notation.
  const auto fields = Split(notation.substr(open + 1, close - open - 1), '|');
  // An empty field leaves its default, so "[ | 4]" sets only the particle number.
  if (fields.size() >= 1 && !fields[0].empty()) e.GrammarChar = OneCode(fields[0]);
  if (fields.size() >= 2 && !fields[1].empty()) e.ParticleNumber = OneCode(fields[1]);
  if (fields.size() >= 3) {
    const auto features = Codes(fields[2]);
    if (features.size() > 4) throw std::invalid_argument("four features at most: " + std::string(notation));
    // FeatureChars is used from index 1 to 4, as in DescribeEntry.
    for (std::size_t i = 0; i < features.size(); ++i) e.FeatureChars[static_cast<long>(i + 1)] = features[i];
  }
  if (fields.size() >= 4) e.EntryCode1 = EntryCode(fields[3]);
  if (fields.size() >= 5) e.EntryCode2 = EntryCode(fields[4]);
  return e;
}

void FillArticle(TArticle& article, std::initializer_list<std::string_view> entries, std::string_view headers) {
  // Clears the whole article so entries and headers from an earlier case do not survive.
  article = TArticle{};
  long i = 0;
  for (std::string_view entry : entries) article.Entries[++i] = ParseEntry(entry);
  article.EntryCount = static_cast<std::uint8_t>(i);
  for (std::string_view header : Split(headers, ' ')) {
    if (header.empty()) continue;
    // A header must read "hD=" with D from 1 to 3, followed by exactly one code. For example,
    // "h2=*" stores '*' in HeaderCodes[2].
    if (header.size() < 4 || header[0] != 'h' || header[2] != '=' || header[1] < '1' || header[1] > '3') {
      throw std::invalid_argument("bad header: " + std::string(header));
    }
    article.HeaderCodes[header[1] - '0'] = OneCode(header.substr(3));
  }
}

void Head(std::initializer_list<std::string_view> entries, std::string_view headers) {
  FillArticle(HeadArticle, entries, headers);
}

void Member(std::initializer_list<std::string_view> entries, std::string_view headers) {
  FillArticle(MemberArticle, entries, headers);
}

std::string DescribeEntry(const TArticleEntry& e) {
  std::string out = e.Text.str() + " [" + Code(e.GrammarChar) + " | " + Code(e.ParticleNumber) + " |";
  for (long f = 1; f <= 4; ++f) out += " " + Code(e.FeatureChars[f]);
  // An empty entry code prints as a single "-". Otherwise its two bytes print side by side, as in
  // "01".
  out += " | " + (e.EntryCode1.empty() ? std::string("-") : Code(e.EntryCode1.Byte(1)) + Code(e.EntryCode1.Byte(2)));
  out += " | " + (e.EntryCode2.empty() ? std::string("-") : Code(e.EntryCode2.Byte(1)) + Code(e.EntryCode2.Byte(2)));
  return out + "]";
}

// The morphology tables are set up before the irregular forms are read from the shipped data
// folder.
void NlDerivTest::SetUp() {
  InitMorphologyTables();
  DataTables.DataFolder = ZR_DIST "/";
  LoadIrregularForms();
  // Fewer than 101 forms stops the test here rather than letting every later expectation fail.
  ASSERT_GT(IrregularFormCount, 100);
  // Tests here run Dutch to English; TearDown sets the direction back to kEnglishToDutch.
  Direction = kDutchToEnglish;
  ResetState();
}

void NlDerivTest::ResetState() {
  ResetDutchAnalysisState();
  HeadArticle = TArticle{};
  MemberArticle = TArticle{};
  WordAnalysis = WordAnalysisState{};
  ExpressionText.Clear();
  SourceNumber = 0;
  ReadingsBuilt = 0;
  ClearSentence();
  FreeReadingChain(CandidateReadings);
  // The candidate chain always starts as a single new reading, with nothing current.
  CandidateReadings = MakeReading(nullptr);
  CurrentReading = nullptr;
  WordAnalysis.TokenDecoration.Fill(0);
}

void NlDerivTest::TearDown() {
  FreeReadingChain(CandidateReadings);
  ClearSentence();
  CurrentReading = nullptr;
  FreeContextBlocks();
  // The loaded forms are dropped, with the count set to 0 and every slot reset, so other suites
  // start without them.
  IrregularFormCount = 0;
  IrregularForms.Fill(TIrregularForm());
  Direction = kEnglishToDutch;
  ResetDutchAnalysisState();
  WordAnalysis = WordAnalysisState{};
  ReadingsBuilt = 0;
  WordAnalysis.TokenDecoration.Fill(0);
}

void NlDerivTest::SetTokens(std::initializer_list<std::string_view> typed) {
  DutchAnalysisState& s = DutchAnalysis;
  long i = 0;
  for (std::string_view token : typed) {
    ++i;
    s.TypedTokens[i] = token;
    std::string_view working = token;
    // Only Tokens is rewritten; TypedTokens keeps what was typed. For example, {"hij", "is"} gives
    // Tokens {"hij", "zijn"}.
    if (token == "ben" || token == "is" || token == "bent" || token == "was" || token == "waren") working = "zijn";
    if (token == "heeft") working = "hebt";
    if (token == "kunt") working = "kan";
    s.Tokens[i] = working;
  }
  // The count is the number of tokens passed; slots above it keep whatever they held before.
  s.TokenCount = static_cast<std::int16_t>(i);
}

// The stem is assumed to be a prefix of the word and is not checked. The ending is whatever
// follows stem.size() characters, so "blijft" with stem "blijf" gives "t". A stem longer than the
// word makes substr throw std::out_of_range.
void NlDerivTest::SetWord(std::string_view word, std::string_view stem) {
  DutchAnalysis.Search.Word = word;
  DutchAnalysis.Stem = stem;
  DutchAnalysis.Ending = word.substr(stem.size());
}

std::string NlDerivTest::Candidates() {
  std::string out;
  // Follows the Next links from the head, so the fresh head reading from ResetState is listed too.
  for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) {
    if (!out.empty()) out += " ; ";
    out += DescribeReading(*r);
  }
  return out;
}

}  // namespace zr::test
