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
#include <cerrno>
#include <cstdio>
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

namespace {

constexpr const char* kUsage =
    "usage: engine-host [--direction en-nl|nl-en] [--format text|rtf|html] [--direct-core]\n"
    "                   [--trace] [--dictionary BASE]... [--mark-unknown] [--list-unknown FILE]\n"
    "                   [-o OUTPUT] [INPUT]\n"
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
    "  --mark-unknown mark each word the dictionaries do not know with a \"*\" before it\n"
    "  --list-unknown write the words the dictionaries do not know to FILE, one a line\n"
    "                 with its count (\"COUNT<TAB>WORD\", the most frequent first);\n"
    "                 \"-\" writes it to standard output (then -o must name the output)\n"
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
    "Exit status: 0 done, 1 the answer could not be written, 2 a bad command line, 3 the engine failed.\n";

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

struct Options {
  bool browse = false;
  BrowseOptions browsing;
  std::uint8_t direction = 0;
  std::vector<std::string> dictionaries;
  std::string input = "-";
  std::string output = "-";
  std::string format;  // empty: from the input's name
  bool directCore = false;
  bool markUnknown = false;
  std::string listUnknown;  // empty: no list
  bool trace = false;
};

int Fail(const std::string& message, int code) {
  std::cerr << "engine-host: " << message << "\n";
  return code;
}

bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
  bool input_seen = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return false;
      }
      into = argv[++i];
      return true;
    };
    if (arg == "--direction") {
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
    } else if (arg == "--format") {
      if (!value(options.format)) return false;
      if (options.format != "text" && options.format != "rtf" && options.format != "html") {
        error = "unknown format \"" + options.format + "\" (text, rtf or html)";
        return false;
      }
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
    } else if (options.browse && arg == "--pos") {
      if (!value(options.browsing.pos)) return false;
    } else if (options.browse && arg == "--pattern") {
      if (!value(options.browsing.pattern)) return false;
      options.browsing.patternGiven = true;
    } else if (options.browse && arg == "--alteration") {
      if (!value(options.browsing.alteration)) return false;
      options.browsing.alterationGiven = true;
    } else if (options.browse && arg == "--in") {
      std::string d;
      if (!value(d)) return false;
      if (d.empty()) {
        error = "a dictionary name cannot be empty";
        return false;
      }
      options.browsing.dictionaries.push_back(d);
    } else if (arg == "--direct-core") {
      options.directCore = true;
    } else if (arg == "--mark-unknown") {
      options.markUnknown = true;
    } else if (arg == "--list-unknown") {
      if (!value(options.listUnknown)) return false;
      if (options.listUnknown.empty()) {
        error = "the list's name cannot be empty";
        return false;
      }
    } else if (arg == "--trace") {
      // The trace is the core's own: it runs in this process.
      options.trace = true;
      options.directCore = true;
    } else if (arg == "-o") {
      if (!value(options.output)) return false;
      if (options.output.empty()) {
        error = "the output name cannot be empty";
        return false;
      }
    } else if (arg == "-h" || arg == "--help") {
      std::cout << kUsage;
      std::exit(0);
    } else if (arg.size() > 1 && arg[0] == '-') {
      error = "unknown option " + arg;
      return false;
    } else if (arg == "browse" && !input_seen && !options.browse) {
      options.browse = true;
    } else if (input_seen || options.browse) {
      error = options.browse ? "browse takes no input file" : "only one input file can be given";
      return false;
    } else {
      options.input = arg;
      input_seen = true;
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
        options.markUnknown || !options.listUnknown.empty()) {
      error = "browse asks the engine server: --direct-core, --trace, --dictionary, --format, --mark-unknown, "
              "--list-unknown and -o do not apply";
      return false;
    }
    if (!b.pos.empty()) {
      // The part-of-speech names of the dictionary fields, whatever case was typed.
      static constexpr const char* kParts[] = {"Noun",         "Verb",        "Adjective",   "Adverb", "Preposition",
                                               "Conjunction",  "Article",     "Interjection", "Participle", "Special"};
      std::string found;
      for (const char* part : kParts) {
        if (strcasecmp(part, b.pos.c_str()) == 0) found = part;
      }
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
    if ((b.what == "metadata" || b.what == "inflect") && (!b.dictionaries.empty() || (b.what == "metadata" && !b.pos.empty()))) {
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
    case static_cast<std::uint32_t>(platform::E_OUTOFMEMORY):
      what = "out of memory";
      break;
    case 0x80030070u:  // the dictionary editor's full disk
      what = "the disk is full";
      break;
    case 0x80030005u:  // the dictionary editor's refused access
      what = "no write access to the dictionary";
      break;
    case 0x8003001Du:
      what = "the dictionary could not be written";
      break;
    case static_cast<std::uint32_t>(platform::E_INVALIDARG):
      what = "an argument was refused";
      break;
    default:
      what = "error";
      break;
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
  auto next = [&](std::u16string& block) { return reader.Next(block, readError); };
  auto translated = [&](const std::u16string& text) {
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
    if (status != 0) return Fail("cannot open the translation context: " + host::DescribeStatus(status), kExitTranslation);
    std::u16string block;
    while (status == 0 && next(block)) {
      status = TranslateBlock(core, host::NormalizeText(block), block);
      if (status == 0 && !translated(block)) break;
    }
    core.CloseContext()();
    EndProgress();
    if (status != 0) return Fail("the translation of " + options.input + " failed: " + host::DescribeStatus(status), kExitTranslation);
  } else {
    platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED);
    const host::EngineBlocks blocks{[&](std::u16string& block) {
                                      if (!next(block)) return false;
                                      block = host::NormalizeText(block);
                                      return true;
                                    },
                                    translated};
    const host::EngineTranslation outcome = host::TranslateThroughEngine(options.direction, blocks, mark);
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
      return Fail(std::string("cannot use ") + engine + ": " + DescribeEngineResult(engine, outcome.result), kExitTranslation);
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
  if (status != 0) return Fail("cannot open the translation context: " + host::DescribeStatus(status), kExitTranslation);

  const std::uint32_t coreFormat = platform::RegisterClipboardFormat(format == "rtf" ? "Rich Text Format" : "HTML Format");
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
  const std::string file = options.listUnknown == "-" ? scratch.Create("list", error)
                                                       : scratch.CreateBeside(options.listUnknown, error);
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
  if (hr == platform::RPC_E_DISCONNECTED) return Fail(std::string("the connection to ") + engine + " was lost", kExitTranslation);
  return Fail(what + " failed: " + DescribeEngineResult(engine, hr), kExitTranslation);
}

// One entry found, on one line: "source -> translation (POS, dictionary)".
std::string EntryLine(const std::u16string& entry) {
  std::string line = Utf8(host::ElementText(entry, u"Source")) + " -> " + Utf8(host::ElementText(entry, u"Translation"));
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
  if (status == 0 && (std::fflush(stdout) != 0 || std::ferror(stdout))) return Fail("cannot write the answer", kExitFiles);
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
  Options options;
  std::string error;
  if (!ParseOptions(argc, argv, options, error)) return Fail(error + "\n" + kUsage, kExitUsage);
  if (options.browse) return Browse(options);

  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  const std::string folder = self.parent_path().string();
  const bool ownDictionaries = !options.dictionaries.empty();
  if (options.dictionaries.empty()) options.dictionaries.push_back(folder + "/DIC/gen_");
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
