// Text through the whole core in UTF-16, as the engines send it: the real
// libzeroruv.so loaded with dlopen, a context over a dictionary without a
// single entry, and TranslateMem with clipboard format 13. Every word is
// unknown, so the text must come back exactly as it went in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/api/zeroruv.h"
#include "platform/memory.h"
#include "support/loaded_core.h"
#include "support/scratch_folder.h"

namespace zr::test {
namespace {

namespace fs = std::filesystem;

using Core = zr_test::LoadedCore;
Core& TheCore() { return zr_test::TheLoadedCore(); }

std::u16string Widen(std::string_view s) {
  std::u16string w;
  for (char c : s) w += static_cast<char16_t>(static_cast<unsigned char>(c));
  return w;
}

std::string Narrow(const std::u16string& s) {
  std::string n;
  for (char16_t c : s) n += c < 0x100 ? static_cast<char>(c) : '?';
  return n;
}

struct Row {
  std::int32_t position;
  std::int32_t length;
  std::int32_t id;
};

struct Output {
  std::uint32_t status = 0;
  std::u16string text;
  std::vector<Row> sourceRows;
  std::vector<Row> targetRows;
};

template <typename T>
T ReadLE(const std::uint8_t* p) {
  T v{};
  std::memcpy(&v, p, sizeof v);
  return v;
}

std::vector<std::int32_t> Percents;
int StopAfter = 0;

std::int32_t RecordPercent(std::int32_t percent) {
  Percents.push_back(percent);
  return StopAfter != 0 && static_cast<int>(Percents.size()) >= StopAfter ? 1 : 0;
}

class TranslateText : public ::testing::Test {
 protected:
  TranslateText() {
    Percents.clear();
    StopAfter = 0;
    for (const char* name : {"no_words_EH.dic", "no_words_EH.NDI", "no_words_HE.dic", "no_words_HE.NDI"}) {
      fs::copy_file(fs::path(ZR_LOOP_DICT) / name, dir_.path() / name);
    }
  }
  ~TranslateText() override { core_.close(); }

  std::uint32_t Open(std::uint8_t direction, std::uint32_t optionBits, bool progress = false) {
    const std::string names = dir_.Native("no_words_") + '\0' + '\0';
    return core_.init(direction, names.c_str(), 0, 0, 0, optionBits, progress ? RecordPercent : nullptr, 0);
  }

  Output Translate(const std::u16string& text, bool wordPositions) {
    platform::HGLOBAL input = platform::GlobalAlloc(platform::GMEM_MOVEABLE, text.size() * 2);
    std::memcpy(platform::GlobalLock(input), text.data(), text.size() * 2);
    platform::GlobalUnlock(input);
    platform::HGLOBAL output = nullptr;
    Output result;
    result.status = core_.mem(ZrFormatUnicodeText, input, &output);
    platform::GlobalFree(input);
    if (output == nullptr) return result;
    const auto* bytes = static_cast<const std::uint8_t*>(platform::GlobalLock(output));
    const std::size_t size = platform::GlobalSize(output);
    std::size_t at = 0;
    for (; at + 1 < size && (bytes[at] != 0 || bytes[at + 1] != 0); at += 2) {
      result.text += ReadLE<char16_t>(bytes + at);
    }
    if (wordPositions) {
      at += 2;
      for (std::vector<Row>* rows : {&result.sourceRows, &result.targetRows}) {
        const auto count = ReadLE<std::uint16_t>(bytes + at);
        at += 2;
        for (std::uint16_t i = 0; i < count; ++i, at += 12) {
          rows->push_back({ReadLE<std::int32_t>(bytes + at), ReadLE<std::int32_t>(bytes + at + 4),
                           ReadLE<std::int32_t>(bytes + at + 8)});
        }
      }
    }
    platform::GlobalUnlock(output);
    platform::GlobalFree(output);
    return result;
  }

  Core& core_ = TheCore();
  zr_test::ScratchFolder dir_{"loop"};
};

const std::string kLongWord = "Pneumonoultramicroscopicsilicovolcanoconiosis";  // 45 letters

const std::string kParagraph =
    "The quick brown fox, named \"Rex\", jumped 42 times at 12:30 today. "
    "Visit http://www.example.com/page for more! Is NASA near McDonald in town? "
    "Yes, the word " +
    kLongWord + " is long.";

TEST_F(TranslateText, UnknownWordsComeBackUnchanged) {
  ASSERT_EQ(kLongWord.size(), 45u);
  const std::u16string text = Widen(kParagraph);
  for (std::uint8_t direction : {0, 1}) {
    ASSERT_EQ(Open(direction, 0), 0u);
    const Output out = Translate(text, false);
    EXPECT_EQ(out.status, 0u);
    EXPECT_EQ(Narrow(out.text), kParagraph) << "direction " << int(direction);
  }
}

TEST_F(TranslateText, ParagraphsAndOtherScriptsComeBackUnchanged) {
  ASSERT_EQ(Open(0, 0), 0u);
  const std::u16string text = u"First line here.\r\n\r\nSecond one, with \u65E5\u672C words.\r\n";
  const Output out = Translate(text, false);
  EXPECT_EQ(out.status, 0u);
  EXPECT_TRUE(out.text == text) << Narrow(out.text);
}

TEST_F(TranslateText, WordPositionsPairEachWordWithItsTranslation) {
  ASSERT_EQ(Open(0, ZrOptionWordPositions), 0u);
  const std::u16string text = Widen(kParagraph);
  const Output out = Translate(text, true);
  ASSERT_EQ(Narrow(out.text), kParagraph);
  ASSERT_FALSE(out.sourceRows.empty());
  for (const Row& source : out.sourceRows) {
    ASSERT_GE(source.position, 0);
    ASSERT_LE(source.position + source.length, static_cast<std::int32_t>(text.size()));
  }
  // The translation of an unknown word is the word itself, at the same place.
  int paired = 0;
  for (const Row& target : out.targetRows) {
    if (target.id == 0) continue;
    const auto source =
        std::find_if(out.sourceRows.begin(), out.sourceRows.end(), [&](const Row& r) { return r.id == target.id; });
    ASSERT_NE(source, out.sourceRows.end()) << "target id " << target.id;
    EXPECT_EQ(source->position, target.position) << "id " << target.id;
    EXPECT_EQ(source->length, target.length) << "id " << target.id;
    ++paired;
  }
  EXPECT_GE(paired, 25);
  const auto longAt = static_cast<std::int32_t>(kParagraph.find(kLongWord));
  EXPECT_TRUE(std::any_of(out.targetRows.begin(), out.targetRows.end(), [&](const Row& r) {
    return r.position == longAt && r.length == static_cast<std::int32_t>(kLongWord.size()) && r.id != 0;
  }));
}

// With word positions recorded, a path, a URL, a file name or an option is
// one word at the place it was typed, paired with itself, and the words
// around it (and the parts of a run that is none, "and/or") keep theirs.
TEST_F(TranslateText, WordPositionsKeepPathsAndUrlsWhole) {
  const std::string text =
      "Edit /etc/apt/sources.list, see http://www.example.com/page and/or run it --help on my.conf now.\r\n";
  for (std::uint8_t direction : {0, 1}) {
    ASSERT_EQ(Open(direction, ZrOptionWordPositions), 0u);
    const Output out = Translate(Widen(text), true);
    ASSERT_EQ(Narrow(out.text), text);
    for (const std::string word : {"Edit", "/etc/apt/sources.list", "see", "http://www.example.com/page", "and", "or",
                                   "run", "--help", "my.conf", "now"}) {
      const auto at = static_cast<std::int32_t>(text.find(word));
      const auto length = static_cast<std::int32_t>(word.size());
      const auto source = std::find_if(out.sourceRows.begin(), out.sourceRows.end(),
                                       [&](const Row& r) { return r.position == at && r.length == length; });
      ASSERT_NE(source, out.sourceRows.end()) << word << ", direction " << int(direction);
      EXPECT_TRUE(
          std::any_of(out.targetRows.begin(), out.targetRows.end(),
                      [&](const Row& r) { return r.position == at && r.length == length && r.id == source->id; }))
          << word << ", direction " << int(direction);
    }
  }
}

// Quotation marks and runs of full stops: a closing quote or a second full
// stop after a full stop is written with it, without a blank, and a closing
// double quotation mark there comes back as one. A sentence that begins
// after "..." starts with a capital.
TEST_F(TranslateText, QuotesAndRunsOfFullStopsComeBackAsTyped) {
  struct Case {
    std::u16string input;
    std::u16string written;
  };
  const Case cases[] = {
      {u"\"Yes, please,\" she said. He said: \"Come here.\" Wait... ok.",
       u"\"Yes, please,\" she said. He said: \"Come here.\" Wait... ok."},
      {u"She said 'yes.' Then \"no.\"", u"She said 'yes.' Then \"no.\""},
      {u"Stop.. Go.", u"Stop.. Go."},
      {u"\"Come here?\" he asked. \"Now!\" she said.", u"\"Come here?\" he asked. \"Now!\" she said."},
      // Typographic double quotation marks come back as typed; single ones
      // come back as straight apostrophes.
      {u"He said \u201CCome here.\u201D Then \u2018yes.\u2019 And \u201Cno\u201D.",
       u"He said \u201CCome here.\u201D Then 'yes.' And \u201Cno\u201D."},
      {u"\u201EJa\u201C, \u00ABoui\u00BB.", u"\u201EJa\u201C, \u00ABoui\u00BB."},
      // Two quoted sentences in a row keep each closing mark with its own sentence.
      {u"\"One.\" \"Two.\"\r\n\r\n\"Three.\"", u"\"One.\" \"Two.\"\r\n\r\n\"Three.\""},
  };
  for (std::uint8_t direction : {0, 1}) {
    ASSERT_EQ(Open(direction, 0), 0u);
    for (const Case& c : cases) {
      const Output out = Translate(c.input, false);
      EXPECT_EQ(out.status, 0u);
      EXPECT_TRUE(out.text == c.written) << "direction " << int(direction) << ": " << Narrow(out.text);
    }
    core_.close();
  }
}

TEST_F(TranslateText, TextReadAheadAfterTheLastFullStopIsNotLost) {
  ASSERT_EQ(Open(0, 0), 0u);
  for (const auto& [input, written] : std::vector<std::pair<std::u16string, std::string>>{
           {u"Hello.X", "Hello.X"}, {u"End.'", "End.'"}, {u"Stop..", "Stop.."}}) {
    const Output out = Translate(input, false);
    EXPECT_EQ(out.status, 0u);
    EXPECT_EQ(Narrow(out.text), written);
  }
}

TEST_F(TranslateText, ProgressIsReportedAfterEverySentence) {
  ASSERT_EQ(Open(0, 0, true), 0u);
  const Output out = Translate(u"One two. Three four. Five six.", false);
  EXPECT_EQ(out.status, 0u);
  ASSERT_EQ(Percents.size(), 3u);
  EXPECT_LT(Percents[0], Percents[1]);
  EXPECT_LT(Percents[1], Percents[2]);
  EXPECT_EQ(Percents[2], 100);
}

TEST_F(TranslateText, ANonZeroProgressAnswerStopsTheTranslation) {
  ASSERT_EQ(Open(0, 0, true), 0u);
  StopAfter = 1;
  const Output out = Translate(u"One two. Three four. Five six.", false);
  EXPECT_EQ(out.status, 0u);
  EXPECT_EQ(Narrow(out.text), "One two.");
}

}  // namespace
}  // namespace zr::test
