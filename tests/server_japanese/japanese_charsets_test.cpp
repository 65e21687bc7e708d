/*
 * Checks how Japanese text in 7-bit JIS, EUC-JP or Shift-JIS is recognised and turned into
 * Shift-JIS, and from there into UTF-16. A byte-driven detector walks a table of states until some
 * bytes decide the encoding, and a ConvertorHolder keeps the convertor that the first decision
 * calls for. CharsetMapper2SJIS joins them: input goes in by Put and output comes out by Get. It
 * holds bytes back until the encoding is known or MarkEnd says no more will come. EucJpToWString
 * and code page 51932 accept all three encodings, and two seeded random tests compare chunked
 * feeding with feeding in one piece.
 */
#include "server/support/japanese_charsets.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "server/support/text_conversion.h"

namespace zr {
namespace {

using namespace std::string_literals;

// Builds bytes from numbers, so that values above 7F need no escapes and zero bytes stay in.
std::string Bytes(std::initializer_list<unsigned> values) {
  std::string s;
  for (unsigned v : values) s += static_cast<char>(v);
  return s;
}

// The output area is exactly twice the input, so a convertor that writes
// more is caught by the address sanitizer.
std::string ConvertIn(RealCodeTypeConvertor& convertor, std::string_view input) {
  // Convert returns the count it wrote, and the checks require it to lie between 0 and twice the
  // input.
  std::vector<char> out(2 * input.size() + 1);
  const std::int32_t written = convertor.Convert(out.data(), input.data(), static_cast<std::uint32_t>(input.size()));
  EXPECT_GE(written, 0);
  EXPECT_LE(static_cast<std::size_t>(written), 2 * input.size());
  return {out.data(), static_cast<std::size_t>(written)};
}

std::string Drain(CharsetMapper2SJIS& mapper) {
  std::string out;
  // A 7-byte chunk makes Drain call Get many times, testing partial reads; the loop stops when Get
  // returns 0.
  char chunk[7];
  while (std::uint32_t n = mapper.Get(chunk, sizeof chunk)) out.append(chunk, n);
  return out;
}

std::string MapWhole(std::string_view input) {
  CharsetMapper2SJIS mapper;
  mapper.Put(input.data(), static_cast<std::uint32_t>(input.size()));
  // MarkEnd releases anything still held back, and after draining IsDone must be true.
  mapper.MarkEnd();
  std::string out = Drain(mapper);
  EXPECT_TRUE(mapper.IsDone());
  return out;
}

// --- Detection ---------------------------------------------------------------

TEST(JapaneseDetection, EveryStateEndsWithATransitionForAllBytes) {
  const auto states = DetectionStates();
  // Seven states, each ending in a catch-all transition over 00 to FF, so every byte finds one;
  // every GoTo must point into the same array.
  ASSERT_EQ(states.size(), 7u);
  for (const DetectionState& state : states) {
    ASSERT_FALSE(state.transitions.empty());
    const DetectionTransition& last = state.transitions.back();
    EXPECT_EQ(last.low, 0x00);
    EXPECT_EQ(last.high, 0xFF);
    for (const DetectionTransition& t : state.transitions) {
      if (t.kind == DetectionTransition::GoTo) {
        EXPECT_GE(t.next, states.data());
        EXPECT_LT(t.next, states.data() + states.size());
      }
    }
  }
}

TEST(JapaneseDetection, GuessesTheCodePageFromTheFirstDecidingBytes) {
  struct Case {
    std::string bytes;
    std::int32_t codePage;
  };
  const Case cases[] = {
      {"plain ASCII text\r\n", -1},
      {Bytes({0x82, 0xA0}), 932},  // a Shift-JIS lead byte decides at once
      {"\x1B$B", 51932},           // 7-bit JIS
      {"\x1B$@", 51932},
      {"\x1BK", 51932},
      {"\x1B(B\x1B$X", -1},          // escapes that name no two-byte set
      {Bytes({0xB0, 0xF3}), 51932},  // F3 after A1-DF: EUC-JP
      {Bytes({0xB0, 0xA1}), -1},     // two half-width katakana or one EUC-JP pair
      {Bytes({0xB0, 0x41}), 932},    // a half-width katakana and a letter
      {Bytes({0x8E, 0xB1}), -1},     // EUC-JP katakana or a Shift-JIS pair
      {Bytes({0x8E, 0x41}), 932},
      {Bytes({0xE0, 0x40}), 932},
      {Bytes({0xE0, 0xFD}), 51932},
      {Bytes({0xF5}), 51932},
      {Bytes({0xB0, 0xA0, 0xB0, 0x85}), 932},  // the undecided pair state, then a lead byte
      {Bytes({0xB0, 0xA0, 0xFE}), 51932},
      {Bytes({0xB0, 0xA0, 0x41, 0x85}), 932},  // back to the start state, where 85 decides
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GuessJapaneseCodePage(c.bytes.data(), static_cast<std::uint32_t>(c.bytes.size())), c.codePage)
        << ::testing::PrintToString(c.bytes);
  }
  // A null buffer gives -1, the undecided result.
  EXPECT_EQ(GuessJapaneseCodePage(nullptr, 4), -1);
}

TEST(JapaneseDetection, DecidesOnceAndIgnoresLaterBytes) {
  EncodingDetector detector;
  // ESC $ B decides 7-bit JIS; the 82 after it, which alone would decide Shift-JIS, leaves done
  // and result as they were.
  for (unsigned b : {0x1Bu, 0x24u, 0x42u, 0x82u}) detector.Feed(static_cast<std::uint8_t>(b));
  EXPECT_TRUE(detector.done);
  EXPECT_EQ(detector.result, JapaneseJisEscapeDollarB);
}

TEST(JapaneseDetection, CountsThePlainPrefix) {
  // Counting stops at the first ESC or byte of 80 and up; empty input gives 0.
  EXPECT_EQ(CountPlainPrefix("abc", 3), 3u);
  EXPECT_EQ(CountPlainPrefix("ab\x1B"
                             "c",
                             4),
            2u);
  EXPECT_EQ(CountPlainPrefix("a\x80", 2), 1u);
  EXPECT_EQ(CountPlainPrefix("", 0), 0u);
}

// --- Convertors --------------------------------------------------------------

TEST(JapaneseConvertors, JisToShiftJisFollowsTheRowParity) {
  struct Case {
    unsigned row, cell, first, second;
  };
  // Every case here fits one rule. The lead is (row + 1) / 2 + 0x70, plus 0x40 once that reaches
  // A0. The trail is cell + 0x7E on even rows, or cell + 0x1F on odd rows, one more from 7F up. So
  // 30 21 gives 0x18 + 0x70 = 88 and 21 + 7E = 9F, and 21 60 gives 60 + 1F = 7F, so 80.
  const Case cases[] = {
      {0x30, 0x21, 0x88, 0x9F},  // U+4E9C
      {0x30, 0x73, 0x88, 0xF1},  // U+9C2F
      {0x24, 0x22, 0x82, 0xA0},  // hiragana a
      {0x21, 0x40, 0x81, 0x5F},  // odd row, cell below 60
      {0x21, 0x60, 0x81, 0x80},  // odd row, cell 60 and up
      {0x60, 0x21, 0xE0, 0x9F},  // rows from 5F take the second lead range
  };
  for (const auto& c : cases) {
    const auto pair = JisToShiftJis(static_cast<std::uint8_t>(c.row), static_cast<std::uint8_t>(c.cell));
    EXPECT_EQ(pair[0], c.first) << std::hex << c.row << " " << c.cell;
    EXPECT_EQ(pair[1], c.second) << std::hex << c.row << " " << c.cell;
  }
}

TEST(JapaneseConvertors, EucToShiftJis) {
  struct Case {
    std::string in, out;
  };
  // An EUC-JP pair is a JIS row and cell with the high bit set: B0 A1 is 30 21, giving 88 9F.
  // After 8E, a katakana byte stands alone; other bytes after a lead pass through unchanged.
  const Case cases[] = {
      {Bytes({0xB0, 0xA1}), Bytes({0x88, 0x9F})},
      {Bytes({0x8E, 0xB1}), Bytes({0xB1})},        // half-width katakana
      {Bytes({0x8E, 0x41}), Bytes({0x8E, 0x41})},  // not katakana: the shift byte stays
      {Bytes({0xB0, 0x41}), Bytes({0xB0, 0x41})},  // a lead without its trail byte
      {Bytes({0x8F, 0x41, 0x0A}), Bytes({0x8F, 0x41, 0x0A})},
      {"a" + Bytes({0xB0, 0xF3}) + "b", "a" + Bytes({0x88, 0xF1}) + "b"},
  };
  for (const auto& c : cases) {
    EUCToShiftJISConvertor convertor;
    EXPECT_EQ(ConvertIn(convertor, c.in), c.out) << ::testing::PrintToString(c.in);
  }
}

TEST(JapaneseConvertors, KeepTheirStateAcrossCalls) {
  EUCToShiftJISConvertor euc;
  // A lead byte at the end of one call is held and gives nothing, and the next call completes the
  // pair.
  EXPECT_EQ(ConvertIn(euc, Bytes({0xB0})), "");
  EXPECT_EQ(ConvertIn(euc, Bytes({0xA1})), Bytes({0x88, 0x9F}));  // two bytes out for one in
  EXPECT_EQ(ConvertIn(euc, Bytes({0x8E})), "");
  EXPECT_EQ(ConvertIn(euc, Bytes({0x41})), Bytes({0x8E, 0x41}));

  // ESC $ B arrives over three calls; 0 is then held as the first byte of a pair and ! completes
  // it.
  SevenToShiftJISConvertor jis;
  EXPECT_EQ(ConvertIn(jis, "\x1B"), "");
  EXPECT_EQ(ConvertIn(jis, "$"), "");
  EXPECT_EQ(ConvertIn(jis, "B0"), "");
  EXPECT_EQ(ConvertIn(jis, "!"), Bytes({0x88, 0x9F}));
}

TEST(JapaneseConvertors, SevenBitJisToShiftJis) {
  struct Case {
    const char* what;
    std::string in, out;
  };
  // Inside a two-byte run, 0! and 0s are JIS 30 21 and 30 73, the same pairs as the EUC examples.
  // In the last dropped-escape case, the second ESC is the byte dropped with the first, so $B0!
  // stays plain text.
  const Case cases[] = {
      {"a two-byte run between escapes", "\x1B$B0!\x1B(B", Bytes({0x88, 0x9F})},
      {"ASCII around it", "a\x1B$B0!0s\x1B(Bz", "a" + Bytes({0x88, 0x9F, 0x88, 0xF1}) + "z"},
      {"a line end leaves two-byte mode", "\x1B$B0!\n0!", Bytes({0x88, 0x9F}) + "\n0!"},
      {"and so does a carriage return", "\x1B$@\r0!", "\r0!"},
      {"ESC K enters and ESC H leaves", "\x1BK0!\x1BH0!", Bytes({0x88, 0x9F}) + "0!"},
      {"an unknown escape is dropped with its byte", "a\x1BZb", "ab"},
      {"an escape at the very end", "ab\x1B", "ab"},
      {"an escape after an escape is its dropped byte", "\x1B\x1B$B0!", "$B0!"},
      {"a first byte left at the end", "\x1B$B0", ""},
  };
  for (const auto& c : cases) {
    SevenToShiftJISConvertor convertor;
    EXPECT_EQ(ConvertIn(convertor, c.in), c.out) << c.what;
  }
}

// Any bytes, cut anywhere: the convertors stay inside twice the input and
// give the same bytes as for the input in one piece.
TEST(JapaneseConvertors, MalformedInputSplitAnywhereStaysInBounds) {
  // A fixed alphabet and seed make the same 300 inputs of under 40 bytes on every run; the split
  // copy gets pieces of 1 to 4 bytes.
  const std::uint8_t alphabet[] = {0x1B, '$',  '(',  'B',  '@',  'K',  'H',  0x0A, 0x0D, '0',  '!',
                                   'a',  0x8E, 0x8F, 0xA1, 0xB0, 0xDF, 0xF3, 0xFE, 0xFF, 0x00, 0x82};
  std::mt19937 random(12345);
  for (int round = 0; round < 300; ++round) {
    std::string input;
    const int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) input += static_cast<char>(alphabet[random() % sizeof alphabet]);

    for (int kind = 0; kind < 2; ++kind) {
      std::unique_ptr<RealCodeTypeConvertor> whole, split;
      if (kind == 0) {
        whole = std::make_unique<SevenToShiftJISConvertor>();
        split = std::make_unique<SevenToShiftJISConvertor>();
      } else {
        whole = std::make_unique<EUCToShiftJISConvertor>();
        split = std::make_unique<EUCToShiftJISConvertor>();
      }
      const std::string expected = ConvertIn(*whole, input);
      std::string got;
      std::size_t at = 0;
      while (at < input.size()) {
        const std::size_t n = std::min<std::size_t>(1 + random() % 4, input.size() - at);
        got += ConvertIn(*split, std::string_view(input).substr(at, n));
        at += n;
      }
      EXPECT_EQ(got, expected) << ::testing::PrintToString(input);
    }
  }
}

TEST(JapaneseConvertors, ChooseMakesOneConvertorForTheFirstDecision) {
  ConvertorHolder holder;
  // Shift-JIS needs no convertor, so the holder records the kind and leaves the convertor null.
  holder.Choose(JapaneseShiftJis);
  EXPECT_EQ(holder.kind, JapaneseShiftJis);
  EXPECT_EQ(holder.convertor, nullptr);
  holder.Choose(JapaneseEucJp);  // too late: the first decision holds
  EXPECT_EQ(holder.convertor, nullptr);

  // All three JIS escape results get the 7-bit JIS convertor.
  for (std::int32_t result : {JapaneseJisEscapeK, JapaneseJisEscapeDollarB, JapaneseJisEscapeDollarAt}) {
    ConvertorHolder jis;
    jis.Choose(result);
    EXPECT_NE(dynamic_cast<SevenToShiftJISConvertor*>(jis.convertor.get()), nullptr);
  }
  ConvertorHolder euc;
  euc.Choose(JapaneseEucJp);
  EXPECT_NE(dynamic_cast<EUCToShiftJISConvertor*>(euc.convertor.get()), nullptr);
}

// --- Mapper ------------------------------------------------------------------

TEST(CharsetMapper2SJIS, DeliversShiftJisOfEachEncoding) {
  // Both escapes are dropped and 0! becomes 88 9F.
  EXPECT_EQ(MapWhole("\x1B$B0!\x1B(B"), Bytes({0x88, 0x9F}));
  EXPECT_EQ(MapWhole(Bytes({0xB0, 0xF3})), Bytes({0x88, 0xF1}));
  EXPECT_EQ(MapWhole(Bytes({0x88, 0x9F, 0x41})), Bytes({0x88, 0x9F, 0x41}));  // Shift-JIS passes unchanged
  EXPECT_EQ(MapWhole(Bytes({0xB0, 0xA1})), Bytes({0xB0, 0xA1}));              // never decided
}

TEST(CharsetMapper2SJIS, ConvertsTheBytesBeforeTheDecisionToo) {
  // B0 A1 decides nothing; B0 F3 decides EUC-JP in the middle of the chunk.
  const std::string input = Bytes({0xB0, 0xA1, 0xB0, 0xF3, 0xB0, 0xA1});
  // Once B0 F3 decides EUC-JP, the held B0 A1 before it is converted too, becoming 88 9F rather
  // than passing unchanged.
  EXPECT_EQ(MapWhole(input), Bytes({0x88, 0x9F, 0x88, 0xF1, 0x88, 0x9F}));

  CharsetMapper2SJIS mapper;
  // Split as 2 + 4 bytes, the decision comes in the second Put yet still covers the first.
  mapper.Put(input.data(), 2);
  mapper.Put(input.data() + 2, 4);
  mapper.MarkEnd();
  EXPECT_EQ(Drain(mapper), Bytes({0x88, 0x9F, 0x88, 0xF1, 0x88, 0x9F}));
}

TEST(CharsetMapper2SJIS, OffersOnlyPlainBytesUntilDecidedOrEnded) {
  CharsetMapper2SJIS mapper;
  mapper.Put("hello", 5);
  EXPECT_EQ(mapper.Available(), 5u);  // ASCII never decides but reads the same in all three
  char out[16];
  EXPECT_EQ(mapper.Get(out, 3), 3u);
  EXPECT_EQ(std::string(out, 3), "hel");
  EXPECT_EQ(mapper.Available(), 2u);

  const std::string more = "!" + Bytes({0xB0, 0xA1}) + "x";
  mapper.Put(more.data(), 4);
  EXPECT_EQ(mapper.Available(), 3u);  // "lo!" and nothing from the undecided byte on
  EXPECT_EQ(mapper.Get(out, 16), 3u);
  EXPECT_EQ(mapper.Available(), 0u);
  EXPECT_FALSE(mapper.IsDone());

  mapper.MarkEnd();
  // With no decision made, MarkEnd offers the held bytes unconverted; IsDone stays false until
  // they are taken.
  EXPECT_EQ(mapper.Available(), 3u);
  EXPECT_FALSE(mapper.IsDone());
  EXPECT_EQ(mapper.Get(out, 16), 3u);
  EXPECT_EQ(std::string(out, 3), Bytes({0xB0, 0xA1}) + "x");
  EXPECT_TRUE(mapper.IsDone());
}

TEST(CharsetMapper2SJIS, AnEscapeHoldsBackTheRest) {
  CharsetMapper2SJIS mapper;
  mapper.Put("ab\x1B(Bcd", 7);
  // ESC ( B decides nothing, and the bytes from the escape on are held, so only ab is offered.
  EXPECT_EQ(mapper.Available(), 2u);
  mapper.Put("\x1B$B0!", 5);  // decides 7-bit JIS: everything is converted and offered
  // The six bytes are abcd and the pair 88 9F, with the escapes dropped.
  EXPECT_EQ(mapper.Available(), 6u);
  mapper.MarkEnd();
  EXPECT_EQ(Drain(mapper), "abcd" + Bytes({0x88, 0x9F}));
}

TEST(CharsetMapper2SJIS, EmptyAndNullInputGiveNothing) {
  CharsetMapper2SJIS mapper;
  // A null pointer is ignored, whatever length comes with it.
  mapper.Put(nullptr, 10);
  mapper.Put("", 0);
  EXPECT_EQ(mapper.Available(), 0u);
  EXPECT_FALSE(mapper.IsDone());
  mapper.MarkEnd();
  // With nothing held, MarkEnd alone makes the mapper done.
  EXPECT_TRUE(mapper.IsDone());
  char out[1];
  EXPECT_EQ(mapper.Get(out, 1), 0u);
  // Get with nothing left, or with a null output, returns 0.
  EXPECT_EQ(mapper.Get(nullptr, 1), 0u);
}

// Random bytes in random chunks, drained as the mapper allows in between:
// what is offered before the decision is only plain bytes, and the whole
// comes out as when fed in one piece.
TEST(CharsetMapper2SJIS, ChunkingAndDrainingDoNotChangeTheResult) {
  // Seed 777 makes 500 inputs of under 30 bytes, fed in pieces of 1 to 5. Between pieces, Get
  // takes 0 to 3 bytes, so whatever comes out early must match the start of the one-piece result.
  const std::uint8_t alphabet[] = {0x1B, '$',  '(',  'B',  '@',  'K',  0x0A, '0',  '!',  'a',  0x8E, 0x8F,
                                   0xA0, 0xA1, 0xB0, 0xDF, 0xE0, 0xF3, 0xFD, 0xFF, 0x00, 0x82, 0x41};
  std::mt19937 random(777);
  for (int round = 0; round < 500; ++round) {
    std::string input;
    const int length = static_cast<int>(random() % 30);
    for (int i = 0; i < length; ++i) input += static_cast<char>(alphabet[random() % sizeof alphabet]);
    const std::string expected = MapWhole(input);

    CharsetMapper2SJIS mapper;
    std::string got;
    std::size_t at = 0;
    while (at < input.size()) {
      const std::size_t n = std::min<std::size_t>(1 + random() % 5, input.size() - at);
      mapper.Put(input.data() + at, static_cast<std::uint32_t>(n));
      at += n;
      std::vector<char> out(random() % 4);
      const std::uint32_t taken = mapper.Get(out.data(), static_cast<std::uint32_t>(out.size()));
      got.append(out.data(), taken);
    }
    mapper.MarkEnd();
    got += Drain(mapper);
    EXPECT_EQ(got, expected) << ::testing::PrintToString(input);
  }
}

// --- Decoding ----------------------------------------------------------------

TEST(EucJpToWString, DecodesEachEncodingThroughShiftJis) {
  struct Case {
    const char* what;
    std::string bytes;
    std::u16string text;
  };
  // Each input carries its terminating zero inside the size given.
  const Case cases[] = {
      {"7-bit JIS", "\x1B$B0!\x1B(B"s + '\0', u"\u4E9C"},
      {"EUC-JP", Bytes({0xB0, 0xF3, 0x00}), u"\u9C2F"},
      {"Shift-JIS", Bytes({0x82, 0xA0, 'a', 0x00}),
       u"\u3042"
       u"a"},
      {"undecided pairs are half-width katakana", Bytes({0xB0, 0xA1, 0x00}), u"\uFF70\uFF61"},
      {"only half-width katakana", Bytes({0xB1, 0xB2, 0xB3, 0x00}), u"\uFF71\uFF72\uFF73"},
      {"EUC-JP half-width katakana", Bytes({0xB0, 0xF3, 0x8E, 0xB1, 0x00}), u"\u9C2F\uFF71"},
      {"plain ASCII", "Tokyo\0"s, u"Tokyo"},
      {"the text ends at its zero byte", "ab\0cd\0"s, u"ab"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EucJpToWString(c.bytes.data(), static_cast<std::uint32_t>(c.bytes.size())), c.text) << c.what;
  }
}

TEST(EucJpToWString, CutSequencesAndNoInputStayInBounds) {
  // Null or empty input gives an empty string.
  EXPECT_EQ(EucJpToWString(nullptr, 0), u"");
  EXPECT_EQ(EucJpToWString("", 0), u"");
  // Without the terminating zero the text ends with the bytes given.
  const std::string cut = Bytes({0xB0, 0xF3, 0xB0});
  // Trace: B0 F3 decodes to U+9C2F, and the lone B0 after it, with no second byte, adds nothing.
  EXPECT_EQ(EucJpToWString(cut.data(), 3), u"\u9C2F");
  const std::string sjisLead = Bytes({'a', 0x82});
  // Only the a is checked; what a lone Shift-JIS lead turns into is left open.
  EXPECT_EQ(EucJpToWString(sjisLead.data(), 2).substr(0, 1), u"a");
  // A 7-bit JIS pair cut short takes the terminating zero as its second
  // byte: the decoding then ends with the bytes taken.
  const std::string cutPair = "\x1B$Ba\0"s;
  // Only an upper bound is checked, so the value of that pair is left open.
  EXPECT_LE(EucJpToWString(cutPair.data(), 5).size(), 2u);
}

TEST(EucJpToWString, IsWhatCodePage51932Means) {
  const std::string bytes = Bytes({0xB0, 0xF3, 'a', 0x00});
  // Code page 51932 passed to MultiByteToWString or StringToWString reads EUC-JP and 7-bit JIS
  // alike.
  EXPECT_EQ(MultiByteToWString(bytes.data(), 4, 51932, false),
            u"\u9C2F"
            u"a");
  EXPECT_EQ(StringToWString("\x1B$B0!\x1B(B", 51932), u"\u4E9C");
}

}  // namespace
}  // namespace zr
