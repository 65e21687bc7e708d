// The Dutch sentence transfer driver: the order of its stages, the choice
// between the clause-by-clause transfer and the whole-sentence fallback, and
// the walk from clause to clause. The clause passes and rules are stand-ins
// of this file that follow a script and write down how they were called, so
// each test states the driver's whole conversation with its stages.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/model/word_edits.h"
#include "core/model/word_table.h"
#include "core/nl_en/transfer_driver.h"
#include "tests/support/sentence_builder.h"
#include "tests/support/stage_runner.h"

namespace zr {
namespace {

using test::ScopedSentence;

// What one call of a clause pass does: the cells it writes and its result.
struct ClauseScript {
  std::uint8_t code = 0;
  std::uint8_t nextStart = 0;
  std::uint8_t subjectWord = 0;
  std::uint8_t subjectStart = 0;
  std::int16_t verbWord = 0;
  std::int16_t verbPart = -1;       // -1: the pass finds no verb group and leaves the cell
  std::int16_t finalVerbWord = -1;  // -1: left as it was
  std::uint8_t skip = 0;
  std::uint8_t transferFlag = 0;  // 1: the scan asks for clause-by-clause transfer
};

struct Recorder {
  std::vector<std::string> log;
  std::deque<ClauseScript> scan;      // one script per scan call, in order
  std::deque<ClauseScript> transfer;  // one script per transfer call
  std::deque<int> finishingInserts;   // words the finishing rules insert, per clause
  int passCalls = 0;
};
Recorder rec;

std::string N(long v) { return std::to_string(v); }

ClauseScript NextScript(std::deque<ClauseScript>& scripts) {
  // A driver that never ends its walk fails the test instead of hanging it.
  if (++rec.passCalls > 300) throw std::runtime_error("the clause walk does not end");
  if (scripts.empty()) return ClauseScript{};
  ClauseScript s = scripts.front();
  scripts.pop_front();
  return s;
}

// Both passes clear the subject, verb and next-start cells when they begin a
// clause, then write what they found.
std::uint8_t RunScript(const ClauseScript& s, std::uint8_t& subjectWord, std::uint8_t& subjectStart,
                       std::int16_t& verbWord, std::int16_t& verbPart, std::int16_t& finalVerbWord,
                       std::uint8_t& nextStart, std::uint8_t& skip) {
  subjectWord = s.subjectWord;
  subjectStart = s.subjectStart;
  verbWord = s.verbWord;
  nextStart = s.nextStart;
  if (s.verbPart >= 0) verbPart = s.verbPart;
  if (s.finalVerbWord >= 0) finalVerbWord = s.finalVerbWord;
  if (s.skip != 0) skip = s.skip;
  return s.code;
}

std::uint8_t FakeScan(std::uint8_t start, std::uint8_t& subjectWord, std::uint8_t& subjectStart, std::int16_t& verbWord,
                      std::int16_t& verbPart, std::int16_t& finalVerbWord, std::uint8_t& nextStart,
                      std::uint8_t previousCode, std::uint8_t& skip, std::uint8_t& transferFlag) {
  rec.log.push_back("scan " + N(start) + " prev=" + N(previousCode) + " skip=" + N(skip) + " flag=" + N(transferFlag) +
                    " vp=" + N(verbPart) + " fv=" + N(finalVerbWord));
  const ClauseScript s = NextScript(rec.scan);
  if (s.transferFlag != 0) transferFlag = s.transferFlag;
  return RunScript(s, subjectWord, subjectStart, verbWord, verbPart, finalVerbWord, nextStart, skip);
}

std::uint8_t FakeTransfer(std::uint8_t start, std::uint8_t& subjectWord, std::uint8_t& subjectStart,
                          std::int16_t& verbWord, std::int16_t& verbPart, std::int16_t& finalVerbWord,
                          std::uint8_t& nextStart, std::uint8_t previousCode, std::uint8_t& skip) {
  rec.log.push_back("transfer " + N(start) + " prev=" + N(previousCode) + " skip=" + N(skip) + " vp=" + N(verbPart) +
                    " fv=" + N(finalVerbWord));
  return RunScript(NextScript(rec.transfer), subjectWord, subjectStart, verbWord, verbPart, finalVerbWord, nextStart,
                   skip);
}

void FakeReflexives(std::int16_t subjectWord, std::uint8_t from, std::uint8_t to) {
  rec.log.push_back("reflexives " + N(subjectWord) + " " + N(from) + ".." + N(to));
}

void FakeComplements(std::int16_t code, std::int16_t previousCode, std::int16_t start, std::int16_t limit) {
  rec.log.push_back("complements " + N(code) + " " + N(previousCode) + " " + N(start) + " " + N(limit));
}

void FakeVerbForms(std::int16_t code, std::int16_t previousCode, std::int16_t start, std::int16_t limit) {
  rec.log.push_back("verbforms " + N(code) + " " + N(previousCode) + " " + N(start) + " " + N(limit));
}

// Inserts its words as the real rules do: at the clause start, each one
// keeping NextStart on the word that opens the next clause.
void FakeFinishing(std::uint8_t code, std::uint8_t previousCode, std::uint8_t clauseStart, std::uint8_t subjectWord,
                   std::uint8_t subjectStart, std::int16_t verbWord, std::int16_t verbPart, std::int16_t finalVerbWord,
                   std::uint8_t& nextStart) {
  rec.log.push_back("finishing " + N(code) + " prev=" + N(previousCode) + " start=" + N(clauseStart) +
                    " subj=" + N(subjectWord) + "/" + N(subjectStart) + " verb=" + N(verbWord) + "/" + N(verbPart) +
                    " fv=" + N(finalVerbWord) + " next=" + N(nextStart));
  int inserts = 0;
  if (!rec.finishingInserts.empty()) {
    inserts = rec.finishingInserts.front();
    rec.finishingInserts.pop_front();
  }
  for (int i = 0; i < inserts; ++i) {
    if (InsertWord(clauseStart) && nextStart != 0) ++nextStart;
  }
}

const TransferStages kRecordingStages{
    &FakeScan, &FakeTransfer, &FakeReflexives, &FakeComplements, &FakeVerbForms, &FakeFinishing,
};

// A sentence of the given forms, one reading each.
std::string SentenceOf(const std::vector<std::string>& forms) {
  std::string literal;
  for (const std::string& f : forms) {
    if (!literal.empty()) literal += " | ";
    literal += "\"" + f + "\" : \"" + f + "\"";
  }
  return literal;
}

std::vector<std::string> Words(int n) {
  std::vector<std::string> forms;
  for (int i = 1; i < n; ++i) forms.push_back("w" + std::to_string(i));
  forms.push_back(".");
  return forms;
}

// Runs the driver with the recording stages and returns its log.
std::vector<std::string> Drive(std::deque<ClauseScript> scan, std::deque<ClauseScript> transfer = {},
                               std::deque<int> inserts = {}) {
  rec = Recorder{};
  rec.scan = std::move(scan);
  rec.transfer = std::move(transfer);
  rec.finishingInserts = std::move(inserts);
  SentenceTransfer driver(kRecordingStages);
  driver.TransferClauses();
  return rec.log;
}

// The starts of the clauses the pass of that name was called on.
std::vector<int> StartsOf(const std::vector<std::string>& log, const std::string& pass) {
  std::vector<int> starts;
  for (const std::string& line : log) {
    if (line.rfind(pass + " ", 0) == 0) starts.push_back(std::stoi(line.substr(pass.size() + 1)));
  }
  return starts;
}

// ---- HasTwoDashes --------------------------------------------------------------------

TEST(HasTwoDashes, CountsWholeDashFormsOfTheFirstReadingBeforeTheLastWord) {
  struct Case {
    const char* name;
    const char* literal;
    bool expected;
  };
  const Case cases[] = {
      {"two", R"(a : a | "-" : - | b : b | "-" : - | c : c | . : .)", true},
      {"one", R"(a : a | "-" : - | b : b | . : .)", false},
      {"three", R"(a : a | "-" : - | "-" : - | "-" : - | . : .)", false},
      {"the last word does not count", R"(a : a | "-" : - | b : b | "-" : -)", false},
      {"two before a last dash", R"(a : a | "-" : - | "-" : - | "-" : -)", true},
      {"first and last but one", R"("-" : - | a : a | "-" : - | . : .)", true},
      {"a double dash is no dash", R"(a : a | "--" : - | b : b | "-" : - | c : c)", false},
      {"a dash with a blank is no dash", R"(a : a | "-\ " : - | b : b | "-" : - | c : c)", false},
      {"only a later reading's form", R"(a : a | b : b ; "-" : - | "-" : - | c : c)", false},
      {"one word", R"("-" : -)", false},
      {"empty sentence", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedSentence s(c.literal, 1);
    EXPECT_EQ(HasTwoDashes(), c.expected);
  }
}

// ---- TransferClauses: fallback or clause walk ---------------------------------------

TEST(TransferClauses, WithoutTheTransferFlagTheRulesRunOnceOverTheWholeSentence) {
  // "hij zegt dat hij komt ." scanned as two clauses; the scan never asks for
  // clause-by-clause transfer, so no transfer pass, reflexive or finishing
  // rule runs, and the rules take the codes 0 and 0 over words 1..6.
  ScopedSentence s(SentenceOf({"hij", "zegt", "dat", "hij", "komt", "."}), 1);
  const auto log = Drive({{.code = 1, .nextStart = 3, .verbPart = 1, .finalVerbWord = 2}, {.code = 5}});
  const std::vector<std::string> expected{
      "scan 1 prev=0 skip=0 flag=0 vp=0 fv=0",
      "scan 3 prev=1 skip=0 flag=0 vp=1 fv=2",
      "complements 0 0 1 6",
      "verbforms 0 0 1 6",
  };
  EXPECT_EQ(log, expected);
}

TEST(TransferClauses, ExactlyTwoDashesTakeTheFallbackWithoutAScan) {
  struct Case {
    std::vector<std::string> forms;
    bool scanned;
  };
  const Case cases[] = {
      {{"hij", "-", "zegt", "ze", "-", "komt", "."}, false},
      {{"hij", "-", "zegt", "ze", "komt", "."}, true},
      {{"hij", "-", "zegt", "-", "ze", "-", "komt", "."}, true},
      {{"hij", "zegt", "-", "ze", "komt", "-"}, true},  // the last word does not count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.forms.size());
    ScopedSentence s(SentenceOf(c.forms), 1);
    const std::string n = std::to_string(c.forms.size());
    // The scan would ask for clause-by-clause transfer.
    const auto walks = Drive({{.code = 1, .transferFlag = 1}}, {{.code = 1}});
    if (c.scanned) {
      const std::vector<std::string> expected{
          "scan 1 prev=0 skip=0 flag=0 vp=0 fv=0",
          "transfer 1 prev=0 skip=0 vp=0 fv=0",
          "complements 1 0 1 " + n,
          "verbforms 1 0 1 " + n,
          "finishing 1 prev=0 start=1 subj=0/0 verb=0/0 fv=0 next=0",
      };
      EXPECT_EQ(walks, expected);
    } else {
      EXPECT_EQ(walks, (std::vector<std::string>{"complements 0 0 1 " + n, "verbforms 0 0 1 " + n}));
    }
  }
}

TEST(TransferClauses, TheTransferFlagSendsEveryClauseThroughTheClauseRules) {
  // "toen hij kwam , waste hij zich en zij zong ." (11 words): the scan asks
  // for the transfer in its second clause; the flag is never cleared.
  ScopedSentence s(SentenceOf({"toen", "hij", "kwam", ",", "waste", "hij", "zich", "en", "zij", "zong", "."}), 1);
  const auto walks = Drive(
      // Scan walk.
      {{.code = 5, .nextStart = 4, .verbPart = 1, .finalVerbWord = 3},
       {.code = 4, .nextStart = 8, .transferFlag = 1},
       {.code = 1}},
      // Transfer walk.
      {// The subordinate clause settles its own verb forms: no rules, but
       // the finishing rules still run.
       {.code = 5, .nextStart = 4, .subjectWord = 2, .subjectStart = 2, .verbWord = 3, .verbPart = 1, .skip = 1},
       // An inverted clause with a subject: the reflexives run up to the
       // clause limit, the next start.
       {.code = 4,
        .nextStart = 8,
        .subjectWord = 6,
        .subjectStart = 6,
        .verbWord = 5,
        .verbPart = 1,
        .finalVerbWord = 5},
       // The last clause: no subject found, the limit is WordCount.
       {.code = 1, .verbWord = 10, .verbPart = 2}});
  const std::vector<std::string> expected{
      "scan 1 prev=0 skip=0 flag=0 vp=0 fv=0",
      "scan 5 prev=5 skip=0 flag=0 vp=1 fv=3",  // the comma after a subordinate clause is skipped
      "scan 8 prev=4 skip=0 flag=1 vp=1 fv=3",
      // The transfer walk starts with the verb cells the scan walk left.
      "transfer 1 prev=0 skip=0 vp=1 fv=3",
      "reflexives 2 1..4",
      "finishing 5 prev=0 start=1 subj=2/2 verb=3/1 fv=3 next=4",
      "transfer 5 prev=5 skip=0 vp=1 fv=3",
      "reflexives 6 5..8",
      "complements 4 5 5 8",
      "verbforms 4 5 5 8",
      "finishing 4 prev=5 start=5 subj=6/6 verb=5/1 fv=5 next=8",
      "transfer 8 prev=4 skip=0 vp=1 fv=5",
      "complements 1 4 8 11",
      "verbforms 1 4 8 11",
      "finishing 1 prev=4 start=8 subj=0/0 verb=10/2 fv=5 next=0",
  };
  EXPECT_EQ(walks, expected);
}

// ---- Advance to the next clause ------------------------------------------------------

TEST(ClauseWalks, OnlyTheCommaAfterASubordinateClauseIsSkipped) {
  // "als hij komt , ga ik ." (7 words): the first clause ends at word 4.
  struct Case {
    const char* name;
    std::uint8_t code;
    const char* boundary;  // form of word 4
    int nextClause;
  };
  const Case cases[] = {
      {"subordinate clause at a comma", 5, ",", 5},        {"main clause at a comma", 1, ",", 4},
      {"inverted clause at a comma", 4, ",", 4},           {"no clause type at a comma", 0, ",", 4},
      {"subordinate clause at a conjunction", 5, "en", 4}, {"subordinate clause at a double comma", 5, ",,", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedSentence s(SentenceOf({"als", "hij", "komt", c.boundary, "ga", "ik", "."}), 1);
    const auto log = Drive({{.code = c.code, .nextStart = 4, .transferFlag = 1}, {.code = 1}},
                           {{.code = c.code, .nextStart = 4}, {.code = 1}});
    EXPECT_EQ(StartsOf(log, "scan"), (std::vector<int>{1, c.nextClause}));
    EXPECT_EQ(StartsOf(log, "transfer"), (std::vector<int>{1, c.nextClause}));
  }
}

TEST(ClauseWalks, ANextStartPastTheSentenceEndsTheWalk) {
  // A subordinate clause that ends at a comma in the last place leaves no
  // word for another clause; so does a next start beyond the sentence, and
  // the clause rules then stop at the sentence's last word.
  struct Case {
    const char* name;
    int words;
    std::uint8_t nextStart;
    std::uint8_t lastForm;  // 1: the last word is ","
    const char* limit;
  };
  const Case cases[] = {
      {"comma at the last word", 6, 6, 1, "6"},
      {"comma at word 100", 100, 100, 1, "100"},
      {"next start beyond the sentence", 6, 9, 0, "6"},
      {"next start 0", 6, 0, 0, "6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> forms = Words(c.words);
    if (c.lastForm) forms.back() = ",";
    ScopedSentence s(SentenceOf(forms), 1);
    const auto walks = Drive({{.code = 5, .nextStart = c.nextStart, .transferFlag = 1}},
                             {{.code = 5, .nextStart = c.nextStart, .subjectWord = 1}});
    const std::string n = std::to_string(c.words);
    const std::vector<std::string> expected{
        "scan 1 prev=0 skip=0 flag=0 vp=0 fv=0",
        "transfer 1 prev=0 skip=0 vp=0 fv=0",
        std::string("reflexives 1 1..") + c.limit,
        std::string("complements 5 0 1 ") + c.limit,
        std::string("verbforms 5 0 1 ") + c.limit,
        "finishing 5 prev=0 start=1 subj=1/0 verb=0/0 fv=0 next=" + std::to_string(c.nextStart),
    };
    EXPECT_EQ(walks, expected);
  }
}

TEST(ClauseWalks, ANextStartThatDoesNotAdvanceStepsOneWordOn) {
  // A pass that reports the clause's own start (or an earlier word) as the
  // next start would hold the walk on one clause: the walk moves one word
  // on and still ends.
  ScopedSentence s(SentenceOf(Words(6)), 1);
  const auto log =
      Drive({{.code = 1, .nextStart = 3, .transferFlag = 1},
             {.code = 1, .nextStart = 3},
             {.code = 1, .nextStart = 2},
             {.code = 1}},
            {{.code = 1, .nextStart = 1}, {.code = 1, .nextStart = 2}, {.code = 1, .nextStart = 5}, {.code = 1}});
  EXPECT_EQ(StartsOf(log, "scan"), (std::vector<int>{1, 3, 4, 5}));
  EXPECT_EQ(StartsOf(log, "transfer"), (std::vector<int>{1, 2, 3, 5}));

  // A pass that never reports an end reads each word once.
  std::deque<ClauseScript> stuck;
  for (std::uint8_t i = 1; i <= 6; ++i) stuck.push_back({.code = 1, .nextStart = 1, .transferFlag = 1});
  const auto stuckLog = Drive(stuck, stuck);
  EXPECT_EQ(StartsOf(stuckLog, "scan"), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(StartsOf(stuckLog, "transfer"), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(ClauseWalks, WordsInsertedByTheFinishingRulesMoveTheNextClauseOn) {
  // "hij zei dat hij kwam ." (6 words): the first clause ends at word 3. The
  // finishing rules of the first clause insert two words at its start, so
  // "dat" is now word 5; in the last clause NextStart 0 stays 0.
  ScopedSentence s(SentenceOf({"hij", "zei", "dat", "hij", "kwam", "."}), 1);
  const auto walks = Drive({{.code = 1, .nextStart = 3, .transferFlag = 1}, {.code = 5}},
                           {{.code = 1, .nextStart = 3}, {.code = 5}}, {2, 1});
  const std::vector<std::string> expected{
      "scan 1 prev=0 skip=0 flag=0 vp=0 fv=0",
      "scan 3 prev=1 skip=0 flag=1 vp=0 fv=0",
      "transfer 1 prev=0 skip=0 vp=0 fv=0",
      "complements 1 0 1 3",
      "verbforms 1 0 1 3",
      "finishing 1 prev=0 start=1 subj=0/0 verb=0/0 fv=0 next=3",
      "transfer 5 prev=1 skip=0 vp=0 fv=0",
      "complements 5 1 5 8",
      "verbforms 5 1 5 8",
      "finishing 5 prev=1 start=5 subj=0/0 verb=0/0 fv=0 next=0",
  };
  EXPECT_EQ(walks, expected);
  EXPECT_EQ(WordCount, 9);
  EXPECT_EQ(FormAt(6), "dat");
}

TEST(ClauseWalks, SkipIsClearedBeforeEveryPassAndTheScanResultsStayForTheTransfer) {
  // Every pass call finds Skip 0 although the one before set it; the flag
  // set by the first scan clause is still set when the scan ends; VerbPart
  // and FinalVerbWord written by the scan reach the transfer walk, where a
  // clause without a verb group leaves them for the finishing rules.
  ScopedSentence s(SentenceOf(Words(6)), 1);
  const auto walks =
      Drive({{.code = 1, .nextStart = 3, .verbPart = 2, .finalVerbWord = 4, .skip = 1, .transferFlag = 1},
             {.code = 1, .skip = 1}},
            {{.code = 1, .nextStart = 3, .skip = 1}, {.code = 1, .skip = 1}});
  const std::vector<std::string> expected{
      "scan 1 prev=0 skip=0 flag=0 vp=0 fv=0", "scan 3 prev=1 skip=0 flag=1 vp=2 fv=4",
      "transfer 1 prev=0 skip=0 vp=2 fv=4",    "finishing 1 prev=0 start=1 subj=0/0 verb=0/2 fv=4 next=3",
      "transfer 3 prev=1 skip=0 vp=2 fv=4",    "finishing 1 prev=1 start=3 subj=0/0 verb=0/2 fv=4 next=0",
  };
  EXPECT_EQ(walks, expected);
}

TEST(TransferClauses, EveryTransferStartsWithClearedVerbCells) {
  // A driver used for a second sentence starts from nothing again.
  ScopedSentence s(SentenceOf(Words(4)), 1);
  rec = Recorder{};
  rec.scan = {{.code = 1, .verbPart = 3, .finalVerbWord = 3}, {.code = 1}};
  SentenceTransfer driver(kRecordingStages);
  driver.TransferClauses();
  driver.TransferClauses();
  EXPECT_EQ(StartsOf(rec.log, "scan"), (std::vector<int>{1, 1}));
  EXPECT_EQ(rec.log[0], "scan 1 prev=0 skip=0 flag=0 vp=0 fv=0");
  EXPECT_EQ(rec.log[3], "scan 1 prev=0 skip=0 flag=0 vp=0 fv=0");
}

// ---- The system's own stages ------------------------------------------------------

// The built stages with the clause transfer counted: the built scan decides.
int g_clauseTransfers = 0;

std::uint8_t CountedClauseTransfer(std::uint8_t start, std::uint8_t& subjectWord, std::uint8_t& subjectStart,
                                   std::int16_t& verbWord, std::int16_t& verbPart, std::int16_t& finalVerbWord,
                                   std::uint8_t& nextStart, std::uint8_t previousCode, std::uint8_t& skip) {
  ++g_clauseTransfers;
  return ClauseTransferPass(start, subjectWord, subjectStart, verbWord, verbPart, finalVerbWord, nextStart,
                            previousCode, skip);
}

TEST(TransferClauses, TheBuiltScanChoosesTheClauseWalkForAClauseWithSubjectAndVerb) {
  TransferStages stages = StandardTransferStages();
  stages.ClauseTransferPass = &CountedClauseTransfer;
  struct Case {
    const char* literal;
    bool clauseWalk;
  };
  const Case cases[] = {
      // Subject and finite verb: the scan sets the flag, and the clause walk
      // transfers the clause (the inverted clause gets its subject first).
      {"dec=1 gisteren mark=t : yesterday/d | kwam lemma=kom : came/v | hij lemma=hij : he/n/1 tp=11 | . : ./!!", true},
      // No finite verb: the flag stays clear and only the fallback runs.
      {"dec=1 de : the/t | hond lemma=hond : dog/n/1 tp=11 | . : ./!!", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal, 1);
    g_clauseTransfers = 0;
    SentenceTransfer driver(stages);
    EXPECT_EQ(driver.RunClauseScan(), c.clauseWalk);
    driver.TransferClauses();
    EXPECT_EQ(g_clauseTransfers > 0, c.clauseWalk);
  }
}

TEST(TransferClauses, TheBuiltStagesLeaveEveryWordWithAReading) {
  // What the sentence loop relies on after the transfer: every slot up to
  // WordCount holds a reading, whatever the sentence looks like.
  const char* const sentences[] = {
      R"(dec=1 hij lemma=hij : he/n/1 | wast lemma=was : washes/v tp=31 ; wash/v | zich : oneself/p |
         , : ,/** | "-" : - | "er is" src=2 : there/d + is/v | zomaar src=0 : zomaar | . : ./!!)",
      R"(toen : when/2 | zij : she/n/3 | "-" : - | , : ,/** | "-" : - | kwam : came/v | . : ./!!)",
      R"(a src=0 : a | b src=0 : b)",
  };
  for (const char* literal : sentences) {
    SCOPED_TRACE(literal);
    ScopedSentence s(literal, 1);
    const std::int16_t before = WordCount;
    test::RunDutchTransfer();
    EXPECT_GE(WordCount, before);
    EXPECT_LE(WordCount, kMaxWords);
    for (std::int16_t i = 1; i <= WordCount; ++i) EXPECT_NE(FirstReadingOf(i), nullptr) << "word " << i;
  }
  // A full table.
  ScopedSentence s(SentenceOf(Words(kMaxWords)), 1);
  test::RunDutchTransfer();
  EXPECT_EQ(WordCount, kMaxWords);
  for (std::int16_t i = 1; i <= WordCount; ++i) EXPECT_NE(FirstReadingOf(i), nullptr) << "word " << i;
}

}  // namespace
}  // namespace zr
