// The sentence loop from input text to the words and sentences it produces.
// No dictionary is open, so every word is an unknown word written as typed:
// what comes out shows how the text was cut into tokens, words and
// sentences.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/run/context.h"
#include "core/run/sentence_bounds.h"
#include "core/base/range_error.h"
#include "core/text/text_io.h"
#include "core/run/tokenizer.h"
#include "core/run/word_lookup.h"
#include "loop/loop_harness.h"

namespace zr::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct LoopCase {
  const char* name;
  std::uint8_t direction;
  const char* input;
  const char* sentences;  // the written texts, sentences joined by " / "
};

class SentenceLoopTable : public ::testing::TestWithParam<LoopCase> {};

TEST_P(SentenceLoopTable, CutsTextIntoWordsAndSentences) {
  const LoopCase& c = GetParam();
  LoopHarness harness(c.direction);
  EXPECT_EQ(harness.TranslateJoined(c.input), c.sentences) << c.input;
}

const LoopCase kLoopCases[] = {
    // Paths, URLs, e-mail addresses, options and file names are one word
    // each, kept as typed; punctuation after them is not theirs.
    {"PathIsOneWord", 0, "Edit /etc/apt/sources.list, then go.", "Edit /etc/apt/sources.list , then go ."},
    {"UrlIsOneWord", 0, "See https://www.debian.org/ports/#x now.", "See https://www.debian.org/ports/#x now ."},
    {"OptionsAndMail", 1, "Met --help of -v aan me@x.org.", "Met --help of -v aan me@x.org ."},
    {"FileNameAtTheStart", 0, "sources.list is read.", "sources.list is read ."},
    {"OptionNameIsOneWord", 0, "Set Aptitude::CmdLine::Always-Prompt to true.",
     "Set Aptitude::CmdLine::Always-Prompt to true ."},
    {"PatternTermsAreWords", 0, "Use ?version(debian) or ?for here.", "Use ?version ( debian ) or ?for here ."},
    // A command word of an input language (a backslash and letters) is one
    // word kept as typed, apart from the braces, punctuation or prose right
    // after it; a backslash before anything else stays punctuation. A Dutch
    // noun joined to it by a hyphen is a word of its own, which English
    // writes apart ("the \\header block").
    {"CommandWordsAreWords", 0, "Put a \\score{} block, \\new Staff and \\time 3/4 in \\relative.",
     "Put a \\score{} block , \\new Staff and \\time 3 / 4 in \\relative ."},
    {"CommandWordBeforeDutchNoun", 1, "Het \\header-blok en het \\book-commando.",
     "Het \\header blok en het \\book commando ."},
    // A setting whose value is a URL or a path is not cut at the value's
    // colon or slashes.
    {"SettingOfAddressIsOneWord", 1, "Geef proxy=http://10.0.2.2:3128/ op en root=/dev/sda1.",
     "Geef proxy=http://10.0.2.2:3128/ op en root=/dev/sda1 ."},
    // Numbers change their decimal separator only as amounts.
    {"VersionAndSectionStay", 0, "Version 2.6 and section 12.1 and 1.2.3 cost 3.50 euro.",
     "Version 2.6 and section 12.1 and 1.2.3 cost 3,50 euro ."},
    {"HeadingNumberStays", 0, "1.1. What", "1.1 . / What"},
    // A version named before "is", and a program's version after "since" or
    // "until" and its name; a degree word there still gives an amount.
    {"VersionAfterItsVerbStays", 0, "The format version is 1.0 and the size is 2.5 MB.",
     "The format version is 1.0 and the size is 2,5 MB ."},
    {"ProgramVersionAfterSinceStays", 0, "Since dpkg 1.17 and until apt 1.6 it took about 1.5 s, since about 2.5 s.",
     "Since dpkg 1.17 and until apt 1.6 it took about 1,5 s , since about 2,5 s ."},
    {"DutchAmountAndVersion", 1, "Versie 2.6 kost 3,50 euro.", "Versie 2.6 kost 3.50 euro ."},
    // Full stops that end a sentence and full stops that belong to a token.
    {"StopAndBlankEndsSentence", 0, "Go. Now", "Go . / Now"},
    {"TitleWithStopGoesOn", 0, "I saw Mr. Smith. He left.", "I saw Mr. Smith . / He left ."},
    {"StopInsideLowerCaseToken", 0, "see e.g. this and a.b here.", "see bijv. this and a.b here ."},
    // An abbreviation of prose is written as the other language writes it; a
    // list's "enz." ends the sentence only before a capital.
    {"DutchAbbreviationsGoOn", 1, "Kies bijv. dit en d.w.z. dat.", "Kies e.g. dit en i.e. dat ."},
    {"ListAbbreviationInsideSentence", 1, "Rood enz. zijn kleuren.", "Rood etc. zijn kleuren ."},
    {"ListAbbreviationBeforeCapitalEndsSentence", 1, "Rood, blauw enz. Dan meer.", "Rood , blauw etc . / Dan meer ."},
    {"EnglishAbbreviationAtStart", 0, "E.g. this and that, etc.", "Bijv. this and that , enz ."},
    {"AbbreviationInCapitalsIsAName", 1, "Het zit in NL. Dan meer.", "Het zit in NL . / Dan meer ."},
    {"CapitalsJoinedByStops", 0, "The U.S.A. is big.", "The U.S.A. is big ."},
    {"InitialDoesNotEndSentence", 0, "J. Smith came.", "J. Smith came ."},
    // A single capital before a word that opens sentences names a thing, and
    // its stop ends the sentence; before a name it is an initial.
    {"CapitalBeforeOpenerEndsSentence", 0, "A precedes B. It works. See C. The end. Use D. Then go.",
     "A precedes B . / It works . / See C . / The end . / Use D . / Then go ."},
    {"InitialsBeforeName", 0, "Ask R. M. Stallman. It helps.", "Ask R. M. Stallman . / It helps ."},
    {"DutchCapitalBeforeOpenerEndsSentence", 1, "Kies optie B. Het werkt. Zie J. Smit.",
     "Kies optie B . / Het werkt . / Zie J. Smit ."},
    {"StopBeforeCapitalEndsWord", 0, "It ended.Then more.", "It ended . / Then more ."},
    {"ListLetterKeepsBracket", 0, "a) first item", "A) first item"},
    // A question mark with a letter right after it opens a search term and
    // ends no sentence; one with a blank after it does.
    {"QuestionMarkBeforeLetterGoesOn", 1, "De term ?for en (?name) werken? Ja.",
     "De term ?for en ( ?name ) werken ? / Ja ."},
    // A question mark typed as a key, a blank on either side and a word in
    // lower case or a number after it, is a word of the sentence; one after a
    // blank before a capital still ends its sentence.
    {"QuestionMarkKeyGoesOn", 0, "You can press ? to display help.", "You can press ? to display help ."},
    {"QuestionMarkKeyBeforeComma", 1, "Druk op ?, dan op q.", "Druk op ? , dan op q ."},
    {"QuestionMarkKeyBeforeNumber", 0, "Press ? 2 times.", "Press ? 2 times ."},
    {"QuestionMarkKeyAtTheEnd", 0, "Then press ?. Done.", "Then press ? . / Done ."},
    {"SpacedQuestionMarkBeforeCapital", 0, "Why ? Because.", "Why ? / Because ."},
    {"QuestionMarkAfterWordBeforeLowerCase", 0, "Why? because.", "Why ? / because ."},
    // A full stop typed as a key: a blank on either side and a word in lower
    // case after it; before a capital, a number or at the end it ends the
    // sentence as before.
    {"FullStopKeyGoesOn", 0, "Pressing . while it runs helps.", "Pressing . while it runs helps ."},
    {"SpacedFullStopBeforeCapital", 0, "Then press . Done.", "Then press . / Done ."},
    {"SpacedFullStopBeforeNumber", 0, "It is . 5 more.", "It is . / 5 more ."},
    // Spaced capitals.
    {"SpacedCapitalsJoin", 0, "the U S A is big", "the USA is big"},
    {"TwoSpacedCapitalsStayApart", 0, "plan A B here", "plan A B here"},
    // Numbers.
    {"EnglishNumberWrittenDutch", 0, "It costs 1,000.50 today.", "It costs 1.000,50 today ."},
    {"DutchNumberWrittenEnglish", 1, "Het kost 1.000,50 euro.", "Het kost 1,000.50 euro ."},
    {"MillionsStayOneToken", 0, "About 1,000,000 people.", "About 1.000.000 people ."},
    // Dotted groups that are not all three digits long are no thousands.
    {"DutchAddressKeepsItsStops", 1, "Het net 192.168.0.0 en 1.000 euro.", "Het net 192.168.0.0 en 1,000 euro ."},
    {"TimeAndPercentOneToken", 0, "At 12:30 or 50% now.", "At 12:30 or 50% now ."},
    {"NumberBeforeColon", 0, "At 12: now.", "At 12 : / now ."},
    {"UnitJoinsNumber", 0, "It weighs 2,5kg here.", "It weighs 2,5kg here ."},
    // Contractions and clitics.
    {"WontCantDont", 0, "I won't go. I can't. Don't!", "I will not go . / I can not . / Do not !"},
    {"ContractionBeforeComma", 0, "won't, he said", "will not , he said"},
    {"ShallAfterIAndWe", 0, "I'll see, we'll see, he'll see", "I shall see , we shall see , he will see"},
    {"ContractedIs", 0, "it's here", "it is here"},
    // "'d" is "would" before a plain verb, "had" before a participle (past an adverb).
    {"ContractedD", 0, "so they'd like, I'd already seen, we'd better go, it'd be, he'd finished, I'd",
     "so they would like , I had already seen , we had better go , it would be , he had finished , I would"},
    {"ContractedIsAfterThereHereWho", 0, "there's one, here's who's where's", "there is one , here is who is where is"},
    {"NounPossessiveStaysWhole", 0, "the file's name", "the file's name"},
    {"ContractionAtEndOfInput", 0, "they won't", "they will not"},
    {"CannotWrittenOut", 0, "It cannot go, it cannot.", "It can not go , it can not ."},
    {"DutchClitic", 1, "Ik zie 't huis.", "Ik zie het huis ."},
    {"DutchSaid", 1, "hij zegde niets", "hij zei niets"},
    // "'s" stays one word with its apostrophe; a quoted letter s stays quoted.
    {"DutchGenitiveS", 1, "Wij werken 's ochtends.", "Wij werken 's ochtends ."},
    {"DutchQuotedLetterS", 1, "een 's' hier", "een 's' hier"},
    {"EnglishLetterSUnchanged", 0, "the 's' here", "the 's' here"},
    // Quote marks and capitals come back as typed.
    {"QuotedWord", 0, "a 'quoted' word", "a 'quoted' word"},
    {"MixedCaseAsTyped", 0, "McDonald and iPhone are MIXED.", "McDonald and iPhone are MIXED ."},
    // Punctuation words.
    {"SlashAndDash", 0, "and/or - maybe", "and / or - maybe"},
    // A hyphenated word no dictionary knows is split, except one in lower
    // case: a name such as a command or a package, kept whole in English
    // and in Dutch ("partman-ext3" also for the digits of its last piece).
    {"CompoundSplit", 1, "a Well-known fact", "a Well -known fact"},
    {"LowerCaseDutchHyphenatedNameStaysWhole", 1, "het pakket partman-ext3 of munin-node",
     "het pakket partman-ext3 of munin-node"},
    {"LowerCaseEnglishHyphenatedWordStaysWhole", 0, "run safe-upgrade or add-user-tag now",
     "run safe-upgrade or add-user-tag now"},
    {"CompoundKeepsCapitals", 0, "Jean-Pierre came", "Jean -Pierre came"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SentenceLoopTable, ::testing::ValuesIn(kLoopCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SentenceLoop, PunctuationGetsItsCodes) {
  LoopHarness harness;
  harness.Translate("Yes, no.");
  ASSERT_EQ(harness.writer.snapshots.size(), 1u);
  EXPECT_THAT(harness.writer.snapshots[0], HasSubstr(": ,/**"));
  EXPECT_THAT(harness.writer.snapshots[0], HasSubstr(": ./!!"));
}

TEST(SentenceLoop, LongTokenIsWrittenWhole) {
  const std::string longWord(100, 'x');
  LoopHarness harness;
  EXPECT_THAT(harness.Translate("A " + longWord + " here."), ElementsAre("A " + longWord + " here ."));
  // With an apostrophe it is no contraction: read as one, it was written
  // from its first 80 characters.
  EXPECT_THAT(harness.Translate("A " + longWord + "'d here."), ElementsAre("A " + longWord + "'d here ."));
}

TEST(SentenceLoop, OneHundredFiftyWordsMakeTwoSentences) {
  std::string input;
  for (int i = 1; i <= 150; ++i) input += "w" + std::to_string(i) + " ";
  LoopHarness harness;
  const std::vector<std::string> sentences = harness.Translate(input);
  ASSERT_EQ(sentences.size(), 2u);
  auto words = [](const std::string& s) { return std::count(s.begin(), s.end(), ' ') + 1; };
  EXPECT_EQ(words(sentences[0]), 99);
  EXPECT_EQ(words(sentences[1]), 51);
  // Words no dictionary knows keep their case as typed.
  EXPECT_THAT(sentences[0], ::testing::StartsWith("w1 w2 "));
  // The cut is the loop's, not the writer's: the 100th word takes no capital.
  EXPECT_THAT(sentences[1], ::testing::StartsWith("w100 w101 "));
}

TEST(SentenceLoop, MarksTravelWithTheirWords) {
  LoopHarness harness;
  harness.Translate("@1Hello wo@4rld@3 @5again.");
  std::vector<std::string> calls;
  for (const auto& e : harness.writer.events) {
    calls.push_back((e.isText ? e.text : std::string("<marks>")) + (e.marks.empty() ? "" : "[" + e.marks + "]"));
  }
  // The mark before the first word comes first; a mark inside a token and
  // one right after it go with that word, and so do marks among the blanks
  // after it.
  EXPECT_THAT(calls, ElementsAre("<marks>[1]", "Hello", "world[4,3,5]", "again", "."));
}

int CharsBeforeFailure = 0;

std::uint8_t FailingGetChar() {
  if (CharsBeforeFailure-- == 0) ThrowRangeError("test input", 0, 1, 1);
  return ScriptedGetChar();
}

TEST(SentenceLoop, AnErrorLeavesNothingBehind) {
  LoopHarness harness;
  const long readings = LiveReadingCount();
  SetScriptedInput("Hello there @1world and more words");
  CharsBeforeFailure = 20;
  TextIo.GetChar = FailingGetChar;
  EXPECT_THROW(RunSentenceLoop(), RangeError);
  EXPECT_EQ(WordCount, 0);
  EXPECT_EQ(Loop.TokenCount, 0);
  EXPECT_EQ(CandidateReadings, nullptr);
  EXPECT_EQ(LiveReadingCount(), readings);
}

// ---- Tokens -------------------------------------------------------------

struct TokenCase {
  const char* typed;
  std::uint8_t breakChar;
  const char* token;
  int decoration;
};

class FinishedToken : public ::testing::TestWithParam<TokenCase> {};

TEST_P(FinishedToken, KeepsLowerCaseTextAndShape) {
  const TokenCase& c = GetParam();
  LoopHarness harness;
  ResetLoop();
  SetScriptedInput("rest");
  for (const char* p = c.typed; *p != '\0'; ++p) AppendTokenChar(static_cast<std::uint8_t>(*p));
  Loop.CurrentChar = c.breakChar;
  FinishToken();
  ASSERT_EQ(Loop.TokenCount, 1);
  EXPECT_EQ(Loop.PendingTokens[1].str(), c.token);
  EXPECT_EQ(WordAnalysis.TokenDecoration[1], c.decoration);
}

const TokenCase kTokenCases[] = {
    {"house", ',', "house", 0},          {"House", ',', "house", 1}, {"HOUSE", ',', "house", 2},
    {"McDonald", ',', "mcdonald", 1},  // mixed case counts as Capitalised
    {"'house'", ',', "house", 9},      // both quote marks
    {"'McDonald'", ',', "mcdonald", 10}, {"goin'", ',', "going", 0}, {"''", ',', "", 9},
};

INSTANTIATE_TEST_SUITE_P(Cases, FinishedToken, ::testing::ValuesIn(kTokenCases));

TEST(FinishedToken, LongTokenKeepsEightyCharactersAndTheWholeBeside) {
  LoopHarness harness;
  ResetLoop();
  const std::string typed = "Q" + std::string(99, 'q');
  for (char c : typed) AppendTokenChar(static_cast<std::uint8_t>(c));
  Loop.CurrentChar = ',';
  FinishToken();
  EXPECT_EQ(Loop.PendingTokens[1].str(), std::string(80, 'q'));
  EXPECT_EQ(Loop.WholeTokens[1].str(), typed);
  EXPECT_EQ(WordAnalysis.TokenDecoration[1], 1);
}

// ---- Token groups ---------------------------------------------------------

void PendEightTokens() {
  ResetLoop();
  for (int i = 1; i <= 8; ++i) {
    Loop.PendingTokens[i] = "w" + std::to_string(i);
    Loop.WholeTokens[i] = Loop.PendingTokens[i];
  }
  Loop.TokenCount = 8;
}

TEST(TokenGroup, EightTokensWithoutFlushStoreOneWord) {
  LoopHarness harness;
  PendEightTokens();
  Loop.CurrentChar = ' ';
  LookupTokenGroups();
  EXPECT_EQ(WordCount, 1);
  EXPECT_EQ(Loop.TokenCount, 7);
  EXPECT_EQ(Loop.PendingTokens[1], "w2");
  EXPECT_EQ(Loop.PendingTokens[7], "w8");
  EXPECT_TRUE(Loop.PendingTokens[8].empty());
}

TEST(TokenGroup, FlushCharacterConsumesTheWholeGroup) {
  LoopHarness harness;
  PendEightTokens();
  Loop.CurrentChar = ',';
  LookupTokenGroups();
  EXPECT_EQ(WordCount, 9);  // eight words and the comma
  EXPECT_EQ(Loop.TokenCount, 0);
}

// What is no prose, as the loop tells it from a run of characters between
// blanks.
TEST(VerbatimRuns, PathsUrlsAddressesOptionsAndFileNames) {
  for (const char* run : {"/usr/share/doc",
                          "/etc",
                          "~/.aptitude/config",
                          "./configure",
                          "../x",
                          "C:\\Windows",
                          "http://x.org",
                          "https://www.debian.org/ports/",
                          "ftp://a.b/c",
                          "www.debian.org",
                          "mailto:me@x.org",
                          "me@example.org",
                          "-l",
                          "--help",
                          "--show-summary=first-package",
                          "sources.list",
                          "aptitude.conf",
                          ".bashrc",
                          "README.Debian",
                          "index.html",
                          "Aptitude::CmdLine::Always-Prompt",
                          "game::strategy",
                          "?version",
                          "?for",
                          "debian/control",
                          "debian/source/format",
                          "usr/share/doc",
                          "doc/README.Debian",
                          "mirror/http/proxy",
                          "preseed/early_command",
                          "tjener:/etc/debian-edu/www/debian-edu-install.dat"}) {
    EXPECT_TRUE(IsVerbatimRun(run)) << run;
  }
  for (const char* run : {"word",
                          "and/or",
                          "TCP/IP",
                          "/",
                          "/2",
                          "2.6",
                          "1.1",
                          "3.50",
                          "e.g",
                          "i.e",
                          "U.S.A",
                          "o.a",
                          "end.The",
                          "-",
                          "--",
                          "-5",
                          "a@b",
                          "@x.org",
                          "x:",
                          "http://",
                          "Ph.D",
                          "a::",
                          "::b",
                          "a::-b",
                          "?",
                          "?A",
                          "?5",
                          "dependencies/conflicts",
                          "input/output",
                          "debian/",
                          "read/write/execute",
                          "http/ftp",
                          "e-mail/Web",
                          "client/server/peer",
                          "Note:/x",
                          ":/etc"}) {
    EXPECT_FALSE(IsVerbatimRun(run)) << run;
  }
}

TEST(VerbatimRuns, CommandWordsEndWithTheirLetters) {
  const std::pair<const char*, std::size_t> cases[] = {
      {"\\score", 6}, {"\\header-blok", 7}, {"\\voiceOne,", 9}, {"\\<", 0},
      {"\\", 0},      {"\\3", 0},           {"C:\\x", 0},       {"score", 0}};
  for (const auto& [run, length] : cases) EXPECT_EQ(CommandWordLength(run), length) << run;
}

}  // namespace
}  // namespace zr::test
