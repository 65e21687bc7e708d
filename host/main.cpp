// engine-host: translates a document from the command line, the way a host
// application drives the system: UTF-8 text, RTF or HTML, written back in the
// same format. Text goes through the engine server of the direction, started
// as a local server, as a host application's would, block by block; with
// dictionaries of the caller's choice or --direct-core the same blocks go to
// the core in this process, so both routes give the same output. RTF and
// HTML (which the engine's text blocks do not carry) go through the core's
// file mode in this process. Either way a large input is read and written in
// pieces and memory stays bounded.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "host/core_library.h"
#include "host/engine_client.h"
#include "host/host_files.h"
#include "host/text_blocks.h"
#include "host/text_encoding.h"
#include "host/unknown_words.h"
#include "platform/clipboard.h"
#include "platform/com_remote.h"
#include "platform/files.h"
#include "platform/process_heap.h"
#include "server/engine/translation_engine.h"

namespace {

constexpr const char* kUsage =
    "usage: engine-host [--direction en-nl|nl-en] [--format text|rtf|html] [--direct-core]\n"
    "                   [--trace] [--dictionary BASE]... [--user-dictionary NAME]...\n"
    "                   [--mark-unknown] [--list-unknown FILE] [--alternatives] [-o OUTPUT] [INPUT]\n"
    "Translates INPUT (standard input when absent or \"-\") and writes the translation, in\n"
    "the input's format, to OUTPUT or standard output.\n"
    "  --direction    en-nl (the default) or nl-en\n"
    "  --format       text (UTF-8), rtf or html; by default taken from INPUT's extension\n"
    "                 (.rtf, .htm, .html, .xhtml), otherwise text\n"
    "  --direct-core  translate with the core in this process instead of the engine\n"
    "                 server (EnNlEngine or NlEnEngine); RTF and HTML always do\n"
    "  --trace        (with the core in this process) print to standard error, per sentence,\n"
    "                 the stages and the named rules that fired with the words they touched\n"
    "  --dictionary   (with the core in this process) a dictionary base name (path without the direction letters and\n"
    "                 extension); may be given up to 8 times. Default: the general\n"
    "                 dictionary DIC/gen_ beside this program.\n"
    "  --user-dictionary  a user dictionary (made with \"engine-host dict\") looked in before\n"
    "                 the general dictionary; may be repeated\n"
    "  --mark-unknown mark each word the dictionaries do not know with a \"*\" before it\n"
    "  --list-unknown write the words the dictionaries do not know to FILE, one a line\n"
    "                 with its count (\"COUNT<TAB>WORD\", the most frequent first);\n"
    "                 \"-\" writes it to standard output (then -o must name the output)\n"
    "  --alternatives (text, through the engine server) write each line's translation and\n"
    "                 under it, per translated word with more than one translation,\n"
    "                 \"  SOURCE: CHOSEN | OTHER | ...\" as the engine gives them\n"
    "  --version      print the version and end\n"
    "Options take their value as the next argument or after \"=\" (--direction=nl-en);\n"
    "\"--\" ends the options (an INPUT that starts with \"-\").\n"
    "Exit status: 0 translated, 1 an input or output error, 2 a bad command line,\n"
    "3 the translation failed (dictionaries, the document, the core).\n"
    "\n"
    "usage: engine-host [--direction en-nl|nl-en] browse WHAT [--pos POS] [--in NAME]...\n"
    "Asks the engine server of the direction about its dictionaries and writes one line per item.\n"
    "WHAT is one of:\n"
    "  --metadata        the dictionary schema document the engine gives a host\n"
    "  --exact TEXT      the entries whose source is TEXT, as \"source -> translation (POS, dictionary)\"\n"
    "  --prefix TEXT     the entries whose source begins with TEXT, the same way\n"
    "  --inflect WORD    (with --pos noun, verb or adjective) the inflection patterns and\n"
    "                    alterations of a Dutch WORD; with --pattern P (and --alteration A)\n"
    "                    its inflected forms\n"
    "  --pos POS         (searches) only entries of that part of speech (noun, verb, adjective...)\n"
    "  --in NAME         (searches) the dictionary to search: System (the default), a user\n"
    "                    dictionary's name or a technical dictionary's code; may be repeated\n"
    "Exit status: 0 done, 1 the answer could not be written, 2 a bad command line, 3 the engine failed.\n"
    "\n"
    "usage: engine-host [--direction en-nl|nl-en] dict COMMAND\n"
    "Keeps user dictionaries (one per direction) through the engine server of the direction.\n"
    "COMMAND is one of:\n"
    "  create NAME                      a new, empty user dictionary\n"
    "  add NAME WORD TRANSLATION POS    an entry (POS: noun, verb, adjective, adverb, ...);\n"
    "       [--gender de|het] [--plural PATTERN]   a Dutch noun's gender and plural pattern\n"
    "                                   (by default those of the general dictionary's word,\n"
    "                                   else het and -s for a diminutive, de and -en otherwise)\n"
    "  remove NAME WORD [TRANSLATION]   the entries of WORD (with that translation)\n"
    "  list [NAME]                      the user dictionaries with their entry counts, or\n"
    "                                   the entries of one as \"source -> translation (POS)\"\n"
    "  delete NAME                      the user dictionary and its entries\n"
    "Exit status: 0 done, 1 the answer could not be written, 2 a bad command line, 3 the engine failed.\n";

// What a usage error prints after its message.
constexpr const char* kShortUsage =
    "usage: engine-host [OPTION]... [INPUT] | browse WHAT | dict COMMAND (engine-host --help tells more)\n";

#ifndef ZR_VERSION
#define ZR_VERSION "0"
#endif

constexpr int kExitFiles = 1;
constexpr int kExitUsage = 2;
constexpr int kExitTranslation = 3;

// Inputs from this size on show a progress line on a terminal.
constexpr std::int64_t kProgressFrom = 256 * 1024;

struct BrowseOptions {
  std::string what;  // "metadata", "exact", "prefix" or "inflect"
  std::string text;
  std::string pos;
  std::string pattern;
  std::string alteration;
  bool patternGiven = false;
  bool alterationGiven = false;
  std::vector<std::string> dictionaries;
};

struct DictOptions {
  std::string command;                // "create", "add", "remove", "list" or "delete"
  std::vector<std::string> operands;  // NAME, WORD, TRANSLATION, POS as the command takes them
  std::string gender;                 // "Masculine" or "Neuter"; empty: derived
  std::string plural;                 // an inflection pattern; empty: derived
};

struct Options {
  bool browse = false;
  BrowseOptions browsing;
  bool dict = false;
  DictOptions dictionary;
  std::uint8_t direction = 0;
  std::vector<std::string> dictionaries;
  std::vector<std::string> userDictionaries;
  std::string input = "-";
  std::string output = "-";
  std::string format;  // empty: from the input's name
  bool directCore = false;
  bool markUnknown = false;
  bool alternatives = false;
  std::string listUnknown;  // empty: no list
  bool trace = false;
};

std::string DirectionName(std::uint8_t direction) { return direction == 0 ? "en-nl" : "nl-en"; }

int Fail(const std::string& message, int code) {
  std::cerr << "engine-host: " << message << "\n";
  return code;
}

// One argument as the parser sees it: "--name=value" comes as the name and
// then its value, marked as attached; after "--" every argument is an
// operand.
struct Argument {
  std::string text;
  bool operand = false;
  bool attached = false;
};

std::vector<Argument> SplitArguments(int argc, char** argv) {
  std::vector<Argument> arguments;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (optionsEnded) {
      arguments.push_back({arg, true, false});
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg.starts_with("--") && arg.find('=') != std::string::npos) {
      const std::size_t equals = arg.find('=');
      arguments.push_back({arg.substr(0, equals), false, false});
      arguments.push_back({arg.substr(equals + 1), true, true});
    } else {
      arguments.push_back({arg, false, false});
    }
  }
  return arguments;
}

// A part-of-speech name of the dictionary fields, whatever case was typed;
// empty when there is none of that name.
std::string PartOfSpeech(const std::string& typed) {
  static constexpr const char* kParts[] = {"Noun",        "Verb",    "Adjective",    "Adverb",     "Preposition",
                                           "Conjunction", "Article", "Interjection", "Participle", "Special"};
  for (const char* part : kParts) {
    if (strcasecmp(part, typed.c_str()) == 0) return part;
  }
  return {};
}

bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
  bool input_seen = false;
  const std::vector<Argument> arguments = SplitArguments(argc, argv);
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i].text;
    // A value after "=" that the option before it did not take.
    if (arguments[i].attached) {
      error = arguments[i - 1].text + " takes no value";
      return false;
    }
    auto value = [&](std::string& into) {
      if (i + 1 >= arguments.size()) {
        error = arg + " needs a value";
        return false;
      }
      into = arguments[++i].text;
      return true;
    };
    if (arguments[i].operand) {
      // An operand, also one that starts with "-".
    } else if (arg == "--direction") {
      std::string d;
      if (!value(d)) return false;
      if (d == "en-nl") {
        options.direction = 0;
      } else if (d == "nl-en") {
        options.direction = 1;
      } else {
        error = "unknown direction \"" + d + "\" (en-nl or nl-en)";
        return false;
      }
      continue;
    } else if (arg == "--format") {
      if (!value(options.format)) return false;
      if (options.format != "text" && options.format != "rtf" && options.format != "html") {
        error = "unknown format \"" + options.format + "\" (text, rtf or html)";
        return false;
      }
      continue;
    } else if (arg == "--dictionary") {
      std::string d;
      if (!value(d)) return false;
      if (d.empty()) {
        error = "a dictionary name cannot be empty";
        return false;
      }
      if (options.dictionaries.size() == 8) {
        error = "at most 8 dictionaries can be used";
        return false;
      }
      options.dictionaries.push_back(d);
      continue;
    } else if (arg == "--user-dictionary") {
      std::string d;
      if (!value(d)) return false;
      if (d.empty() || !host::Utf8ToUtf16(d)) {
        error = "a user dictionary's name must be UTF-8 text and not empty";
        return false;
      }
      options.userDictionaries.push_back(d);
      continue;
    } else if (options.browse && (arg == "--metadata" || arg == "--exact" || arg == "--prefix" || arg == "--inflect")) {
      BrowseOptions& b = options.browsing;
      if (!b.what.empty()) {
        error = "browse takes one of --metadata, --exact, --prefix and --inflect";
        return false;
      }
      b.what = arg.substr(2);
      if (arg != "--metadata") {
        if (!value(b.text)) return false;
        if (b.text.empty()) {
          error = arg + " needs a word";
          return false;
        }
      }
      continue;
    } else if (options.browse && arg == "--pos") {
      if (!value(options.browsing.pos)) return false;
      continue;
    } else if (options.browse && arg == "--pattern") {
      if (!value(options.browsing.pattern)) return false;
      options.browsing.patternGiven = true;
      continue;
    } else if (options.browse && arg == "--alteration") {
      if (!value(options.browsing.alteration)) return false;
      options.browsing.alterationGiven = true;
      continue;
    } else if (options.browse && arg == "--in") {
      std::string d;
      if (!value(d)) return false;
      if (d.empty()) {
        error = "a dictionary name cannot be empty";
        return false;
      }
      options.browsing.dictionaries.push_back(d);
      continue;
    } else if (options.dict && arg == "--gender") {
      std::string g;
      if (!value(g)) return false;
      if (g == "de" || g == "common") {
        options.dictionary.gender = "Masculine";
      } else if (g == "het" || g == "neuter") {
        options.dictionary.gender = "Neuter";
      } else {
        error = "unknown gender \"" + g + "\" (de or het)";
        return false;
      }
      continue;
    } else if (options.dict && arg == "--plural") {
      if (!value(options.dictionary.plural)) return false;
      if (options.dictionary.plural.empty() || !host::Utf8ToUtf16(options.dictionary.plural)) {
        error = "--plural needs a pattern such as -en or -s";
        return false;
      }
      continue;
    } else if (arg == "-o") {
      if (!value(options.output)) return false;
      if (options.output.empty()) {
        error = "the output name cannot be empty";
        return false;
      }
      continue;
    } else if (arg == "--list-unknown") {
      if (!value(options.listUnknown)) return false;
      if (options.listUnknown.empty()) {
        error = "the list's name cannot be empty";
        return false;
      }
      continue;
    } else if (arg == "--direct-core" || arg == "--mark-unknown" || arg == "--trace" || arg == "--alternatives" ||
               arg == "--help" || arg == "-h" || arg == "--version") {
      if (i + 1 < arguments.size() && arguments[i + 1].attached) {
        error = arg + " takes no value";
        return false;
      }
      if (arg == "--direct-core") options.directCore = true;
      if (arg == "--mark-unknown") options.markUnknown = true;
      if (arg == "--alternatives") options.alternatives = true;
      if (arg == "--trace") {
        // The trace is the core's own: it runs in this process.
        options.trace = true;
        options.directCore = true;
      }
      if (arg == "-h" || arg == "--help") {
        std::cout << kUsage;
        std::exit(0);
      }
      if (arg == "--version") {
        std::cout << "engine-host (zeroruv) " << ZR_VERSION << "\n";
        std::exit(0);
      }
      continue;
    } else if (arg.size() > 1 && arg[0] == '-') {
      error = "unknown option " + arg;
      return false;
    }
    // An operand: the command, its operands or the input.
    if (!arguments[i].operand && arg == "browse" && !input_seen && !options.browse && !options.dict) {
      options.browse = true;
    } else if (!arguments[i].operand && arg == "dict" && !input_seen && !options.browse && !options.dict) {
      options.dict = true;
    } else if (options.dict) {
      if (options.dictionary.command.empty()) {
        options.dictionary.command = arg;
      } else {
        options.dictionary.operands.push_back(arg);
      }
    } else if (input_seen || options.browse) {
      error = options.browse ? "browse takes no input file" : "only one input file can be given";
      return false;
    } else {
      options.input = arg;
      input_seen = true;
    }
  }
  if (options.dict) {
    DictOptions& d = options.dictionary;
    struct Command {
      const char* name;
      std::size_t least;
      std::size_t most;
      const char* operands;
    };
    static constexpr Command kCommands[] = {{"create", 1, 1, "NAME"},
                                            {"add", 4, 4, "NAME WORD TRANSLATION POS"},
                                            {"remove", 2, 3, "NAME WORD [TRANSLATION]"},
                                            {"list", 0, 1, "[NAME]"},
                                            {"delete", 1, 1, "NAME"}};
    const Command* command = nullptr;
    for (const Command& c : kCommands) {
      if (d.command == c.name) command = &c;
    }
    if (command == nullptr) {
      error = d.command.empty() ? "dict needs a command: create, add, remove, list or delete"
                                : "unknown dict command \"" + d.command + "\" (create, add, remove, list or delete)";
      return false;
    }
    if (d.operands.size() < command->least || d.operands.size() > command->most) {
      error = std::string("dict ") + command->name + " takes " + command->operands;
      return false;
    }
    for (const std::string& operand : d.operands) {
      if (operand.empty() || !host::Utf8ToUtf16(operand)) {
        error = "dict " + d.command + ": \"" + operand + "\" must be UTF-8 text and not empty";
        return false;
      }
    }
    if (d.command == "add") {
      const std::string pos = PartOfSpeech(d.operands[3]);
      if (pos.empty()) {
        error = "unknown part of speech \"" + d.operands[3] + "\"";
        return false;
      }
      d.operands[3] = pos;
    }
    if ((!d.gender.empty() || !d.plural.empty()) && (d.command != "add" || d.operands[3] != "Noun")) {
      error = "--gender and --plural go with dict add of a noun";
      return false;
    }
    if (options.directCore || !options.dictionaries.empty() || !options.userDictionaries.empty() ||
        !options.format.empty() || options.output != "-" || options.markUnknown || options.alternatives ||
        !options.listUnknown.empty()) {
      error = "dict asks the engine server: only --direction applies";
      return false;
    }
    return true;
  }
  if (options.alternatives) {
    if (options.directCore || !options.dictionaries.empty() || !options.listUnknown.empty()) {
      error =
          "--alternatives asks the engine server: --direct-core, --trace, --dictionary and --list-unknown do not "
          "apply";
      return false;
    }
  }
  if (!options.browse && options.listUnknown == "-" && options.output == "-") {
    error = "--list-unknown - writes to standard output: name the translation's output with -o";
    return false;
  }
  if (options.browse) {
    BrowseOptions& b = options.browsing;
    if (b.what.empty()) {
      error = "browse needs one of --metadata, --exact, --prefix and --inflect";
      return false;
    }
    if (options.directCore || !options.dictionaries.empty() || !options.format.empty() || options.output != "-" ||
        options.markUnknown || !options.listUnknown.empty() || options.alternatives ||
        !options.userDictionaries.empty()) {
      error =
          "browse asks the engine server: --direct-core, --trace, --dictionary, --user-dictionary, --format, "
          "--mark-unknown, --list-unknown, --alternatives and -o do not apply";
      return false;
    }
    if (!b.pos.empty()) {
      const std::string found = PartOfSpeech(b.pos);
      if (found.empty()) {
        error = "unknown part of speech \"" + b.pos + "\"";
        return false;
      }
      b.pos = found;
    }
    if (b.what == "inflect" && b.pos != "Noun" && b.pos != "Verb" && b.pos != "Adjective") {
      error = "--inflect needs --pos noun, verb or adjective";
      return false;
    }
    if (b.what != "inflect" && (b.patternGiven || b.alterationGiven)) {
      error = "--pattern and --alteration go with --inflect";
      return false;
    }
    if (b.alterationGiven && !b.patternGiven) {
      error = "--alteration needs --pattern";
      return false;
    }
    if ((b.what == "metadata" || b.what == "inflect") &&
        (!b.dictionaries.empty() || (b.what == "metadata" && !b.pos.empty()))) {
      error = "--in and --pos go with --exact and --prefix";
      return false;
    }
    for (const std::string* text : {&b.text, &b.pattern, &b.alteration}) {
      if (!host::Utf8ToUtf16(*text)) {
        error = "\"" + *text + "\" is not UTF-8 text";
        return false;
      }
    }
    for (const std::string& name : b.dictionaries) {
      if (!host::Utf8ToUtf16(name)) {
        error = "the dictionary name \"" + name + "\" is not UTF-8 text";
        return false;
      }
    }
    if (b.dictionaries.empty()) b.dictionaries.push_back("System");
  }
  return true;
}

// The dictionary list the core takes: names ended by NUL, the list by an empty name.
std::string NameList(const std::vector<std::string>& names) {
  std::string list;
  for (const auto& n : names) list += n + '\0';
  return list + '\0';
}

std::string FormatOf(const Options& options) {
  if (!options.format.empty()) return options.format;
  std::string ext = std::filesystem::path(options.input).extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext == ".rtf") return "rtf";
  if (ext == ".htm" || ext == ".html" || ext == ".xhtml") return "html";
  return "text";
}

// The progress line: on a terminal, for a long input, overwritten in place.
bool g_showProgress = false;
int g_lastPercent = -1;

std::int32_t ShowProgress(std::int32_t percent) {
  if (g_showProgress && percent != g_lastPercent) {
    g_lastPercent = percent;
    std::fprintf(stderr, "\rengine-host: %3d%% translated", static_cast<int>(percent));
    std::fflush(stderr);
  }
  return 0;
}

void EndProgress() {
  if (g_showProgress && g_lastPercent >= 0) std::fprintf(stderr, "\r%*s\r", 30, "");
}

std::string HexResult(platform::HRESULT hr) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(hr));
  return text;
}

// The file a translation writes: beside the output, so that it can be
// renamed into place, or in the scratch folder for standard output and for
// a translation that is only read (the marked one behind --list-unknown).
std::string FinishedFile(const Options& options, bool forOutput, const std::string& tag, host::ScratchFiles& scratch,
                         std::string& error) {
  return !forOutput || options.output == "-" ? scratch.Create(tag, error) : scratch.CreateBeside(options.output, error);
}

// An engine server's failure in words, its code after them.
std::string DescribeEngineResult(const char* engine, platform::HRESULT hr) {
  std::string what;
  switch (static_cast<std::uint32_t>(hr)) {
    case static_cast<std::uint32_t>(platform::E_ACCESSDENIED):
      what = platform::LocalServerFolderProblem();
      if (what.empty()) what = "access denied";
      break;
    case static_cast<std::uint32_t>(platform::CO_E_SERVER_EXEC_FAILURE):
      what = std::string(engine) + " could not be started (is its registered program there and runnable?)";
      break;
    case static_cast<std::uint32_t>(platform::RPC_E_SERVERCALL_RETRYLATER):
      what = std::string(engine) + " is busy with too many calls; try again";
      break;
    case static_cast<std::uint32_t>(platform::RPC_E_TIMEOUT):
      what = std::string(engine) + " gave up waiting for this program";
      break;
    case static_cast<std::uint32_t>(platform::E_OUTOFMEMORY): what = "out of memory"; break;
    case 0x80030070u:  // the dictionary editor's full disk
      what = "the disk is full";
      break;
    case 0x80030005u:  // the dictionary editor's refused access
      what = "no write access to the dictionary";
      break;
    case 0x8003001Du: what = "the dictionary could not be written"; break;
    case static_cast<std::uint32_t>(platform::E_INVALIDARG): what = "an argument was refused"; break;
    case static_cast<std::uint32_t>(zr::kUserDictionariesNotSupported):
      what =
          "this installation keeps no user dictionaries (its registry setting \"SupportsUserDictionaries\" "
          "or \"SupportsCreatingUserDictionaries\" is 0)";
      break;
    default: what = "error"; break;
  }
  return what + " (" + HexResult(hr) + ")";
}

// One block through the core in this process: its translation replaces
// translation. The core's status.
std::uint32_t TranslateBlock(const host::CoreLibrary& core, const std::u16string& block, std::u16string& translation) {
  platform::HGLOBAL input = platform::GlobalAlloc(platform::GMEM_MOVEABLE, 2 * block.size() + 2);
  if (input == nullptr) return ZR_STATUS_FACILITY | StatusNoMemory;
  auto* units = static_cast<char16_t*>(platform::GlobalLock(input));
  std::copy(block.begin(), block.end(), units);
  units[block.size()] = 0;
  platform::GlobalUnlock(input);
  platform::HGLOBAL output = nullptr;
  const std::uint32_t status = core.TranslateMem()(ZrFormatUnicodeText, input, &output);
  platform::GlobalFree(input);
  translation.clear();
  if (output != nullptr) {
    // The text ends at its NUL, and never past the block.
    const std::size_t size = platform::GlobalSize(output) / 2;
    const auto* text = static_cast<const char16_t*>(platform::GlobalLock(output));
    if (text != nullptr) {
      std::size_t length = 0;
      while (length < size && text[length] != 0) ++length;
      translation.assign(text, length);
      platform::GlobalUnlock(output);
    }
    platform::GlobalFree(output);
  }
  return status;
}

// Text, on either route, in blocks: through the engine server of the
// direction, or with the core in this process (--direct-core, or
// dictionaries of the caller's choice). The input is converted to UTF-16
// first (a bad byte fails before anything is translated), then handed out
// block by block; each block's translation is written out as UTF-8 as soon
// as it comes, so memory stays bounded whatever the input's size.
int TranslateText(const Options& options, const std::string& input, const std::string& folder, bool direct,
                  host::ScratchFiles& scratch, bool mark, bool forOutput, std::string& finished) {
  std::string error;
  // The core and the engine would take a NUL (or the old end-of-file mark
  // 0x1A) for the end of the text: with more text after it, the input is
  // refused, as the core refuses such a file.
  if (!host::EndsOnlyAtItsEnd(input, error)) {
    if (!error.empty()) return Fail(error, kExitFiles);
    return Fail("the translation of " + options.input + " failed: " + host::DescribeStatus(StatusEndCharacterInside),
                kExitTranslation);
  }
  const std::string input16 = scratch.Create("in16", error);
  if (input16.empty() || !host::Utf8FileToUtf16(input, input16, error)) return Fail(error, kExitFiles);
  host::BlockReader reader;
  if (!reader.Open(input16, error)) return Fail(error, kExitFiles);
  g_lastPercent = -1;
  const std::string out = FinishedFile(options, forOutput, "out8", scratch, error);
  if (out.empty()) return Fail(error, kExitFiles);
  host::Utf8BlockWriter writer;
  if (!writer.Open(out, error)) return Fail(error, kExitFiles);

  g_showProgress = isatty(STDERR_FILENO) == 1 && 2 * reader.Total() >= kProgressFrom;
  std::string readError;
  std::string writeError;
  // The core writes no blanks after a text's last word: those that ended a
  // block cut inside a paragraph go back after its translation, or the last
  // word of one block would run into the first of the next.
  std::deque<std::u16string> trailingBlanks;
  auto next = [&](std::u16string& block) {
    if (!reader.Next(block, readError)) return false;
    const std::size_t kept = block.find_last_not_of(u" \t");
    const bool last = reader.Consumed() >= reader.Total();
    trailingBlanks.push_back(kept == std::u16string::npos || last ? std::u16string() : block.substr(kept + 1));
    return true;
  };
  auto translated = [&](const std::u16string& translation) {
    std::u16string text = translation;
    if (!trailingBlanks.empty()) {
      const std::u16string blanks = std::move(trailingBlanks.front());
      trailingBlanks.pop_front();
      const char16_t last = text.empty() ? u'\n' : text.back();
      if (last != u' ' && last != u'\t' && last != u'\n' && last != u'\r') text += blanks;
    }
    if (!writer.Write(text, writeError)) return false;
    const std::int64_t total = std::max<std::int64_t>(reader.Total(), 1);
    ShowProgress(static_cast<std::int32_t>(std::min<std::int64_t>(100, 100 * reader.Consumed() / total)));
    return true;
  };

  if (direct) {
    // The core reads the setting when it is loaded.
    if (options.trace) setenv("ZR_TRACE", "1", 1);
    host::CoreLibrary core(folder);
    if (!core.Loaded()) return Fail(core.Error(), kExitTranslation);
    const std::string names = NameList(options.dictionaries);
    std::uint32_t status =
        core.InitContext()(options.direction, names.c_str(), 0, 0, 0, mark ? ZrOptionMarkUnknown : 0, nullptr, 0);
    if (status != 0)
      return Fail("cannot open the translation context: " + host::DescribeStatus(status), kExitTranslation);
    std::u16string block;
    while (status == 0 && next(block)) {
      status = TranslateBlock(core, host::NormalizeText(block), block);
      if (status == 0 && !translated(block)) break;
    }
    core.CloseContext()();
    EndProgress();
    if (status != 0)
      return Fail("the translation of " + options.input + " failed: " + host::DescribeStatus(status), kExitTranslation);
  } else {
    platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED);
    const host::EngineBlocks blocks{[&](std::u16string& block) {
                                      if (!next(block)) return false;
                                      block = host::NormalizeText(block);
                                      return true;
                                    },
                                    translated};
    host::EngineRequest request;
    request.markUnknown = mark;
    request.userDictionaries = options.userDictionaries;
    const host::EngineTranslation outcome = host::TranslateThroughEngine(options.direction, blocks, request);
    platform::CoUninitialize();
    EndProgress();
    const char* engine = options.direction == 0 ? "EnNlEngine" : "NlEnEngine";
    if (outcome.result == platform::REGDB_E_CLASSNOTREG) {
      return Fail(std::string(engine) + " is not registered (run it once with /RegServer)", kExitTranslation);
    }
    if (outcome.result == platform::RPC_E_DISCONNECTED) {
      return Fail(std::string("the connection to ") + engine + " was lost", kExitTranslation);
    }
    if (platform::FAILED(outcome.result)) {
      return Fail(std::string("cannot use ") + engine + ": " + DescribeEngineResult(engine, outcome.result),
                  kExitTranslation);
    }
    if (!outcome.errors.empty()) std::cerr << "engine-host: " << host::Utf16ToUtf8(outcome.errors) << "\n";
    if (!writeError.empty()) return Fail(writeError, kExitFiles);
    if (!readError.empty()) return Fail(readError, kExitFiles);
    if (!outcome.completed) return Fail("the translation failed", kExitTranslation);
  }
  if (!writeError.empty()) return Fail(writeError, kExitFiles);
  if (!readError.empty()) return Fail(readError, kExitFiles);
  if (!writer.Close(error)) return Fail(error, kExitFiles);
  finished = out;
  return 0;
}

// RTF and HTML through the core in this process, in pieces (file mode).
int TranslateWithCore(const Options& options, const std::string& input, const std::string& format,
                      const std::string& folder, host::ScratchFiles& scratch, bool mark, bool forOutput,
                      std::string& finished) {
  std::string error;
  const std::string& coreInput = input;

  // The core writes a scratch file beside the output (or in the scratch
  // folder for standard output); the output appears only when all of it was
  // written and closed.
  const std::string coreOutput = FinishedFile(options, forOutput, "out", scratch, error);
  if (coreOutput.empty()) return Fail(error, kExitFiles);

  // The core reads the setting when it is loaded.
  if (options.trace) setenv("ZR_TRACE", "1", 1);
  host::CoreLibrary core(folder);
  if (!core.Loaded()) return Fail(core.Error(), kExitTranslation);

  struct stat info {};
  g_showProgress = isatty(STDERR_FILENO) == 1 && stat(coreInput.c_str(), &info) == 0 && info.st_size >= kProgressFrom;
  g_lastPercent = -1;
  const std::string names = NameList(options.dictionaries);
  std::uint32_t status = core.InitContext()(options.direction, names.c_str(), 0, 0, 0, mark ? ZrOptionMarkUnknown : 0,
                                            g_showProgress ? ShowProgress : nullptr, 0);
  if (status != 0)
    return Fail("cannot open the translation context: " + host::DescribeStatus(status), kExitTranslation);

  const std::uint32_t coreFormat =
      platform::RegisterClipboardFormat(format == "rtf" ? "Rich Text Format" : "HTML Format");
  status = core.TranslateFile()(coreFormat, coreInput.c_str(), coreOutput.c_str());
  core.CloseContext()();
  EndProgress();
  if (status != 0) {
    // The core could not write its output (a full disk): an output error.
    const std::uint32_t code = status & 0xFFFF;
    const int exit = code == StatusIOError || code == StatusOutputNotCreated ? kExitFiles : kExitTranslation;
    return Fail("the translation of " + options.input + " failed: " + host::DescribeStatus(status), exit);
  }

  finished = coreOutput;
  return 0;
}

// Reads the marked words out of a finished translation and writes their list.
int WriteUnknownList(const Options& options, const std::string& marked, const std::string& format,
                     host::ScratchFiles& scratch) {
  std::string error;
  std::string output;
  {
    std::FILE* f = std::fopen(marked.c_str(), "rb");
    if (f == nullptr) return Fail("cannot read " + marked, kExitFiles);
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) output.append(buffer, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return Fail("cannot read " + marked, kExitFiles);
  }
  const std::string list = host::UnknownWordList(host::MarkedWords(host::VisibleText(output, format)));
  const std::string file =
      options.listUnknown == "-" ? scratch.Create("list", error) : scratch.CreateBeside(options.listUnknown, error);
  if (file.empty()) return Fail(error, kExitFiles);
  std::FILE* f = std::fopen(file.c_str(), "wb");
  const bool written = f != nullptr && std::fwrite(list.data(), 1, list.size(), f) == list.size();
  const bool closed = f != nullptr && std::fclose(f) == 0;
  if (!written || !closed) return Fail("cannot write " + file, kExitFiles);
  if (!host::Deliver(file, options.listUnknown, error)) return Fail(error, kExitFiles);
  return 0;
}

// --- browse ------------------------------------------------------------------

std::string Utf8(const std::u16string& text) { return host::Utf16ToUtf8(text); }
// Arguments were checked to be UTF-8 when they were read.
std::u16string Utf16(const std::string& text) { return host::Utf8ToUtf16(text).value_or(std::u16string()); }

int EngineFailure(const Options& options, platform::HRESULT hr, const std::string& what) {
  const char* engine = options.direction == 0 ? "EnNlEngine" : "NlEnEngine";
  if (hr == platform::REGDB_E_CLASSNOTREG) {
    return Fail(std::string(engine) + " is not registered (run it once with /RegServer)", kExitTranslation);
  }
  if (hr == platform::RPC_E_DISCONNECTED)
    return Fail(std::string("the connection to ") + engine + " was lost", kExitTranslation);
  return Fail(what + " failed: " + DescribeEngineResult(engine, hr), kExitTranslation);
}

// One entry found, on one line: "source -> translation (POS, dictionary)".
std::string EntryLine(const std::u16string& entry) {
  std::string line =
      Utf8(host::ElementText(entry, u"Source")) + " -> " + Utf8(host::ElementText(entry, u"Translation"));
  std::string about = Utf8(host::ElementText(entry, u"POS"));
  const std::string dictionary = Utf8(host::ElementText(entry, u"Dictionary"));
  if (!dictionary.empty()) about += (about.empty() ? "" : ", ") + dictionary;
  if (!about.empty()) line += " (" + about + ")";
  // A line per entry, whatever its texts hold.
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return line;
}

int BrowseSearch(const Options& options, host::EngineDictionaries& engine) {
  const BrowseOptions& b = options.browsing;
  std::u16string params = u"<SearchParams><SearchWhere>S</SearchWhere><SearchType>";
  params += b.what == "exact" ? u"Exact" : u"Start";
  params += u"</SearchType><POS>" + (b.pos.empty() ? std::u16string(u"*") : Utf16(b.pos)) + u"</POS><Text>" +
            host::Escape(Utf16(b.text)) + u"</Text><Dictionary>";
  for (const std::string& name : b.dictionaries) params += u"<D>" + host::Escape(Utf16(name)) + u"</D>";
  params += u"</Dictionary></SearchParams>";
  // A dictionary the engine does not know would be searched as an empty
  // one: it is named as missing instead.
  if (!b.dictionaries.empty()) {
    // The user folder itself and the folder of each name with one.
    std::vector<std::u16string> folders{u" "};
    for (const std::string& name : b.dictionaries) {
      const std::size_t slash = name.find_last_of("\\/");
      if (slash != std::string::npos) folders.push_back(Utf16(name.substr(0, slash)));
    }
    std::u16string info;
    const platform::HRESULT known = engine.Info(folders, info);
    if (platform::FAILED(known)) return EngineFailure(options, known, "the dictionary list");
    const std::vector<std::u16string> names = host::ElementTexts(info, u"Name");
    for (const std::string& name : b.dictionaries) {
      std::u16string listed = Utf16(name);
      std::replace(listed.begin(), listed.end(), u'/', u'\\');
      if (std::find(names.begin(), names.end(), listed) == names.end()) {
        return Fail("there is no dictionary named \"" + name + "\"", kExitTranslation);
      }
    }
  }
  bool completed = false;
  const platform::HRESULT hr = engine.Browse(
      params,
      [](const std::u16string& entry) {
        const std::string line = EntryLine(entry) + "\n";
        std::fwrite(line.data(), 1, line.size(), stdout);
      },
      completed);
  std::fflush(stdout);
  if (platform::FAILED(hr)) return EngineFailure(options, hr, "the search");
  if (!completed) return Fail("the search failed (a search text of at most 255 characters?)", kExitTranslation);
  return 0;
}

int BrowseInflect(const Options& options, host::EngineDictionaries& engine) {
  const BrowseOptions& b = options.browsing;
  const std::u16string word = u"<Source>" + host::Escape(Utf16(b.text)) + u"</Source><POS>" + Utf16(b.pos) + u"</POS>";
  std::string out;
  std::u16string answer;
  if (b.patternGiven) {
    std::u16string command = u"<Command>Inflect</Command>" + word + u"<Inflection_Pattern>" +
                             host::Escape(Utf16(b.pattern)) + u"</Inflection_Pattern>";
    if (b.alterationGiven) command += u"<Alteration>" + host::Escape(Utf16(b.alteration)) + u"</Alteration>";
    const platform::HRESULT hr = engine.Command(command, answer);
    if (platform::FAILED(hr)) return EngineFailure(options, hr, "the inflection");
    out += "forms: " + Utf8(host::ElementText(answer, u"Source_Inflections")) + "\n";
  } else {
    platform::HRESULT hr = engine.Command(u"<Command>GetInflectionPatterns</Command>" + word, answer);
    if (platform::FAILED(hr)) return EngineFailure(options, hr, "the inflection patterns");
    for (const std::u16string& pattern : host::ElementTexts(answer, u"Inflection_Pattern")) {
      out += "pattern: " + Utf8(pattern) + "\n";
    }
    // A verb's irregular forms come as "forms#reference"; "regular" ends the list.
    for (const std::u16string& special : host::ElementTexts(answer, u"SpecialInflections")) {
      const std::size_t hash = special.find(u'#');
      if (hash == std::u16string::npos) {
        out += "special: " + Utf8(special) + "\n";
      } else {
        out += "irregular: " + Utf8(special.substr(0, hash)) + " (" + Utf8(special.substr(hash + 1)) + ")\n";
      }
    }
    hr = engine.Command(u"<Command>GetAlterationPatterns</Command>" + word, answer);
    if (platform::FAILED(hr)) return EngineFailure(options, hr, "the alterations");
    for (const std::u16string& alteration : host::ElementTexts(answer, u"Alteration")) {
      out += "alteration: " + Utf8(alteration) + "\n";
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

int Browse(const Options& options) {
  platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED);
  int status = 0;
  {
    host::EngineDictionaries engine(options.direction);
    if (platform::FAILED(engine.Result())) {
      status = EngineFailure(options, engine.Result(), "starting the engine");
    } else if (options.browsing.what == "metadata") {
      std::u16string document;
      const platform::HRESULT hr = engine.MetaData(document);
      if (platform::FAILED(hr)) {
        status = EngineFailure(options, hr, "the metadata");
      } else {
        std::string text = host::ToLf(Utf8(document));
        if (!text.empty() && text.back() != '\n') text += '\n';
        std::fwrite(text.data(), 1, text.size(), stdout);
      }
    } else if (options.browsing.what == "inflect") {
      status = BrowseInflect(options, engine);
    } else {
      status = BrowseSearch(options, engine);
    }
  }
  platform::CoUninitialize();
  if (status == 0 && (std::fflush(stdout) != 0 || std::ferror(stdout)))
    return Fail("cannot write the answer", kExitFiles);
  return status;
}

// --- the input's language -------------------------------------------------------

// The words of a sample of UTF-8 text: runs of two or more letters (any byte
// of a multi-byte character counts as a letter).
int CountWords(std::string_view text) {
  int words = 0;
  std::size_t run = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const auto c = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
    if (std::isalpha(c) || c >= 0x80) {
      ++run;
    } else {
      if (run >= 2) ++words;
      run = 0;
    }
  }
  return words;
}

// How many words of the sample the direction's dictionaries do not know, or
// -1 when the core could not tell.
int UnknownWords(const host::CoreLibrary& core, std::uint8_t direction, const std::string& names,
                 const std::u16string& sample) {
  if (core.InitContext()(direction, names.c_str(), 0, 0, 0, ZrOptionMarkUnknown, nullptr, 0) != 0) return -1;
  std::u16string translation;
  const std::uint32_t status = TranslateBlock(core, sample, translation);
  core.CloseContext()();
  if (status != 0) return -1;
  int unknown = 0;
  for (const auto& [word, count] : host::MarkedWords(Utf8(translation))) unknown += count;
  return unknown;
}

// A warning on standard error when the input looks like the other language:
// most words of its first part unknown to the direction's general
// dictionary, and most of them known to the other direction's.
void WarnOfOtherLanguage(const Options& options, const std::string& input, const std::string& format,
                         const std::string& folder) {
  std::string head(16 * 1024, '\0');
  {
    std::FILE* f = std::fopen(input.c_str(), "rb");
    if (f == nullptr) return;
    head.resize(std::fread(head.data(), 1, head.size(), f));
    std::fclose(f);
  }
  std::string text = host::VisibleText(head, format);
  // Whole words only, and never half a character.
  if (text.size() > 2000) text.resize(2000);
  const std::size_t blank = text.find_last_of(" \t\r\n");
  if (blank != std::string::npos && head.size() == 16 * 1024) text.resize(blank);
  std::u16string sample = host::Utf8ToUtf16(text).value_or(u"");
  if (sample.empty()) return;
  sample = host::NormalizeText(host::ToCrLf(sample));
  const int words = CountWords(text);
  if (words < 3) return;
  host::CoreLibrary core(folder);
  if (!core.Loaded()) return;
  const std::string general = NameList({folder + "/DIC/gen_"});
  const int unknown = UnknownWords(core, options.direction, general, sample);
  if (unknown < 0 || 2 * unknown <= words) return;
  const std::uint8_t other = options.direction == 0 ? 1 : 0;
  const int unknownThere = UnknownWords(core, other, general, sample);
  if (unknownThere < 0 || 4 * unknownThere > words) return;
  const char* language = options.direction == 0 ? "Dutch" : "English";
  std::cerr << "engine-host: warning: the input looks like " << language << ": " << unknown << " of its first " << words
            << " words are unknown to " << DirectionName(options.direction) << " and "
            << std::max(0, words - unknownThere) << " known to " << DirectionName(other) << " (--direction "
            << DirectionName(other) << ")\n";
}

// --- alternatives --------------------------------------------------------------

// Each line of a text through the engine server with its word
// correspondences: the line's translation, then under it, for each translated
// word the engine offers more than one translation for, "  SOURCE: CHOSEN |
// OTHER | ..." in the engine's order. The engine translates a line again for
// each word it is asked about, so this is meant for sentences, not books.
int WriteAlternatives(const Options& options, const std::string& input, host::ScratchFiles& scratch,
                      std::string& finished) {
  std::string error;
  std::string text;
  {
    std::FILE* f = std::fopen(input.c_str(), "rb");
    if (f == nullptr) return Fail("cannot read " + options.input + ": " + std::strerror(errno), kExitFiles);
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return Fail("cannot read " + options.input, kExitFiles);
  }
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  std::size_t bad = 0;
  const auto wide = host::Utf8ToUtf16(text, &bad);
  if (!wide) return Fail(options.input + " is not UTF-8 text (byte " + std::to_string(bad) + ")", kExitFiles);
  if (wide->find_first_of(u"\u0000\u001A") != std::u16string::npos) {
    return Fail("the translation of " + options.input + " failed: " + host::DescribeStatus(StatusEndCharacterInside),
                kExitTranslation);
  }
  host::EngineRequest request;
  request.userDictionaries = options.userDictionaries;
  // The correspondences then cover the marked word ("*blorf").
  request.markUnknown = options.markUnknown;
  std::string out;
  platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED);
  platform::HRESULT failure = platform::S_OK;
  std::size_t from = 0;
  while (from < wide->size()) {
    std::size_t end = wide->find(u'\n', from);
    if (end == std::u16string::npos) end = wide->size();
    std::u16string line = wide->substr(from, end - from);
    from = end + 1;
    if (!line.empty() && line.back() == u'\r') line.pop_back();
    if (line.find_first_not_of(u" \t") == std::u16string::npos) {
      out += Utf8(line) + "\n";
      continue;
    }
    const host::EngineAlternatives answer =
        host::AlternativesThroughEngine(options.direction, host::NormalizeText(line), request);
    if (platform::FAILED(answer.result)) {
      failure = answer.result;
      break;
    }
    out += Utf8(answer.translation) + "\n";
    for (const host::WordAlternatives& word : answer.words) {
      if (word.alternatives.size() < 2) continue;
      std::string listed;
      for (const std::u16string& alternative : word.alternatives) {
        listed += (listed.empty() ? "" : " | ") + Utf8(alternative);
      }
      out += "  " + Utf8(word.source) + ": " + listed + "\n";
    }
  }
  platform::CoUninitialize();
  if (platform::FAILED(failure)) return EngineFailure(options, failure, "the translation");
  finished = FinishedFile(options, true, "alt", scratch, error);
  if (finished.empty()) return Fail(error, kExitFiles);
  std::FILE* f = std::fopen(finished.c_str(), "wb");
  const bool written = f != nullptr && std::fwrite(out.data(), 1, out.size(), f) == out.size();
  const bool closed = f != nullptr && std::fclose(f) == 0;
  if (!written || !closed) return Fail("cannot write " + finished, kExitFiles);
  return 0;
}

// --- dict --------------------------------------------------------------------

// A user dictionary's base name as the core takes it, in the form the engine
// hands it over: with backslash separators, so that the core's file layer finds
// the files in any letter case of A to Z, as it does for the engine.
std::string UserDictionaryBase(const std::string& folder, const std::string& name) {
  return platform::ToWindowsPath(folder + "/User Dictionaries/" + name + "_");
}

// The file of a user dictionary of the direction in the installation's
// folder, found as the engine finds it: a file whose name differs only in
// letter case (made as "NAME_eh.dic" by an earlier version) is the same
// dictionary, an exact match first.
std::string UserDictionaryFile(const std::string& folder, std::uint8_t direction, const std::string& name) {
  return platform::ToNativePath(UserDictionaryBase(folder, name) + (direction == 0 ? "EH.dic" : "HE.dic"));
}

// A user dictionary's name names a file directly in the user folder: no
// folder separator of either kind, not "." or "..".
bool PlainDictionaryName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

// Whether the direction has a user dictionary of that name.
bool UserDictionaryExists(const std::string& folder, std::uint8_t direction, const std::string& name) {
  struct stat info {};
  return PlainDictionaryName(name) && ::stat(UserDictionaryFile(folder, direction, name).c_str(), &info) == 0 &&
         S_ISREG(info.st_mode);
}

int NoSuchUserDictionary(const Options& options, const std::string& name) {
  return Fail("there is no " + DirectionName(options.direction) + " user dictionary named \"" + name +
                  "\" (engine-host" + (options.direction == 0 ? "" : " --direction nl-en") + " dict create " + name +
                  " makes one)",
              kExitTranslation);
}

// The entries of one user dictionary whose source is word (for an empty word
// every entry, whatever its first character: a prefix search for nothing
// rather than the engine's "All", which searches the letters a to z), as the
// engine streams them.
platform::HRESULT UserEntries(host::EngineDictionaries& engine, const std::string& name, const std::string& word,
                              std::vector<std::u16string>& entries, bool& completed) {
  const std::u16string params =
      u"<SearchParams><SearchWhere>S</SearchWhere><SearchType>" + std::u16string(word.empty() ? u"Start" : u"Exact") +
      u"</SearchType><POS>*</POS><Text>" + host::Escape(Utf16(word)) + u"</Text><Dictionary><D>" +
      host::Escape(Utf16(name)) + u"</D></Dictionary></SearchParams>";
  return engine.Browse(
      params, [&](const std::u16string& entry) { entries.push_back(entry); }, completed);
}

// A Dutch noun's gender and plural pattern: those of the general
// dictionary's entry for the word when it has one; otherwise a diminutive is
// "het" with "-s", any other noun "de" with "-en".
void DutchNounCodes(const std::string& word, std::u16string& gender, std::u16string& plural) {
  host::EngineDictionaries dutch(1);
  std::vector<std::u16string> entries;
  bool completed = false;
  if (platform::SUCCEEDED(dutch.Result())) {
    const std::u16string params =
        u"<SearchParams><SearchWhere>S</SearchWhere><SearchType>Exact</SearchType>"
        u"<POS>Noun</POS><Text>" +
        host::Escape(Utf16(word)) + u"</Text><Dictionary><D>System</D></Dictionary></SearchParams>";
    dutch.Browse(
        params, [&](const std::u16string& entry) { entries.push_back(entry); }, completed);
  }
  for (const std::u16string& entry : entries) {
    const std::u16string foundGender = host::ElementText(entry, u"Gender");
    if (foundGender.empty()) continue;
    if (gender.empty()) gender = foundGender;
    if (plural.empty()) plural = host::ElementText(entry, u"Inflection_Pattern");
    return;
  }
  const bool diminutive = word.size() > 2 && word.ends_with("je");
  if (gender.empty()) gender = diminutive ? u"Neuter" : u"Masculine";
  if (plural.empty()) plural = diminutive ? u"-s" : u"-en";
}

int DictCreate(const Options& options, host::EngineDictionaries& engine, const std::string& folder) {
  const std::string& name = options.dictionary.operands[0];
  if (!PlainDictionaryName(name)) return Fail("\"" + name + "\" cannot be a user dictionary's name", kExitUsage);
  if (UserDictionaryExists(folder, options.direction, name)) {
    return Fail("a " + DirectionName(options.direction) + " user dictionary named \"" + name + "\" exists already",
                kExitTranslation);
  }
  const platform::HRESULT hr = engine.CreateUserDictionary(Utf16(name));
  if (platform::FAILED(hr)) return EngineFailure(options, hr, "creating the user dictionary");
  // The engine reports success only when the editor made the files.
  if (!UserDictionaryExists(folder, options.direction, name)) {
    return Fail("the engine made no user dictionary \"" + name + "\"", kExitTranslation);
  }
  return 0;
}

int DictAdd(const Options& options, host::EngineDictionaries& engine, const std::string& folder) {
  const DictOptions& d = options.dictionary;
  const std::string& name = d.operands[0];
  if (!UserDictionaryExists(folder, options.direction, name)) return NoSuchUserDictionary(options, name);
  std::u16string entry = u"<Dictionary>" + host::Escape(Utf16(name)) + u"</Dictionary><Source>" +
                         host::Escape(Utf16(d.operands[1])) + u"</Source><Translation>" +
                         host::Escape(Utf16(d.operands[2])) + u"</Translation><POS>" + Utf16(d.operands[3]) + u"</POS>";
  if (d.operands[3] == "Noun") {
    // The Dutch word carries the gender and plural: the translation of an
    // English word, the source of a Dutch one.
    std::u16string gender = Utf16(d.gender);
    std::u16string plural = Utf16(d.plural);
    DutchNounCodes(options.direction == 0 ? d.operands[2] : d.operands[1], gender, plural);
    entry += u"<Gender>" + host::Escape(gender) + u"</Gender><Inflection_Pattern>" + host::Escape(plural) +
             u"</Inflection_Pattern>";
  }
  const platform::HRESULT hr = engine.UpdateEntry(u"", entry);
  if (platform::FAILED(hr)) return EngineFailure(options, hr, "adding the entry");
  return 0;
}

int DictRemove(const Options& options, host::EngineDictionaries& engine, const std::string& folder) {
  const DictOptions& d = options.dictionary;
  const std::string& name = d.operands[0];
  if (!UserDictionaryExists(folder, options.direction, name)) return NoSuchUserDictionary(options, name);
  std::vector<std::u16string> entries;
  bool completed = false;
  platform::HRESULT hr = UserEntries(engine, name, d.operands[1], entries, completed);
  if (platform::FAILED(hr)) return EngineFailure(options, hr, "the search");
  if (!completed) return Fail("the search failed (a word of at most 255 characters?)", kExitTranslation);
  std::size_t removed = 0;
  for (const std::u16string& entry : entries) {
    if (d.operands.size() == 3 && host::ElementText(entry, u"Translation") != Utf16(d.operands[2])) continue;
    // The entry goes as the engine described it, as a host's editor sends it back.
    hr = engine.UpdateEntry(entry, u"");
    if (platform::FAILED(hr)) return EngineFailure(options, hr, "removing the entry");
    ++removed;
  }
  if (removed == 0) {
    return Fail("\"" + name + "\" holds no entry \"" + d.operands[1] +
                    (d.operands.size() == 3 ? " -> " + d.operands[2] : std::string()) + "\"",
                kExitTranslation);
  }
  return 0;
}

int DictList(const Options& options, host::EngineDictionaries& engine, const std::string& folder) {
  std::string out;
  if (options.dictionary.operands.empty()) {
    std::u16string info;
    const platform::HRESULT hr = engine.Info({u" "}, info);
    if (platform::FAILED(hr)) return EngineFailure(options, hr, "the dictionary list");
    for (const std::u16string& item : host::ElementTexts(info, u"DI")) {
      const std::string name = Utf8(host::ElementText(item, u"Name"));
      if (!UserDictionaryExists(folder, options.direction, name)) continue;
      out += name + "\t" + Utf8(host::ElementText(item, u"Size")) + "\n";
    }
  } else {
    const std::string& name = options.dictionary.operands[0];
    if (!UserDictionaryExists(folder, options.direction, name)) return NoSuchUserDictionary(options, name);
    std::vector<std::u16string> entries;
    bool completed = false;
    const platform::HRESULT hr = UserEntries(engine, name, "", entries, completed);
    if (platform::FAILED(hr)) return EngineFailure(options, hr, "the search");
    for (const std::u16string& entry : entries) {
      std::string line =
          Utf8(host::ElementText(entry, u"Source")) + " -> " + Utf8(host::ElementText(entry, u"Translation"));
      const std::string pos = Utf8(host::ElementText(entry, u"POS"));
      if (!pos.empty()) line += " (" + pos + ")";
      for (char& c : line) {
        if (c == '\n' || c == '\r') c = ' ';
      }
      out += line + "\n";
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

int DictDelete(const Options& options, host::EngineDictionaries& engine, const std::string& folder) {
  const std::string& name = options.dictionary.operands[0];
  if (!UserDictionaryExists(folder, options.direction, name)) return NoSuchUserDictionary(options, name);
  const platform::HRESULT hr = engine.DeleteUserDictionary(Utf16(name));
  if (platform::FAILED(hr)) return EngineFailure(options, hr, "deleting the user dictionary");
  if (UserDictionaryExists(folder, options.direction, name)) {
    return Fail("the engine left the user dictionary \"" + name + "\" in place", kExitTranslation);
  }
  return 0;
}

int Dict(const Options& options) {
  const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
  platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED);
  int status = 0;
  {
    host::EngineDictionaries engine(options.direction);
    const std::string& command = options.dictionary.command;
    if (platform::FAILED(engine.Result())) {
      status = EngineFailure(options, engine.Result(), "starting the engine");
    } else if (command == "create") {
      status = DictCreate(options, engine, folder);
    } else if (command == "add") {
      status = DictAdd(options, engine, folder);
    } else if (command == "remove") {
      status = DictRemove(options, engine, folder);
    } else if (command == "list") {
      status = DictList(options, engine, folder);
    } else {
      status = DictDelete(options, engine, folder);
    }
  }
  platform::CoUninitialize();
  if (status == 0 && (std::fflush(stdout) != 0 || std::ferror(stdout)))
    return Fail("cannot write the answer", kExitFiles);
  return status;
}

// Whether the file starts as every RTF document does, with "{\rtf".
bool StartsAsRtf(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  char head[5] = {};
  const std::size_t n = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  return n == sizeof head && std::string_view(head, sizeof head) == "{\\rtf";
}

}  // namespace

int main(int argc, char** argv) {
  platform::UseTranslationHeap();
  Options options;
  std::string error;
  if (!ParseOptions(argc, argv, options, error)) {
    std::cerr << "engine-host: " << error << "\n" << kShortUsage;
    return kExitUsage;
  }
  if (options.browse) return Browse(options);
  if (options.dict) return Dict(options);

  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  const std::string folder = self.parent_path().string();
  const bool ownDictionaries = !options.dictionaries.empty();
  if (options.dictionaries.empty()) options.dictionaries.push_back(folder + "/DIC/gen_");
  // User dictionaries come first, on the core's route as the engine puts them.
  for (auto name = options.userDictionaries.rbegin(); name != options.userDictionaries.rend(); ++name) {
    if (!UserDictionaryExists(folder, options.direction, *name)) return NoSuchUserDictionary(options, *name);
    options.dictionaries.insert(options.dictionaries.begin(), UserDictionaryBase(folder, *name));
  }
  if (options.dictionaries.size() > 8) return Fail("at most 8 dictionaries can be used", kExitUsage);
  const std::string format = FormatOf(options);

  // The input as a file the core can read: a named file is read in place,
  // standard input is copied to a scratch file first.
  host::ScratchFiles scratch;
  std::string input = options.input;
  if (input == "-") {
    input = scratch.Create("in", error);
    if (input.empty() || !host::CopyToFile(STDIN_FILENO, "standard input", input, error)) {
      return Fail(error, kExitFiles);
    }
  } else if (!host::CheckReadable(input, error)) {
    return Fail(error, kExitFiles);
  }
  if (options.output != "-" && !host::CheckWritable(options.output, error)) return Fail(error, kExitFiles);
  // A document named .rtf that is something else (a word processor's zip
  // file, plain text) would come back as a few bytes of nothing.
  if (format == "rtf" && !StartsAsRtf(input)) {
    return Fail(options.input + " is not RTF: it does not start with {\\rtf", kExitFiles);
  }
  if (!options.listUnknown.empty() && options.listUnknown != "-" && !host::CheckWritable(options.listUnknown, error)) {
    return Fail(error, kExitFiles);
  }

  // Another language's input comes back mostly as it was: the user hears why.
  if (!ownDictionaries && !options.trace) WarnOfOtherLanguage(options, input, format, folder);

  if (options.alternatives) {
    if (format != "text") return Fail("--alternatives takes text, not " + format, kExitUsage);
    std::string finished;
    if (const int status = WriteAlternatives(options, input, scratch, finished); status != 0) return status;
    if (!host::Deliver(finished, options.output, error)) return Fail(error, kExitFiles);
    return 0;
  }

  // Text goes in blocks, on either route; RTF and HTML through the core's
  // file mode.
  const bool direct = options.directCore || ownDictionaries;
  auto translate = [&](bool mark, bool forOutput, std::string& finished) {
    return format == "text" ? TranslateText(options, input, folder, direct, scratch, mark, forOutput, finished)
                            : TranslateWithCore(options, input, format, folder, scratch, mark, forOutput, finished);
  };
  std::string finished;
  if (const int status = translate(options.markUnknown, true, finished); status != 0) return status;
  if (!options.listUnknown.empty()) {
    // The list is read from a marked translation; an output asked for
    // without marks takes a second one.
    std::string marked = finished;
    if (!options.markUnknown) {
      if (const int status = translate(true, false, marked); status != 0) return status;
    }
    if (const int status = WriteUnknownList(options, marked, format, scratch); status != 0) return status;
  }
  if (!host::Deliver(finished, options.output, error)) return Fail(error, kExitFiles);
  return 0;
}
