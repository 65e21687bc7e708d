// English passages in Dutch text: which sentences are plainly English, and
// how such a sentence is written back as typed.
#include "core/nl_en/english_passages.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/word_table.h"
#include "tests/nlpasses1/pass_helpers.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::ScopedSentence;
using test::SentenceTexts;

// Each sample word is in exactly one of the two lists. Words both languages spell alike are in
// neither list, so they cannot tip a sentence either way.
TEST(EnglishPassages, FunctionWordListsKeepTheLanguagesApart) {
  for (const char* english : {"the", "or", "not", "you", "should", "don't", "with"}) {
    EXPECT_TRUE(IsEnglishOnlyFunctionWord(english)) << english;
    EXPECT_FALSE(IsDutchOnlyFunctionWord(english)) << english;
  }
  for (const char* dutch : {"de", "het", "een", "niet", "u", "zijn", "zie"}) {
    EXPECT_TRUE(IsDutchOnlyFunctionWord(dutch)) << dutch;
    EXPECT_FALSE(IsEnglishOnlyFunctionWord(dutch)) << dutch;
  }
  // Words both languages write decide nothing.
  for (const char* both : {"in", "is", "of", "over", "was", "we"}) {
    EXPECT_FALSE(IsEnglishOnlyFunctionWord(both)) << both;
    EXPECT_FALSE(IsDutchOnlyFunctionWord(both)) << both;
  }
}

// A sentence with its expected verdict and text. `english` is both the answer of
// IsPlainlyEnglishSentence and the return value of KeepEnglishSentenceAsTyped.
struct PassageCase {
  const char* what;
  const char* literal;
  bool english;
  const char* expected;  // SentenceTexts() after KeepEnglishSentenceAsTyped
};

// When a sentence is kept, every word shows its typed text in place of the translation, with dec=1
// still capitalising it ("The"). A second piece of the same typed word shows "*". In the caption
// case, the Dutch label "voorbeeld" is still translated to "example". A sentence judged not
// English keeps its translations word for word.
TEST(EnglishPassages, PlainlyEnglishSentencesAreWrittenAsTyped) {
  const PassageCase cases[] = {
      {"an English message read as Dutch",
       R"(dec=1 the : de/t | package : pakket/n | is : is/v | not : noot/n | installed : geinstalleerd/v | . : ./!!)",
       true, "The | package | is | not | installed | ."},
      {"a compound piece of one English word is written once",
       R"(the : de/t | filesystem : lijn/n | filesystem : systeem/n | or : handvat/n | disk : schijf/n | . : ./!!)",
       true, "the | filesystem | * | or | disk | ."},
      {"a quoted word split into pieces keeps its closing quote",
       R"(the : de/t | dec=3 filesystem : lijn/n | dec=6 filesystem : systeem/n | is : is/v | full : vol/a | . : ./!!)",
       true, "the | 'filesystem' | * | is | full | ."},
      {"a Dutch sentence with an English loanword",
       R"(dec=1 de : the/t | server : server/n | draait : runs/v | de : the/t | update : update/n | niet : not/d | . : ./!!)",
       false, "the | server | runs | the | update | not | ."},
      {"one English word repeated in a list of names is no prose",
       R"(why : waarom/d | why : waarom/d | patronen : patterns/n | pakket : package/n)", false,
       "waarom | waarom | patterns | package"},
      {"a word typed twice and split twice keeps both copies",
       R"(the : de/t | daniel : dan/d | daniel : iel/n | daniel : dan/d | daniel : iel/n | or : handvat/n)", true,
       "the | daniel | * | daniel | * | or"},
      {"words the Dutch dictionary does not know, with no function word of either language",
       R"(raid src=0 : raid | means src=0 : means | redundant src=0 : redundant | array src=0 : array | of : of/c |
          independent src=0 : independent | disks src=0 : disks | . : ./!!)",
       true, "raid | means | redundant | array | of | independent | disks | ."},
      {"names and quoted words say nothing of the language",
       R"(pakket : package/n | exim4-daemon src=0 : exim4-daemon | dec=9 depends src=0 : depends |
          dec=9 breaks src=0 : breaks | of : of/c | dec=9 conflicts src=0 : conflicts | . : ./!!)",
       false, "package | exim4-daemon | depends | breaks | of | conflicts | ."},
      {"an English heading in title case whose capitalised words Dutch mostly lacks",
       R"(dec=1 inner src=0 : inner | dec=1 workings src=0 : workings | of : of/c | a : a/d |
          dec=1 computer : computer/n)",
       true, "inner | workings | of | a | Computer"},
      {"a Dutch heading in title case with one name",
       R"(dec=1 netwerk : network/n | dec=1 configuratie : configuration/n | in : in/p | dec=1 debian src=0 : debian)",
       false, "network | configuration | in | debian"},
      {"the Dutch label of an English caption is translated",
       R"(dec=1 voorbeeld : example/n | 3.2 : 3.2/01 | dec=1 the : de/t | configuration : configuratie/n | file : lijn/n)",
       true, "example | 3.2 | The | configuration | file"},
  };
  // The remembered passage carries over from one sentence to the next (see the two tests below),
  // so it is cleared first. Otherwise an earlier English case would make the next sentence count
  // as English.
  for (const PassageCase& c : cases) {
    SCOPED_TRACE(c.what);
    ForgetEnglishPassage();
    ScopedSentence s(c.literal, 1);
    // Both calls are made on the same sentence and must give the same verdict. The text is checked
    // only after the second call.
    EXPECT_EQ(IsPlainlyEnglishSentence(), c.english);
    EXPECT_EQ(KeepEnglishSentenceAsTyped(), c.english);
    EXPECT_EQ(SentenceTexts(), c.expected);
  }
  // Cleared again so that tests run later start without a remembered English passage.
  ForgetEnglishPassage();
}

// Each block holds only one sentence at a time. The same sentence fails on its own, but after a
// kept English sentence it is kept as well, with dec=1 giving "Its".
TEST(EnglishPassages, AnEnglishParagraphGoesOnWithFewerEnglishWords) {
  // "Its value is kept." alone has one English word only.
  const char* next = R"(dec=1 its : zijn/d | value : waarde/n | is : is/v | kept : gehouden/v | . : ./!!)";
  ForgetEnglishPassage();
  {
    ScopedSentence s(next, 1);
    EXPECT_FALSE(IsPlainlyEnglishSentence());
  }
  {
    ScopedSentence s(R"(dec=1 the : de/t | setting : instelling/n | is : is/v | ignored : genegeerd/v | . : ./!!)", 1);
    EXPECT_TRUE(KeepEnglishSentenceAsTyped());
  }
  {
    ScopedSentence s(next, 1);
    EXPECT_TRUE(KeepEnglishSentenceAsTyped());
    EXPECT_EQ(SentenceTexts(), "Its | value | is | kept | .");
  }
  ForgetEnglishPassage();
}

// After an English sentence that ends in ";", the next words count as English: "we" is in neither
// list, two words are marked src=0, and one is known to the dictionary. When the same English
// sentence ends in "." instead, they do not count as English.
TEST(EnglishPassages, AnEnglishSentenceGoesOnAfterItsSemicolon) {
  const char* next =
      R"(we : we/n | study src=0 : study | deployment src=0 : deployment | systems : systemen/n | . : ./!!)";
  ForgetEnglishPassage();
  {
    ScopedSentence s(R"(dec=1 the : de/t | setting : instelling/n | is : is/v | ignored : genegeerd/v | ";" : ";"/!!)",
                     1);
    EXPECT_TRUE(KeepEnglishSentenceAsTyped());
  }
  {
    ScopedSentence s(next, 1);
    EXPECT_TRUE(IsPlainlyEnglishSentence());
  }
  // After a full stop the same words start a sentence of their own.
  {
    ScopedSentence s(R"(dec=1 the : de/t | setting : instelling/n | is : is/v | ignored : genegeerd/v | . : ./!!)", 1);
    EXPECT_TRUE(KeepEnglishSentenceAsTyped());
  }
  {
    ScopedSentence s(next, 1);
    EXPECT_FALSE(IsPlainlyEnglishSentence());
  }
  ForgetEnglishPassage();
}

}  // namespace
}  // namespace zr
