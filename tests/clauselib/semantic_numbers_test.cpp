#include "core/model/semantic_numbers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/base/range_error.h"
#include "core/model/word_table.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::DescribeSentence;
using test::ScopedSentence;

struct SentenceCase {
  const char* literal;
  std::function<bool()> test;
  bool expected;
};

void RunCases(const char* name, std::initializer_list<SentenceCase> cases) {
  for (const SentenceCase& c : cases) {
    SCOPED_TRACE(std::string(name) + ": " + c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(c.test(), c.expected);
  }
}

TEST(SemanticNumbers, TheVerbSet) {
  for (int n : {42, 43, 44, 45, 421, 432, 433, 435, 436, 437, 438, 439, 446, 447, 448}) {
    EXPECT_TRUE(IsInSemanticSet(static_cast<std::int16_t>(n))) << n;
  }
  for (int n : {0, 22, 38, 41, 46, 235, 420, 422, 431, 434, 440, 441, 442, 443, 444, 445, 449, 4321, -1, -32768}) {
    EXPECT_FALSE(IsInSemanticSet(static_cast<std::int16_t>(n))) << n;
  }
}

TEST(SemanticNumbers, VerbInSemanticSet) {
  auto test = [] { return VerbInSemanticSet(1); };
  RunCases("VerbInSemanticSet", {
                                    {"x : werken/v sem=43", test, true},
                                    {"x : werkt/v sem=38", test, false},
                                    // The first verb reading decides, not the first reading.
                                    {"x : werk/n sem=38 ; werken/v sem=43", test, true},
                                    {"x : werkt/v sem=38 ; werken/v sem=43", test, false},
                                    {"x : werken/n sem=43", test, false},
                                    {"x : a/d + werken/v sem=43", test, false},
                                    // 40000 as the dictionary gives it: in no set.
                                    {"x : werken/v sem=-25536", test, false},
                                });
  ScopedSentence s("x : werken/v sem=43");
  EXPECT_FALSE(VerbInSemanticSet(0));
  EXPECT_FALSE(VerbInSemanticSet(2));
}

TEST(SemanticNumbers, SemanticNumbersAgree) {
  struct Case {
    int s1, f1, s2, f2;
    bool expected;
  };
  const Case cases[] = {
      // 1. Both without number.
      {0, 0, 0, 0, true},
      // 2. Both in the verb set; this also accepts a 43 against 42 or 432
      //    whatever the form codes, which rules 5 and 6 would otherwise limit.
      {43, 0, 448, 0, true},
      {421, 0, 45, 0, true},
      {43, 0, 42, 0, true},
      {432, 0, 43, 0, true},
      // 3. The singular pairs.
      {38, 0, 38, 0, true},
      {22, 0, 22, 0, true},
      {235, 0, 235, 0, true},
      {22, 0, 235, 0, true},
      {235, 0, 22, 0, true},
      {38, 0, 37, 0, false},
      {37, 0, 37, 0, false},
      {22, 0, 38, 0, false},
      {235, 0, 38, 0, false},
      // 4. No number against a reading of first form code 3.
      {0, 0, 38, 3, true},
      {38, 3, 0, 0, true},
      {0, 0, 38, 0, false},
      {38, 0, 0, 0, false},
      {0, 3, 38, 0, false},
      // A number outside every set agrees with nothing, not even itself.
      {-25536, 0, -25536, 0, false},
      {43, 4, 38, 4, false},
      {0, 0, 43, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.s1 << "/" << c.f1 << " against " << c.s2 << "/" << c.f2);
    TReading r1;
    TReading r2;
    r1.Parts[1].SemanticNumber = static_cast<std::int16_t>(c.s1);
    r1.FormCodes[1] = static_cast<std::uint8_t>(c.f1);
    r2.Parts[1].SemanticNumber = static_cast<std::int16_t>(c.s2);
    r2.FormCodes[1] = static_cast<std::uint8_t>(c.f2);
    EXPECT_EQ(SemanticNumbersAgree(r1, 1, r2, 1), c.expected);
  }

  // The parts named are compared.
  TReading r1;
  TReading r2;
  r1.Parts[2].SemanticNumber = 22;
  r2.Parts[3].SemanticNumber = 235;
  EXPECT_TRUE(SemanticNumbersAgree(r1, 2, r2, 3));
  EXPECT_FALSE(SemanticNumbersAgree(r1, 1, r2, 3));
  EXPECT_THROW(SemanticNumbersAgree(r1, 0, r2, 1), RangeError);
  EXPECT_THROW(SemanticNumbersAgree(r1, 1, r2, 9), RangeError);
}

TEST(SemanticNumbers, HasDeclensionEnding) {
  // The degree bits are bits 5 and 6 of the fourth feature character: 1
  // "d", 2 "en", 3 "t".
  RunCases("HasDeclensionEnding",
           {
               {"x : gewerkt/r f4=\\x60 sem=38", [] { return HasDeclensionEnding(1, 1); }, true},
               {"x : gewerkt/r f4=\\x60 sem=61", [] { return HasDeclensionEnding(1, 1); }, false},
               {"x : gebeurd/r f4=\\x20 sem=61", [] { return HasDeclensionEnding(1, 1); }, true},
               {"x : gebeurd/r f4=\\x20 sem=38", [] { return HasDeclensionEnding(1, 1); }, false},
               {"x : gegeven/r f4=\\x40 sem=43", [] { return HasDeclensionEnding(1, 1); }, true},
               // The participle bit (bit 7) does not count.
               {"x : gewerkt/r f4=\\xE0 sem=38", [] { return HasDeclensionEnding(1, 1); }, true},
               // Degree bits that give no ending.
               {"x : a/r f4=\\x1F sem=38", [] { return HasDeclensionEnding(1, 1); }, false},
               {"x : a/r sem=43", [] { return HasDeclensionEnding(1, 1); }, false},
               {"x : a/d + gegeven/r f4=\\x40 sem=43", [] { return HasDeclensionEnding(1, 2); }, true},
               {"x : a/d + gegeven/r f4=\\x40 sem=43", [] { return HasDeclensionEnding(1, 1); }, false},
               // The first reading decides.
               {"x : a/n ; gewerkt/r f4=\\x60 sem=38", [] { return HasDeclensionEnding(1, 1); }, false},
           });
  ScopedSentence s("x : a/r");
  EXPECT_FALSE(HasDeclensionEnding(4, 1));
  EXPECT_THROW(HasDeclensionEnding(1, 9), RangeError);
}

TEST(SemanticNumbers, IsThirdSingularSubject) {
  auto at11 = [] { return IsThirdSingularSubject(1, 1); };
  RunCases("IsThirdSingularSubject",
           {
               // The verb is the last word before the closing punctuation.
               {"man : man/n/1 | werken : work/v sem=43 | . : ./!!", at11, true},
               {"huis : house/n/4 | werken : work/v sem=43 | . : ./!!", at11, true},
               {"man : man/n/1 | werkt : works/v sem=38 | . : ./!!", at11, false},
               {"mannen : men/n/2 | werken : work/v sem=43 | . : ./!!", at11, false},
               {"zij : she/n/3 | werken : work/v sem=43 | . : ./!!", at11, false},
               // Words before the verb are passed over, unknown ones too.
               {"man : man/n/1 | zomaar src=0 : zomaar | hier : here/d | werken : work/v sem=43 | . : ./!!", at11,
                true},
               // Only part 1 of a word's first reading makes it the verb word.
               {"man : man/n/1 | x : a/n ; b/v sem=43 | . : ./!!", at11, false},
               {"man : man/n/1 | x : a/d + b/v sem=43 | . : ./!!", at11, false},
               // No verb follows.
               {"man : man/n/1 | hier : here/d | . : ./!!", at11, false},
               // The verb is followed by a comma and a subordinator.
               {"man : man/n/1 | werken : work/v sem=43 | , : ,/!! | dat : that/2 | hij : he/n | . : ./!!", at11, true},
               // ... by a comma and anything else, or by another word.
               {"man : man/n/1 | werken : work/v sem=43 | , : ,/!! | en : and/c | hij : he/n | . : ./!!", at11, false},
               {"man : man/n/1 | werken : work/v sem=43 | hard : hard/d | . : ./!!", at11, false},
               // The subordinator must not be the last word.
               {"man : man/n/1 | werken : work/v sem=43 | , : ,/!! | dat : that/2", at11, false},
               // The verb is itself the last word.
               {"man : man/n/1 | werken : work/v sem=43", at11, false},
               // Part k of the subject word is tested.
               {"x : the/t + man/n/1 | werken : work/v sem=43 | . : ./!!", [] { return IsThirdSingularSubject(1, 2); },
                true},
               {"x : the/t + man/n/2 | werken : work/v sem=43 | . : ./!!", [] { return IsThirdSingularSubject(1, 2); },
                false},
           });
  ScopedSentence s("man : man/n/1 | werken : work/v sem=43 | . : ./!!");
  EXPECT_FALSE(IsThirdSingularSubject(3, 1));
  EXPECT_FALSE(IsThirdSingularSubject(4, 1));
  EXPECT_THROW(IsThirdSingularSubject(1, 0), RangeError);
}

char SubjectMarkOf(long a, long k) { return Sentence[a].FirstReading->Parts[k].TensePairs[1].Tense; }

TEST(AgreesWithSubject, ConfirmsACandidateOnce) {
  ScopedSentence s("man : man/n/1 tp=41 | werkt : works/v sem=38 | . : ./!!");
  EXPECT_TRUE(AgreesWithSubject(1, 1, 2));
  EXPECT_EQ(SubjectMarkOf(1, 1), '1');
  EXPECT_EQ(Sentence[1].FirstReading->Parts[1].TensePairs[1].Person, '1');
  // No longer a candidate.
  EXPECT_FALSE(AgreesWithSubject(1, 1, 2));
  EXPECT_EQ(SubjectMarkOf(1, 1), '1');
}

TEST(AgreesWithSubject, TableOfCases) {
  struct Case {
    const char* literal;  // the closing "." is completed by the test
    std::int16_t a, k, v;
    bool expected;
  };
  const Case cases[] = {
      // 1. A noun candidate, with a verb position.
      {"man : man/n/1 tp=41 | werkt : works/v sem=38 | .", 1, 1, 2, true},
      {"man : man/n/1 tp=41 | werkt : works/v sem=38 | .", 1, 1, 0, false},
      {"man : man/n/1 tp=41 | werkt : works/v sem=38 | .", 1, 1, -1, false},
      {"man : man/a/1 tp=41 | werkt : works/v sem=38 | .", 1, 1, 2, false},
      {"man : man/n/1 tp=11 | werkt : works/v sem=38 | .", 1, 1, 2, false},
      {"man : man/n/1 | werkt : works/v sem=38 | .", 1, 1, 2, false},
      {"met : with/p | man : man/n/1 tp=41 | werkt : works/v sem=38 | .", 2, 1, 3, false},
      {"zonder : without/p | man : man/n/1 tp=41 | werkt : works/v sem=38 | .", 2, 1, 3, true},
      {"x : the/t + man/n/1 tp=41 | werkt : works/v sem=38 | .", 1, 2, 2, true},
      {"x : the/t + man/n/1 tp=41 | werkt : works/v sem=38 | .", 1, 1, 2, false},
      // 2. A plural noun and a singular verb form.
      {"mannen : men/n/2 tp=42 | werkt : works/v sem=38 | .", 1, 1, 2, false},
      {"mannen : men/n/2 tp=42 | werkte : worked/v sem=22 | .", 1, 1, 2, false},
      {"mannen : men/n/2 tp=42 | deed : did/v sem=235 | .", 1, 1, 2, false},
      {"mannen : men/n/2 tp=42 | werken : work/v sem=43 | .", 1, 1, 2, true},
      // ... except a capitalised plural noun before a singular noun, with "-t".
      {"dec=1 Staten : states/n/2 tp=42 | bond : union/n/1 | werkt : works/v sem=38 | .", 1, 1, 3, true},
      {"dec=1 Staten : states/n/2 tp=42 | bond : union/n/4 | werkt : works/v sem=38 | .", 1, 1, 3, true},
      {"dec=1 Staten : states/n/2 tp=42 | bond : union/n/1 | werkte : worked/v sem=22 | .", 1, 1, 3, false},
      {"Staten : states/n/2 tp=42 | bond : union/n/1 | werkt : works/v sem=38 | .", 1, 1, 3, false},
      {"dec=4 Staten : states/n/2 tp=42 | bond : union/n/1 | werkt : works/v sem=38 | .", 1, 1, 3, false},
      {"dec=1 Staten : states/n/2 tp=42 | bond : union/n/2 | werkt : works/v sem=38 | .", 1, 1, 3, false},
      {"dec=1 x : the/t + states/n/2 tp=42 | bond : union/n/1 | werkt : works/v sem=38 | .", 1, 2, 3, false},
      // 3. "het" after two verbs joined by "en" whose forms agree is an object.
      {"zij : they/n/2 | kopen : buy/v sem=43 | en : and/c | lezen : read/v sem=43 + */p | het : it/n/4 tp=41 | .", 5,
       1, 4, false},
      {"zij : they/n/2 | kopen : buy/v sem=38 | en : and/c | lezen : read/v sem=43 + */p | het : it/n/4 tp=41 | .", 5,
       1, 4, true},
      {"zij : they/n/2 | kopen : buy/v sem=43 | en : and/c | lezen : read/v sem=43 | het : it/n/4 tp=41 | .", 5, 1, 4,
       true},
      {"zij : they/n/2 | kopen : buy/v sem=43 | of : or/c | lezen : read/v sem=43 + */p | het : it/n/4 tp=41 | .", 5, 1,
       4, true},
      {"zij : they/n/2 | kopen : buy/v sem=43 | en : and/c | lezen : read/v sem=43 + */p | dat : that/n/4 tp=41 | .", 5,
       1, 4, true},
      // The rule needs three words before "het".
      {"kopen : buy/v sem=43 | en : and/c | lezen : read/v sem=43 + */p | het : it/n/4 tp=41 | .", 4, 1, 3, false},
      {"en : and/c | lezen : read/v sem=43 + */p | het : it/n/4 tp=41 | .", 3, 1, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.literal << " (" << c.a << ", " << c.k << ", " << c.v << ")");
    ScopedSentence s(std::string(c.literal) + " : ./!!");
    const bool candidate = IsWordInSentence(c.a) && SubjectMarkOf(c.a, c.k) == '4';
    EXPECT_EQ(AgreesWithSubject(c.a, c.k, c.v), c.expected);
    // Only a confirmed subject changes its mark.
    if (candidate) {
      EXPECT_EQ(SubjectMarkOf(c.a, c.k), c.expected ? '1' : '4');
    }
  }
}

TEST(AgreesWithSubject, WordsOutsideTheSentenceAndPartNumbers) {
  ScopedSentence s("man : man/n/1 tp=41 | werkt : works/v sem=38 | . : ./!!");
  const std::string before = DescribeSentence();
  EXPECT_FALSE(AgreesWithSubject(0, 1, 2));
  EXPECT_FALSE(AgreesWithSubject(4, 1, 2));
  EXPECT_EQ(DescribeSentence(), before);
  EXPECT_THROW(AgreesWithSubject(1, 9, 2), RangeError);
  EXPECT_THROW(AgreesWithSubject(1, 0, 2), RangeError);
  EXPECT_EQ(DescribeSentence(), before);
  // A verb position past the end reads as a verb without number.
  EXPECT_TRUE(AgreesWithSubject(1, 1, 50));
}

}  // namespace
}  // namespace zr
