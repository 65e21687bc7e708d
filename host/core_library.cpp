#include "host/core_library.h"

#include <dlfcn.h>

#include <cstdio>

namespace host {

CoreLibrary::CoreLibrary(const std::string& folder) {
  const std::string path = folder + "/libzeroruv.so";
  // The library stays loaded when this handle closes: the language check
  // and the translation after it (and a second, marked translation) load it
  // in turn, and loading it afresh each time maps, relocates and initialises
  // its data again, which on a virtual machine costs more than translating
  // a page of text. A context closed through CloseContext leaves nothing a
  // later InitContext reads.
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (handle_ == nullptr) {
    const char* why = dlerror();
    error_ = why ? why : ("cannot load " + path);
    return;
  }
  auto lookup = [&](const char* name) {
    void* p = dlsym(handle_, name);
    if (p == nullptr && error_.empty()) error_ = std::string("the core library has no entry point ") + name;
    return p;
  };
  auto* init = reinterpret_cast<ZrInitContextFn>(lookup("InitContext"));
  close_ = reinterpret_cast<ZrCloseContextFn>(lookup("CloseContext"));
  mem_ = reinterpret_cast<ZrTranslateMemFn>(lookup("TranslateMem"));
  file_ = reinterpret_cast<ZrTranslateFileFn>(lookup("TranslateFile"));
  if (error_.empty()) init_ = init;
}

CoreLibrary::~CoreLibrary() {
  if (handle_ != nullptr) dlclose(handle_);
}

std::string DescribeStatus(std::uint32_t status) {
  const std::uint32_t code = status & 0xFFFF;
  const unsigned k = code & 0xF;
  auto nth = [&](const char* what) {
    return std::string(what) + " of dictionary " + std::to_string(k + 1) + " in the list";
  };
  switch (code & 0xFFF0) {
    case StatusDictionaryAccessDenied: return nth("access was denied to the data file");
    case StatusIndexOpenFailed: return nth("cannot open or read the index file (.NDI)");
    case StatusDictionaryOpenFailed: return nth("cannot open or read the data file (.dic)");
    case StatusIndexLocked: return nth("cannot lock the index file");
    default: break;
  }
  switch (code) {
    case StatusOk: return "success";
    case StatusUserDictionaryMissing: return "the user dictionary is missing";
    case StatusNoDictionary: return "no dictionary was given";
    case StatusInputUnreadable: return "cannot open or read the input (a character set that cannot be read?)";
    case StatusOutputNotCreated: return "cannot create the output file";
    case StatusNoMemory: return "not enough memory for the input or the translation";
    case StatusSetupCode4: return "the document format could not be set up";
    case StatusClipboardUnavailable: return "the clipboard cannot be opened";
    case StatusFormatNotOnClipboard: return "the clipboard holds no text of this format";
    case StatusUserDictionaryError: return "the user dictionary's index cannot be opened";
    case StatusNoContext: return "no translation context is open";
    case StatusBadFormat: return "this document format is not supported";
    case StatusInternalError: return "internal error in the translation core (a damaged data file?)";
    case StatusIOError: return "a read or write error occurred; nothing was written";
    case StatusEndCharacterInside:
      return "the document holds a NUL character (or, in text, a 0x1A end-of-file mark) before its end; nothing was written";
    default: {
      char buf[64];
      std::snprintf(buf, sizeof buf, "unknown status 0x%04X", code);
      return buf;
    }
  }
}

}  // namespace host
