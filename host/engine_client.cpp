/*
 * The host's side of the translation engines, reached as local servers through the platform's
 * object calls. For a translation it creates the engine of a direction, then passes Translate a
 * TextSource that pulls blocks from the host's EngineBlocks and a ResultSink that splits each
 * result document into translation and errors and pushes the translation back. The dictionary
 * calls wrap the browsing interface, each allocating its string arguments, calling and freeing
 * them. Alternatives come from a translation that carries word correspondences, followed by one
 * get_AlternateWords request per translated word. Every object starts with one reference, and its
 * creator releases it once the engine call has returned.
 */
#include "host/engine_client.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

#include "host/text_encoding.h"

#include "server/engine/host_interfaces.h"
#include "server/engine/interface_marshal.h"
#include "server/engine/translation_engine.h"

namespace host {

namespace {

using platform::BSTR;
using platform::HRESULT;

// The shared base of the objects the host hands the engine. The dispatch members report no type
// information and no names, so the engine can reach these objects only through their interface's
// own calls.
template <class I>
class HostObject : public I {
 public:
  // IUnknown, IDispatch and the interface's own id all return the same pointer and add a
  // reference. Any other id clears the out pointer and returns E_NOINTERFACE.
  HRESULT QueryInterface(const platform::IID& iid, void** object) override {
    if (object == nullptr) return platform::E_POINTER;
    if (iid == platform::IID_IUnknown || iid == platform::IID_IDispatch || iid == I::kIID) {
      *object = static_cast<I*>(this);
      AddRef();
      return platform::S_OK;
    }
    *object = nullptr;
    return platform::E_NOINTERFACE;
  }
  std::uint32_t AddRef() override { return ++references_; }
  // The last Release deletes the object. The destructor is protected, so Release is the only way
  // to destroy one.
  std::uint32_t Release() override {
    const std::uint32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT GetTypeInfoCount(std::uint32_t* count) override {
    if (count == nullptr) return platform::E_POINTER;
    *count = 0;
    return platform::S_OK;
  }
  HRESULT GetTypeInfo(std::uint32_t, platform::LCID, platform::ITypeInfo** info) override {
    if (info != nullptr) *info = nullptr;
    return platform::DISP_E_BADINDEX;
  }
  HRESULT GetIDsOfNames(const platform::IID&, char16_t**, std::uint32_t, platform::LCID, platform::DISPID*) override {
    return platform::DISP_E_UNKNOWNNAME;
  }
  HRESULT Invoke(platform::DISPID, const platform::IID&, platform::LCID, std::uint16_t, platform::DISPPARAMS*,
                 platform::VARIANT*, platform::EXCEPINFO*, std::uint32_t*) override {
    return platform::DISP_E_MEMBERNOTFOUND;
  }

 protected:
  virtual ~HostObject() = default;

 private:
  // The count starts at one, the creator's reference. It is atomic so that calls from several
  // threads keep it exact.
  std::atomic<std::uint32_t> references_{1};
};

// Hands out the host's blocks, then an empty block (the end).
class TextSource final : public HostObject<zr::ITranslationSource> {
 public:
  explicit TextSource(const EngineBlocks& blocks) : blocks_(blocks) {}
  // Once next has returned false, ended_ keeps it from being called again, and this call and every
  // later one yield an empty block, which marks the end. The mutex keeps the host's callback to
  // one call at a time.
  HRESULT Read(BSTR* block) override {
    if (block == nullptr) return platform::E_POINTER;
    std::lock_guard<std::mutex> lock(mutex_);
    std::u16string text;
    if (ended_ || !blocks_.next(text)) {
      ended_ = true;
      text.clear();
    }
    *block = platform::SysAllocStringLen(text.data(), static_cast<std::uint32_t>(text.size()));
    // A null block is reported as out of memory rather than being taken for the end.
    return *block != nullptr ? platform::S_OK : platform::E_OUTOFMEMORY;
  }

 private:
  std::mutex mutex_;
  // Held by reference, so the caller's EngineBlocks must outlive every Read.
  const EngineBlocks& blocks_;
  bool ended_ = false;
};

// The messages of failed blocks kept for the host, at most this many units.
constexpr std::size_t kErrorUnits = 16 * 1024;

// Collects the engine's results: each Write carries one result document, and Done carries the
// final success flag.
class ResultSink final : public HostObject<zr::ITranslationSink> {
 public:
  explicit ResultSink(const EngineBlocks& blocks) : blocks_(blocks) {}
  // Errors are joined with newlines up to kErrorUnits, and the last one is cut to fit. For
  // example, with 16380 units held, a 10-unit error adds "\n" (16381) and then substr(0, 3),
  // reaching 16384; later errors are dropped.
  HRESULT Write(BSTR text) override {
    std::lock_guard<std::mutex> lock(mutex_);
    std::u16string translation;
    std::u16string errors;
    ReadResultDocument(std::u16string(text == nullptr ? u"" : text, platform::SysStringLen(text)), translation, errors);
    if (!errors.empty() && errors_.size() < kErrorUnits) {
      if (!errors_.empty()) errors_ += u"\n";
      errors_ += errors.substr(0, kErrorUnits - errors_.size());
    }
    // A host callback that throws or returns false gives E_FAIL, which stops the translation, so
    // no exception crosses the interface.
    try {
      return blocks_.translated(translation) ? platform::S_OK : platform::E_FAIL;
    } catch (...) {
      return platform::E_FAIL;
    }
  }
  // If Done is never called, completed_ stays false.
  HRESULT Done(std::int32_t success) override {
    std::lock_guard<std::mutex> lock(mutex_);
    completed_ = success != 0;
    return platform::S_OK;
  }
  // Called after Translate has returned, to copy what the sink gathered into the outcome.
  void Take(EngineTranslation& into) {
    std::lock_guard<std::mutex> lock(mutex_);
    into.completed = completed_;
    into.errors = errors_;
  }

 private:
  std::mutex mutex_;
  const EngineBlocks& blocks_;
  bool completed_ = false;
  std::u16string errors_;
};

// Hands each entry found to the host's callback, unescaped.
class EntrySink final : public HostObject<zr::IDictionaryBrowsingSink> {
 public:
  // The callback is held by reference, so the caller's function must live until the engine's
  // Browse call returns.
  explicit EntrySink(const std::function<void(const std::u16string&)>& onEntry) : onEntry_(onEntry) {}
  HRESULT WriteEntry(BSTR entry) override {
    std::lock_guard<std::mutex> lock(mutex_);
    try {
      // Only the unescaped content of the entry document's first F element reaches the callback.
      // An entry without one gives an empty string.
      onEntry_(ElementText(std::u16string(entry == nullptr ? u"" : entry, platform::SysStringLen(entry)), u"F"));
    } catch (...) {
      return platform::E_FAIL;
    }
    return platform::S_OK;
  }
  HRESULT Done(std::int32_t success) override {
    std::lock_guard<std::mutex> lock(mutex_);
    completed_ = success != 0;
    return platform::S_OK;
  }
  bool Completed() {
    std::lock_guard<std::mutex> lock(mutex_);
    return completed_;
  }

 private:
  std::mutex mutex_;
  const std::function<void(const std::u16string&)>& onEntry_;
  bool completed_ = false;
};

BSTR NewString(std::u16string_view text) {
  return platform::SysAllocStringLen(text.data(), static_cast<std::uint32_t>(text.size()));
}

// Takes ownership of the engine's string and frees it. A null string gives an empty value.
std::u16string TakeString(BSTR text) {
  std::u16string value = text == nullptr ? u"" : std::u16string(text, platform::SysStringLen(text));
  platform::SysFreeString(text);
  return value;
}

// The content of the first element of that name, empty when there is none.
std::u16string Element(const std::u16string& document, std::u16string_view name) {
  // Matches the first opening tag, then the first closing tag after it, with no regard for
  // nesting. "<a>x</a>" with name a gives "x", and a missing closing tag gives empty.
  const std::u16string open = u"<" + std::u16string(name) + u">";
  const std::u16string close = u"</" + std::u16string(name) + u">";
  const std::size_t start = document.find(open);
  if (start == std::u16string::npos) return {};
  const std::size_t from = start + open.size();
  const std::size_t end = document.find(close, from);
  if (end == std::u16string::npos) return {};
  return document.substr(from, end - from);
}

// A decimal or hexadecimal character reference at i ("&#n;", "&#xh;", the
// engines' escape of a control character): its unit and length, or 0.
std::size_t CharacterReference(const std::u16string& text, std::size_t i, char16_t& unit) {
  // At most six digits are read, and a ';' must follow them. "&#x41;" gives unit 0x41 and length
  // 6. "&#1234567;" stops before its seventh digit, finds no ';' and returns 0. A value above
  // 0xFFFF also returns 0, leaving the text as it stands.
  if (text.compare(i, 2, u"&#") != 0) return 0;
  std::size_t j = i + 2;
  const bool hex = j < text.size() && (text[j] == u'x' || text[j] == u'X');
  if (hex) ++j;
  std::uint32_t value = 0;
  const std::size_t digits = j;
  for (; j < text.size() && j - digits < 6; ++j) {
    const char16_t c = text[j];
    int digit = -1;
    if (c >= u'0' && c <= u'9') digit = c - u'0';
    if (hex && c >= u'a' && c <= u'f') digit = c - u'a' + 10;
    if (hex && c >= u'A' && c <= u'F') digit = c - u'A' + 10;
    if (digit < 0) break;
    value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
  }
  if (j == digits || j >= text.size() || text[j] != u';' || value > 0xFFFF) return 0;
  unit = static_cast<char16_t>(value);
  return j + 1 - i;
}

std::u16string Unescape(const std::u16string& text) {
  // The named entities reversed here are exactly the five that Escape writes.
  static constexpr std::pair<std::u16string_view, char16_t> kEntities[] = {
      {u"&amp;", u'&'}, {u"&lt;", u'<'}, {u"&gt;", u'>'}, {u"&quot;", u'"'}, {u"&apos;", u'\''}};
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    char16_t unit = 0;
    // Character references are tried first, then the named entities. An '&' that matches neither
    // is copied as it is.
    if (const std::size_t length = text[i] == u'&' ? CharacterReference(text, i, unit) : 0; length != 0) {
      out += unit;
      i += length;
      continue;
    }
    if (text[i] == u'&') {
      for (const auto& [entity, c] : kEntities) {
        if (text.compare(i, entity.size(), entity) == 0) {
          out += c;
          i += entity.size();
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += text[i++];
  }
  return out;
}

}  // namespace

// Any direction other than 0 selects Dutch to English.
const platform::CLSID& EngineClassId(std::uint8_t direction) {
  return direction == 0 ? zr::kEnNlTranslationEngineClassId : zr::kNlEnTranslationEngineClassId;
}

// Appends rather than replaces, so the documents of successive blocks accumulate in text; a
// non-empty error is added on a new line.
void ReadResultDocument(const std::u16string& document, std::u16string& text, std::u16string& errors) {
  text += Unescape(Element(document, u"Translation"));
  const std::u16string error = Unescape(Element(document, u"Errors"));
  if (!error.empty()) {
    if (!errors.empty()) errors += u"\n";
    errors += error;
  }
}

std::u16string ElementText(const std::u16string& document, std::u16string_view name) {
  return Unescape(Element(document, name));
}

// Each search resumes after the previous closing tag, so the elements come in document order. An
// unclosed element ends the list.
std::vector<std::u16string> ElementTexts(const std::u16string& document, std::u16string_view name) {
  const std::u16string open = u"<" + std::u16string(name) + u">";
  const std::u16string close = u"</" + std::u16string(name) + u">";
  std::vector<std::u16string> values;
  for (std::size_t start = document.find(open); start != std::u16string::npos; start = document.find(open, start)) {
    const std::size_t from = start + open.size();
    const std::size_t end = document.find(close, from);
    if (end == std::u16string::npos) break;
    values.push_back(Unescape(document.substr(from, end - from)));
    start = end + close.size();
  }
  return values;
}

// Each of the five characters is replaced by the entity that Unescape turns back into it, so
// Unescape restores the original text.
std::u16string Escape(std::u16string_view text) {
  std::u16string out;
  for (const char16_t c : text) {
    switch (c) {
      case u'&': out += u"&amp;"; break;
      case u'<': out += u"&lt;"; break;
      case u'>': out += u"&gt;"; break;
      case u'"': out += u"&quot;"; break;
      case u'\'': out += u"&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

// The marshallers are registered before the engine is created. If creation fails, engine_ stays
// null and result_ keeps the failure, which every call below then returns.
EngineDictionaries::EngineDictionaries(std::uint8_t direction) {
  zr::RegisterEngineInterfaceMarshallers();
  result_ = platform::CoCreateInstance(EngineClassId(direction), nullptr, platform::CLSCTX_LOCAL_SERVER,
                                       zr::IID_IKVTDictionaryBrowsing, &engine_);
  if (platform::FAILED(result_)) engine_ = nullptr;
}

EngineDictionaries::~EngineDictionaries() {
  // Releases the single reference obtained from CoCreateInstance.
  if (engine_ != nullptr) static_cast<zr::IKVTDictionaryBrowsing*>(engine_)->Release();
}

platform::HRESULT EngineDictionaries::MetaData(std::u16string& document) {
  if (engine_ == nullptr) return result_;
  BSTR options = NewString(u"");
  BSTR answer = nullptr;
  const HRESULT hr = static_cast<zr::IKVTDictionaryBrowsing*>(engine_)->GetDictionaryMetaData(options, &answer);
  platform::SysFreeString(options);
  document = TakeString(answer);
  return hr;
}

platform::HRESULT EngineDictionaries::Browse(const std::u16string& searchParams,
                                             const std::function<void(const std::u16string&)>& onEntry,
                                             bool& completed) {
  // completed is cleared first, so it reads false whenever the engine does not exist.
  completed = false;
  if (engine_ == nullptr) return result_;
  // The engine calls WriteEntry during BrowseDictionaries. Done's flag is read after the call
  // returns, and then the sink's first reference is released.
  auto* sink = new EntrySink(onEntry);
  BSTR options = NewString(u"");
  BSTR params = NewString(searchParams);
  const HRESULT hr = static_cast<zr::IKVTDictionaryBrowsing*>(engine_)->BrowseDictionaries(options, params, sink);
  platform::SysFreeString(options);
  platform::SysFreeString(params);
  completed = sink->Completed();
  sink->Release();
  return hr;
}

platform::HRESULT EngineDictionaries::Info(const std::vector<std::u16string>& userFolders, std::u16string& document) {
  if (engine_ == nullptr) return result_;
  std::u16string folders;
  // One option per folder, numbered from 0 and escaped. The folders {"a", "b"} give UDFolders_0 =
  // a and UDFolders_1 = b.
  for (std::size_t i = 0; i < userFolders.size(); ++i) {
    const std::string number = std::to_string(i);
    folders += u"<t:Option Name=\"UDFolders_" + std::u16string(number.begin(), number.end()) + u"\">" +
               Escape(userFolders[i]) + u"</t:Option>";
  }
  BSTR options = NewString(folders);
  BSTR answer = nullptr;
  const HRESULT hr = static_cast<zr::IKVTDictionaryBrowsing*>(engine_)->GetDictionaryInfo(options, &answer);
  platform::SysFreeString(options);
  document = TakeString(answer);
  return hr;
}

platform::HRESULT EngineDictionaries::CreateUserDictionary(const std::u16string& name) {
  if (engine_ == nullptr) return result_;
  BSTR options = NewString(u"");
  BSTR text = NewString(name);
  const HRESULT hr = static_cast<zr::IKVTDictionaryBrowsing*>(engine_)->CreateUserDictionary(options, text);
  platform::SysFreeString(options);
  platform::SysFreeString(text);
  return hr;
}

platform::HRESULT EngineDictionaries::DeleteUserDictionary(const std::u16string& name) {
  if (engine_ == nullptr) return result_;
  BSTR options = NewString(u"");
  BSTR text = NewString(name);
  const HRESULT hr = static_cast<zr::IKVTDictionaryBrowsing*>(engine_)->DeleteUserDictionary(options, text);
  platform::SysFreeString(options);
  platform::SysFreeString(text);
  return hr;
}

platform::HRESULT EngineDictionaries::UpdateEntry(const std::u16string& oldEntry, const std::u16string& newEntry) {
  if (engine_ == nullptr) return result_;
  BSTR options = NewString(u"");
  BSTR before = NewString(oldEntry);
  BSTR after = NewString(newEntry);
  BSTR result = nullptr;
  const HRESULT hr = static_cast<zr::IKVTDictionaryBrowsing*>(engine_)->UpdateEntry(options, before, after, &result);
  platform::SysFreeString(options);
  platform::SysFreeString(before);
  platform::SysFreeString(after);
  // The engine's answer is not used; it is only freed.
  platform::SysFreeString(result);
  return hr;
}

platform::HRESULT EngineDictionaries::Command(const std::u16string& command, std::u16string& answer) {
  if (engine_ == nullptr) return result_;
  BSTR options = NewString(u"");
  BSTR text = NewString(command);
  BSTR result = nullptr;
  const HRESULT hr = static_cast<zr::IKVTDictionaryBrowsing*>(engine_)->ExecuteCommand(options, text, &result);
  platform::SysFreeString(options);
  platform::SysFreeString(text);
  // The answer is taken, and freed, whatever hr says.
  answer = TakeString(result);
  return hr;
}

std::u16string RequestOptions(const EngineRequest& request) {
  std::u16string options;
  // markUnknown with dictionaries {"A", "B"} gives MarkUnknownWords = 1, then UDs_0 = A and UDs_1
  // = B. A name that is not valid UTF-8 becomes an empty value.
  if (request.markUnknown) options += u"<t:Option Name=\"MarkUnknownWords\">1</t:Option>";
  for (std::size_t i = 0; i < request.userDictionaries.size(); ++i) {
    const std::string number = std::to_string(i);
    options += u"<t:Option Name=\"UDs_" + std::u16string(number.begin(), number.end()) + u"\">" +
               Escape(Utf8ToUtf16(request.userDictionaries[i]).value_or(u"")) + u"</t:Option>";
  }
  return options;
}

EngineTranslation TranslateThroughEngine(std::uint8_t direction, const EngineBlocks& blocks,
                                         const EngineRequest& request) {
  zr::RegisterEngineInterfaceMarshallers();
  EngineTranslation outcome;
  zr::IKVTTranslationEngine* engine = nullptr;
  outcome.result = platform::CoCreateInstance(EngineClassId(direction), nullptr, platform::CLSCTX_LOCAL_SERVER,
                                              zr::IID_IKVTTranslationEngine, reinterpret_cast<void**>(&engine));
  // When creation fails, completed stays false and errors stays empty.
  if (platform::FAILED(outcome.result)) return outcome;
  auto* source = new TextSource(blocks);
  auto* sink = new ResultSink(blocks);
  BSTR options = NewString(RequestOptions(request));
  outcome.result = engine->Translate(options, source, sink);
  platform::SysFreeString(options);
  // The engine is released first. The sink's results are then copied, and the host's references to
  // source and sink are dropped last.
  engine->Release();
  sink->Take(outcome);
  source->Release();
  sink->Release();
  return outcome;
}

namespace {

struct Span {
  std::int32_t start = 0;
  std::int32_t length = 0;
  std::int32_t group = 0;
};

// The spans of one list of the correspondence document ("Source" or "Trans").
std::vector<Span> Spans(const std::u16string& document, std::u16string_view list) {
  // Each W element holds "start length group" in decimal, so "<W>4 3 1</W>" gives start 4, length
  // 3 and group 1. A W whose three numbers do not all parse is dropped.
  std::vector<Span> spans;
  for (const std::u16string& w : ElementTexts(Element(document, list), u"W")) {
    const std::string numbers = Utf16ToUtf8(w);
    Span span;
    if (std::sscanf(numbers.c_str(), "%d %d %d", &span.start, &span.length, &span.group) == 3) spans.push_back(span);
  }
  return spans;
}

std::u16string Cut(const std::u16string& text, const Span& span) {
  // A negative field or a start past the end gives an empty result, and substr stops the length at
  // the text's end: "the cat" with {4, 10} gives "cat".
  if (span.start < 0 || span.length < 0 || static_cast<std::size_t>(span.start) > text.size()) return {};
  return text.substr(static_cast<std::size_t>(span.start), static_cast<std::size_t>(span.length));
}

}  // namespace

EngineAlternatives AlternativesThroughEngine(std::uint8_t direction, const std::u16string& text,
                                             const EngineRequest& request) {
  zr::RegisterEngineInterfaceMarshallers();
  EngineAlternatives outcome;
  zr::IKVTTranslationEngine* engine = nullptr;
  outcome.result = platform::CoCreateInstance(EngineClassId(direction), nullptr, platform::CLSCTX_LOCAL_SERVER,
                                              zr::IID_IKVTTranslationEngine, reinterpret_cast<void**>(&engine));
  if (platform::FAILED(outcome.result)) return outcome;
  // CorrespondingWord asks the engine for the Source and Trans span lists that the rest of this
  // function reads.
  const std::u16string optionText = RequestOptions(request) + u"<t:Option Name=\"CorrespondingWord\">1</t:Option>";
  BSTR options = NewString(optionText);
  BSTR source = NewString(text);
  BSTR answer = nullptr;
  outcome.result = engine->TranslateText(options, source, &answer);
  const std::u16string result = TakeString(answer);
  if (platform::SUCCEEDED(outcome.result)) {
    outcome.translation = ElementText(result, u"Translation");
    const std::vector<Span> sources = Spans(result, u"Source");
    std::vector<Span> targets = Spans(result, u"Trans");
    // Sorting by start puts the words in the translation's order. Being stable, it keeps spans
    // that share a start in the order the engine listed them.
    std::stable_sort(targets.begin(), targets.end(), [](const Span& a, const Span& b) { return a.start < b.start; });
    // The host sends the result back with the source text and the group of
    // the chosen word, as a host's alternatives menu does.
    const std::u16string asked = u"<t:sourceText>" + Escape(text) + u"</t:sourceText>\n" + result;
    for (const Span& target : targets) {
      WordAlternatives word;
      // The source spans of the target's group are joined with spaces. "the cat" with spans {0, 3,
      // 2} and {4, 3, 2} gives "the cat" for group 2.
      for (const Span& s : sources) {
        if (s.group != target.group) continue;
        if (!word.source.empty()) word.source += u' ';
        word.source += Cut(text, s);
      }
      const std::string group = std::to_string(target.group);
      // Each request repeats the whole correspondence document and adds the group as index.
      BSTR request = NewString(asked + u"<index>" + std::u16string(group.begin(), group.end()) + u"</index>\n");
      BSTR words = nullptr;
      const HRESULT hr = engine->get_AlternateWords(options, request, &words);
      platform::SysFreeString(request);
      const std::u16string list = TakeString(words);
      // The first failure ends the loop and becomes the result. The words gathered before it are
      // kept.
      if (platform::FAILED(hr)) {
        outcome.result = hr;
        break;
      }
      word.alternatives = ElementTexts(list, u"A");
      // A word for which the engine offers no alternatives is left out.
      if (!word.alternatives.empty()) outcome.words.push_back(std::move(word));
    }
  }
  platform::SysFreeString(options);
  platform::SysFreeString(source);
  engine->Release();
  return outcome;
}

EngineTranslation TranslateThroughEngine(std::uint8_t direction, const std::u16string& text,
                                         const EngineRequest& request) {
  bool handedOut = false;
  std::u16string translation;
  const EngineBlocks blocks{[&](std::u16string& block) {
                              // The text is handed out once. An empty text is never handed out, so
                              // the source ends at its first Read.
                              if (handedOut || text.empty()) return false;
                              handedOut = true;
                              block = text;
                              return true;
                            },
                            [&](const std::u16string& part) {
                              translation += part;
                              return true;
                            }};
  EngineTranslation outcome = TranslateThroughEngine(direction, blocks, request);
  outcome.text = std::move(translation);
  return outcome;
}

}  // namespace host
